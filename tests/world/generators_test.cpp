/*
 * Runs the pooled world generators against a real World and checks what they place in front of the
 * camera and what they take back behind it. The fixture owns the world, a camera and a holder
 * object, and each generator sits on a child of that holder. Records go in through AddObjects or
 * Restart, Frame or a bare Step moves them on, and the results are read from activeNodes and the
 * stacks. Moving the camera or hiding an object is what sends it back to its pool. The last tests
 * let LevelGenerator make the generators and feed them itself.
 */
#include <gtest/gtest.h>

#include "core/progress/progress.h"
#include "engine/anim/sprite_animation.h"
#include "engine/core/log.h"
#include "engine/data/preference_store.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "world/generators/collectible_generator.h"
#include "world/generators/enemy_generator.h"
#include "world/generators/ground_generator.h"
#include "world/generators/object_generator.h"
#include "world/generators/other_prefabs_generator.h"
#include "world/generators/trigger_generator.h"
#include "world/level/level_generator.h"
#include "world/level/pattern_builder.h"
#include "world/pickups/collectible_item.h"
#include "world/world_templates.h"

using namespace GameNode;
using engine::Vec2;
using engine::Vec3;

namespace {

// Size 10 at 1500 x 1000 gives a view 15 to each side of the camera (10 * 1.5), and the windows
// worked out in the tests rest on that. The world templates are registered in SetUp because the
// generators are later initialised with template names.
class GeneratorsTest : public ::testing::Test {
protected:
    engine::World world;
    engine::Camera* camera = nullptr;
    engine::GameObject* holder = nullptr;

    void SetUp() override {
        engine::Camera::SetScreenSize(1500, 1000);
        auto& camObject = world.CreateObject("Main Camera");
        // The tag matters to the test that leaves followCamera unset and expects LevelGenerator to
        // find this camera by itself.
        camObject.SetTag("MainCamera");
        camera = &camObject.AddComponent<engine::Camera>();
        camera->orthographicSize = 10;
        RegisterWorldTemplates(world);
        holder = &world.CreateObject("LevelGenerator");
    }
    // The screen size is static and outlives the fixture, so it is put back; otherwise later tests
    // in the same program would run with a changed aspect.
    void TearDown() override { engine::Camera::SetScreenSize(1280, 720); }
    void CameraAt(float x) { camera->transform().SetPosition(Vec3(x, 0, 0)); }
    template <class G>
    G& Make(const char* name) {
        return holder->CreateChild(name).AddComponent<G>();
    }
    template <class G>
    void Frame(G& g) {
        // A frame is Step followed by Queue. After AddObjects the tests run two frames before they
        // expect the records in activeNodes.
        g.Step();
        g.Queue();
    }
};

// Makes a symmetric arch from x to x + length, with the inner control points at the thirds. The
// values 12 and 5 differ on purpose from the 3 and -80 that the ground test expects, which shows
// that the generator sets its own segment count and depth.
GroundNode Strip(float x, float length) {
    GroundNode g;
    g.position = {x, 0};
    g.P1 = {length / 3, 1};
    g.P2 = {2 * length / 3, 1};
    g.P3 = {length, 0};
    g.elementNumber = 12;
    g.segmentHeight = 5;
    return g;
}

}  // namespace

TEST_F(GeneratorsTest, GroundIsBuiltWithThreeSegmentsAndRecycledByItsRightEnd) {
    auto& gen = Make<GroundGenerator>("_ground");
    // The 115 is the half view of 15 plus the distance of 100 passed here.
    gen.Init(&gen.gameObject(), "Ground", camera, 100, 2);  // window: camera x +- 115
    gen.AddObjects({Strip(-100, 50), Strip(-50, 50), Strip(115, 30), Strip(116, 30)});
    Frame(gen);
    Frame(gen);
    ASSERT_EQ(gen.activeNodes.size(), 3u);  // 115 is on the window's edge: "<=" shows it
    const GroundStripNode& strip = *gen.activeNodes[0].node;
    EXPECT_EQ(strip.elementNumber, 3);
    EXPECT_FLOAT_EQ(strip.segmentHeight, -80);
    // Three segments give five points, because the sampled curve holds its first point twice.
    EXPECT_EQ(strip.physicsVertices.size(), 5u);
    ASSERT_TRUE(gen.activeNodes[0].decor);
    EXPECT_EQ(gen.activeNodes[0].decor->p3, strip.p3);  // the grass band follows the curve
    EXPECT_NE(strip.gameObject().GetComponent<engine::EdgeCollider2D>(), nullptr);

    // The window is now -55 to 175, so the strip at 116 comes in while nothing leaves: three
    // strips become four.
    CameraAt(60);  // left edge at -55: the first strip ends at -50, still inside
    Frame(gen);
    EXPECT_EQ(gen.activeNodes.size(), 4u);
    CameraAt(66);  // left edge -49: past the first strip's right end, though its start left long ago
    Frame(gen);
    EXPECT_EQ(gen.activeNodes.size(), 3u);
    // The strip that started at -100 is gone, so the one at -50 has moved up to index 0.
    EXPECT_FLOAT_EQ(gen.activeNodes[0].gNode.position.x, -50);
}

TEST_F(GeneratorsTest, DestroyedObjectIsRecycledWithItsDecor) {
    auto& gen = Make<ObjectGenerator>("_simpleObjects");
    gen.Init(&gen.gameObject(), "Object_Dynamic", camera, 40, 2);
    // The decor stack is filled by Init, before any record arrives. The same count is checked at
    // the end to show that no decor was lost on the way.
    EXPECT_EQ(gen.decorStack.size(), 6u);
    PatternNode p = PatternBuilder("Pattern_x").Flat(40).Crate(5).Barrel(10).Build();
    for (auto& o : p.objects)
        for (auto& d : o.decors) d.sprite.collection = "";  // no sprite art in tests: logged, left off
    gen.AddObjects(p.objects);
    Frame(gen);
    engine::LogCapture log;
    Frame(gen);
    ASSERT_EQ(gen.activeNodes.size(), 2u);
    const auto& crate = gen.activeNodes[0];
    EXPECT_EQ(crate.gameObject->tag(), "Object");
    EXPECT_EQ(crate.actor->Damage, 5);
    // Both collider shapes sit on the pooled object; the record picks one and the other is
    // switched off, so a reused object does not keep the shape of its last use.
    EXPECT_TRUE(crate.colliders.box->enabled());
    EXPECT_FALSE(crate.colliders.circle->enabled());
    EXPECT_EQ(crate.actor->scraps, p.objects[0].scraps);

    // Hiding the object is the only signal the generator gets. Of the two pooled objects one is
    // then still active and the other is back in the stack.
    gen.activeNodes[0].gameObject->SetActive(false);  // broken by a rocket
    Frame(gen);
    EXPECT_EQ(gen.activeNodes.size(), 1u);
    EXPECT_EQ(gen.decorStack.size(), 6u);
    EXPECT_EQ(gen.stackNodes.size(), 1u);
}

TEST_F(GeneratorsTest, PickupsTakeKindAmountShapeAndClip) {
    auto& gen = Make<CollectibleGenerator>("_collectible");
    gen.Init(&gen.gameObject(), "Object_Collectible", camera, 20, 1);
    CollectibleNode coin;
    coin.collectibleType = CollectibleItemType::Coins;
    coin.amount = 5;
    coin.collider = Collider::Circle({0, 0.1f}, 0.6f, true);
    coin.clipName = "coin_spin";
    CollectibleNode candy = coin;
    candy.collectibleType = CollectibleItemType::Candy;
    // The clip name is optional. Without one the animator is switched off, which matters for a
    // pooled object that may have played a clip before.
    candy.clipName.reset();
    candy.position = {1, 0};
    coin.sprite.collection = candy.sprite.collection = "gallery";  // any packed sprite will do
    gen.AddObjects({coin, candy});
    Frame(gen);
    engine::LogCapture log;
    Frame(gen);
    ASSERT_EQ(gen.activeNodes.size(), 2u);
    EXPECT_EQ(gen.activeNodes[0].script->objectType, CollectibleItemType::Coins);
    EXPECT_EQ(gen.activeNodes[0].script->amount, 5);
    EXPECT_FLOAT_EQ(gen.activeNodes[0].colliders.circle->radius(), 0.6f);
    EXPECT_TRUE(gen.activeNodes[0].animator->enabled());
    EXPECT_FALSE(gen.activeNodes[1].animator->enabled());
    // The generator started with a count of 1, yet both pickups are active, so the second one was
    // made on demand and nothing is left over.
    EXPECT_EQ(gen.stackNodes.size(), 0u);

    // A sprite that can't be found drops the record, with a log line, and spawning goes on.
    CollectibleNode lost = coin;
    // The bad record is placed before a good one, so the final count of 3 (coin, candy, after)
    // proves that a failed record does not hold up those behind it.
    lost.sprite.collection = "no_such_collection";
    lost.position = {2, 0};
    CollectibleNode after = coin;
    after.position = {3, 0};
    gen.AddObjects({lost, after});
    Frame(gen);
    Frame(gen);
    EXPECT_TRUE(log.Contains("left out"));
    EXPECT_EQ(gen.activeNodes.size(), 3u);
}

TEST_F(GeneratorsTest, EmptyTriggerTagBecomesUntagged) {
    auto& gen = Make<TriggerGenerator>("_triggers");
    gen.Init(&gen.gameObject(), "Object_Trigger", camera, 20, 2);
    // The two records cover both paths: a ends up with the engine's default tag, while b shows
    // that a given tag is passed through unchanged.
    TriggerNode a, b;
    a.tag = "";
    a.method = "StartLoop";
    a.parameters = {"1"};
    a.collider = Collider::Box({}, {2, 6}, true);
    b.tag = "Staircase";
    b.position = {3, 0};
    gen.AddObjects({a, b});
    Frame(gen);
    Frame(gen);
    ASSERT_EQ(gen.activeNodes.size(), 2u);
    EXPECT_EQ(gen.activeNodes[0].gameObject->tag(), "Untagged");
    EXPECT_EQ(gen.activeNodes[1].gameObject->tag(), "Staircase");
    EXPECT_EQ(gen.activeNodes[0].script->methodName(), "StartLoop");
    EXPECT_TRUE(gen.activeNodes[0].colliders.box->isTrigger());
}

namespace {
// Counts the calls that the revive event leads to and lets a test choose whether the enemy is a
// boss. The count is kept per object, so an original and its copy can be checked apart.
class TestEnemy : public PooledEnemy {
public:
    bool boss = false;
    int helicopterDeaths = 0;
    bool IsBoss() const override { return boss; }
    void DeathFromHelicopter() override { ++helicopterDeaths; }
};
}  // namespace

TEST_F(GeneratorsTest, MoreEnemiesOfANameThanTheSceneHoldsCopyAnActiveOne) {
    auto& soldier = world.CreateObject("Dcr_Enemy_01").AddComponent<TestEnemy>();
    auto& gen = Make<EnemyGenerator>("_enemies");
    // One soldier stands in the scene but two are asked for, so the second has to be built from a
    // template. The soldier was created directly, which is why its template name is set by hand
    // below.
    world.RegisterTemplate("Dcr_Enemy_01", [] {
        auto o = engine::GameObject::Make("Dcr_Enemy_01");
        o->AddComponent<TestEnemy>();
        return o;
    });
    soldier.gameObject().SetTemplateName("Dcr_Enemy_01");
    auto& bob = world.CreateObject("Bob");
    gen.InitCustom(&gen.gameObject(), camera, 50, {&soldier});
    engine::Event<> revive;
    // Wires the scene's enemies to the revive event and gives them Bob as target. A copy made
    // later is not in this list, so the generator has to pass both on to it.
    gen.EnemyesEvents({&soldier}, revive, &bob);
    EnemyNode e1, e2, ghost;
    e1.name = e2.name = "Dcr_Enemy_01";
    e1.healthMultipl = 2;
    e2.position = {5, 0};
    // No enemy and no template has this name, so the record can only be logged and dropped; it
    // must not stop the other two.
    ghost.name = "Dcr_Nobody";
    ghost.position = {6, 0};
    gen.AddObjects({e1, e2, ghost});
    Frame(gen);
    engine::LogCapture log;
    Frame(gen);
    ASSERT_EQ(gen.activeNodes.size(), 2u);
    EXPECT_FLOAT_EQ(gen.activeNodes[0].controller->HealthMultiplier, 2);
    EXPECT_EQ(gen.activeNodes[1].gameObject->name(), "Dcr_Enemy_01");
    EXPECT_NE(gen.activeNodes[0].gameObject.Get(), gen.activeNodes[1].gameObject.Get());
    EXPECT_EQ(gen.activeNodes[1].controller->Target.Get(), &bob);  // the copy aims at Bob too
    revive.Raise();  // and meets the revive as its original does
    EXPECT_EQ(soldier.helicopterDeaths, 1);
    // The generator holds its enemies as a base type, so the cast is needed to reach the counter
    // of the copy.
    auto* copy = dynamic_cast<TestEnemy*>(gen.activeNodes[1].controller.Get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->helicopterDeaths, 1);
    EXPECT_TRUE(log.Contains("No free enemy \"Dcr_Enemy_01\" in stack!!! Create new one"));
    EXPECT_TRUE(log.Contains("Dcr_Nobody"));
    gen.activeNodes[0].gameObject->SetActive(false);  // killed
    Frame(gen);
    // The killed enemy goes back to the list kept under its name, while the other one is still
    // active; hence one entry and not two.
    EXPECT_EQ(gen.enemiesDict["Dcr_Enemy_01"].size(), 1u);
    // The event is a local of this test, but the world belongs to the fixture and lives longer.
    // The generator therefore has to go first.
    world.DestroyImmediate(&gen.gameObject());  // before the revive event it hears
}

TEST_F(GeneratorsTest, BonusCandyStaysHiddenAtExactlyThreeCandies) {
    world.RegisterTemplate("Dcr_Bonus_Candy", [] { return engine::GameObject::Make("Dcr_Bonus_Candy"); });
    auto& gen = Make<OtherPrefabsGenerator>("_prefabs");
    gen.InitCustom(&gen.gameObject(), camera, 20, {"Dcr_Bonus_Candy", "gun_missing"});
    // Three instances are made ahead for a name that has a template.
    EXPECT_EQ(gen.prefabsDictionary["Dcr_Bonus_Candy"].size(), 3u);
    // With 2 and 4 candies the bonus is shown and with 3 it is hidden. Even the hidden one takes a
    // place in activeNodes, so each round removes it before the next begins.
    for (int candies : {2, 3, 4}) {
        OtherPrefabsGenerator::candiesCollected = [candies] { return candies; };
        OtherPrefabNode n;
        n.name = "Dcr_Bonus_Candy";
        gen.Restart({n});
        gen.Step();
        ASSERT_EQ(gen.activeNodes.size(), 1u);
        EXPECT_EQ(gen.activeNodes[0].gameObject->activeSelf(), candies != 3) << candies;
        gen.RemoveObject(0);
    }
    // The hook is static, so a lambda left in it would still answer in later tests.
    OtherPrefabsGenerator::candiesCollected = nullptr;
}

// The level's own list of placed templates: the candy is built by the world, the names nobody
// builds are reported once, together, and a record naming one of them is passed over.
TEST_F(GeneratorsTest, PlacedTemplatesBuildTheCandyAndReportTheMissingOnesOnce) {
    // The capture has to exist before InitCustom, because the missing names are reported there.
    engine::LogCapture log;
    auto& gen = Make<OtherPrefabsGenerator>("_prefabs");
    gen.InitCustom(&gen.gameObject(), camera, 20, {"Dcr_Bonus_Candy", "gun_missing", "Dcr_nobody"});
    ASSERT_EQ(gen.allInstances, std::vector<std::string>{"Dcr_Bonus_Candy"});
    EXPECT_EQ(log.Count("No template"), 1) << "one line for all missing names";
    EXPECT_TRUE(log.Contains("gun_missing, Dcr_nobody"));
    // Any count other than 3 would do; at 3 the candy would be placed but hidden.
    OtherPrefabsGenerator::candiesCollected = [] { return 0; };
    OtherPrefabNode candy, gun;
    candy.name = "Dcr_Bonus_Candy";
    candy.position = {4, 2};
    gun.name = "gun_missing";
    gun.position = {6, 2};
    gen.Restart({candy, gun});
    gen.Step();
    ASSERT_EQ(gen.activeNodes.size(), 1u);
    engine::GameObject& shown = *gen.activeNodes[0].gameObject;
    const auto* item = shown.GetComponent<CollectibleItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->objectType, CollectibleItemType::Candy);
    EXPECT_EQ(item->amount, 1);
    const auto* trigger = shown.GetComponent<engine::Collider2D>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_TRUE(trigger->isTrigger());
    // Which colour is shown does not matter here, only that exactly one of the four children is
    // active.
    int colours = 0;
    for (const char* c : {"red", "green", "blue", "yellow"})
        if (engine::GameObject* v = shown.Find(c); v && v->activeSelf()) ++colours;
    EXPECT_EQ(colours, 1) << "one colour shown";
    OtherPrefabsGenerator::candiesCollected = nullptr;
}

// The packed track driven through: the generator keeps ground under the whole view, places
// patterns ahead and recycles behind, and the pools stay bounded.
TEST_F(GeneratorsTest, PackedTrackStreamsAheadAndRecyclesBehind) {
    auto& level = holder->AddComponent<LevelGenerator>();
    level.SetEnabled(false);
    level.LoadContent();
    level.followCamera = camera;
    level.Init(true, true, true, true, true, false, false);
    level.BuildLevel(Game::Scene::Trip, 1);
    // The level knows its ground only as a record sink, so the cast is needed to look at the pool.
    auto* ground = dynamic_cast<GroundGenerator*>(level.ground);
    ASSERT_NE(ground, nullptr);
    float x = 0;
    // The camera moves 0.25 per frame and reaches 1200 after 4800 frames. The limit of 5400 frames
    // only keeps a stalled run from looping forever.
    for (int frame = 0; frame < 60 * 90 && x < 1200; ++frame) {
        x += 15.0f / 60;  // 15 m/s
        CameraAt(x);
        world.Step(1.0 / 60);
        // The track left beyond the right edge of the view, which lies 15 ahead of the camera.
        const float right = level.lastPosition.x - x - 15;
        ASSERT_GT(right, 0) << "the track ran out at " << x;
        // A strip may stay until its right end falls 100 behind the left edge of the view, the
        // same rule as in the recycling test above.
        for (const auto& piece : ground->activeNodes)
            ASSERT_GE(piece.node->transform().position().x + piece.node->p3.x, x - 15 - 100);
    }
    EXPECT_GE(x, 1000);
    EXPECT_GE(level.levelPatterns.size(), 4u);  // patterns of 100-200 m at the cars' scale
    // The ground pool starts with 40 strips, so active and stacked strips together stay at 40
    // unless one had to be made on the way.
    EXPECT_LE(ground->activeNodes.size() + ground->stackNodes.size(), 40u);  // the pool never had to grow
    // The view is always over ground: some active strip covers the camera's x.
    bool covered = false;
    // Both ends count as covered, so a camera exactly on the joint of two strips is still over
    // ground.
    for (const auto& piece : ground->activeNodes) {
        const float start = piece.node->transform().position().x;
        covered |= start <= x && x <= start + piece.node->p3.x;
    }
    EXPECT_TRUE(covered);
}

TEST_F(GeneratorsTest, InitMakesEachAskedGeneratorOnceOnItsOwnChild) {
    auto& level = holder->AddComponent<LevelGenerator>();
    level.Init(true, false, true, false, true, false, false);
    EXPECT_NE(holder->Find("_ground"), nullptr);
    EXPECT_NE(holder->Find("_collectible"), nullptr);
    EXPECT_NE(holder->Find("_triggers"), nullptr);
    EXPECT_EQ(holder->Find("_decor"), nullptr);
    EXPECT_EQ(level.decor, nullptr);
    auto* ground = dynamic_cast<GroundGenerator*>(level.ground);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->stackNodes.size(), 40u);
    EXPECT_FLOAT_EQ(ground->distance, 100);
    EXPECT_EQ(level.followCamera.Get(), camera);  // the main camera when none was set
    // Ground is asked for again together with one generator that is new: the three children from
    // the first call plus one make four.
    level.Init(true, true, false, false, false, false, false);
    EXPECT_EQ(holder->childCount(), 4u);  // the ground generator is not made twice
}

TEST_F(GeneratorsTest, SceneEnemiesMeetTheReviveAndBossesAreKnownInEndlessRuns) {
    auto& soldier = world.CreateObject("Dcr_Enemy_01").AddComponent<TestEnemy>();
    auto& boss = world.CreateObject("Dcr_Sentinel_01").AddComponent<TestEnemy>();
    boss.boss = true;
    auto& bob = world.CreateObject("Bob");
    auto& level = holder->AddComponent<LevelGenerator>();
    level.SetEnabled(false);
    // The scene's enemies are handed over before Init and InitEnemies, which then connect them to
    // the event and to Bob.
    level.sceneEnemies = {&soldier, &boss};
    level.Init(false, false, false, false, false, true, false);
    engine::Event<> revive;
    level.InitEnemies(revive, &bob);
    EXPECT_EQ(soldier.Target.Get(), &bob);
    revive.Raise();
    EXPECT_EQ(soldier.helicopterDeaths, 1);
    EXPECT_EQ(boss.helicopterDeaths, 1);

    level.allPatterns = {PatternBuilder("Pattern_A").Flat(50).Build()};
    level.endlessLevelNode.patternNames = {"Pattern_A"};
    level.BuildLevel(Game::Scene::TripEndless, 1);
    // Both enemies belong to the scene, but only the one whose IsBoss answers true is listed.
    EXPECT_EQ(level.bossesNames, (std::vector<std::string>{"Dcr_Sentinel_01"}));
    // Destroying the holder takes the level and its child generators with it, and their handlers
    // must leave the event too. A handler left behind would be called on a dead object by the next
    // Raise.
    world.DestroyImmediate(holder);
    revive.Raise();  // the generator is gone: nobody is called, nothing breaks
    EXPECT_EQ(revive.Count(), 0u);
}
