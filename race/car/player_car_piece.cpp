#include "race/car/player_car_piece.h"

#include "engine/core/log.h"

namespace player_car {
void RegisterTemplates(engine::World&) {}
PlayerCarSpawn Spawn(engine::Scene&, int, engine::Vec3, engine::Camera*) {
    engine::Log::Warning("Player car: templates not registered yet");
    return {};
}
}  // namespace player_car
