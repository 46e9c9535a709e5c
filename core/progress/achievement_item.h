#pragma once
#include <optional>
#include <string>

#include "core/config/xml_fields.h"

// One classic achievement as it is saved inside Progress::Achievements.
struct AchievementItem {
    enum class AchievementStatus { Opened = 0, Completed = 1, Claimed = 2 };
    static constexpr std::string_view kXmlName = "AchievementItem";

    std::string name;
    std::optional<std::string> realName;     // display name, filled from the economy configuration
    std::optional<std::string> description;  // display text
    float currentCount = 0;
    int reward = 0;
    float _countNeeded = -1;  // the goal; lives in memory only (-1 until set up)
    AchievementStatus statusOfAchievement = AchievementStatus::Opened;

    AchievementItem() = default;
    explicit AchievementItem(std::string itemName) : name(std::move(itemName)) {}

    bool IsCompleted() const { return statusOfAchievement != AchievementStatus::Opened; }
    bool IsClaimed() const { return statusOfAchievement == AchievementStatus::Claimed; }
    // Whole percent of the goal reached, 0..100 (a goal of 0 counts as reached by any count above 0).
    int GetProgress() const;
    void Refresh() { currentCount = 0; }

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("realName", realName);
        v("description", description);
        v("currentCount", currentCount);
        v("reward", reward);
        v("statusOfAchievement", statusOfAchievement);
    }
};

template <>
struct xml::EnumInfo<AchievementItem::AchievementStatus> {
    using S = AchievementItem::AchievementStatus;
    static constexpr std::string_view typeName = "AchievementStatus";
    static constexpr std::pair<S, std::string_view> members[] = {
        {S::Opened, "Opened"}, {S::Completed, "Completed"}, {S::Claimed, "Claimed"}};
};
