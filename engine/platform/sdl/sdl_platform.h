#pragma once
#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/platform/platform.h"
#include "engine/platform/sdl/sdl_frame_stats.h"

namespace engine {

class SdlImGui;

class SdlRenderBackend;

// The windowed platform: an SDL2 window with a renderer whose logical size is the game's
// 1280×720 picture, letterboxed in whatever window size the player chooses.
class SdlPlatform : public Platform {
public:
    ~SdlPlatform() override;
    static std::unique_ptr<SdlPlatform> Create(const WindowOptions& options);

    bool IsHeadless() const override { return false; }
    void PollEvents(std::vector<PlatformEvent>& out) override;
    double Now() override;
    void SleepUntil(double seconds) override;
    void BeginFrame() override;
    void Present() override;
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }
    bool SaveScreenshot(const std::string& path) override;
    void OpenUrl(const std::string& url) override;
    RenderBackend* renderer() override;
    AudioBackend* audio() override { return audio_.get(); }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }

private:
    // Between the window and the full screen.
    void ToggleFullscreen();
    // Sends the frame drawn to the window.
    void Show();
    std::vector<SDL_Rect> shownParts_;
    bool partsFailed_ = false;  // reported once
    SdlPlatform() = default;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 1280;
    int height_ = 720;
    Uint64 start_ = 0;
    std::unique_ptr<SdlRenderBackend> drawing_;
    std::unique_ptr<AudioBackend> audio_;  // SDL2_mixer, or the null backend without a device
    std::unique_ptr<SdlImGui> imgui_;      // the debug overlay
    SdlFrameStats stats_;                  // the screen benchmark's timing, when asked for
};

}  // namespace engine
