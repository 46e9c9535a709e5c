#include "race/loader/trip_scene.h"

#include <memory>

#include "core/game/screen_build.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "race/loader/entrance.h"
#include "race/logic/race_logic.h"
#include "world/level/level_generator.h"

namespace sb = screen_build;

namespace {

struct TripPieces {
    TripPiece carAndBob, combat, hud;
};

TripPieces& Pieces(engine::World& world) { return world.Service<TripPieces>(); }

}  // namespace

namespace trip_scene {

void RegisterCarAndBobPiece(engine::World& world, TripPiece piece) {
    Pieces(world).carAndBob = std::move(piece);
}
void RegisterCombatPiece(engine::World& world, TripPiece piece) { Pieces(world).combat = std::move(piece); }
void RegisterHudPiece(engine::World& world, TripPiece piece) { Pieces(world).hud = std::move(piece); }

void ForEachPiece(engine::World& world, const std::function<void(const TripPiece&)>& visit) {
    TripPieces& p = Pieces(world);
    visit(p.carAndBob);
    visit(p.combat);
    visit(p.hud);
}

void BuildTrip(engine::Scene& scene) {
    engine::World& world = scene.world();
    sb::Camera(scene, engine::Color::FromHex("#8fd0f0"));
    engine::GameObject* camObject = scene.Find("Main Camera");
    auto* camera = camObject->GetComponent<engine::Camera>();
    camera->orthographicSize = 18;

    engine::GameObject& root = scene.CreateObject("Race");
    auto& genObject = root.CreateChild("LevelGenerator");
    auto& generator = genObject.AddComponent<LevelGenerator>();
    generator.followCamera = camera;
    generator.LoadContent();

    auto& raceObject = root.CreateChild("RaceLogic");
    auto& race = raceObject.AddComponent<RaceLogic>();
    race.generator = &generator;
    race.SetEnabled(false);

    // The loading overlay: a full-screen panel with the counting text.
    engine::GameObject& canvas = sb::Canvas(scene, "Preloader", 100);
    sb::StretchPicture(canvas, "Background", "preloader/background");
    sb::Label(canvas, "Text", "LOADING *", {0, -300}, {1000, 100}, 64, true, sb::kCream);

    auto& entrance = root.AddComponent<Entrance>();
    entrance.preloader = &canvas;
    entrance.generator = &generator;

    auto ctx =
        std::make_shared<TripSceneContext>(TripSceneContext{scene, root, *camera, generator, race, entrance});
    ForEachPiece(world, [&](const TripPiece& piece) {
        if (piece.build) piece.build(*ctx);
    });
    // The hooks run later, while the scene lives; the context's references live as long as it.
    TripPieces pieces = Pieces(world);
    entrance.onPoolsStage = [ctx, pieces] {
        for (const TripPiece* p : {&pieces.carAndBob, &pieces.combat, &pieces.hud})
            if (p->initPools) p->initPools(*ctx);
    };
    entrance.onRaceStarted = [ctx, pieces] {
        for (const TripPiece* p : {&pieces.carAndBob, &pieces.combat, &pieces.hud})
            if (p->raceStarted) p->raceStarted(*ctx);
    };
}

void RegisterTripScene(engine::World& world) { world.RegisterScene(kSceneName, BuildTrip); }

}  // namespace trip_scene
