#pragma once
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// A texture known to the render backend; 0 is "no texture" (plain colour).
using TextureId = uint32_t;

// One corner of drawn geometry: a screen position in pixels (bottom-left origin, y up), a colour
// and a texture coordinate (0..1, from the image's top-left corner).
struct Vertex {
    Vec2 position;
    Color color = Color::White();
    Vec2 uv;
};

enum class FontStyle { Regular, Bold };

// How text is set: DejaVu Sans or Sans Bold at a pixel size (the em height).
struct TextStyle {
    FontStyle font = FontStyle::Regular;
    int size = 24;
};

// Pixel size of a rendered text: width of the widest line, height of all lines.
struct TextSize {
    float width = 0;
    float height = 0;
    float lineHeight = 0;
    float ascent = 0;  // baseline distance from the top of a line
};

}  // namespace engine
