// The mini-games' cooldowns (minigames/cooldowns.xml): any file gives cooldowns of 0 to 30 days.
#include <cmath>

#include "engine/scene/world.h"
#include "fuzz/fuzz_support.h"
#include "minigames/mini_games_timer_manager.h"

// Writes the input as the cooldowns resource, has the manager set up from it on a new object, and
// aborts if either cooldown is out of bounds.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    fuzz::PutResource("minigames/cooldowns.xml", data, size);
    static engine::World world;
    engine::GameObject& object = world.CreateObject("Cooldowns");
    const auto& m = MiniGamesTimerManager::AddWithSettings(object);
    // In seconds: 30 * 24 * 3600 = 2,592,000, itself still allowed.
    constexpr double kLongest = 30.0 * 24 * 3600;
    for (double c : {m.timeNeededForGameMan, m.timeNeededForHidden})
        fuzz::Check(std::isfinite(c) && c >= 0 && c <= kLongest, "a cooldown is 0 to 30 days");
    // Only after the checks, as m may refer into this object.
    world.DestroyImmediate(&object);
    return 0;
}
