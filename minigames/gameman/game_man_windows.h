#pragma once
// The GameMan screen's windows: the pre-game window (play now, or wait for the cooldown), the
// finish window (more attempts for a video, the rewards, or nothing won) and the close confirm.
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/ui/ui_event.h"
#include "minigames/gameman/game_man_logic.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class GameManView;

class GameManPreGameWindow : public engine::Component {
public:
    static constexpr float kTimerStep = 1.0f;

    void Open();
    void OnPlayClick();
    void OpenKostil();
    // Minutes and seconds of a wait, each with a "0" before one digit: 125 s → "02", "05".
    static std::pair<std::string, std::string> TimerTexts(double secondsLeft);

    void OnEnable() override;
    void OnDisable() override;

    engine::Handle<engine::GameObject> _waitTransform, _playTransform, _attemptsPanel, totorial;
    engine::Handle<engine::Button> _playButton;
    engine::Handle<engine::Text> _timerMinutesText, _timerSecondsText;
    engine::Handle<GameManView> _gameManView;

private:
    void SetupPlayPanel();
    void WriteTimer();
    engine::Routine WaitTimer();
    engine::ListenerId playListener_ = 0;
};

class GameManFinishWindow : public engine::Component {
public:
    using Item = GameManSlot::Item;
    static constexpr float kOpenDelay = 0.7f;

    void Open(GameManLogic::GamePhase phase, const std::vector<Item>& rewards);
    void OnMoreAttemptsClick();
    void OnDoneClick();
    void OnCollectRewardsClick();
    void OnNothingButtonClick();
    void OnVideoAnswer(bool success);
    void Close();

    void OnEnable() override;
    void OnDisable() override;

    engine::Handle<engine::Button> _collectRewardsButton, _nothingButton, _doneButton, _moreAttemptsButton;
    engine::Handle<engine::GameObject> _items, _nothing, _outOfAttempts, _singleItem, _doubleItems;
    std::vector<Item> _boostersRewards;
    engine::Handle<GameManView> _gameManView;
    bool videoAsked = false;

private:
    void SetupPanel(engine::GameObject* panel);
    engine::Routine StartClosingFinishWindow();
    std::vector<engine::ListenerId> listeners_;
};

class GameManCloseConfirmWindow : public engine::Component {
public:
    void OnYesClick();
    void OnNoClick();
    void OnEnable() override;
    void OnDisable() override;

    engine::Handle<engine::Button> _yesButton, _noButton;
    engine::Handle<GameManView> _gameManView;

private:
    engine::ListenerId yes_ = 0, no_ = 0;
};
