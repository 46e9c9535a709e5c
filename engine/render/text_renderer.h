#pragma once
#include <string>

#include "engine/anim/animatable.h"
#include "engine/render/render_types.h"
#include "engine/render/renderer.h"

namespace engine {

// Text in the world at its object's position: characterSize is the em height in world units,
// anchor is the point of the text box at the position (0.5, 0.5: centred).
class TextRenderer : public Renderer, public ColorTarget {
public:
    std::string text;
    FontStyle font = FontStyle::Regular;
    float characterSize = 0.5f;
    Vec2 anchor{0.5f, 0.5f};
    float alignX = 0.5f;  // lines inside the box: 0 left, 0.5 centred, 1 right
    Color color = Color::White();
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    Rect bounds() const override;
    void Render(RenderContext& context) override;
};

}  // namespace engine
