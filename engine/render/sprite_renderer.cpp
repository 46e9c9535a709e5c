/*
 * Turns a sprite and its object's transform into a world-space box for bounds and a pixel
 * rectangle that Render hands to the backend. Both start from the same local rectangle around the
 * pivot: the sprite's own in Simple mode, one built from size in the other modes. bounds applies
 * signed scale and rotation itself, while Render uses absolute scale and turns negative scale into
 * flips.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite_library.h"

namespace engine {
namespace {

// Axis-aligned box around a local rectangle placed by position, rotation and scale.
Rect PlacedBounds(const Rect& local, Vec2 position, float rotationDeg, Vec2 scale) {
    Vec2 corners[4] = {
        {local.x, local.y}, {local.xMax(), local.y}, {local.xMax(), local.yMax()}, {local.x, local.yMax()}};
    float c = std::cos(rotationDeg * kDeg2Rad), s = std::sin(rotationDeg * kDeg2Rad);
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 p : corners) {
        // Scale comes before rotation, and the extremes are taken over the turned corners, so a 2
        // by 1 box centred on position becomes 1 by 2 at 90 degrees.
        Vec2 q{p.x * scale.x, p.y * scale.y};
        Vec2 w{position.x + q.x * c - q.y * s, position.y + q.x * s + q.y * c};
        minX = std::min(minX, w.x);
        minY = std::min(minY, w.y);
        maxX = std::max(maxX, w.x);
        maxY = std::max(maxY, w.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

void SpriteRenderer::SetSprite(const std::string& name) { sprite_ = &SpriteLibrary::Get(name); }
void SpriteRenderer::SetSprite(const std::string& collection, int id) {
    sprite_ = &SpriteLibrary::Get(collection, id);
}

Rect SpriteRenderer::bounds() const {
    const Transform& t = transform();
    Vec2 pos = t.position().xy();
    if (!sprite_) return {pos.x, pos.y, 0, 0};
    Rect local = sprite_->LocalBounds();
    if (drawMode != DrawMode::Simple)
        local = {-sprite_->pivot.x * size.x, -sprite_->pivot.y * size.y, size.x, size.y};
    Vec3 s = t.lossyScale();
    return PlacedBounds(local, pos, t.rotation(), {s.x, s.y});
}

void SpriteRenderer::Render(RenderContext& ctx) {
    if (!sprite_ || color.a <= 0) return;
    const Transform& t = transform();
    Vec3 s = t.lossyScale();
    Vec2 pos = t.position().xy();
    Rect local = sprite_->LocalBounds();
    if (drawMode != DrawMode::Simple)
        local = {-sprite_->pivot.x * size.x, -sprite_->pivot.y * size.y, size.x, size.y};
    // A negative scale is a mirror too, so flipX on an object whose scale.x is -1 cancels out.
    bool fx = flipX != (s.x < 0), fy = flipY != (s.y < 0);
    float sx = std::fabs(s.x), sy = std::fabs(s.y);
    // Flipping mirrors about the pivot.
    float lx = fx ? -local.xMax() : local.x;
    // A local span of -1 to 3 becomes -3 to 1: the negated far edge is the new start.
    float ly = fy ? -local.yMax() : local.y;
    Vec2 pivotScreen = ctx.ToScreen(pos);
    float k = ctx.pixelsPerUnit;
    Rect dst{pivotScreen.x + lx * sx * k, pivotScreen.y + ly * sy * k, local.width * sx * k,
             local.height * sy * k};
    if (drawMode == DrawMode::Simple) {
        ctx.backend.DrawSprite(*sprite_, dst, color, fx, fy, t.rotation(), pivotScreen);
    } else if (drawMode == DrawMode::Sliced) {
        // One border factor serves both axes: 100 pixels per unit, a sprite at 50 and scales of 2
        // and 3 give 100 / 50 * 2 = 4.
        ctx.backend.DrawSlicedSprite(*sprite_, dst, color, k / sprite_->pixelsPerUnit * std::min(sx, sy));
    } else {
        Vec2 tile = sprite_->worldSize() * k;
        ctx.backend.DrawTiledSprite(*sprite_, dst, {tile.x * sx, tile.y * sy}, color);
    }
}

void SpriteRenderer::CopyStateFrom(const Component& original) {
    // The cast is unchecked, so original must be a SpriteRenderer; CopyState in world.cpp compares
    // typeid first.
    const auto& o = static_cast<const SpriteRenderer&>(original);
    sprite_ = o.sprite_;
    color = o.color;
    flipX = o.flipX;
    drawMode = o.drawMode;
    size = o.size;
    sortingOrder = o.sortingOrder;
    SetSortingLayerName(o.sortingLayerName());
}

}  // namespace engine
