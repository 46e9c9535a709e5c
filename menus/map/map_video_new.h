#pragma once
// The map's three video buttons: a rewarded video for one fuel unit, 100 coins or one golden key.
// Fuel and coins can be taken three times in a row before the button rests an hour; the key
// button rests three hours after every key. A resting button shows its countdown.
#include <cstdint>
#include <string>

#include "core/config/date_time.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class MapVideo_new : public engine::Component {
public:
    enum class Kind { Fuel = 0, Coins = 1, Key = 2 };
    static constexpr const char* kPlacement = "GetFuel";
    static constexpr int kSeries = 3;
    // One hour for fuel and coins (the coins-and-fuel window rests its fuel video as long), three
    // hours for the key.
    static constexpr int kRestSeconds[3] = {3600, 3600, 10800};

    engine::Handle<engine::Button> FuelBut, CoinsBut, KeyBut;
    engine::Handle<engine::GameObject> FuelTimerObj, CoinsTimerObj, KeyTimerObj;
    engine::Handle<engine::Text> NextVideoFuel, NextVideoCoins, NextVideoKey;
    engine::Handle<engine::Text> CoinCurrency, KeyCurrency;
    int _counter = 0;

    // The whole seconds of rest the countdown shows (59:59 just after a rest starts), from the
    // stored time in UTC; a button is available once more than its rest has passed.
    static int64_t SecondsLeft(Kind kind);
    static double Elapsed(Kind kind);
    static bool Available(Kind kind);
    // The countdown text: "mm:ss" for fuel and coins, "HH:mm:ss" for the key.
    static std::string Format(Kind kind, int64_t seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnButtonClick(Kind kind);
    // The reward of a watched video (the advert's success answer).
    void Reward(Kind kind);
    void StartRest(Kind kind);

private:
    engine::Routine Countdown(Kind kind);
    engine::Button* ButtonOf(Kind kind) const;
    engine::GameObject* TimerOf(Kind kind) const;
    engine::Text* TextOf(Kind kind) const;
    engine::RoutineHandle timers_[3]{};
};
