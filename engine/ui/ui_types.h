#pragma once
#include "engine/core/math.h"

namespace engine {

// Where content sits inside a box (texts, layout groups).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 across (left to right) and down from the top (top to bottom).
inline float AnchorX(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
inline float AnchorYFromTop(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

}  // namespace engine
