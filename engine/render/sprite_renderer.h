#pragma once
#include <string>

#include "engine/anim/animatable.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws a sprite at its object's transform: tint, flip, sorting, and a simple or nine-sliced
// draw mode (sliced: size in world units, borders unscaled).
class SpriteRenderer : public Renderer, public ColorTarget, public SpriteTarget {
public:
    enum class DrawMode { Simple, Sliced, Tiled };

    SpriteRenderer() = default;
    explicit SpriteRenderer(const std::string& spriteName) { SetSprite(spriteName); }

    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) override { sprite_ = sprite; }
    // By name ("gallery/car") or by collection and id; a missing one logs and shows the placeholder.
    void SetSprite(const std::string& name);
    void SetSprite(const std::string& collection, int id);

    Color color = Color::White();
    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    bool flipX = false;
    bool flipY = false;
    DrawMode drawMode = DrawMode::Simple;
    Vec2 size{1, 1};  // world units, for sliced and tiled modes

    Rect bounds() const override;
    void Render(RenderContext& context) override;
    void CopyStateFrom(const Component& original) override;

private:
    const Sprite* sprite_ = nullptr;
};

}  // namespace engine
