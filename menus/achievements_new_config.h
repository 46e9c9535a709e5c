#pragma once
// The table of the rotating missions (data asset "Achievements_new"): each mission by its
// position, and the step that counts for a mission while it occupies one of the three slots.
#include <string>
#include <vector>

class AchievementsNew_Config {
public:
    enum class AchType { none = 0, Tutorial = 1, Gameplay = 2, Value = 3 };
    enum class AchRewardType { none = 0, Coins = 2, Keys = 3 };
    enum class AchDifficulty { none = 0, Easy = 1, Medium = 2, Hard = 3 };

    struct Ach {
        std::string Name;         // unique; also the localisation key of the title
        std::string Description;  // localisation key; "*" stands for the goal
        int ValueToWin = 0;
        AchType Type = AchType::none;
        AchRewardType RewardType = AchRewardType::none;
        int RewardValue = 0;
        std::vector<AchDifficulty> DifficultyList;
    };

    std::vector<Ach> Achievs;

    // Loaded on first use; an empty table when the asset is missing or unreadable.
    static AchievementsNew_Config& instance();
    static void ResetInstance();
    // Reads a table from its text; logs and gives an empty table when it is not one.
    static AchievementsNew_Config FromText(const std::string& text);

    // The position of the first mission with that name, 0 when none has it.
    static int GetIndexByName(const std::string& name);

    // The first current mission (slots 1, 2, 3 in this order) named like the mission at
    // `index` gains `step` on its counter; an index outside the table or no match changes nothing.
    static void BumpMissionCounter(int index, int step = 1);
};
