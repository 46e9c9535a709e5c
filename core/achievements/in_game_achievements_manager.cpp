/*
 * Prepares the classic achievements of the saved record, keeps the streak of days played, and runs
 * completion checks over groups of items. Items are reached by name: Find sends a visitor through
 * the record's fields, and the manager stores names instead of pointers. Init runs Setup and then
 * the streak count, which ends in the same counter and completion path as any other achievement.
 */
#include "core/achievements/in_game_achievements_manager.h"

#include <algorithm>
#include <cmath>

#include "core/achievements/achievement_fields.h"
#include "core/achievements/achievement_item_actions.h"
#include "core/config/date_time.h"
#include "core/progress/progress.h"
#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"

namespace {
struct ItemFinder {
    // A reference, so the name passed in has to outlive the finder; in Find it is the caller's
    // argument and does.
    const std::string& wanted;
    AchievementItem* found = nullptr;
    template <class T>
    void operator()(const char* name, T& field, unsigned = 0) {
        // Fields visits members of several types. The compile-time test drops the body for the
        // other types, where assigning the address to found would not compile.
        if constexpr (std::is_same_v<T, AchievementItem>)
            if (!found && wanted == name) found = &field;
    }
};

constexpr double kSecondsPerDay = 24.0 * 3600.0;
}  // namespace

InGameAchievementsManager* InGameAchievementsManager::InstanceOrNull() {
    return engine::World::Current().FindKnownPersistentComponent<InGameAchievementsManager>(kObjectName);
}

InGameAchievementsManager& InGameAchievementsManager::Instance() {
    return engine::World::Current().KnownPersistentComponent<InGameAchievementsManager>(kObjectName);
}

AchievementItem* InGameAchievementsManager::Find(ProgressRecords::Achievements& record,
                                                 const std::string& name) {
    ItemFinder finder{name};
    record.Fields(finder);
    return finder.found;
}

void InGameAchievementsManager::Init() {
    Setup();
    CheckTimeKiller();
}

void InGameAchievementsManager::Setup() {
    auto& record = Progress::achievements();
    for (const std::string& name : ClassicAchievementNames()) {
        AchievementItem* item = Find(record, name);
        if (!item) {
            engine::Log::Warning("The saved achievements have no " + name);
            continue;
        }
        // Setup may run again; the search keeps a name from entering the list twice, which would
        // make achievements() return the same item twice.
        if (std::find(prepared_.begin(), prepared_.end(), name) == prepared_.end()) prepared_.push_back(name);
        // Done for names already in the list too, so a second Setup reads the goals, rewards and
        // texts afresh.
        AchievementItemActions::PreSetup(*item);
    }
}

std::vector<AchievementItem*> InGameAchievementsManager::achievements() const {
    std::vector<AchievementItem*> items;
    auto& record = Progress::achievements();
    for (const std::string& name : prepared_)
        if (AchievementItem* item = Find(record, name)) items.push_back(item);
    return items;
}

void InGameAchievementsManager::CheckTimeKiller() {
    auto& statistics = Progress::statistics();
    const DateTime now = DateTime::Now();
    std::optional<DateTime> last;
    // An empty date is the normal state before the first start and is passed over without a
    // warning; text that can't be parsed is logged.
    if (!statistics.lastPlayedDate.empty()) {
        last = DateTime::ParseExact(statistics.lastPlayedDate, dateFormat, now);
        if (!last)
            engine::Log::Warning("The last day played '" + statistics.lastPlayedDate +
                                 "' can't be read; it counts as never played");
    }
    if (!last) {
        // With no date to measure from, the stored count goes up by one: 0 becomes 1.
        statistics.daysInGameInRow += 1;
    } else {
        // Truncation goes toward zero. A gap of 30 hours is 1.25 days and gives 1, 50 hours is
        // about 2.08 and gives 2, and a clock set back by 5 hours gives zero, so neither branch
        // below applies.
        const double days = std::trunc(now.SecondsSince(*last) / kSecondsPerDay);
        if (days == 1)
            statistics.daysInGameInRow += 1;
        else if (days > 1)
            statistics.daysInGameInRow = 1;
        // less than a day, or the clock was set back: the streak stays
    }
    // Written on every call, after the old value has been used, so the next gap is measured from
    // this start even when the streak did not change.
    statistics.lastPlayedDate = now.Format(dateFormat);
    AchievementItemActions::SetCounter(Progress::achievements().TimeKiller,
                                       static_cast<float>(statistics.daysInGameInRow));
}

void InGameAchievementsManager::SetupSingleRunAchievementsOnLevelStart() {
    auto& record = Progress::achievements();
    // Completed items keep their count; the others start the level from zero.
    for (const std::string& name : singleRunAchievement)
        if (AchievementItem* item = Find(record, name); item && !item->IsCompleted()) item->currentCount = 0;
}

void InGameAchievementsManager::UpdateConditionalAchievements(float /*playerPosition*/) {}

void InGameAchievementsManager::CheckAchievementsForCompletion() {
    // The list is built from the current record for this loop, so no pointer outlives it.
    for (AchievementItem* item : achievements()) AchievementItemActions::CheckForCompletion(*item);
}

void InGameAchievementsManager::CheckSingleRunAchievementsForCompletion() {
    auto& record = Progress::achievements();
    for (const std::string& name : singleRunAchievement) {
        AchievementItem* item = Find(record, name);
        if (!item) continue;
        AchievementItemActions::CheckForCompletion(*item);
        if (item->IsCompleted()) break;
    }
}
