#pragma once
// The race scene "Trip": its layout (camera, level generator, loader, race controller, loading
// overlay) and the pieces the car-and-Bob, combat and HUD code add to it. Each of those registers
// one TripPiece at start-up; the builder calls its hooks at fixed points of the scene's life.
#include <functional>

namespace engine {
class Camera;
class GameObject;
class Scene;
class World;
}  // namespace engine
class Entrance;
class LevelGenerator;
class RaceLogic;

// What a piece gets to work with: the scene being built and its main objects.
struct TripSceneContext {
    engine::Scene& scene;
    engine::GameObject& root;  // the race world's root object ("Race")
    engine::Camera& camera;    // the main camera
    LevelGenerator& generator;
    RaceLogic& race;
    Entrance& entrance;
};

struct TripPiece {
    // While the scene is laid out, before anything starts: add the piece's objects.
    std::function<void(TripSceneContext&)> build;
    // The loader's pool stage (after the effect pools are filled): fill the piece's own pools.
    std::function<void(TripSceneContext&)> initPools;
    // Right after RaceLogic::Init: the car and Bob exist, the HUD is starting.
    std::function<void(TripSceneContext&)> raceStarted;
};

namespace trip_scene {
inline constexpr const char* kSceneName = "Trip";
// Half the race view's height in world units (the camera follower zooms from there).
inline constexpr float kViewHalfHeight = 18;

// One piece per owner; registering again replaces it.
void RegisterCarAndBobPiece(engine::World& world, TripPiece piece);
void RegisterCombatPiece(engine::World& world, TripPiece piece);
void RegisterHudPiece(engine::World& world, TripPiece piece);

// Registers the scene "Trip" with the world (replaces any stand-in).
void RegisterTripScene(engine::World& world);
// Lays the scene out (also used by tests that build the scene by hand).
void BuildTrip(engine::Scene& scene);

// The registered pieces, in call order (car and Bob, combat, HUD); empty hooks are skipped.
void ForEachPiece(engine::World& world, const std::function<void(const TripPiece&)>& visit);
}  // namespace trip_scene
