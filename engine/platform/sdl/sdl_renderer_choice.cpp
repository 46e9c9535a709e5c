/*
 * Makes the window's renderer first and then checks what drives it, since OpenGL's renderer string
 * can only be read from a context that exists. If the string names a rasteriser running on the
 * processor, that renderer is thrown away and SDL's software one takes its place. A driver asked
 * for through the environment skips the check.
 */
#include "engine/platform/sdl/sdl_renderer_choice.h"

#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
using GlGetString = const unsigned char* (*)(unsigned);

// The renderer string of the OpenGL context an SDL renderer made current, or "" for another driver.
std::string OpenGlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return "";
    // Only a driver whose name begins with "opengl", which takes in the OpenGL ES ones, has a
    // string to ask for.
    if (std::string_view(info.name).rfind("opengl", 0) != 0) return "";
    auto getString = reinterpret_cast<GlGetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return "";
    const unsigned char* text = getString(kGlRenderer);
    return text ? reinterpret_cast<const char*>(text) : "";
}

}  // namespace

bool IsSoftwareOpenGl(std::string_view glRenderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (glRenderer.find(name) != std::string_view::npos) return true;
    return false;
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    const char* asked = std::getenv("SDL_RENDER_DRIVER");
    // A variable that is set but empty counts as not set.
    if (renderer && !(asked && *asked)) {
        const std::string gl = OpenGlRendererOf(renderer);
        if (IsSoftwareOpenGl(gl)) {
            Log::Info(
                "OpenGL draws in software here (" + gl +
                "): the game draws with SDL's software renderer; SDL_RENDER_DRIVER=opengl keeps OpenGL");
            // Destroyed first because SDL allows a window one renderer at a time.
            SDL_DestroyRenderer(renderer);
            renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
    }
    // Also reached when the software renderer above failed: this try does without render targets.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

}  // namespace engine
