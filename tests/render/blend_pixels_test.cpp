#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/platform/sdl/sdl_blend_pixels.h"

namespace {

constexpr int kW = 256, kH = 768;

// Every source alpha over every destination alpha, with colours that differ pixel to pixel, then
// clear, solid and translucent runs of every length, then runs of one colour (a plain panel's
// inside) 1 to 40 pixels long, some of them the colour of the run before last.
struct Pictures {
    std::vector<uint32_t> picture = std::vector<uint32_t>(kW * kH), under = std::vector<uint32_t>(kW * kH);
    Pictures() {
        std::mt19937 random(7);
        const int runsFrom = 512 * kW;
        uint32_t before[2] = {0x801F2B3Au, 0x47FFFFFFu};
        for (int i = runsFrom; i < kW * kH;) {
            const int length = 1 + static_cast<int>(random() % 40);
            const uint32_t kind = random() % 8;
            const uint32_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : 1 + random() % 254;
            const uint32_t colour = kind == 2 ? before[1] : (alpha << 24) | (random() & 0xFFFFFFu);
            for (int k = 0; k < length && i < kW * kH; ++k, ++i) {
                picture[i] = colour;
                under[i] = random();
            }
            before[1] = before[0];
            before[0] = colour;
        }
        for (int i = 0; i < runsFrom; ++i) {
            const uint32_t colour = random() & 0xFFFFFFu;
            if (i < 256 * 256) {
                picture[i] = (static_cast<uint32_t>(i & 0xFF) << 24) | colour;
                under[i] = (static_cast<uint32_t>(i >> 8) << 24) | (random() & 0xFFFFFFu);
            } else {
                // Runs of one kind, 1 to 9 pixels long.
                const int run = (i / 7) % 9, kind = (i / 63) % 3;
                const uint32_t alpha = kind == 0   ? 0
                                       : kind == 1 ? 255
                                                   : 1 + static_cast<uint32_t>(run * 29 + i % 3);
                picture[i] = (alpha << 24) | colour;
                under[i] = random();
            }
        }
    }
};

// The picture blended over `under` by the software renderer's own blitter on a screen of `format`,
// its colours and alpha modulated by `mod` (ARGB).
std::vector<uint32_t> RendererBlend(const Pictures& p, Uint32 format, uint32_t mod) {
    std::vector<uint32_t> out;
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
    SDL_Renderer* renderer = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
    SDL_Texture* texture =
        renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH)
                 : nullptr;
    if (texture) {
        SDL_UpdateTexture(texture, nullptr, p.picture.data(), kW * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, (mod >> 16) & 0xFF, (mod >> 8) & 0xFF, mod & 0xFF);
        SDL_SetTextureAlphaMod(texture, mod >> 24);
        for (int y = 0; y < kH; ++y)
            std::copy_n(
                p.under.data() + y * kW, kW,
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(screen->pixels) + y * screen->pitch));
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderFlush(renderer);
        for (int y = 0; y < kH; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(screen->pixels) + y * screen->pitch);
            out.insert(out.end(), row, row + kW);
        }
        SDL_DestroyTexture(texture);
    }
    if (renderer) SDL_DestroyRenderer(renderer);
    if (screen) SDL_FreeSurface(screen);
    return out;
}

// Rows cut at odd places, so every part of the loops and every alignment is used.
template <class Blend>
std::vector<uint32_t> BlendRows(const Pictures& p, Blend blend) {
    std::vector<uint32_t> blended = p.under;
    for (int y = 0; y < kH; ++y) {
        const int cut = y % 11;
        blend(p.picture.data() + y * kW, blended.data() + y * kW, cut);
        blend(p.picture.data() + y * kW + cut, blended.data() + y * kW + cut, kW - cut);
    }
    return blended;
}

void ExpectSame(const Pictures& p, const std::vector<uint32_t>& expected,
                const std::vector<uint32_t>& blended, const std::string& what) {
    ASSERT_EQ(expected.size(), blended.size()) << what;
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < expected.size(); ++i)
        if (expected[i] != blended[i] && differ++ == 0) first = i;
    EXPECT_EQ(differ, 0u) << what << ": first at " << first % kW << "," << first / kW << ", picture "
                          << std::hex << p.picture[first] << " over " << p.under[first] << ": "
                          << blended[first] << ", not " << expected[first];
}

TEST(BlendRow, BlendsAsTheRenderersBlitterBlendsAPicturesOwnAlpha) {
    const Pictures p;
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        const std::vector<uint32_t> expected = RendererBlend(p, format, 0xFFFFFFFFu);
        // Eight at once where the processor can, and four at once.
        ExpectSame(p, expected, BlendRows(p, engine::BlendRow),
                   std::string("BlendRow, ") + SDL_GetPixelFormatName(format));
        ExpectSame(p, expected, BlendRows(p, engine::BlendRowFourAtOnce),
                   std::string("four at once, ") + SDL_GetPixelFormatName(format));
    }
}

TEST(BlendRow, BlendsAsTheRendererBlendsATintedOrFadedPicture) {
    const Pictures p;
    const uint32_t mods[] = {
        0xFF60FFFFu,  // the car's glow, tinted
        0x80FFFFFFu,  // half faded
        0xAAC8B496u,  // tinted and faded
        0x03FFFFFFu,  // nearly gone
        0xFE010203u,  // nearly black
    };
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888})
        for (uint32_t mod : mods) {
            const bool alpha = format == SDL_PIXELFORMAT_ARGB8888;
            char what[96];
            std::snprintf(what, sizeof what, "%s, modulated by %08x", SDL_GetPixelFormatName(format), mod);
            const std::vector<uint32_t> expected = RendererBlend(p, format, mod);
            // Eight at once where the processor can, and four at once.
            ExpectSame(
                p, expected,
                BlendRows(p, [&](const uint32_t* from, uint32_t* to,
                                 int count) { engine::BlendRowModulated(from, to, count, mod, alpha); }),
                what);
            ExpectSame(p, expected,
                       BlendRows(p,
                                 [&](const uint32_t* from, uint32_t* to, int count) {
                                     engine::BlendRowModulatedFourAtOnce(from, to, count, mod, alpha);
                                 }),
                       std::string("four at once, ") + what);
        }
}

}  // namespace
