#include "hud/hud_scenes.h"

#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "hud/bob_shouts.h"
#include "hud/value_bar.h"
#include "race/gui_link.h"
#include "race/loader/trip_scene.h"
#include "race/logic/race_logic.h"

void RegisterHudScenes(engine::World& world) {
    world.RegisterScene("GUI", BuildGUIScene);
    Bar::RegisterTemplate(world);
    trip_scene::RegisterHudPiece(world, {.raceStarted = [](TripSceneContext& trip) {
                                     RaceLogic& race = trip.race;
                                     if (auto* bob = race.playerObject.Get())
                                         if (!bob->GetComponentInChildren<BobShoutsForwarder>(true))
                                             bob->CreateChild("Shouts").AddComponent<BobShoutsForwarder>();
                                     // The actions are looked up when pressed: the race fills them in as it
                                     // starts.
                                     engine::Handle<RaceLogic> r(&race);
                                     auto call = [r](std::function<void()> RaceLogic::*action) {
                                         return [r, action] {
                                             if (auto* logic = r.Get())
                                                 if (logic->*action) (logic->*action)();
                                         };
                                     };
                                     GUILink::Start({.target = race.carTransform,
                                                     .finishPosition = race.finishPosition,
                                                     .actions = {.onFire = call(&RaceLogic::onFire),
                                                                 .offFire = call(&RaceLogic::offFire),
                                                                 .onJump = call(&RaceLogic::onJump),
                                                                 .onSkill = call(&RaceLogic::onSkill)},
                                                     .currentLevel = race._currentLevel});
                                 }});
}
