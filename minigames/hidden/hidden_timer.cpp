/*
 * Counts played time upwards, reports the whole seconds left on every running step and stops
 * itself before announcing that time is up. Step drives it all, and the alarm and the red colour
 * run beside it as routines. AddTime and MinusTime only shift the counter; the next Step draws the
 * consequences.
 */
#include "minigames/hidden/hidden_timer.h"

#include "core/audio/audio.h"
#include "core/audio/audio_action.h"
#include "engine/scene/world.h"
#include "minigames/fortune/fortune_effect.h"
#include "minigames/hidden/hidden_logic.h"

void HiddenInGameTimer::Update() { Step(static_cast<float>(world().clock().deltaTime)); }

// The cast drops the fraction: with 60 seconds and 59.2 played, 0.8 becomes 0.
int HiddenInGameTimer::SecondsLeft() const { return static_cast<int>(_timeForGame - _gameTimer); }

// Stands still while a video plays. The alarm starts below 15 and ends above 15, so at exactly 15
// it stays as it was.
void HiddenInGameTimer::Step(float dt) {
    HiddenLogic* logic = _logic.Get();
    if (!_isGoing || (logic && logic->gameIsVideo)) return;
    _gameTimer += dt;
    int left = SecondsLeft();
    OnTimeChangedAct(left, color);
    if (left < kAlarmBelow) {
        if (!_isTimerShaking) {
            StopAlarm();
            alarm_ = StartRoutine(Alarm());
            _isTimerShaking = true;
        }
        if (left <= 0) {
            StopAlarm();
            // Stopped before the callback, so a callback that calls AddTime leaves the clock
            // running.
            StopTimer();
            OnTimeOverAct();
        }
    } else if (left > kAlarmBelow && _isTimerShaking) {
        StopAlarm();
        _isTimerShaking = false;
        if (FortuneEffect* a = _timerAnim.Get()) a->Stop();
    }
}

void HiddenInGameTimer::StartTimer(bool reset) {
    if (reset) _gameTimer = 0;
    _isGoing = true;
    _isTimerShaking = false;
}

void HiddenInGameTimer::StopAlarm() {
    if (alarm_) StopRoutine(alarm_);
    alarm_ = {};
    StopMusic();
}

void HiddenInGameTimer::StopTimer() {
    StopAlarm();
    _isGoing = false;
}

void HiddenInGameTimer::StopMusic() {
    if (AudioAction* a = alarmSound_.Get()) a->Stop();
}

void HiddenInGameTimer::AddTime(float seconds) {
    _isGoing = true;
    _gameTimer -= seconds;
    // The gift switches the alarm off; it starts again if the time runs low once more.
    StopAlarm();
    _isTimerShaking = false;
    if (FortuneEffect* a = _timerAnim.Get()) a->Stop();
}

void HiddenInGameTimer::MinusTime(float seconds) {
    _isGoing = true;
    _gameTimer += seconds;
    // A second miss restarts the red second instead of letting the first routine end it early.
    if (red_) StopRoutine(red_);
    red_ = StartRoutine(ColorChange());
}

engine::Routine HiddenInGameTimer::ColorChange() {
    color = true;
    OnTimeChangedAct(SecondsLeft(), color);
    float t = 0;
    while (t < kRedSeconds) {
        co_await engine::WaitFrame();
        t += static_cast<float>(world().clock().deltaTime);
    }
    color = false;
    OnTimeChangedAct(SecondsLeft(), color);
}

// Beats at 0 and 1 seconds, repeated every 3, until StopAlarm ends the routine.
engine::Routine HiddenInGameTimer::Alarm() {
    while (true) {
        alarmSound_ = Audio::PlayAction(Audio::Action::OnAlarm);
        if (FortuneEffect* a = _timerAnim.Get()) a->Play("clock_anim");
        co_await engine::WaitSeconds(1.0);
        alarmSound_ = Audio::PlayAction(Audio::Action::OnAlarm);
        _isTimerShaking = true;
        if (FortuneEffect* a = _timerAnim.Get()) a->Play("clock_anim");
        co_await engine::WaitSeconds(2.0);
    }
}
