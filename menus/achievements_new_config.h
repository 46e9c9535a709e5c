#pragma once
// The table of the rotating missions (data asset "Achievements_new"). So far: the list by
// position and the step that counts for a mission while it occupies a slot.
#include <string>
#include <vector>

class AchievementsNew_Config {
public:
    struct Ach {
        std::string Name;
        std::string Description;
        int ValueToWin = 0;
    };

    std::vector<Ach> Achievs;

    // Loaded on first use; an empty table when the asset is missing or unreadable.
    static AchievementsNew_Config& instance();
    static void ResetInstance();

    // The first current mission (slots 1, 2, 3 in this order) named like the mission at
    // `index` gains `step` on its counter; an index outside the table or no match changes nothing.
    static void BumpMissionCounter(int index, int step = 1);
};
