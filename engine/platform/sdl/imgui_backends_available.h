#pragma once
// Whether Debian's shipped sources of Dear ImGui's SDL backends are on this machine
// (a system that drops /usr/share/doc has none: the debug overlay then stays off).
#if __has_include("/usr/share/doc/libimgui-dev/examples/backends/imgui_impl_sdl.cpp") && \
                  __has_include("/usr/share/doc/libimgui-dev/examples/backends/imgui_impl_sdlrenderer.cpp")
#define ENGINE_IMGUI_BACKENDS 1
#else
#define ENGINE_IMGUI_BACKENDS 0
#endif
