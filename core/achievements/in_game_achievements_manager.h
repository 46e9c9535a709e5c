#pragma once
// The persistent keeper of the classic achievements ("_achievementManager"): prepares the twenty
// achievements of the saved state at start-up and counts the days played in a row.
#include <string>
#include <vector>

#include "core/progress/achievement_item.h"
#include "engine/object/component.h"

namespace ProgressRecords {
struct Achievements;
}

class InGameAchievementsManager : public engine::Component {
public:
    static constexpr const char* kObjectName = "_achievementManager";
    static constexpr const char* dateFormat = "yyyy.dd.MM HH:mm:ss";

    // The manager, made on first use on a persistent object.
    static InGameAchievementsManager& Instance();
    static InGameAchievementsManager* InstanceOrNull();

    // Once per run, when the game manager is made: Setup, then CheckTimeKiller.
    void Init();
    // Prepares every classic achievement (goal, reward and texts from the economy values).
    void Setup();
    // Days in a row: a start a full day (24 to 48 hours) after the last one adds a day, a later
    // one starts again at 1, an earlier one (or a clock set back) leaves the streak; TimeKiller
    // is then set to the streak.
    void CheckTimeKiller();

    // The prepared achievements in the order of the achievements screen. They are looked up in
    // the saved record current at the call, so they stay right after a reset or a cloud restore;
    // the pointers hold until the record is replaced.
    std::vector<AchievementItem*> achievements() const;

    // Achievements counted within one race (none are registered).
    std::vector<std::string> singleRunAchievement;
    void SetupSingleRunAchievementsOnLevelStart();
    void UpdateConditionalAchievements(float playerPosition);
    void CheckAchievementsForCompletion();
    void CheckSingleRunAchievementsForCompletion();

    bool usedRocket = false;
    bool gotBomb = false;

    // The achievement of that name in a record, nullptr when the record has none.
    static AchievementItem* Find(ProgressRecords::Achievements& record, const std::string& name);

private:
    std::vector<std::string> prepared_;  // names, in Setup order
};
