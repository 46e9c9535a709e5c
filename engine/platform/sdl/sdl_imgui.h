#pragma once
#include <SDL2/SDL.h>

#include <memory>

namespace engine {

// Dear ImGui over the SDL renderer: feeds it SDL's events, and draws the debug overlay's
// windows on top of the finished frame just before it is presented.
class SdlImGui {
public:
    static std::unique_ptr<SdlImGui> Create(SDL_Window* window, SDL_Renderer* renderer);
    ~SdlImGui();
    // True when ImGui takes the event (the game should not see it).
    bool ProcessEvent(const SDL_Event& event);
    // Draws the overlay once per frame (a screenshot may ask before the frame is presented).
    void Render();
    // Whether it draws anything over the frame (a window of the overlay is open and shown).
    bool Shows() const;
    void FrameDone() { drawn_ = false; }

private:
    SdlImGui() = default;
    SDL_Renderer* renderer_ = nullptr;
    bool drawn_ = false;
};

}  // namespace engine
