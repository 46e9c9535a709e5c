/*
 * Fills an achievement item from the economy values, moves its count and turns a reached goal into
 * coins. Both counter methods store the new count and go on to CheckForCompletion, which prepares
 * the item if needed, reports it, and hands it to OnRewardClaimed once the goal is reached.
 */
#include "core/achievements/achievement_item_actions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "core/achievements/achievement_reporter.h"
#include "core/config/xml_scalar.h"
#include "core/progress/progress.h"
#include "core/shop/price_config.h"
#include "engine/core/log.h"

namespace {
void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text can't make the loop run forever.
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size()))
        text.replace(pos, what.size(), with);
}
}  // namespace

std::string AchievementItemActions::FormatGoal(float goal) {
    // The bound keeps the cast to int64_t in range. 25 equals its truncated value and prints as an
    // integer; 2.5 truncates to 2 and takes the other path.
    if (std::isfinite(goal) && goal == std::trunc(goal) && std::fabs(goal) < 1e15f)
        return std::to_string(static_cast<int64_t>(goal));
    return xml::FormatFloat(goal);
}

void AchievementItemActions::PreSetup(AchievementItem& item) {
    const auto* entry = PriceConfig::instance().achievements.Find(item.name);
    if (!entry) {
        // Kept for the whole run: an open item without an entry comes back here at every check,
        // yet its name is logged once.
        static std::set<std::string> reported;
        if (reported.insert(item.name).second)
            engine::Log::Warning("Achievement " + item.name +
                                 " has no entry in the economy values; it has no goal");
        return;
    }
    item.realName = entry->fullName;
    item.reward = entry->reward;
    item._countNeeded = entry->value;
    item.description = WithGoal(entry->description, entry->value);
}

std::string AchievementItemActions::WithGoal(std::string description, float goal) {
    if (description.find("{X}") != std::string::npos) ReplaceAll(description, "{X}", FormatGoal(goal));
    return description;
}

void AchievementItemActions::IncreaseCounter(AchievementItem& item, float value) {
    // The count moves whatever the status is; the status is looked at in the check that follows.
    item.currentCount += value;
    CheckForCompletion(item);
}

void AchievementItemActions::SetCounter(AchievementItem& item, float value) {
    item.currentCount = value;
    CheckForCompletion(item);
}

void AchievementItemActions::CheckForCompletion(AchievementItem& item) {
    if (item.statusOfAchievement != AchievementItem::AchievementStatus::Opened) return;
    if (!IsPrepared(item)) PreSetup(item);
    // Reported before the goal test, so an item without a configured goal is still passed to the
    // reporter.
    AchievementReporting::Current().CheckAchievementForCompletion(item);
    if (!IsPrepared(item)) return;  // no goal configured: never completes
    if (item.currentCount >= item._countNeeded) {
        item.statusOfAchievement = AchievementItem::AchievementStatus::Completed;
        OnRewardClaimed(item);
    }
}

void AchievementItemActions::OnRewardClaimed(AchievementItem& item) {
    if (item.IsClaimed()) return;  // a reward is paid once, whoever asks again
    int& coins = Progress::game().currency;
    // Added in 64 bits, then clamped: 2147483000 coins plus 1000 would overflow an int and end at
    // 2147483647 instead.
    const int64_t sum = static_cast<int64_t>(coins) + item.reward;
    coins = static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    item.statusOfAchievement = AchievementItem::AchievementStatus::Claimed;
}
