#pragma once
#include <SDL2/SDL.h>

#include <string_view>

namespace engine {

// Whether an OpenGL driver's renderer string names a rasteriser that runs on the processor (Mesa's
// llvmpipe, softpipe or swrast). Drawing through one costs several cores for what SDL's own
// software renderer draws faster on less than one.
bool IsSoftwareOpenGl(std::string_view glRenderer);

// Makes the window's renderer: the accelerated one, unless it turns out to be OpenGL drawn in
// software and SDL_RENDER_DRIVER doesn't ask for a driver, in which case SDL's software renderer;
// the software renderer too when no accelerated one can be made. Null when none can be made.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window);

}  // namespace engine
