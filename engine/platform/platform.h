#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderBackend;
class AudioBackend;

// One thing the operating system told us this frame. Positions are window pixels of the game's
// 1280×720 picture, from the top left (the platform undoes letterboxing).
struct PlatformEvent {
    enum class Type {
        Quit,
        FocusLost,
        FocusGained,
        PointerDown,
        PointerUp,
        PointerMove,
        KeyDown,
        KeyUp,
        TextInput,
        Scroll  // the mouse wheel: (x, y) where the mouse is, scroll the wheel's turn (up positive)
    };
    Type type = Type::Quit;
    float x = 0, y = 0;
    int pointerId = 0;
    std::string key;   // key name ("Escape", "Space", "A", "Left", "F3") or typed text
    float scroll = 0;  // Scroll: notches of the wheel
};

struct WindowOptions {
    std::string title = "Program";
    int width = 1280;
    int height = 720;
    bool resizable = true;
};

// The seam to the operating system: window, events, presenting, clocks. The SDL platform and
// its null twin (headless runs and tests) implement it; nothing else in the engine includes SDL.
class Platform {
public:
    virtual ~Platform() = default;
    virtual bool IsHeadless() const = 0;
    virtual void PollEvents(std::vector<PlatformEvent>& out) = 0;
    // Monotonic seconds. Headless: the virtual clock, advanced by AdvanceVirtualTime.
    virtual double Now() = 0;
    virtual void AdvanceVirtualTime(double /*seconds*/) {}
    virtual void SleepUntil(double /*seconds*/) {}
    virtual void BeginFrame() {}
    virtual void Present() {}
    // The game's logical screen in pixels (1280×720), whatever the window's size.
    virtual int ScreenWidth() const { return 1280; }
    virtual int ScreenHeight() const { return 720; }
    // Writes the last presented frame as PNG. False with a log line where there is no picture.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    virtual void OpenUrl(const std::string& /*url*/) {}
    virtual RenderBackend* renderer() { return nullptr; }
    virtual AudioBackend* audio() { return nullptr; }
};

std::unique_ptr<Platform> CreateNullPlatform();
// Nullptr (with a log line) when no window can be opened.
std::unique_ptr<Platform> CreateSdlPlatform(const WindowOptions& options);
// Where user files live when --data-dir is not given: the platform's user folder of that
// organisation and program.
std::string DefaultDataDir(const std::string& organisation, const std::string& folder);

}  // namespace engine
