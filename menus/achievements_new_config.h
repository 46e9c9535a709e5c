#pragma once
// The table of the rotating missions (data asset "Achievements_new"). So far: the list by
// position and the step that counts for a mission while it occupies a slot.
#include <string>
#include <vector>

namespace engine {
class World;
}

class AchievementsNew_Config {
public:
    struct Ach {
        std::string Name;
        std::string Description;
        int ValueToWin = 0;
    };

    std::vector<Ach> Achievs;

    AchievementsNew_Config() = default;
    // The World's table, loaded from the asset; an empty one when it is missing or unreadable.
    explicit AchievementsNew_Config(engine::World& world);

    // The current World's table (made on first use).
    static AchievementsNew_Config& instance();
    static void ResetInstance();

    // The first current mission (slots 1, 2, 3 in this order) named like the mission at
    // `index` gains `step` on its counter; an index outside the table or no match changes nothing.
    static void BumpMissionCounter(int index, int step = 1);
};
