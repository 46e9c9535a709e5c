/*
 * Checks ScaleAlpha against a plain integer formula, first over the full 256 by 256 table of pixel
 * alphas and fades, then in place with short counts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/platform/sdl/sdl_alpha_scale.h"

namespace {

using engine::ScaleAlpha;

// The rounded product every faded pixel must have, for each pixel alpha and fade.
uint32_t Expected(uint32_t pixel, uint32_t alpha) {
    // Adding 127 before dividing by 255 rounds to the nearest: alpha 1 under fade 128 gives 255 /
    // 255 = 1, under fade 127 it gives 254 / 255 = 0.
    return (pixel & 0x00FFFFFFu) | ((((pixel >> 24) * alpha + 127) / 255) << 24);
}

TEST(AlphaScale, EveryAlphaOfEveryFadeIsTheRoundedProductAndColoursStay) {
    // Every pixel alpha, each with another colour, under every fade.
    std::vector<uint32_t> pixels(256);
    // The multiplier is odd, so the low 24 bits differ for each of the 256 values.
    for (uint32_t a = 0; a < 256; ++a) pixels[a] = (a << 24) | ((a * 0x9E3779B1u) & 0x00FFFFFFu);
    std::vector<uint32_t> out(pixels.size());
    for (uint32_t fade = 0; fade < 256; ++fade) {
        ScaleAlpha(pixels.data(), out.data(), static_cast<int>(pixels.size()), static_cast<uint8_t>(fade));
        for (size_t i = 0; i < pixels.size(); ++i)
            ASSERT_EQ(out[i], Expected(pixels[i], fade)) << "alpha " << i << " faded by " << fade;
    }
}

TEST(AlphaScale, ScalesInPlaceAndTouchesOnlyTheCountGiven) {
    struct Case {
        const char* name;
        int count;
        uint8_t fade;
    };
    const Case cases[] = {
        {"none", 0, 128}, {"one", 1, 77}, {"all but the guard", 7, 200}, {"full fade", 7, 255}};
    for (const Case& c : cases) {
        std::vector<uint32_t> pixels = {0xFF102030u, 0x80FFFFFFu, 0x00ABCDEFu, 0x01000000u,
                                        0xFE010203u, 0x7F7F7F7Fu, 0xC0C0FFEEu, 0xFFFFFFFFu};
        // Source and target are one buffer below, so the expected values need a copy taken
        // beforehand.
        const std::vector<uint32_t> before = pixels;
        ScaleAlpha(pixels.data(), pixels.data(), c.count, c.fade);
        // The loop runs past count: with 7 the eighth pixel must come back unchanged, with 0 the
        // whole row.
        for (int i = 0; i < static_cast<int>(pixels.size()); ++i)
            EXPECT_EQ(pixels[i], i < c.count ? Expected(before[i], c.fade) : before[i]) << c.name << " " << i;
    }
}

}  // namespace
