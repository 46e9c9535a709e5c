#pragma once
// Combat's piece of the race scene "Trip": the enemies the level generator places, the projectile,
// debris and effect pools, the booster manager and the suit skills.
namespace engine {
class World;
}

// Registers combat's templates and its Trip piece; called once at start-up.
void RegisterCombatTripPiece(engine::World& world);
