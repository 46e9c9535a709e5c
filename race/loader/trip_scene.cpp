/*
 * Lays out the race scene and joins its parts: BuildTrip creates the camera, generator, race
 * controller, location effects, overlay and Entrance, then lets the registered pieces add their
 * objects. The pieces are kept per world and must be registered before the scene is built, because
 * BuildTrip copies them for later. Two hooks set on the Entrance hand the same shared context to
 * each piece at the pools stage and once the race has started. WireWorldToTheRace fills the static
 * callbacks through which world objects reach damage, the car and the pools.
 */
#include "race/loader/trip_scene.h"

#include <any>
#include <memory>

#include "combat/damage_info.h"
#include "core/game/screen_build.h"
#include "engine/object/game_object.h"
#include "engine/physics/layer_table.h"
#include "engine/render/camera.h"
#include "engine/render/post_filter.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "race/camera/car_follow.h"
#include "race/car/car_controller.h"
#include "race/loader/entrance.h"
#include "race/logic/race_logic.h"
#include "race/pools/pool.h"
#include "world/level/level_generator.h"
#include "world/location/change_location_effects.h"
#include "world/objects/object_actor.h"
#include "world/weather/weather_system.h"
#include "world/weather/weather_test_manager.h"

namespace sb = screen_build;

namespace {

// What the world's objects ask of the car, combat and the pools, wired once per scene.
void WireWorldToTheRace() {
    // The payload is type-erased; one that AsDamage doesn't recognise counts as 0 damage.
    ObjectActor::damageOf = [](const std::any& a) {
        const DamageInfo* d = combat::AsDamage(a);
        return d ? d->dmg : 0.0f;
    };
    // Race and car are looked up at each call and not captured, because this can be wired before
    // the car exists.
    ObjectActor::carIsTurbo = [] {
        RaceLogic* race = RaceLogic::instance();
        CarController* car = race ? race->car.Get() : nullptr;
        return car && car->IsTurbo;
    };
    // The id is carried over by its number, so the two enumerations have to agree value for value.
    ObjectActor::spawnEffect = [](GameNode::ParticlesId id, engine::Vec3 at) {
        if (Pool::existing()) Pool::Animate(static_cast<Pool::Particles>(id), at);
    };
    ChangeLocationEffects::stopCarTurbo = [] {
        RaceLogic* race = RaceLogic::instance();
        if (CarController* car = race ? race->car.Get() : nullptr) car->StopTurbo();
    };
    // These point straight into the follower's fields and are good only while it lives. With no
    // follower yet they stay as they were, which is why the race start wires them again.
    if (CarFollow* follow = CarFollow::instance()) {
        ChangeLocationEffects::followerXOffsetMax = &follow->offset.xOffsetMax;
        ChangeLocationEffects::followerActivateSpeed = &follow->offset.ActivateSpeed;
    }
}

// One slot per owner. A slot nobody registered holds empty hooks, which the loops in BuildTrip
// test for.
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
    engine::UiBuild::MakeCamera(scene, engine::Color::FromHex("#8fd0f0"));
    engine::GameObject* camObject = scene.Find("Main Camera");
    auto* camera = camObject->GetComponent<engine::Camera>();
    camera->orthographicSize = kViewHalfHeight;
    // Takes the weather layer's bit out of the main camera's mask; layer 5 would clear bit 5. A
    // layer that doesn't exist has a negative index, which must not be used as a shift.
    if (const int weather = engine::LayerMask::NameToLayer(WeatherSystem::kLayer); weather >= 0)
        camera->cullingMask &= ~(1u << weather);
    auto& filter = camObject->AddComponent<engine::PostFilter>();
    filter.SetEnabled(false);

    engine::GameObject& root = scene.CreateObject("Race");
    auto& genObject = root.CreateChild("LevelGenerator");
    auto& generator = genObject.AddComponent<LevelGenerator>();
    generator.followCamera = camera;
    generator.LoadContent();
    generator.SetEnabled(false);  // switched on by BuildLevel

    auto& raceObject = root.CreateChild("RaceLogic");
    auto& race = raceObject.AddComponent<RaceLogic>();
    race.generator = &generator;
    // Init enables it after the car and Bob are there, so that OnEnable finds them and can
    // subscribe to their events.
    race.SetEnabled(false);

    auto& effects = root.CreateChild("ChangeLocationEffects").AddComponent<ChangeLocationEffects>();
    effects.cameraFilter = &filter;
    root.CreateChild("WeatherTestManager").AddComponent<WeatherTestManager>();
    WireWorldToTheRace();

    // The loading overlay: a full-screen panel with the counting text.
    engine::GameObject& canvas = engine::UiBuild::MakeCanvas(scene, "Preloader", 100);
    engine::UiBuild::MakeImage(canvas, "Background", engine::StretchRect(),
                               {.sprite = "preloader/background", .sliced = false});
    engine::UiBuild::MakeText(canvas, "Text", {.position = {0, -300}, .size = {1000, 100}},
                              {.text = sb::Word("LOADING *"),
                               .key = "LOADING *",
                               .size = 64,
                               .color = sb::kCream,
                               .font = engine::FontStyle::Bold,
                               .bestFit = true});

    auto& entrance = root.AddComponent<Entrance>();
    entrance.preloader = &canvas;
    entrance.generator = &generator;

    // Shared, because both hooks below still need the context after this function has returned.
    auto ctx =
        std::make_shared<TripSceneContext>(TripSceneContext{scene, root, *camera, generator, race, entrance});
    // Comes after the objects the context refers to have been created, so a piece may use each of
    // them.
    ForEachPiece(world, [&](const TripPiece& piece) {
        if (piece.build) piece.build(*ctx);
    });
    // The hooks run later, while the scene lives; the context's references live as long as it.
    TripPieces pieces = Pieces(world);
    // The pieces are held by value: one registered after this point doesn't reach the hooks of
    // this scene.
    entrance.onPoolsStage = [ctx, pieces] {
        for (const TripPiece* p : {&pieces.carAndBob, &pieces.combat, &pieces.hud})
            if (p->initPools) p->initPools(*ctx);
    };
    entrance.onRaceStarted = [ctx, pieces] {
        WireWorldToTheRace();  // the camera follower exists now
        for (const TripPiece* p : {&pieces.carAndBob, &pieces.combat, &pieces.hud})
            if (p->raceStarted) p->raceStarted(*ctx);
    };
}

void RegisterTripScene(engine::World& world) { world.RegisterScene(kSceneName, BuildTrip); }

}  // namespace trip_scene
