#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/animatable.h"
#include "engine/render/render_backend.h"
#include "engine/ui/graphic.h"

namespace engine {

struct Sprite;

// A sprite (or a plain colour without one) in a UI rectangle: stretched (simple), nine-sliced
// with the sprite's borders (sliced), partly shown by fillAmount (filled: horizontal, vertical or
// radial) or repeated (tiled). Geometry is computed in the rect's local space, headless too.
class Image : public Graphic, public SpriteTarget {
public:
    enum class Type { Simple, Sliced, Filled, Tiled };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // see FillOptions
    float fillAmount = 1;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
    float pixelsPerUnitMultiplier = 1;

    const Sprite* sprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) override { sprite_ = sprite; }
    // By name ("ui/button_blue"); a missing one logs once and shows the placeholder.
    void SetSprite(const std::string& name);
    // Shown instead of sprite while set (a button's pressed or disabled look).
    const Sprite* overrideSprite = nullptr;
    const Sprite* activeSprite() const { return overrideSprite ? overrideSprite : sprite_; }
    // Sizes the rect to the sprite's pixels (canvas units at 100 pixels per unit).
    void SetNativeSize();
    // Loads the shown sprite's picture now; it is otherwise loaded the first time it is drawn.
    void LoadPicture(RenderBackend& backend) const {
        if (const Sprite* s = activeSprite()) backend.SpriteTexture(*s);
    }

    // Triangles in local space; uv is 0..1 over the sprite's rectangle from its lower-left corner.
    struct Geometry {
        std::vector<Vec2> positions;
        std::vector<Vec2> uvs;
        std::vector<int> indices;
        void AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1);  // lower-left and upper-right corners
        size_t quadCount() const { return indices.size() / 6; }
    };
    Geometry BuildGeometry() const;

    void DrawUi(UiDrawContext& context) override;

private:
    const Sprite* sprite_ = nullptr;
    // What the vertices last drawn were made from: they are made again only when one of these
    // changes (a new colour is only put in them).
    struct DrawnFrom {
        uint64_t transform = 0;  // the transform's version
        Rect rect;
        const Sprite* sprite = nullptr;
        Type type = Type::Simple;
        FillMethod fillMethod = FillMethod::Horizontal;
        int fillOrigin = 0;
        float fillAmount = 1, pixelsPerUnitMultiplier = 1;
        bool fillClockwise = true, fillCenter = true, preserveAspect = false;
        bool operator==(const DrawnFrom&) const = default;
    };
    std::optional<DrawnFrom> drawnFrom_;
    Color drawnColor_;
    std::vector<Vertex> drawn_;
    std::vector<int> drawnIndices_;
};

}  // namespace engine
