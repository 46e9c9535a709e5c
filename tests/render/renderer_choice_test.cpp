// Which renderer the window gets: OpenGL drawn on the processor gives way to SDL's software renderer.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/sdl/sdl_renderer_choice.h"

TEST(RendererChoice, OpenGlDrawnInSoftwareIsToldFromAGraphicsCard) {
    struct Case {
        const char* renderer;
        bool software;
    };
    // One of the graphics card rows also contains "LLVM", so that word alone must not count as
    // software. An empty name counts as hardware.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa DRI swrast", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"AMD Radeon RX 580 (polaris10, LLVM 15.0.6, DRM 3.49)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::IsSoftwareOpenGl(c.renderer), c.software) << c.renderer;
}

TEST(RendererChoice, AWindowWithoutAnAcceleratedDriverStillGetsARenderer) {
    // SDL reads this variable when its video part starts, so it has to be set first. The dummy
    // driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 64, 32, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = engine::CreateWindowRenderer(window);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SDL_RendererInfo info{};
    ASSERT_EQ(SDL_GetRendererInfo(renderer, &info), 0);
    // The dummy driver offers no acceleration, so the call has to fall back to SDL's software
    // renderer instead of returning null.
    EXPECT_EQ(std::string(info.name), "software");
    // The renderer belongs to the window and goes before it; the variable is removed last so that
    // later tests in this process pick their own driver.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    unsetenv("SDL_VIDEODRIVER");
}
