// Dear ImGui's SDL2 platform and SDL_Renderer backends, as Debian ships their sources
// (libimgui-dev), compiled into the engine here.
#include "engine/platform/sdl/imgui_backends_available.h"
#if ENGINE_IMGUI_BACKENDS
#include "/usr/share/doc/libimgui-dev/examples/backends/imgui_impl_sdl.cpp"
#include "/usr/share/doc/libimgui-dev/examples/backends/imgui_impl_sdlrenderer.cpp"
#endif
