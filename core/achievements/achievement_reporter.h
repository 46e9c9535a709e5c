#pragma once
// How the classic achievements tell the platform's game service about a count. The services
// install their reporter at start-up; until then (and headless) reports go nowhere.
#include <memory>

#include "core/progress/achievement_item.h"

class IAchievementReporter {
public:
    virtual ~IAchievementReporter() = default;
    // Called by every completion check of an open achievement; the service unlocks its own
    // achievement of that name once the count reaches the service's goal.
    virtual void CheckAchievementForCompletion(const AchievementItem& item) = 0;
};

class AchievementReporting {
public:
    // Takes over the reporter; nullptr puts the silent default back.
    static void Install(std::unique_ptr<IAchievementReporter> reporter);
    static IAchievementReporter& Current();
};
