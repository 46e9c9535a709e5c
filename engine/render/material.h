#pragma once
#include <string>

#include "engine/core/math.h"

namespace engine {

// What a mesh is drawn with: a main texture (a sprite name), a tint and how the texture repeats.
// Materials are shared by name: every renderer using "Ground" sees a swapped texture at once.
struct Material {
    std::string name;
    std::string mainTexture;  // sprite name; empty: plain colour
    Color color = Color::White();
    Vec2 textureScale{1, 1};  // UV multiplier
    Vec2 textureOffset{0, 0};

    // The shared material of a name, made (white, no texture) on first use.
    static Material& Shared(const std::string& name);
    static void ClearShared();
};

}  // namespace engine
