#pragma once
// The debug panel of development mode ("_debug panel", kept across scene loads): a bar of three
// buttons at the top of the screen, "FPS" (the frame-rate overlay), "CONSOLE" (every log message
// since the bar was first shown) and "CUSTOM" (an action the game sets: the cheat menu). A
// three-finger swipe down shows the bar and a swipe up hides it; F12 does either. The bar, the
// console and the overlay are drawn with the debug overlay; headless runs press the bar's
// buttons with taps at the same places, so scripts drive the panel as a player would.
// Outside development mode there is no panel and nothing opens one.
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/object/component.h"
#include "services/dev/debug/fps_meter.h"
#include "services/dev/debug/log_ring.h"
#include "services/dev/debug/swipe_detector.h"

namespace engine {
class World;
}

namespace dev {

class DebugPanel : public engine::Component {
public:
    static constexpr const char* kObjectName = "_debug panel";
    static constexpr const char* kToggleKey = "F12";
    enum class BarButton { Fps = 0, Console = 1, Custom = 2 };
    static constexpr const char* kButtonNames[3] = {"FPS", "CONSOLE", "CUSTOM"};

    // The World's panel, made on first use; null outside development mode.
    static DebugPanel* Instance(engine::World& world);
    // The panel made so far, or null.
    static DebugPanel* Find(const engine::World& world);
    // The bar is shown.
    static bool IsDebug(const engine::World& world);

    void Show();
    void Hide();
    bool isDebug() const { return shown_; }
    bool everShown() const { return everShown_; }

    void Press(BarButton button);
    bool fpsShown() const { return showFps_; }
    bool consoleShown() const { return consoleShown_; }
    std::function<void()> customAction = [] {};

    const LogRing& logs() const { return logs_; }
    const ConsoleText& console() const { return console_; }
    const FpsMeter& fps() const { return fps_; }
    SwipeDetector& swipe() { return swipe_; }

    // Where the bar and its buttons lie on a screen of that size (pixels, top-left origin).
    struct BarLayout {
        engine::Rect box;
        engine::Rect buttons[3];
        float fontSize = 0;
    };
    static BarLayout Layout(float screenWidth, float screenHeight);

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Receive(engine::LogLevel level, std::string_view text);
    void Draw();
    bool PressBarAt(engine::Vec2 topLeftPoint, float screenWidth, float screenHeight);

    bool shown_ = false, everShown_ = false, showFps_ = false, consoleShown_ = false;
    SwipeDetector swipe_;
    LogRing logs_;
    ConsoleText console_;
    FpsMeter fps_;
    engine::Vec2 fpsWindowAt_{10, 40};
    int overlayWindow_ = 0;
    int watcher_ = 0;
};

}  // namespace dev
