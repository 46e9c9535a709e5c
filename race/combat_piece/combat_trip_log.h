#pragma once
// The race's fighting as trace lines (with --trace): every kill by template and kind, the main
// boss's phases, boosters dropped and taken, suit skills, the car's jumps and volleys, Bob leaving
// and boarding the car, and a summary when the race ends. Two runs with one seed give the same lines.
// With the trace off it watches nothing each frame (the counts its events feed still add up).
#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

class BossController;
class CarController;

class CombatTripLog : public engine::Component {
public:
    std::map<std::string, int> killsByKind, boostersTaken, boostersDropped, skillsUsed;
    int bossesKilled = 0, volleys = 0, jumps = 0, bobOutings = 0;

    // The summary line's text.
    std::string Summary() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Line(const std::string& text) const;
    void WatchCar();
    void WatchMainBoss();
    engine::Subscription kills_, skills_, drops_, state_;
    bool summaryWritten_ = false;
    // Last seen states, for the edges the log reports.
    bool turbo_ = false, repair_ = false, berserk_ = false, triple_ = false, inCar_ = true;
    int jumpNum_ = 0;
    int bossStep_ = -1;
    bool bossLeaving_ = false;
    // The main boss while it is out (the World's BossesOut tells when one comes out).
    engine::Handle<BossController> mainBoss_;
    engine::Handle<CarController> shotCar_;
    engine::EventToken shotToken_ = 0;
};
