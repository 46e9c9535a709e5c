#pragma once
// What happens to a classic achievement: it takes its goal, reward and texts from the economy
// values, counts, and when the count reaches the goal it is completed and its reward is paid into
// the saved coins at once, exactly once. Every check of an open achievement is also reported to
// the game service.
//     AchievementItemActions::IncreaseCounter(Progress::achievements().Magnat, coins);
#include <string>

#include "core/progress/achievement_item.h"

class AchievementItemActions {
public:
    // Goal, reward, display name and description (with every "{X}" replaced by the goal) from
    // PriceConfig. An item with no configuration entry is logged and keeps no goal (never completes).
    static void PreSetup(AchievementItem& item);
    static void IncreaseCounter(AchievementItem& item, float value);
    static void SetCounter(AchievementItem& item, float value);
    // Reports an open item, then completes and pays it when the count reached the goal. An item
    // whose goal was never set up (a fresh record after a reset or a cloud restore) is set up first,
    // so a first count never completes it by accident.
    static void CheckForCompletion(AchievementItem& item);
    // Adds the reward to the saved coins and marks the item claimed.
    static void OnRewardClaimed(AchievementItem& item);

    static bool IsPrepared(const AchievementItem& item) { return item._countNeeded >= 0; }
    // The goal as the texts show it: 25 gives "25", 2.5 gives "2.5".
    static std::string FormatGoal(float goal);
    // A description (the economy values' own or its translation) with every "{X}" replaced by the goal.
    static std::string WithGoal(std::string description, float goal);
};
