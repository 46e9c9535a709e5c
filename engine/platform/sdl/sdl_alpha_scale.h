#pragma once
// A picture faded by scaling the alpha of its pixels (what a faded copy and the stretch buffer hold).
#include <cstdint>

namespace engine {

// Copies `count` ARGB pixels with each alpha A made (A * alpha + 127) / 255, colours as they are.
// `from` and `to` may be the same pixels.
void ScaleAlpha(const uint32_t* from, uint32_t* to, int count, uint8_t alpha);

}  // namespace engine
