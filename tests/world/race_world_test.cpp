// The race world's pieces on their own: triggers, pickups, parallax, weather, shadows and the
// location-change sequence, with a recording race behind the world's link.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/contact.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/render/post_filter.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "world/core/deferred_calls.h"
#include "world/level/level_generator.h"
#include "world/location/change_location_effects.h"
#include "world/parallax/parallax_system.h"
#include "world/pickups/candy_switcher.h"
#include "world/pickups/collectible_item.h"
#include "world/race_link_world.h"
#include "world/shadows/shadow.h"
#include "world/triggers/game_trigger.h"
#include "world/weather/weather_system.h"
#include "world/weather/weather_test_manager.h"
#include "world/world_templates.h"

namespace {

class RecordingRace : public engine::Component, public IWorldRace {
public:
    std::vector<std::string> calls;
    bool canRevive = true, carDead = false, canSpawnBoosters = true, inCar = false;
    int wrecks = 0;
    std::string color;
    engine::Event<> revive;
    void CollectPickup(CollectibleItemType t, int a) override {
        calls.push_back("collect " + std::to_string(static_cast<int>(t)) + " " + std::to_string(a));
    }
    void SetLastCandyColor(const std::string& c) override { color = c; }
    void SetCanRevive(bool v) override { canRevive = v; }
    void SetCanSpawnBoosters(bool v) override { canSpawnBoosters = v; }
    void CheckRevive() override { calls.push_back("check revive"); }
    bool CarDead() const override { return carDead; }
    int CarWrecks() const override { return wrecks; }
    bool RaceIsFinished() const override { return false; }
    bool PlayerIsInCar() const override { return inCar; }
    bool IsPlayerInHouse() const override { return false; }
    int CandiesCollected() const override { return 0; }
    engine::Event<>* ReviveEvent() override { return &revive; }
    engine::GameObject* CarObject() const override { return nullptr; }
    engine::GameObject* BobObject() const override { return nullptr; }
    void SpawnCarAt(engine::Vec3 p) override {
        calls.push_back("car at " + std::to_string(static_cast<int>(p.y)));
    }
};

// Runs what it is given in its update (from its own place in the walk); what it runs may replace
// or clear it.
class UpdateHook : public engine::Component {
public:
    std::function<void()> onUpdate;
    void Update() override {
        if (!onUpdate) return;
        const std::function<void()> run = onUpdate;
        run();
    }
};

engine::Contact Touch(const std::string& tag) {
    engine::Contact c;
    c.otherTag = tag;
    return c;
}

class RaceWorldTest : public ::testing::Test {
protected:
    engine::World world;
    RecordingRace* race = nullptr;
    engine::Camera* camera = nullptr;
    void SetUp() override {
        auto& cam = world.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        camera = &cam.AddComponent<engine::Camera>();
        camera->orthographicSize = 18;
        race = &world.CreateObject("Race").AddComponent<RecordingRace>();
        WorldRaceLink::Register(*race);
        GameTrigger::ResetRaceState();
    }
    void TearDown() override { WorldRaceLink::Unregister(); }
    GameTrigger& Trigger(const std::string& method, std::vector<std::string> params = {}) {
        auto& o = world.CreateObject("Trigger");
        auto& t = o.AddComponent<GameTrigger>();
        t.SetMethodName(method);
        t.parameters = std::move(params);
        return t;
    }
};

}  // namespace

TEST_F(RaceWorldTest, TriggerActionsRunOnceWithZeroDelayAndUnknownNamesDoNothing) {
    struct Case {
        const char* method;
        std::vector<std::string> calls;
        bool canRevive, boosters, inHouse;
    };
    const Case cases[] = {
        {"OnRevive", {"check revive"}, true, true, false},
        {"OffRevive", {"check revive"}, false, false, false},
        {"InHouse", {}, true, true, true},
        {"OffHouse", {}, true, true, false},
        {"NoSuchAction", {}, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        race->calls.clear();
        race->canRevive = true;
        race->canSpawnBoosters = true;
        GameTrigger& t = Trigger(c.method);
        t.OnTriggerEnter(Touch("CarMain"));
        EXPECT_FALSE(t.gameObject().activeSelf());  // switched off at once...
        EXPECT_TRUE(race->calls.empty());           // ...the action waits for the next step
        t.OnTriggerEnter(Touch("Player"));          // a second contact: the trigger is off
        DeferredCalls::RunPending();
        EXPECT_EQ(race->calls, c.calls);
        EXPECT_EQ(race->canRevive, c.canRevive);
        EXPECT_EQ(race->canSpawnBoosters, c.boosters);
        EXPECT_EQ(GameTrigger::isInHouse, c.inHouse);
    }
    // Other tags leave the trigger alone.
    GameTrigger& t = Trigger("OnRevive");
    t.OnTriggerEnter(Touch("Enemy"));
    EXPECT_TRUE(t.gameObject().activeSelf());
}

TEST_F(RaceWorldTest, OnReviveBringsTheTurboDropsBackOnlyOutsideABossFight) {
    // A stale arena repeat's OffRevive ran after its boss died; the next location's OnRevive mends it.
    auto& level = world.CreateObject("LevelGenerator").AddComponent<LevelGenerator>();
    for (const bool looping : {false, true}) {
        SCOPED_TRACE(looping ? "an arena loops" : "no arena loops");
        level.patternIsLooped = looping;
        race->canRevive = false;
        race->canSpawnBoosters = false;
        Trigger("OnRevive").OnTriggerEnter(Touch("CarMain"));
        DeferredCalls::RunPending();
        EXPECT_TRUE(race->canRevive);
        EXPECT_EQ(race->canSpawnBoosters, !looping);
    }
}

TEST_F(RaceWorldTest, CarSpawnPlacesTheCarOrOnlyAllowsTheRevive) {
    GameTrigger& t = Trigger("CarSpawn");
    t.gameObject().SetActive(false);
    t.transform().SetPosition(engine::Vec3{40, 5, 0});
    t.gameObject().SetActive(true);
    DeferredCalls::RunPending();
    EXPECT_EQ(race->calls, (std::vector<std::string>{"car at 15", "check revive"}));
    EXPECT_EQ(t.gameObject().tag(), "CarIn");
    t.OnTriggerEnter(Touch("CarMain"));  // contacts do nothing more
    EXPECT_TRUE(t.gameObject().activeSelf());
    race->calls.clear();
    race->carDead = true;
    t.gameObject().SetActive(false);
    t.gameObject().SetActive(true);
    DeferredCalls::RunPending();
    EXPECT_EQ(race->calls, (std::vector<std::string>{"check revive"}));
    EXPECT_EQ(t.gameObject().tag(), "Untagged");
    // Placed while Bob still drives towards the house's door: the car is moved once he is out.
    race->calls.clear();
    race->carDead = false;
    race->inCar = true;
    t.gameObject().SetActive(false);
    t.gameObject().SetActive(true);
    DeferredCalls::RunPending();
    for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(race->calls, (std::vector<std::string>{"check revive"}));
    EXPECT_EQ(t.gameObject().tag(), "CarIn");
    race->inCar = false;
    for (int i = 0; i < 2; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(race->calls, (std::vector<std::string>{"check revive", "car at 15"}));
    // Bob thrown out by the car's wreck, revived in the same frame: the helicopter brings the car,
    // the trigger waiting for him to step out at the door leaves it where it is.
    race->calls.clear();
    race->inCar = true;
    t.gameObject().SetActive(false);
    t.gameObject().SetActive(true);
    DeferredCalls::RunPending();
    world.Step(1.0 / 60);
    race->inCar = false;
    ++race->wrecks;
    for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);
    EXPECT_EQ(race->calls, (std::vector<std::string>{"check revive"}));
}

TEST_F(RaceWorldTest, TutorialAndWeatherActions) {
    int jumps = 0, shots = 0;
    auto a = GameTrigger::OnJumpTrigger.Add([&] { ++jumps; });
    auto b = GameTrigger::OnShootTrigger.Add([&] { ++shots; });
    GameTrigger::RunAction("JumpTutorial", {});
    GameTrigger::RunAction("ShootTutorial", {});
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(shots, 1);
    GameTrigger::OnJumpTrigger.Remove(a);
    GameTrigger::OnShootTrigger.Remove(b);

    RegisterWorldTemplates(world);
    WeatherSystem& weather = WeatherSystem::instance();
    GameTrigger::RunAction("EnableWeatherEffect", {"Rain"});  // before Init: nothing
    EXPECT_EQ(weather.weatherType, WeatherType::Snow);
    weather.Init(true, camera);
    GameTrigger::RunAction("EnableWeatherEffect", {"rain"});  // case matters
    EXPECT_FALSE(weather.IsEmitting(WeatherType::Rain));
    GameTrigger::RunAction("EnableWeatherEffect", {"Rain"});
    EXPECT_TRUE(weather.IsEmitting(WeatherType::Rain));
    EXPECT_EQ(weather.weatherType, WeatherType::Rain);
    engine::LogCapture log;
    GameTrigger::RunAction("EnableWeatherEffect", {});
    EXPECT_TRUE(log.Contains("EnableWeatherEffect parameters error"));
}

TEST_F(RaceWorldTest, APickupCountsOnceAndCandiesHandOverTheirColour) {
    RegisterWorldTemplates(world);
    engine::GameObject* o = world.Instantiate("Object_Collectible");
    auto* item = o->GetComponent<CollectibleItem>();
    int picked = 0;
    item->OnPickupEvent.Add([&] { ++picked; });
    item->objectType = CollectibleItemType::Candy;
    item->amount = 1;
    o->SetActive(false);
    o->SetActive(true);
    item->OnTriggerEnter(Touch("Enemy"));
    EXPECT_TRUE(o->activeSelf());
    item->OnTriggerEnter(Touch("CarMain"));
    item->OnTriggerEnter(Touch("Player"));
    EXPECT_EQ(race->calls, (std::vector<std::string>{"collect 5 1"}));
    EXPECT_EQ(picked, 1);
    EXPECT_FALSE(o->activeSelf());
    auto* switcher = o->GetComponent<CandySwitcher>();
    EXPECT_EQ(race->color, switcher->currentType);
    int shown = 0;
    for (auto& t : switcher->types) shown += t.candy->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
}

TEST_F(RaceWorldTest, WeatherOfEachLocation) {
    struct Case {
        const char* level;
        int r;
        int weather;
    };
    const Case cases[] = {
        {"Level1", 0, -1},
        {"Level1", 99, -1},
        {"Level2", 49, static_cast<int>(WeatherType::SandStorm)},
        {"Level2", 50, -1},
        {"Level3", 34, static_cast<int>(WeatherType::Snow)},
        {"Level3", 35, -1},
        {"Level3", 36, static_cast<int>(WeatherType::SnowStorm)},
        {"Level3", 65, -1},
        {"Level4", 10, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.level) + " " + std::to_string(c.r));
        EXPECT_EQ(WeatherTestManager::WeatherFor(c.level, c.r), c.weather);
    }
}

TEST_F(RaceWorldTest, ParallaxCopiesLeapfrogOnlyWhileTheCameraMovesRight) {
    ParallaxSystem& p = world.CreateObject("Parallax").AddComponent<ParallaxSystem>();
    DecorPart part;
    part.DecorSpeed = {0.5f, 0};
    part.distanceLeft = -10;
    part.distanceRight = 10;
    auto& a = world.CreateObject("a");
    auto& b = world.CreateObject("b");
    b.transform().SetPosition(engine::Vec3{20, 0, 0});
    part.Decor = {&a, &b};
    p.layers.push_back(part);
    p.Step(4, 0, 0);  // a's right point is at 8: still on screen
    EXPECT_FLOAT_EQ(a.transform().position().x, -2);
    EXPECT_FLOAT_EQ(b.transform().position().x, 18);
    p.Step(4, 0, 9);  // a's right point (6) is left of the screen: it goes behind b
    EXPECT_FLOAT_EQ(b.transform().position().x, 16);
    EXPECT_FLOAT_EQ(a.transform().position().x, 18 + 20 - 2);
    const float before = b.transform().position().x;
    p.Step(-4, 0, 100);  // moving left: shifted back, never leapfrogged
    EXPECT_FLOAT_EQ(b.transform().position().x, before + 2);
    // A static layer has one copy and stays.
    ParallaxSystem& s = world.CreateObject("Static").AddComponent<ParallaxSystem>();
    DecorPart still;
    still.isStatic = true;
    auto& only = world.CreateObject("only");
    still.Decor = {&only, nullptr};
    s.layers.push_back(still);
    s.Step(50, 0, 1000);
    EXPECT_FLOAT_EQ(only.transform().position().x, 0);
    // Locations outside 1..5 build location 1.
    EXPECT_EQ(ParallaxSystem::Create(camera, 7)->location, 1);
    EXPECT_EQ(ParallaxSystem::Create(camera, 4)->location, 4);
}

TEST_F(RaceWorldTest, ANewLocationsBackgroundReplacesTheOldOneUnderTheCamera) {
    RegisterWorldTemplates(world);
    ParallaxSystem* first = ParallaxSystem::Create(camera, 1);
    world.Step(1.0 / 60);
    ASSERT_TRUE(first->built);
    const size_t under = camera->gameObject().children().size();
    for (int location : {2, 3, 4, 1}) {
        ParallaxSystem::RemoveExistingParallax();
        ParallaxSystem* next = ParallaxSystem::Create(camera, location);
        world.Step(1.0 / 60);
        ASSERT_TRUE(next->built);
        EXPECT_EQ(world.FindObjectsOfType<ParallaxSystem>(true).size(), 1u) << location;
        EXPECT_EQ(camera->gameObject().children().size(), under) << location;
    }
}

TEST_F(RaceWorldTest, TheBackgroundFollowsTheCameraADrawnFrameBehind) {
    RegisterWorldTemplates(world);
    ParallaxSystem* p = ParallaxSystem::Create(camera, 1);
    world.Step(1.0 / 60);
    ASSERT_TRUE(p->built);
    ASSERT_EQ(p->layers.size(), 4u);
    engine::GameObject* sky = p->layers[0].Decor[0].Get();
    engine::GameObject* far = p->layers[1].Decor[0].Get();
    ASSERT_TRUE(sky && far);
    const engine::Vec3 skyAt = sky->transform().localPosition();
    const engine::Vec3 farAt = far->transform().localPosition();
    auto moveCamera = [&](engine::Vec3 by) {
        camera->transform().SetPosition(camera->transform().position() + by);
        world.Step(1.0 / 60);
    };
    // A world that draws nothing leaves the layers where they hang under the camera.
    moveCamera({2, 1, 0});
    EXPECT_EQ(far->transform().localPosition(), farAt);
    // Each drawn frame gives back the far layer's share of what the camera had moved by the frame
    // drawn before: the first one from where it was built, the next one all the rest.
    world.AddSystem<engine::RenderSystem>();
    moveCamera({3, -2, 0});
    EXPECT_EQ(far->transform().localPosition(), farAt);
    moveCamera({1, 0, 0});
    const engine::Vec3 farNow = far->transform().localPosition();
    EXPECT_NEAR(farNow.x, farAt.x - 0.04f * 5, 1e-4f);
    EXPECT_NEAR(farNow.y, farAt.y - 0.02f * -1, 1e-4f);
    moveCamera({0, 0, 0});
    EXPECT_NEAR(far->transform().localPosition().x, farNow.x - 0.04f, 1e-4f);
    EXPECT_EQ(sky->transform().localPosition(), skyAt);
}

TEST_F(RaceWorldTest, ShadowsFadeAndShrinkWithHeight) {
    EXPECT_FLOAT_EQ(Shadow::AlphaAt(6), 0.96f);
    EXPECT_FLOAT_EQ(Shadow::ScaleAt(6), 0.98f);
    EXPECT_FLOAT_EQ(Shadow::AlphaAt(5), 1.0f);
    EXPECT_FLOAT_EQ(Shadow::AlphaAt(30), 0.0f);
    EXPECT_FLOAT_EQ(Shadow::AlphaAt(0), 1.0f);

    RegisterWorldTemplates(world);
    ShadowPool::Init(2);
    auto& ground = world.CreateObject("Ground");
    ground.SetLayer(engine::LayerMask::NameToLayer("Ground"));
    ground.AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.type = engine::BodyType::Static});
    ground.AddComponent<engine::BoxCollider2D>(engine::Vec2{400, 2}).SetOffset({0, -1});
    auto& thing = world.CreateObject("Thing");
    thing.AddComponent<engine::SpriteRenderer>("objects/crate");  // 1.2 units wide
    thing.transform().SetLocalScale({4, 4, 1});
    thing.transform().SetPosition(engine::Vec3{0, 6, 0});
    auto& shadow = thing.AddComponent<Shadow>();
    // Only a drawn frame lays it: a world that draws nothing borrows the sprite but casts no rays.
    world.Step(1.0 / 60);
    world.Step(1.0 / 60);
    ASSERT_TRUE(shadow.transformShadow);
    EXPECT_FALSE(shadow.transformShadow->activeSelf());
    EXPECT_FALSE(shadow.hit1);
    world.AddSystem<engine::RenderSystem>();
    world.Step(1.0 / 60);
    ASSERT_TRUE(shadow.transformShadow);
    EXPECT_NEAR(shadow.size, 4.8f, 0.01f);
    EXPECT_NEAR(shadow.transformShadow->transform().position().y, 0, 0.05f);
    EXPECT_NEAR(shadow.shadowSprite->color.a, 0.96f, 0.01f);
    EXPECT_NEAR(shadow.transformShadow->transform().localScale().x, 0.98f * 4.8f, 0.02f);
    // In a house the car's and Bob's shadows go; other objects keep theirs.
    GameTrigger::isInHouse = true;
    world.Step(1.0 / 60);
    EXPECT_TRUE(shadow.transformShadow->activeSelf());
    thing.SetTag("Player");
    world.Step(1.0 / 60);
    EXPECT_FALSE(shadow.transformShadow->activeSelf());
    GameTrigger::isInHouse = false;
    // Over a gap (a ray misses) the shadow is off.
    thing.SetTag("Object");
    thing.transform().SetPosition(engine::Vec3{500, 6, 0});
    world.Step(1.0 / 60);
    EXPECT_FALSE(shadow.transformShadow->activeSelf());
    // Bob over the gap, resting: his shadow stays off (frames without new rays included).
    thing.SetTag("Player");
    for (int i = 0; i < 3; ++i) {
        world.Step(1.0 / 60);
        EXPECT_FALSE(shadow.transformShadow->activeSelf()) << "frame " << i;
    }
    // Back over the ground it shows at once; resting there, its rays are cast now and then, so
    // ground taken away under it is seen within that many frames.
    thing.transform().SetPosition(engine::Vec3{0, 6, 0});
    world.Step(1.0 / 60);
    EXPECT_TRUE(shadow.transformShadow->activeSelf());
    ground.SetActive(false);
    for (int i = 0; i < Shadow::kRecastFrames; ++i) world.Step(1.0 / 60);
    EXPECT_FALSE(shadow.transformShadow->activeSelf());
}

TEST_F(RaceWorldTest, TheLocationChangeRaisesItsThreeEventsInOrderAndTheStartOnlyThePortalOut) {
    RegisterWorldTemplates(world);
    auto& bob = world.CreateObject("Bob");
    auto& effects = world.CreateObject("Effects").AddComponent<ChangeLocationEffects>();
    effects.car = &bob;
    std::vector<std::string> events;
    auto a = ChangeLocationEffects::OnChangeLocation.Add([&] { events.push_back("change"); });
    auto b =
        ChangeLocationEffects::OnChangeLocationAnimationStarted.Add([&] { events.push_back("started"); });
    auto c =
        ChangeLocationEffects::OnChangeLocationAnimationFinished.Add([&] { events.push_back("finished"); });
    ChangeLocationEffects::OnLevelStarted.Raise();
    for (int i = 0; i < 240; ++i) world.Step(1.0 / 60);
    EXPECT_TRUE(events.empty());
    ChangeLocationEffects::OnLevelFinished.Raise();
    int framesToChange = 0;
    for (int i = 0; i < 900 && events.size() < 3; ++i) {
        world.Step(1.0 / 60);
        bob.transform().Translate({0.3f, 0, 0});
        if (events.empty()) ++framesToChange;
    }
    EXPECT_EQ(events, (std::vector<std::string>{"change", "started", "finished"}));
    EXPECT_NEAR(framesToChange, 0.72f * 5 * 60, 2);  // Bob enters the portal at 72 % of its approach
    // Both portals go once they are switched off (the way out 5 s after it left Bob): a long run
    // changes location again and again.
    for (int i = 0; i < 6 * 60; ++i) world.Step(1.0 / 60);
    int portals = 0;
    world.ForEachObject([&](engine::GameObject& o) { portals += o.name().rfind("portal_", 0) == 0; });
    EXPECT_EQ(portals, 0);
    EXPECT_TRUE(bob.children().empty()) << "the way in hung under Bob";
    ChangeLocationEffects::OnChangeLocation.Remove(a);
    ChangeLocationEffects::OnChangeLocationAnimationStarted.Remove(b);
    ChangeLocationEffects::OnChangeLocationAnimationFinished.Remove(c);
}

// The portal out's bulge runs frame by frame from the frame the new location starts, whether the
// start comes between frames or from an update earlier in the frame, and again once the last one
// has settled for a long while.
TEST_F(RaceWorldTest, TheFishEyePlaysFromTheFrameItIsStartedEveryTime) {
    RegisterWorldTemplates(world);
    auto& hook = world.CreateObject("Hook").AddComponent<UpdateHook>();
    auto& bob = world.CreateObject("Bob");
    auto& effects = world.CreateObject("Effects").AddComponent<ChangeLocationEffects>();
    auto& filter = camera->gameObject().AddComponent<engine::PostFilter>();
    effects.car = &bob;
    effects.cameraFilter = &filter;
    for (int i = 0; i < 30; ++i) world.Step(1.0 / 60);
    ASSERT_EQ(filter.fishEye, 0.0f);

    const std::function<void()> starts[] = {
        [] { ChangeLocationEffects::OnLevelStarted.Raise(); },
        [&] {
            hook.onUpdate = [&] {
                hook.onUpdate = nullptr;
                ChangeLocationEffects::OnLevelStarted.Raise();
            };
        },
        [] { ChangeLocationEffects::OnLevelStarted.Raise(); },
    };
    for (size_t round = 0; round < std::size(starts); ++round) {
        SCOPED_TRACE("start " + std::to_string(round));
        starts[round]();
        for (int frame = 1; frame <= 50; ++frame) {
            world.Step(1.0 / 60);
            const float t = std::min(1.0f, frame / 60.0f / ChangeLocationEffects::kSecondFishEye);
            ASSERT_NEAR(filter.fishEye, -0.15f * std::sin(t * 3.14159f), 1e-4f) << "frame " << frame;
        }
        for (int i = 0; i < 300; ++i) world.Step(1.0 / 60);
        ASSERT_EQ(filter.fishEye, 0.0f) << "the sequence ended";
        ASSERT_FALSE(effects.running());
    }
}

// A zero-delay call runs at the queue's next update: in the same frame when it was queued earlier
// in the update walk, in the next one when queued later in the frame, between frames or by another
// zero-delay call; idle frames between them change nothing.
TEST_F(RaceWorldTest, ZeroDelayCallsRunAtTheQueuesNextUpdate) {
    auto& before = world.CreateObject("Before").AddComponent<UpdateHook>();
    std::vector<std::string> ran;
    DeferredCalls::Call([&] { ran.push_back("first"); });  // the queue's object comes after Before
    auto& after = world.CreateObject("After").AddComponent<UpdateHook>();
    world.Step(1.0 / 60);
    ASSERT_EQ(ran, std::vector<std::string>{"first"});

    auto queue = [&](const char* name) { DeferredCalls::Call([&ran, name] { ran.push_back(name); }); };
    auto once = [](UpdateHook& hook, std::function<void()> then) {
        hook.onUpdate = [&hook, then] {
            hook.onUpdate = nullptr;
            then();
        };
    };
    struct Case {
        const char* what;
        std::function<void()> queueIt;
        int framesUntilRun;
    };
    const Case cases[] = {
        {"between frames", [&] { queue("between"); }, 1},
        {"earlier in the walk", [&] { once(before, [&] { queue("earlier"); }); }, 1},
        {"later in the walk", [&] { once(after, [&] { queue("later"); }); }, 2},
        {"by a zero-delay call",
         [&] { once(before, [&] { DeferredCalls::Call([&] { queue("chained"); }); }); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);
        ran.clear();
        c.queueIt();
        for (int frame = 1; frame < c.framesUntilRun; ++frame) {
            world.Step(1.0 / 60);
            ASSERT_TRUE(ran.empty()) << "frame " << frame;
        }
        world.Step(1.0 / 60);
        ASSERT_EQ(ran.size(), 1u);
    }
}

// A weather edge slides the weather view when it comes into view, in that frame, whether it had its
// action before it was switched on or was given it (or another) later while out of view.
TEST_F(RaceWorldTest, WeatherEdgesActInTheFrameTheyComeIntoViewWhenEverTheyAreNamed) {
    RegisterWorldTemplates(world);
    WeatherSystem& weather = WeatherSystem::instance();
    using State = WeatherSystem::State;
    struct Case {
        const char* first;
        const char* renamed;  // given while out of view, after some frames
        State expected;
    };
    const Case cases[] = {
        {"OnWeather", nullptr, State::On},        {"OffWeather", nullptr, State::Off},
        {"InHouse", "OnWeather", State::On},      {"", "OffWeather", State::Off},
        {"OnWeather", "InHouse", State::Default},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + (c.renamed ? c.renamed : "-"));
        weather.state = State::Default;
        // Named before it is switched on, as the trigger pool does.
        engine::GameObject& object = world.CreateObject("Edge");
        object.SetActive(false);
        GameTrigger& edge = object.AddComponent<GameTrigger>();
        edge.SetMethodName(c.first);
        object.transform().SetPosition({5000, 0, 0});
        object.SetActive(true);
        for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);
        if (c.renamed) edge.SetMethodName(c.renamed);
        for (int i = 0; i < 3; ++i) world.Step(1.0 / 60);
        ASSERT_EQ(weather.state, State::Default) << "acted out of view";
        edge.transform().SetPosition({0, 0, 0});
        world.Step(1.0 / 60);
        EXPECT_EQ(weather.state, c.expected);
        object.SetActive(false);
    }
}
