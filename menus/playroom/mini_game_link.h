#pragma once
// How the playroom opens the fortune wheel of the loaded scene "Fortune": the mini-games install
// it when their scenes are registered (the menu can't see their types).
#include <functional>

namespace engine {
class World;
}

struct MiniGameLink {
    struct Cooldown {
        bool canPlay = true;
        double secondsLeft = 0;
        double secondsNeeded = 0;
    };
    // The cooldown of the grid game (true) or the hidden-object game (false); without one
    // installed the games are always playable.
    static inline std::function<Cooldown(bool gameMan)> cooldown;
    static Cooldown CooldownOf(bool gameMan) { return cooldown ? cooldown(gameMan) : Cooldown{}; }

    // Shows the wheel of the loaded scene with a close action; false when the wheel isn't there.
    static inline std::function<bool(engine::World&, std::function<void()> close)> showFortune;
};
