/*
 * Prepares a saved game, loads the race scene for it and then plays the scene one decision per
 * call. The profile goes into the shared Progress, so it has to be set before the scene is loaded.
 * Driver::Step then runs once per world step: it looks ahead of the runner with raycasts and
 * object searches and answers through the race's own callbacks. Its waits are counted in calls,
 * not seconds.
 */
#include "trip_driver.h"

#include <cmath>

#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/world.h"
#include "race/car/player_car_piece.h"
#include "race/combat_piece/combat_trip_piece.h"
#include "race/loader/entrance.h"
#include "race/loader/trip_scene.h"
#include "race/logic/race_logic.h"
#include "world/generators/pooled_enemy.h"
#include "world/level/level_generator.h"
#include "world/objects/object_actor.h"
#include "world/world_templates.h"

namespace trip_test {

void SetUpProfile(const std::string& level, int revives, int bossLevel) {
    auto& game = Progress::game();
    game.activeLevel = level;
    game.activeBobCar = "Alligator";
    game.boostRevive = revives;
    game.bossLevel = bossLevel;
    Progress::tutorial().isRaceShown = true;
    Progress::statistics().days = 3;
}

void LoadTrip(engine::World& world, uint64_t seed, Game::Scene scene) {
    world.random().Seed(seed);
    world.Service<TrackSeed>().seed = seed;  // the first patterns are drawn while the loader runs
    RegisterWorldTemplates(world);
    RegisterCombatTripPiece(world);
    player_car::RegisterTemplates(world);
    trip_scene::RegisterTripScene(world);
    // Both runs load the same scene name, so these two values are what tells the trip from the
    // endless run and must be set before LoadScene.
    Entrance::levelType = scene;
    Game::CurrentScene = scene;
    world.LoadScene(trip_scene::kSceneName);
}

void Driver::Step(RaceLogic& race) {
    ++frame_;
    engine::GameObject* runner = race.Runner();
    if (!runner || race.RaceIsFinished()) return;
    if (race.reviveShowed && Progress::game().boostRevive > 0) {
        Progress::game().boostRevive -= 1;
        race.SetRevive();
    }
    const engine::Vec3 p = runner->transform().position();
    const uint32_t ground = engine::LayerMask::GetMask({"Ground"});
    bool jump = false;
    // Each probe starts 30 above the runner and reaches 90 below him. With the runner at y 10,
    // ground at -16 counts as a gap and ground at -15 doesn't.
    for (float dx : {18.0f, 28.0f}) {
        const auto hit = engine::Physics2D::Raycast({p.x + dx, p.y + 30}, {0, -1}, 120, ground);
        if (!hit || hit.point.y < p.y - 25) jump = true;
    }
    const uint32_t blocks = engine::LayerMask::GetMask({"Constructions", "Object"});
    for (float h : {2.0f, 6.0f})
        if (engine::Physics2D::Raycast({p.x + 6, p.y + h}, {1, 0}, 22, blocks)) jump = true;
    if (std::fabs(p.x - lastX_) < 0.05f) jump = true;  // stuck
    lastX_ = p.x;
    // A jump on call 100 allows the next on call 141 at the earliest; starting lastJump_ at -100
    // lets the first one through at once.
    if (jump && frame_ - lastJump_ > 40 && race.onJump) {
        race.onJump();
        lastJump_ = frame_;
        ++jumps;
    }
    bool target = false;
    for (PooledEnemy* e : world_.FindObjectsOfType<PooledEnemy>()) {
        const float ex = e->transform().position().x;
        if (e->gameObject().activeInHierarchy() && ex > p.x - 10 && ex < p.x + 160) target = true;
    }
    for (ObjectActor* o : world_.FindObjectsOfType<ObjectActor>()) {
        const float ox = o->transform().position().x;
        if (o->gameObject().activeInHierarchy() && o->Health > 0 && ox > p.x && ox < p.x + 70) target = true;
    }
    if (!race.playerIsInCar) {
        // On foot Bob fires while the button is held.
        if (target != holding_) {
            if (target && race.onFire) race.onFire();
            if (!target && race.offFire) race.offFire();
            holding_ = target;
            if (target) ++shots;
        }
    } else if (target && frame_ - lastShot_ > 12 && race.onFire) {
        race.onFire();
        if (race.offFire) race.offFire();
        holding_ = false;
        lastShot_ = frame_;
        ++shots;
    }
}

}  // namespace trip_test
