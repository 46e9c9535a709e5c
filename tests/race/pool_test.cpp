/*
 * Checks the pools that keep ready-made game objects for reuse: PoolBase, the shared effects Pool
 * built on first use, and NewPool with its stacks. A copy counts as free while it is inactive, so
 * the tests take and return copies by switching them on and off. PoolBase grows its list when no
 * copy is free, whereas NewPool hands out an extra that it doesn't keep. Both shared pools live on
 * a game object in the world and are gone once it is destroyed.
 */
#include "race/pools/pool.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "race/pools/new_pool.h"
#include "race/vehicle/barrel.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// Counts how many times a copy was built, so clones made by growth can be told apart.
struct Built : engine::Component {
    static inline int made = 0;
    int serial = ++made;
};

class PoolFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The built objects are named with "_built" at the end, so a copy called plain "Bar" shows
        // that the pool set the name itself. Only these few names are registered; filling the
        // shared pools therefore also meets names without a template.
        for (const char* name : {"Bar", "CFXM_Sole_Smoke", "Drone", "DronesBullet", "Helicopter"}) {
            world.RegisterTemplate(name, [name] {
                auto o = GameObject::Make(std::string(name) + "_built");
                o->AddComponent<Built>();
                return o;
            });
        }
        world.RegisterTemplate("Effect", [] {
            auto o = GameObject::Make("Effect");
            // The effect and its child start on different sorting layers, which lets the layer
            // test see whether the child was reached.
            o->AddComponent<engine::SpriteRenderer>().SetSortingLayerName("Particles");
            o->CreateChild("Sparks").AddComponent<engine::SpriteRenderer>().SetSortingLayerName("Default");
            return o;
        });
        world.Step(1.0 / 60.0);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60.0);
    }
    engine::World world;
};

TEST_F(PoolFixture, PreloadsInactiveCopiesUnderANamedHolder) {
    PoolBase& pool = world.CreateObject("P").AddComponent<PoolBase>();
    // Add needs the holder that CreatePool sets up. Called earlier it leaves the map empty, and
    // the request isn't remembered: after the second Add there are 3 copies, not 6.
    pool.Add("Bar", 3);
    EXPECT_TRUE(pool.objects.empty()) << "nothing before CreatePool";
    pool.CreatePool(&pool.gameObject());
    pool.Add("Bar", 3);
    ASSERT_EQ(pool.objects["Bar"].size(), 3u);
    GameObject* holder = pool.gameObject().Find("_Bar");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->childCount(), 3u);
    for (auto& h : pool.objects["Bar"]) {
        EXPECT_FALSE(h->activeSelf());
        EXPECT_EQ(h->name(), "Bar") << "copies carry the template's name";
        EXPECT_EQ(h->parent(), holder);
    }
}

TEST_F(PoolFixture, TakesFreeCopiesAndGrowsByCloningTheFirstWhenAllAreBusy) {
    PoolBase& pool = world.CreateObject("P").AddComponent<PoolBase>();
    pool.CreatePool(&pool.gameObject());
    pool.Add("Bar", 15);
    std::vector<GameObject*> taken;
    // One more object is taken than was preloaded. Nothing is handed back in the loop, so the 16th
    // request finds all 15 copies active and has to add a new one to the list.
    for (int i = 0; i < 16; ++i) {
        GameObject* g = pool.spawnAtPoint("Bar", Vec3(float(i), 2, 0));
        ASSERT_NE(g, nullptr);
        EXPECT_TRUE(g->activeSelf());
        EXPECT_FLOAT_EQ(g->transform().position().x, float(i));
        taken.push_back(g);
    }
    ASSERT_EQ(pool.objects["Bar"].size(), 16u);
    GameObject* grown = taken.back();
    EXPECT_EQ(grown->name(), "Bar");
    EXPECT_EQ(grown->parent(), taken.front()->parent()) << "made under the first copy's parent";
    for (int i = 0; i < 15; ++i) EXPECT_NE(taken[i], grown);

    // A copy handed back is reused before anything grows.
    taken[4]->SetActive(false);
    // GetObject finds the free copy but leaves it inactive. That is why the second lookup, which
    // uses only the copy's name, gets the same one again and the list stays at 16.
    EXPECT_EQ(pool.GetObject("Bar"), taken[4]);
    EXPECT_EQ(pool.GetObject(taken[4]), taken[4]) << "by the name of a copy";
    EXPECT_EQ(pool.objects["Bar"].size(), 16u);
}

TEST_F(PoolFixture, UnknownAndEmptyNamesGiveNoneAndMissingTemplatesLogOnce) {
    PoolBase& pool = world.CreateObject("P").AddComponent<PoolBase>();
    pool.CreatePool(&pool.gameObject());
    engine::LogCapture log;
    // The two copies asked for give two error messages, and the name still yields no object
    // afterwards.
    pool.Add("NoSuchThing", 2);
    EXPECT_EQ(log.Count("Error loading NoSuchThing"), 2);
    EXPECT_EQ(pool.GetObject("NoSuchThing"), nullptr);
    EXPECT_EQ(pool.GetObject(""), nullptr);
    EXPECT_EQ(pool.spawnAtPoint("Nothing", Vec3(1, 1, 0)), nullptr);
    // The cast picks the overload that takes an object, so this checks a null prototype and not an
    // empty name. The next line does the same for a null object to follow.
    EXPECT_EQ(pool.spawnAtPoint(static_cast<GameObject*>(nullptr), Vec3(1, 1, 0)), nullptr);
    EXPECT_EQ(pool.spawnAtPoint("Nothing", static_cast<GameObject*>(nullptr)), nullptr);
}

TEST_F(PoolFixture, AFollowingEffectTracksItsTargetAndGoesOffWithIt) {
    PoolBase& pool = world.CreateObject("P").AddComponent<PoolBase>();
    pool.CreatePool(&pool.gameObject());
    pool.Add("CFXM_Sole_Smoke", 1);
    GameObject& target = world.CreateObject("Rocket");
    target.transform().SetPosition(Vec3(3, 4, 0));
    GameObject* smoke = pool.spawnAtPoint("CFXM_Sole_Smoke", &target);
    ASSERT_NE(smoke, nullptr);
    EXPECT_FLOAT_EQ(smoke->transform().position().x, 3);
    // The effect took the target's position when it was spawned; moving the target now shows that
    // it also follows in later frames.
    target.transform().SetPosition(Vec3(8, 1, 0));
    Frames(1);
    EXPECT_FLOAT_EQ(smoke->transform().position().x, 8);
    EXPECT_TRUE(smoke->activeSelf());
    target.SetActive(false);
    Frames(1);
    EXPECT_FALSE(smoke->activeSelf()) << "off in the frame after its target";

    // A followed object that is destroyed switches the effect off too.
    GameObject& other = world.CreateObject("Other");
    // The only copy went off with the first target, so it is free and is taken again here.
    // Destroying the followed object is given two frames to show, one more than switching it off
    // needed above.
    smoke = pool.spawnAtPoint("CFXM_Sole_Smoke", &other);
    world.Destroy(&other);
    Frames(2);
    EXPECT_FALSE(smoke->activeSelf());
}

TEST_F(PoolFixture, SerializedListRoundTripsAndStopFreesEverything) {
    PoolBase& pool = world.CreateObject("P").AddComponent<PoolBase>();
    pool.CreatePool(&pool.gameObject());
    pool.Add("Bar", 2);
    pool.Add("Drone", 1);
    pool.CopyToSerializedList();
    ASSERT_EQ(pool.poolList.size(), 2u);
    // The map is emptied so that the counts below can come only from poolList, which holds one
    // entry for each name.
    pool.objects.clear();
    pool.ReadFromSerializedList();
    EXPECT_EQ(pool.objects["Bar"].size(), 2u);
    EXPECT_EQ(pool.objects["Drone"].size(), 1u);
    // One copy of each kind is switched on first, so Stop has something to do. It only
    // deactivates: the copies stay in their lists, ready to be taken again.
    pool.spawnAtPoint("Bar", Vec3{});
    pool.spawnAtPoint("Drone", Vec3{});
    pool.Stop();
    for (auto& [name, list] : pool.objects)
        for (auto& h : list) EXPECT_FALSE(h->activeSelf()) << name;
}

TEST_F(PoolFixture, EffectsPoolIsMadeOnceFilledOnceAndNamesItsMembers) {
    // Animate and existing() must not create the pool, so asking for an effect outside a race
    // leaves nothing behind. Init does create it, and the order of these checks matters for that
    // reason.
    EXPECT_EQ(Pool::Animate("Bar", Vec3{}), nullptr) << "no pool yet: none, and none is made";
    EXPECT_EQ(Pool::existing(), nullptr);
    engine::LogCapture log;  // most effect templates are not registered in this test
    Pool::Init();
    Pool& pool = Pool::instance();
    EXPECT_EQ(pool.gameObject().name(), "Pool");
    EXPECT_TRUE(pool.init);
    EXPECT_EQ(pool.objects["Bar"].size(), 15u);
    EXPECT_EQ(pool.objects["CFXM_Sole_Smoke"].size(), 5u);
    EXPECT_EQ(pool.objects["Helicopter"].size(), 1u);
    EXPECT_TRUE(log.Contains("Error loading MineExplosion"));
    // A second fill would add 15 more bars and make 30; the init flag already set marks the pool
    // as filled.
    Pool::Init();
    EXPECT_EQ(pool.objects["Bar"].size(), 15u) << "filled once";

    EXPECT_EQ(Pool::Name(Pool::Particles::electricityShock), "CFX_ElectricityBall");
    EXPECT_EQ(Pool::Name(Pool::Particles::explosionBlue), "CFX4 Wave Explosion (Blue)");
    EXPECT_EQ(Pool::Name(Pool::Objects::Bar), "Bar");
    EXPECT_EQ(Pool::Name(Pool::Objects::BossShockBullet), "shockBullet");
    EXPECT_EQ(Pool::Name(Pool::Particles::none), "");
    // Numbers outside the listed values, too high or negative, must give an empty name and not
    // read past the table of names.
    EXPECT_EQ(Pool::Name(static_cast<Pool::Particles>(42)), "");
    EXPECT_EQ(Pool::Name(static_cast<Pool::Objects>(-1)), "");

    GameObject* smoke = Pool::Animate(Pool::Particles::rocketSmoke, Vec3(1, 2, 0));
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(smoke->activeSelf());
    EXPECT_EQ(Pool::Animate("NotPooled", Vec3{}), nullptr);

    world.Destroy(&pool.gameObject());
    Frames(1);
    EXPECT_EQ(Pool::existing(), nullptr) << "the next race makes a new pool";
}

TEST_F(PoolFixture, SortingLayerGoesToTheEffectAndItsChildren) {
    GameObject* fx = world.Instantiate("Effect");
    auto* top = fx->GetComponent<engine::SpriteRenderer>();
    auto* child = fx->Find("Sparks")->GetComponent<engine::SpriteRenderer>();
    Pool::SetParticleSystemSortingLayer(fx, "Particles");
    // Only the top renderer's layer is compared with the one asked for. It is already on
    // "Particles", so the call stops there and the child keeps "Default", although the two differ.
    EXPECT_EQ(child->sortingLayerName(), "Default") << "same layer as the top renderer: nothing to do";
    // An empty name stands for "Particles" but skips that early stop. This is how the child gets
    // the layer even though the top renderer has it already.
    Pool::SetParticleSystemSortingLayer(fx, "");
    EXPECT_EQ(top->sortingLayerName(), "Particles");
    EXPECT_EQ(child->sortingLayerName(), "Particles") << "no layer given: the default one, set again";
    Pool::SetParticleSystemSortingLayer(fx, "Front");
    EXPECT_EQ(top->sortingLayerName(), "Front");
    EXPECT_EQ(child->sortingLayerName(), "Front");
    // A null effect is accepted; the test passes here simply by the call returning.
    Pool::SetParticleSystemSortingLayer(nullptr, "Front");
}

TEST_F(PoolFixture, SkillActorPoolTakesFromTheTopAndMakesExtrasOutsideTheStack) {
    NewPool& pool = NewPool::instance();
    EXPECT_EQ(pool.gameObject().name(), "NewPool");
    EXPECT_EQ(pool.storageOnScene.Get(), &pool.gameObject());
    engine::LogCapture log;
    pool.Init();
    ASSERT_EQ(pool.pool["Drone"].size(), 4u);
    EXPECT_EQ(pool.pool["DronesBullet"].size(), 14u);
    EXPECT_TRUE(log.Contains("Error loading WarPlane"));
    pool.Add("Drone", 3);
    EXPECT_EQ(pool.pool["Drone"].size(), 4u) << "a name is added once";

    GameObject* first = pool.Get("Drone");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->activeSelf()) << "the caller activates it";
    // Get looks at the top of the stack without removing it, so the same copy is still at the
    // back. Until the caller activates it, another Get may hand out the same one.
    EXPECT_EQ(first, pool.pool["Drone"].back().Get()) << "most recently pushed first";
    // With all four switched on, each further Get has to build a new object. Extras hang under the
    // pool's object but aren't in the stack, so a later call can't find and reuse them as PoolBase
    // does with its grown copies.
    for (auto& h : pool.pool["Drone"]) h->SetActive(true);
    GameObject* extra1 = pool.Get("Drone");
    GameObject* extra2 = pool.Get("Drone");
    ASSERT_NE(extra1, nullptr);
    ASSERT_NE(extra2, nullptr);
    EXPECT_NE(extra1, extra2) << "a fresh drone each time";
    EXPECT_EQ(extra1->parent(), &pool.gameObject());
    EXPECT_EQ(pool.pool["Drone"].size(), 4u) << "never added to the stack";
    EXPECT_EQ(pool.Get(""), nullptr);
    EXPECT_EQ(pool.Get("WarPlane"), nullptr);

    world.Destroy(&pool.gameObject());
    // One frame after its object is destroyed, existing() must give null and not a pointer to the
    // old pool.
    Frames(1);
    EXPECT_EQ(NewPool::existing(), nullptr);
    EXPECT_NE(&NewPool::instance(), nullptr);
}

}  // namespace

namespace {
TEST_F(PoolFixture, GrowthCopiesTheFirstCopyAsItIsNowNotTheTemplate) {
    world.RegisterTemplate("Gauge", [] {
        auto o = GameObject::Make("Gauge");
        o->AddComponent<Barrel>();
        o->CreateChild("Look").AddComponent<engine::SpriteRenderer>();
        return o;
    });
    PoolBase& pool = world.CreateObject("P").AddComponent<PoolBase>();
    pool.CreatePool(&pool.gameObject());
    // With a single copy that stays active, the second spawn must grow the pool. The changes made
    // to the first copy in between show what the new one is cloned from: maximum 7, value 3,
    // restoring on, and a red child at double size. Only the position comes from the spawn call.
    // Code that alters the first copy thus alters later ones too.
    pool.Add("Gauge", 1);
    GameObject* first = pool.spawnAtPoint("Gauge", Vec3(1, 2, 0));
    ASSERT_NE(first, nullptr);
    Barrel* b = first->GetComponent<Barrel>();
    b->MaxValue = 7;
    b->Value(3);
    b->SetRestore(true);
    GameObject* look = first->GetChild(0);
    look->GetComponent<engine::SpriteRenderer>()->SetColor(engine::Color{1, 0, 0, 1});
    look->transform().SetLocalScale({2, 2, 1});

    GameObject* grown = pool.spawnAtPoint("Gauge", Vec3(5, 2, 0));
    ASSERT_NE(grown, nullptr);
    ASSERT_NE(grown, first);
    const Barrel* g = grown->GetComponent<Barrel>();
    EXPECT_FLOAT_EQ(g->MaxValue, 7);
    EXPECT_FLOAT_EQ(g->Value(), 3);
    EXPECT_TRUE(g->restores());
    // Green is 0 in the colour set on the first copy's child, so this value shows that the clone
    // reaches the children and not just the top object.
    EXPECT_FLOAT_EQ(grown->GetChild(0)->GetComponent<engine::SpriteRenderer>()->GetColor().g, 0);
    EXPECT_FLOAT_EQ(grown->GetChild(0)->transform().localScale().x, 2);
    EXPECT_FLOAT_EQ(grown->transform().position().x, 5) << "placed where it was asked for";
}
}  // namespace
