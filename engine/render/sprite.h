#pragma once
#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace engine {

// Edges of a sliced sprite in image pixels: the parts that stay unscaled.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

// A picture from a sprite collection: a rectangle of an image file. Sizes are known from the image
// file itself (headless runs included), so bounds and layout never depend on a window.
struct Sprite {
    std::string name;        // "collection/name", how game code asks for it
    std::string collection;  // folder under content/sprites/
    int id = -1;             // id within the collection
    std::string file;        // the image file (absolute path); empty for the placeholder
    Rect rect;               // image pixels: x, y from the image's top-left corner
    Vec2 imageSize;          // the whole image in pixels
    Vec2 pivot{0.5f, 0.5f};  // fraction of the rect, from its bottom-left corner
    float pixelsPerUnit = 100;
    SpriteBorder border;
    // Looks the same turned by any angle about its centre (a puff, a ball): drawn unturned, only
    // moved to where its centre turns to.
    bool round = false;
    bool placeholder = false;  // stands in for a sprite that could not be found
    // The texture a backend gave for it, kept while that backend's names stand (see
    // RenderBackend::SpriteTexture): no look-up by file name for each draw.
    struct KnownTexture {
        uint64_t names = 0;
        uint32_t id = 0;
    };
    mutable KnownTexture texture;

    Vec2 pixelSize() const { return {rect.width, rect.height}; }
    // Size in world units at scale 1.
    Vec2 worldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // Local-space rectangle around the pivot in world units.
    Rect LocalBounds() const {
        Vec2 s = worldSize();
        return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    }
};

}  // namespace engine
