#pragma once
// A trigger area of the level: when the car's body or Bob enters it, it runs its named action once
// (with zero delay, so the action outlives the trigger, which switches off at once). "CarSpawn"
// runs when the trigger is placed instead (the car is moved there once Bob is out of it).
// "OnWeather"/"OffWeather" slide the weather view in or out when the trigger comes into view.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class SpriteRenderer;
}

class GameTrigger : public engine::Component {
public:
    // The actions a level may name; anything else logs once and does nothing.
    static constexpr const char* kActions[] = {
        "CarSpawn",  "OnRevive",   "OffRevive",           "InHouse",      "OffHouse",
        "OnWeather", "OffWeather", "EnableWeatherEffect", "JumpTutorial", "ShootTutorial"};
    static inline bool ShowTriggers = false;  // draw trigger sprites (development)
    static inline bool isInHouse = false;
    static inline engine::Event<> inHouse;
    static inline engine::Event<> offHouse;
    // Raised by the tutorial actions; the race tutorial listens.
    static inline engine::Event<> OnJumpTrigger;
    static inline engine::Event<> OnShootTrigger;

    std::vector<std::string> parameters;

    const std::string& methodName() const { return methodName_; }
    void SetMethodName(std::string name);

    static bool IsKnownAction(const std::string& name);
    // Runs an action by name at once (the contact defers it).
    void CallAction(const std::string& name);
    // Every action but "CarSpawn", which needs its trigger object.
    static void RunAction(const std::string& name, const std::vector<std::string>& parameters);
    // Clears what outlives a race (called when a race starts).
    static void ResetRaceState() { isInHouse = false; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter(const engine::Contact& contact) override;

private:
    std::string methodName_;
    engine::Handle<engine::SpriteRenderer> sprite_;
    bool seenOn_ = false, seenOff_ = false;
    void CarSpawn();
    engine::Routine PlaceCarWhenBobIsOut();
    static void EnableWeatherEffect(const std::vector<std::string>& parameters);
    // Only the weather edges have anything to do in the update: they watch for coming into view.
    bool WatchesView() const { return methodName_ == "OnWeather" || methodName_ == "OffWeather"; }
};
