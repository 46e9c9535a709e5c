#pragma once
// The real race scene "Trip" in a test world, and a driver that plays it through the calls the
// HUD's buttons make: it jumps before gaps and walls, fires at enemies and crates ahead, and takes the
// revive when it is offered (with a stored revive).
#include <cstdint>
#include <string>

#include "core/game/game.h"

namespace engine {
class World;
}
class RaceLogic;

namespace trip_test {

// A saved game past the first race's lessons, on its fourth day, with Bob's first car, about to drive
// `level` with `revives` stored revives and `bossLevel` locations' bosses behind it.
void SetUpProfile(const std::string& level, int revives, int bossLevel = 0);

// Registers what the race scene needs and loads it for the saved game as it stands (Progress): the trip,
// or the endless run.
void LoadTrip(engine::World& world, uint64_t seed, Game::Scene scene = Game::Scene::Trip);

class Driver {
public:
    explicit Driver(engine::World& world) : world_(world) {}
    void Step(RaceLogic& race);
    int jumps = 0, shots = 0;

private:
    engine::World& world_;
    int frame_ = 0, lastJump_ = -100, lastShot_ = -100;
    float lastX_ = 0;
    bool holding_ = false;
};

}  // namespace trip_test
