#pragma once
// The free candy panel on screen: the watch button, or while the 180 seconds since the last video
// run, a greyed button with the time left; a close button; and a "no video" notice.
#include <optional>

#include "core/config/date_time.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/ui/ui_event.h"
#include "minigames/free_candy/free_candy_interfaces.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class FreeCandyView : public engine::Component, public IFreeCandyView {
public:
    static constexpr const char* dateFormat = "dd.MM HH:mm:ss";
    static constexpr double secondsToWait = 180;

    void Init(IFreeCandyController* controller) override;
    void SetFreeCandyPanel(bool enable) override;
    void SetNoVideoPanel(bool enable) override;
    void CheckTimer() override { CheckAvailable(); }
    // Whether a video may be offered now (and the last video's time, kept in lastTime).
    bool CheckAvailable();
    // The time left as "mm:ss".
    static std::string Countdown(double secondsLeft);

    void Update() override;
    void OnDestroy() override;

    engine::Handle<engine::GameObject> _mainPanel, _noVideoPanel;
    engine::Handle<engine::Button> _videoBtn, _closeCandyBtn, _closeNoVideoBtn;
    engine::Handle<engine::GameObject> _videoBtnDisabled;
    engine::Handle<engine::Text> _countdownText;
    std::optional<DateTime> lastTime;

private:
    void Unbind();
    IFreeCandyController* _controller = nullptr;
    engine::ListenerId videoListener_ = 0, closeListener_ = 0, closeNoVideoListener_ = 0;
};
