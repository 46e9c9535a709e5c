/*
 * Keeps the race controller in a service of the World, so each World has its own. Current gives
 * nullptr without a World, without a registration, or when the component does not implement
 * IGameRace.
 */
#include "core/game/race_link.h"

#include "engine/scene/world.h"

namespace {
// The race controller registered in a World.
struct RegisteredRace {
    engine::Handle<engine::Component> controller;
};

RegisteredRace* Registered() {
    engine::World* world = engine::World::CurrentOrNull();
    return world ? world->FindService<RegisteredRace>() : nullptr;
}
}  // namespace

void RaceLink::Register(engine::Component& raceController) {
    raceController.world().Service<RegisteredRace>().controller = &raceController;
}

void RaceLink::Unregister() {
    if (RegisteredRace* r = Registered()) r->controller.Reset();
}

IGameRace* RaceLink::Current() {
    RegisteredRace* r = Registered();
    return r ? dynamic_cast<IGameRace*>(r->controller.Get()) : nullptr;
}
