#pragma once
// What the game manager needs of the race scene, so the core builds before the race exists:
// the race controller registers itself here when it starts and says how to switch on the car
// and Bob; the race scene loader reads the kind of run that was asked for.
#include "core/game/game.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

class IGameRace {
public:
    virtual ~IGameRace() = default;
    // Switch the car and Bob on, each only when the race has one.
    virtual void SwitchOnCarAndBob() = 0;
};

class RaceLink {
public:
    // The race controller (a component that implements IGameRace) calls this when it starts.
    template <class T>
    static void Register(T& raceController) {
        Register(static_cast<engine::Component&>(raceController));
    }
    static void Register(engine::Component& raceController);
    static void Unregister();
    // The registered race, or nullptr once its object is gone.
    static IGameRace* Current();

    // The kind of run the last race request asked for (Trip or TripEndless).
    static inline Game::Scene levelType = Game::Scene::None;
};
