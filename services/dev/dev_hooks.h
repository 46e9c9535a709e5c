#pragma once
// What the development tools ask of the floors above the services: the race's car and Bob, the
// fortune wheel's counters, the rate prompt, the map's level cards and a race built with chosen
// parts. The program fills these in when it sets up its content (World::Service<DevHooks>()); each
// one left empty does nothing, like the race buttons outside a race.
#include <functional>

namespace dev {

// The parts a race is built with, all on by default.
struct TripSwitches {
    bool useGround = true, useDecor = true, useCollectible = true, useObjects = true, useTriggers = true,
         useEnemies = true, usePrefabs = true, useCar = true, useGUI = true, useParallax = true,
         useShadows = true, useScraps = true, usePool = true, useRocketsPool = true;

    // The fourteen switches by name, in the order the options scene lists them.
    template <class V>
    void Fields(V&& v) {
        v("useGround", useGround);
        v("useDecor", useDecor);
        v("useCollectible", useCollectible);
        v("useObjects", useObjects);
        v("useTriggers", useTriggers);
        v("useEnemies", useEnemies);
        v("usePrefabs", usePrefabs);
        v("useCar", useCar);
        v("useGUI", useGUI);
        v("useParallax", useParallax);
        v("useShadows", useShadows);
        v("useScraps", useScraps);
        v("usePool", usePool);
        v("useRocketsPool", useRocketsPool);
    }
};

struct DevHooks {
    // Whether a race is running (the race buttons do nothing otherwise).
    std::function<bool()> raceRunning;
    // Takes the car's whole health (it dies).
    std::function<void()> killCar;
    // Empties Bob's health gauge (he dies).
    std::function<void()> killBob;
    // Switches Bob on or off.
    std::function<void()> toggleBob;
    // Refreshes an open fortune wheel's counters.
    std::function<void()> refreshFortune;
    // The rate prompt, asked to ignore the player's progress.
    std::function<void()> tryToRate;
    // Tells the map that levels were opened, so its cards show them at once.
    std::function<void()> levelsOpened;
    // Starts a race built with only the parts switched on (the race puts every part back after).
    std::function<void(const TripSwitches&)> startCustomTrip;
};

}  // namespace dev
