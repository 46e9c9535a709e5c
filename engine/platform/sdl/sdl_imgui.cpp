/*
 * Runs the debug overlay's ImGui context on an SDL window and renderer. Events go to ImGui first,
 * and the answer tells whether the game should miss them; drawing happens once a frame, until
 * FrameDone clears the drawn_ flag. After drawing, ImGui's wish for mouse and keyboard is passed
 * on to DebugOverlay. Built without the backends, Create gives null and the other methods do
 * nothing.
 */
#include "engine/platform/sdl/sdl_imgui.h"

#include "engine/platform/sdl/imgui_backends_available.h"

#if ENGINE_IMGUI_BACKENDS
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#endif

#include <filesystem>

#include "engine/debug/debug_overlay.h"
#include "engine/render/font_metrics.h"

namespace engine {

#if ENGINE_IMGUI_BACKENDS

std::unique_ptr<SdlImGui> SdlImGui::Create(SDL_Window* window, SDL_Renderer* renderer) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written next to the program
    ImGui::StyleColorsDark();
    // The game's own font, so names in every language of the game read right in the tools.
    const std::string& font = FontFile(FontStyle::Regular);
    // With the error code, a failing file check doesn't throw; ImGui's default font then serves.
    std::error_code ec;
    if (std::filesystem::is_regular_file(font, ec)) {
        // Pairs of first and last character, closed by 0. ImGui keeps the pointer until it builds
        // its font atlas, so the array has to be static.
        static const ImWchar kRanges[] = {0x0020, 0x024F, 0x0370, 0x03FF, 0x0400, 0x052F, 0x2000, 0x206F, 0};
        io.Fonts->AddFontFromFileTTF(font.c_str(), 15.0f, nullptr, kRanges);
    }
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window)) {
        ImGui::DestroyContext();
        return nullptr;
    }
    if (!ImGui_ImplSDLRenderer_Init(renderer)) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        return nullptr;
    }
    // The object is made only once both backends are up, so the destructor can shut both down
    // without asking. Failures above undo just what was already started.
    auto g = std::unique_ptr<SdlImGui>(new SdlImGui());
    g->renderer_ = renderer;
    return g;
}

SdlImGui::~SdlImGui() {
    ImGui_ImplSDLRenderer_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool SdlImGui::ProcessEvent(const SDL_Event& event) {
    // ImGui gets the event even while the overlay is hidden, so its own input state stays current.
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (DebugOverlay::windowCount() == 0 || !DebugOverlay::visible()) return false;
    ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        // Releases always reach the game too, so a press it saw never stays down.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;
    }
}

bool SdlImGui::Shows() const { return DebugOverlay::anyShown(); }

void SdlImGui::Render() {
    // The flag is set before the check for open windows, so a later call in the same frame does
    // nothing in either case.
    if (drawn_) return;
    drawn_ = true;
    if (!DebugOverlay::anyShown()) {
        // Clears what the last drawn frame wanted; otherwise a closed overlay could still claim
        // the input.
        DebugOverlay::SetWants(false, false);
        return;
    }
    // The backends go first: they supply the display size, time and input that ImGui::NewFrame
    // works from.
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    DebugOverlay::DrawWindows();
    ImGui::Render();
    // ImGui draws in window pixels, over the letterboxed game picture.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    int lw = 0, lh = 0;
    // Read before it is switched off below, so that it can be put back after drawing; setting it
    // again makes SDL work out the letterbox scale and viewport anew.
    SDL_RenderGetLogicalSize(renderer_, &lw, &lh);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    SDL_RenderSetScale(renderer_, 1, 1);
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
    if (lw > 0 && lh > 0) SDL_RenderSetLogicalSize(renderer_, lw, lh);
    ImGuiIO& io = ImGui::GetIO();
    DebugOverlay::SetWants(io.WantCaptureMouse, io.WantCaptureKeyboard);
}

#else  // no backends on this machine: no overlay

std::unique_ptr<SdlImGui> SdlImGui::Create(SDL_Window*, SDL_Renderer*) { return nullptr; }
SdlImGui::~SdlImGui() = default;
bool SdlImGui::ProcessEvent(const SDL_Event&) { return false; }
void SdlImGui::Render() {}
bool SdlImGui::Shows() const { return false; }

#endif

}  // namespace engine
