#pragma once
// The hidden-object game's clock: seconds left of the game, red for a moment after a miss, and
// an alarm under the last 15 seconds.
#include <functional>

#include "engine/core/handle.h"
#include "engine/object/component.h"

class AudioAction;
class FortuneEffect;
class HiddenLogic;

class HiddenInGameTimer : public engine::Component {
public:
    static constexpr int kAlarmBelow = 15;
    static constexpr float kRedSeconds = 1;

    void Update() override;
    // One frame of the clock of the given length (what Update does with the frame time).
    void Step(float dt);
    void StartTimer(bool reset);
    void StopTimer();
    void StopMusic();
    void AddTime(float seconds);
    void MinusTime(float seconds);
    void SetWhiteColor() { color = false; }
    int SecondsLeft() const;
    bool timerIsShaking() const { return _isTimerShaking; }

    engine::Handle<FortuneEffect> _timerAnim;  // "clock_anim"
    engine::Handle<HiddenLogic> _logic;
    float _timeForGame = 60;
    float _gameTimer = 0;
    bool _isGoing = false;
    bool _isTimerShaking = false;
    bool color = false;
    std::function<void()> OnTimeOverAct = [] {};
    std::function<void(int, bool)> OnTimeChangedAct = [](int, bool) {};

private:
    engine::Routine Alarm();
    engine::Routine ColorChange();
    void StopAlarm();
    engine::RoutineHandle alarm_{}, red_{};
    engine::Handle<AudioAction> alarmSound_;
};
