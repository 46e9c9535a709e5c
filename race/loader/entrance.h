#pragma once
// Builds the race in stages behind a loading overlay that counts a percentage: the level generator
// and the first patterns, the pools, the parallax and ground look of the location, the projectile
// pools, the pictures nothing draws before the race runs (race_pictures.h) and the sounds nothing
// plays before it (race_sounds.h), the race controller with the car, Bob and the HUD, and last
// the weather. Its statics are how the menu, the game manager and development scenes say what
// kind of race to build.
#include <functional>
#include <string>

#include "core/game/entrance.h"
#include "core/game/game.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class LevelGenerator;

class Entrance : public engine::Component {
public:
    static inline bool& isTestLevel = RaceEntrance::isTestLevel;
    static inline bool& afterTestDrive = RaceEntrance::afterTestDrive;
    static inline int& testCarIndex = RaceEntrance::testCarIndex;
    static inline Game::Scene levelType = Game::Scene::Trip;
    static inline bool useSettings = false;
    static inline bool useGround = true, useDecor = true, useCollectible = true, useObjects = true,
                       useTriggers = true, useEnemies = true, usePrefabs = true;
    static inline bool useCar = true, useGUI = true;
    static inline bool useParallax = true, useShadows = true, useScraps = true, usePool = true,
                       useRocketsPool = true;

    static void SetLevelType(Game::Scene t) { levelType = t; }
    // Sets the ground look of a location (location 2 wears location 1's ground). False, with one
    // log line, when a material is missing; the race goes on with what it has.
    static bool SetupGroundForLocation(int location);
    // The location a race of this saved state starts in (1 for a test drive).
    static int StartLocation();

    engine::Handle<engine::GameObject> preloader;  // the loading overlay; child "Text"
    engine::Handle<LevelGenerator> generator;
    int percent = 0;
    bool loaded = false;  // the overlay is gone and the race runs
    static constexpr int kShadows = 100;
    // Hooks of the scene's pieces (set by the Trip builder): the pools stage and the moment the
    // race has started.
    std::function<void()> onPoolsStage;
    std::function<void()> onRaceStarted;

    void Start() override;
    engine::Routine RunPercentTo(int k);

private:
    engine::Handle<engine::Text> preloaderText_;
    std::string loadingText_;
    engine::Routine Load();
    static void ResetSwitches();
};
