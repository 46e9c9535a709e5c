#pragma once
// Runs the seven suit skills during a race: air strike, thunderstorm, falling balls, double coins,
// double revive, drones and pepper rockets. It reports a started skill and the time left on its
// bar through the race controller, and keeps the three flags other parts read.
#include <functional>
#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

class SkillsManager : public engine::Component {
public:
    int _countOfRockets = 6;
    float _rocketsDelay = 0.35f;
    float _rocketsSpawnHeightOffset = 45;
    float _timeNeededForPepperMissiles = 12;
    float _countOfBalls = 5;
    float _ballsDelay = 0.2f;
    float _timeNeededForDoubleCoins = 20;
    float _timeNeededForDrones = 15;
    float _timeNeededForStormCloud = 12;

    static inline bool IsDoubleReviveActive = false;
    static inline bool IsDoubleCoinsActive = false;
    static inline bool IsPepperMissilesActive = false;

    // Raised with the skill name each time a skill starts (the race summary counts them).
    static inline engine::Event<const std::string&> OnSkillStarted;

    static SkillsManager& instance();
    static SkillsManager* existing();
    // Fills the suit-to-skill map and clears the flags; every race start.
    void Init();
    // Runs the skill of the suit (ignored once the race is finished).
    void MakeSkill(const std::string& suitName);
    // "AirStrike", "Thunderstorm", "FallBall", "DoubleCoins", "DoubleRevive", "Drones", "Pepper";
    // empty for any other suit.
    static std::string GetSkillTypeBySuitName(const std::string& suitName);

    void Update() override;
    void OnDestroy() override;

private:
    static SkillsManager& MakeSkillsManager(engine::World& world);
    engine::Routine Bar(std::string skill, float duration);
    engine::Routine CountDownBar(std::string skill, float total);
    engine::Routine AirStrike();
    engine::Routine BallsWave();
    engine::Routine FallingBalls();
    engine::Routine DoubleCoins();
    engine::Routine Pepper();
    void Thunderstorm();
    void Drones();
    engine::Vec3 CarPosition() const;
    std::map<std::string, std::function<void()>> _skillsDictionary;
};
