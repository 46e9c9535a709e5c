#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "engine/platform/sdl/sdl_blend_pixels.h"

namespace {

// Every source alpha over every destination alpha, with colours that differ pixel to pixel, then
// pictures with clear, solid and translucent runs of every length: blended by BlendRow (eight at
// once where the processor can) and four at once, and by the software renderer's own blitter, on a
// screen with alpha and on one without.
TEST(BlendRow, BlendsAsTheRenderersBlitterBlendsAPicturesOwnAlpha) {
    constexpr int kW = 256, kH = 512;
    std::mt19937 random(7);
    std::vector<uint32_t> picture(kW * kH), under(kW * kH);
    for (int i = 0; i < kW * kH; ++i) {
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
    for (Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888}) {
        SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, format);
        SDL_Renderer* renderer = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        SDL_Texture* texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
        ASSERT_NE(texture, nullptr);
        SDL_UpdateTexture(texture, nullptr, picture.data(), kW * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        for (int y = 0; y < kH; ++y)
            std::copy_n(
                under.data() + y * kW, kW,
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(screen->pixels) + y * screen->pitch));
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderFlush(renderer);

        // Rows cut at odd places, so every part of the loops and every alignment is used.
        for (auto* blend : {engine::BlendRow, engine::BlendRowFourAtOnce}) {
            const char* way = blend == engine::BlendRowFourAtOnce ? "four at once" : "BlendRow";
            std::vector<uint32_t> blended = under;
            for (int y = 0; y < kH; ++y) {
                const int cut = y % 11;
                blend(picture.data() + y * kW, blended.data() + y * kW, cut);
                blend(picture.data() + y * kW + cut, blended.data() + y * kW + cut, kW - cut);
            }
            size_t differ = 0, first = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const uint32_t expected = reinterpret_cast<const uint32_t*>(
                        static_cast<uint8_t*>(screen->pixels) + y * screen->pitch)[x];
                    if (expected != blended[y * kW + x] && differ++ == 0) first = y * kW + x;
                }
            EXPECT_EQ(differ, 0u) << way << ", " << SDL_GetPixelFormatName(format) << ": first at "
                                  << first % kW << "," << first / kW << ", picture " << std::hex
                                  << picture[first] << " over " << under[first];
        }
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(screen);
    }
}

}  // namespace
