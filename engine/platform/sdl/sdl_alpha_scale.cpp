#include "engine/platform/sdl/sdl_alpha_scale.h"

namespace engine {

void ScaleAlpha(const uint32_t* from, uint32_t* to, int count, uint8_t alpha) {
    // A table of the 256 scaled alphas: one look-up a pixel instead of a multiply and a divide.
    uint32_t scaled[256];
    for (uint32_t a = 0; a < 256; ++a) scaled[a] = ((a * alpha + 127) / 255) << 24;
    for (int i = 0; i < count; ++i) {
        const uint32_t p = from[i];
        to[i] = (p & 0x00FFFFFFu) | scaled[p >> 24];
    }
}

}  // namespace engine
