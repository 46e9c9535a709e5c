/*
 * Puts the player's car on the ground of a scene and hands back pointers to its parts. Spawn goes
 * in a fixed order: it checks the index, makes sure the templates exist, sets gravity, fills the
 * pool, finds the height, and only then creates the car and aims the camera. SwitchOn later takes
 * the same result and enables both controllers.
 */
#include "race/car/player_car_piece.h"

#include <algorithm>

#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "race/camera/car_follow.h"
#include "race/car/car_controller.h"
#include "race/car/car_templates.h"
#include "race/player/player_controller.h"
#include "race/pools/effect_templates.h"
#include "race/pools/pool.h"
#include "race/vehicle/vehicle_frame.h"

namespace player_car {

void RegisterTemplates(engine::World& world) {
    car_templates::Register(world);
    effect_templates::Register(world);
}

void ApplyRaceGravity(engine::World& world) {
    if (auto* physics = world.GetSystem<engine::PhysicsWorld>()) physics->SetGravity({0, kRaceGravity});
}

// With an axle drop of 2 and a wheel radius of 1.5, below is 4: ground hit at height 10 gives 14,
// while a position already at 20 stays at 20, so a car is only ever raised.
float OnTheGround(int carIndex, engine::Vec3 position) {
    auto* physics = engine::World::Current().GetSystem<engine::PhysicsWorld>();
    if (!physics) return position.y;
    // The wheels' lowest point under the body's origin, and a little air to settle in.
    const VehicleFrame f = VehicleFrame::Load("race/CarFrame_" + std::to_string(carIndex));
    const float below = f.axleDrop + f.wheelRadius + 0.5f;
    const uint32_t ground = engine::LayerMask::GetMask({"Ground"});
    engine::RaycastHit2D hit = physics->Raycast({position.x, position.y + 60}, {0, -1}, 260, ground);
    if (!hit) return position.y;
    return std::max(position.y, hit.point.y + below);
}

PlayerCarSpawn Spawn(engine::Scene& scene, int carIndex, engine::Vec3 position, engine::Camera* camera) {
    engine::World& world = scene.world();
    if (carIndex < 0 || carIndex >= static_cast<int>(CarController::kCarNames.size())) {
        engine::Log::Warning("Player car " + std::to_string(carIndex) +
                             " doesn't exist: the Alligator drives");
        // Replaced before any use, because the frame file, the template name and Init all take
        // this index.
        carIndex = 0;
    }
    // "Car_0" stands for the whole set: once it is known, nothing is registered again.
    if (!world.HasTemplate("Car_0")) RegisterTemplates(world);
    ApplyRaceGravity(world);
    Pool::instance();
    Pool::Init();
    PlayerCarSpawn out;
    position.y = OnTheGround(carIndex, position);
    engine::GameObject* car = world.Instantiate("Car_" + std::to_string(carIndex), position);
    // The result is then all null pointers, which SwitchOn accepts.
    if (!car) return out;
    out.car = car;
    out.controller = car->GetComponent<CarController>();
    out.bob = car->GetComponentInChildren<PlayerController>(true);
    if (out.controller) out.controller->Init(carIndex);
    if (camera) {
        auto& follow = camera->gameObject().GetOrAddComponent<CarFollow>();
        camera->orthographicSize = follow.zoom.ZoomOnSpeed - 4;
        if (out.bob) {
            follow.StartFollow(&out.bob->gameObject());
            const engine::Vec3 p = out.bob->transform().position();
            // Keeps the camera's own depth and takes only x and y from Bob.
            camera->transform().SetPosition({p.x, p.y, camera->transform().position().z});
        }
    }
    return out;
}

void SwitchOn(const PlayerCarSpawn& spawn) {
    if (spawn.controller) spawn.controller->Enabled(true);
    if (spawn.bob) spawn.bob->Enabled(true);
}

}  // namespace player_car
