#pragma once
// A software renderer blends a translucent picture one pixel at a time. These blend a row of
// pixels with the same sums, four at once.
#include <cstdint>

namespace engine {

// `count` ARGB pixels of `from` blended over `to` as the renderer's blitter blends a picture's own
// alpha (with no colour or alpha modulation).
void BlendRow(const uint32_t* from, uint32_t* to, int count);

}  // namespace engine
