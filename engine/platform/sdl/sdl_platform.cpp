#include "engine/platform/sdl/sdl_platform.h"

#include <SDL2/SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/null/null_audio_backend.h"
#include "engine/platform/sdl/sdl_audio_backend.h"
#include "engine/platform/sdl/sdl_imgui.h"
#include "engine/platform/sdl/sdl_render_backend.h"
#include "engine/platform/sdl/sdl_renderer_choice.h"

namespace engine {
namespace {

std::string KeyName(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE: return "Escape";
        case SDLK_AC_BACK: return "Escape";
        case SDLK_SPACE: return "Space";
        case SDLK_RETURN: return "Return";
        case SDLK_LEFT: return "Left";
        case SDLK_RIGHT: return "Right";
        case SDLK_UP: return "Up";
        case SDLK_DOWN: return "Down";
        case SDLK_BACKSPACE: return "Backspace";
        case SDLK_TAB: return "Tab";
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return "Shift";
        case SDLK_LCTRL:
        case SDLK_RCTRL: return "Ctrl";
        default: break;
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) return "F" + std::to_string(code - SDLK_F1 + 1);
    if (code >= 'a' && code <= 'z') return std::string(1, static_cast<char>(code - 'a' + 'A'));
    if (code >= '0' && code <= '9') return std::string(1, static_cast<char>(code));
    const char* name = SDL_GetKeyName(code);
    return name ? name : "";
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        Log::Error(std::string("Can't open a window: ") + SDL_GetError());
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    auto p = std::unique_ptr<SdlPlatform>(new SdlPlatform());
    p->width_ = options.width;
    p->height_ = options.height;
    Uint32 flags = SDL_WINDOW_SHOWN | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    p->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!p->window_) {
        Log::Error(std::string("Can't open a window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // A software renderer's picture goes to the window as it is (X11's shared memory, the system's
    // own framebuffer), not uploaded each frame through OpenGL, which without a graphics card is
    // software too and costs more than the copy. SDL_FRAMEBUFFER_ACCELERATION=1 still asks for it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    p->renderer_ = CreateWindowRenderer(p->window_);
    if (!p->renderer_) {
        Log::Error(std::string("Can't make a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RenderSetLogicalSize(p->renderer_, options.width, options.height);
    SDL_DisableScreenSaver();
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    p->start_ = SDL_GetPerformanceCounter();
    p->imgui_ = SdlImGui::Create(p->window_, p->renderer_);
    if (!p->imgui_) Log::Warning("The debug overlay can't start; it stays hidden");
    std::string audioError;
    p->audio_ = SdlAudioBackend::Create(audioError);
    if (!p->audio_) {
        Log::Warning("No audio device (" + audioError + "): the game runs without sound");
        p->audio_ = std::make_unique<NullAudioBackend>();
    }
    return p;
}

SdlPlatform::~SdlPlatform() {
    if (renderer_)
        stats_.Report(
            renderer_, width_, height_, [this] { return Now(); }, [this](double t) { SleepUntil(t); });
    drawing_.reset();  // its textures go before the renderer
    audio_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
}

void SdlPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (imgui_ && imgui_->ProcessEvent(e)) continue;  // the overlay took it
        PlatformEvent pe;
        switch (e.type) {
            case SDL_QUIT: pe.type = PlatformEvent::Type::Quit; break;
            case SDL_WINDOWEVENT:
                if (drawing_ &&
                    (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                     e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                     e.window.event == SDL_WINDOWEVENT_RESTORED ||
                     e.window.event == SDL_WINDOWEVENT_MAXIMIZED))
                    drawing_->ScreenLost();  // the next frame is shown even if it didn't change
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    pe.type = PlatformEvent::Type::FocusLost;
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                         e.window.event == SDL_WINDOWEVENT_RESTORED)
                    pe.type = PlatformEvent::Type::FocusGained;
                else
                    continue;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) continue;
                pe.type = e.type == SDL_MOUSEBUTTONDOWN ? PlatformEvent::Type::PointerDown
                                                        : PlatformEvent::Type::PointerUp;
                pe.x = static_cast<float>(e.button.x);  // logical coordinates: SDL undoes the letterbox
                pe.y = static_cast<float>(e.button.y);
                break;
            case SDL_MOUSEMOTION:
                pe.type = PlatformEvent::Type::PointerMove;
                pe.x = static_cast<float>(e.motion.x);
                pe.y = static_cast<float>(e.motion.y);
                break;
            case SDL_MOUSEWHEEL: {
                if (e.wheel.y == 0) continue;
                pe.type = PlatformEvent::Type::Scroll;
                pe.scroll =
                    static_cast<float>(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y);
                float lx = 0, ly = 0;
                SDL_RenderWindowToLogical(renderer_, e.wheel.mouseX, e.wheel.mouseY, &lx, &ly);
                pe.x = lx;
                pe.y = ly;
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (e.key.repeat) continue;
                // F11 switches between the window and the full screen (the picture stays 16:9,
                // letterboxed); the game never sees the key.
                if (e.key.keysym.sym == SDLK_F11) {
                    if (e.type == SDL_KEYDOWN) ToggleFullscreen();
                    continue;
                }
                pe.type = e.type == SDL_KEYDOWN ? PlatformEvent::Type::KeyDown : PlatformEvent::Type::KeyUp;
                pe.key = KeyName(e.key.keysym.sym);
                break;
            case SDL_TEXTINPUT:
                pe.type = PlatformEvent::Type::TextInput;
                pe.key = e.text.text;
                break;
            default: continue;
        }
        out.push_back(std::move(pe));
    }
}

void SdlPlatform::ToggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (drawing_) drawing_->ScreenLost();
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        Log::Warning(std::string("Can't switch the full screen: ") + SDL_GetError());
}

double SdlPlatform::Now() {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlPlatform::SleepUntil(double seconds) {
    // Asleep until just before the time, then a short spin for the last fraction of a millisecond.
    double wait = seconds - Now();
    if (wait > 0.0004)
        std::this_thread::sleep_for(std::chrono::microseconds(static_cast<long>((wait - 0.0003) * 1e6)));
    while (Now() < seconds) {}
}

void SdlPlatform::BeginFrame() {
    stats_.FrameBegan(Now());
    // Setting the logical size again puts the viewport back over the whole letterboxed picture; a
    // viewport reset alone would lose the letterbox's offset in a window not shaped 16:9.
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    if (drawing_) {
        drawing_->BeginScreen();  // cleared when first drawn on
    } else {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
}

RenderBackend* SdlPlatform::renderer() {
    if (!drawing_ && renderer_) drawing_ = std::make_unique<SdlRenderBackend>(renderer_, width_, height_);
    return drawing_.get();
}

void SdlPlatform::Present() {
    // A frame that is the same picture as the one on the window isn't drawn or shown again.
    bool present = !drawing_ || drawing_->PresentNeeded(imgui_ && imgui_->Shows());
    if (imgui_) imgui_->Render();
    if (present) Show();
    if (imgui_) imgui_->FrameDone();
    stats_.FrameEnded(Now());
}

void SdlPlatform::Show() {
    // A software renderer draws on the window's own surface, and SDL sends the whole of it to the
    // window when it presents (to an X server: every pixel, each frame). Only what was drawn on
    // since the last frame is sent instead.
    if (drawing_ && drawing_->PartsToShow(shownParts_)) {
        SDL_RenderFlush(renderer_);
        if (shownParts_.empty() || SDL_UpdateWindowSurfaceRects(window_, shownParts_.data(),
                                                                static_cast<int>(shownParts_.size())) == 0)
            return;
        if (!partsFailed_) {
            partsFailed_ = true;
            Log::Warning(std::string("Can't show parts of the window; it is shown whole: ") + SDL_GetError());
        }
        drawing_->ScreenLost();
    }
    SDL_RenderPresent(renderer_);
}

bool SdlPlatform::SaveScreenshot(const std::string& path) {
    if (drawing_) drawing_->PrepareScreen();
    if (imgui_) imgui_->Render();  // the overlay is part of the picture
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return false;
    // Read the whole output, letterbox included.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    float sx, sy;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_RenderSetLogicalSize(renderer_, 0, 0);
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                   surface->pitch) == 0;
    SDL_RenderSetLogicalSize(renderer_, width_, height_);
    ok = ok && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) Log::Error("Can't write the screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

void SdlPlatform::OpenUrl(const std::string& url) {
    // SDL hands the address to the desktop directly; no shell is involved.
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(std::string("Can't open a link: ") + SDL_GetError());
}

std::unique_ptr<Platform> CreateSdlPlatform(const WindowOptions& options) {
    return SdlPlatform::Create(options);
}

std::string DefaultDataDir(const std::string& organisation, const std::string& folder) {
    char* path = SDL_GetPrefPath(organisation.c_str(), folder.c_str());
    if (!path) return ".";
    std::string s = path;
    SDL_free(path);
    return s;
}

}  // namespace engine
