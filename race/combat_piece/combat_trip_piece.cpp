/*
 * Registers combat's templates and the car hooks at once, then hands the trip scene two callbacks
 * for later. The first adds the HUD adapter, the log and an "Enemies" holder under the scene's
 * root; the second starts the skills and boosters.
 */
#include "race/combat_piece/combat_trip_piece.h"

#include "combat/boosters/boosters_manager.h"
#include "combat/content/combat_templates.h"
#include "combat/skills/skills_manager.h"
#include "engine/object/game_object.h"
#include "race/combat_piece/car_combat_hooks.h"
#include "race/combat_piece/combat_hud_adapter.h"
#include "race/combat_piece/combat_trip_log.h"
#include "race/loader/trip_scene.h"
#include "world/level/level_generator.h"

void RegisterCombatTripPiece(engine::World& world) {
    combat::RegisterCombatTemplates(world);
    WireCarCombatHooks();
    TripPiece piece;
    piece.build = [](TripSceneContext& ctx) {
        ctx.root.AddComponent<CombatHudAdapter>();
        ctx.root.AddComponent<CombatTripLog>();
        engine::GameObject& holder = ctx.root.CreateChild("Enemies");
        // The generator must have this before it places enemies, so it is set while the scene is
        // being built.
        ctx.generator.sceneEnemies = combat::SetUpRaceCombat(holder);
    };
    piece.raceStarted = [](TripSceneContext&) {
        SkillsManager::instance().Init();
        BoostersManager::Init();
    };
    trip_scene::RegisterCombatPiece(world, std::move(piece));
}
