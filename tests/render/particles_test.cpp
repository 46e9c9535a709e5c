#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_pool.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"

using namespace engine;

namespace {

ParticleSettings Burst(int count, float life) {
    ParticleSettings s;
    s.duration = 0.1f;
    s.rateOverTime = 0;
    s.bursts = {{0, count}};
    s.startLifetime = {life, life};
    return s;
}

struct ParticleTest : ::testing::Test {
    World world;
    void SetUp() override { world.AddSystem<RenderSystem>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60.0);
    }
};

}  // namespace

TEST_F(ParticleTest, OneShotDeactivatesItselfWhenItsLastParticleIsGone) {
    GameObject& o = world.CreateObject("boom");
    auto& ps = o.AddComponent<ParticleSystem>(Burst(12, 0.5f));
    Frames(1);
    EXPECT_EQ(ps.particleCount(), 12);
    EXPECT_TRUE(o.activeSelf());
    Frames(20);
    EXPECT_FALSE(ps.isPlaying()) << "its duration is over";
    EXPECT_TRUE(o.activeSelf()) << "particles still flying";
    Frames(15);
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(ParticleTest, StopActionsAndLooping) {
    struct Case {
        ParticleSettings::StopAction action;
        bool looping;
        bool activeAfter;
        bool aliveAfter;
    } cases[] = {
        {ParticleSettings::StopAction::Disable, false, false, true},
        {ParticleSettings::StopAction::None, false, true, true},
        {ParticleSettings::StopAction::Destroy, false, false, false},
        {ParticleSettings::StopAction::Disable, true, true, true},
    };
    for (const auto& c : cases) {
        GameObject& o = world.CreateObject("fx");
        ParticleSettings s = Burst(5, 0.2f);
        s.stopAction = c.action;
        s.looping = c.looping;
        o.AddComponent<ParticleSystem>(s);
        Handle<GameObject> h(&o);
        Frames(60);
        ASSERT_EQ(h.Alive(), c.aliveAfter);
        if (h.Alive()) {
            EXPECT_EQ(h->activeSelf(), c.activeAfter);
            world.Destroy(h.Get());
        }
        Frames(1);
    }
}

TEST_F(ParticleTest, RateEmissionSwitchSpeedAndStop) {
    GameObject& o = world.CreateObject("stream");
    ParticleSettings s;
    s.duration = 10;
    s.rateOverTime = 60;
    s.startLifetime = {5, 5};
    s.stopAction = ParticleSettings::StopAction::Disable;
    auto& ps = o.AddComponent<ParticleSystem>(s);
    Frames(60);
    EXPECT_NEAR(ps.particleCount(), 60, 1);
    ps.emissionEnabled = false;
    Frames(30);
    EXPECT_NEAR(ps.particleCount(), 60, 1) << "emission off: nothing new";
    ps.emissionEnabled = true;
    ps.simulationSpeed = 2;
    Frames(30);
    EXPECT_NEAR(ps.particleCount(), 120, 2) << "double speed emits a second's worth in half a second";
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
    Frames(1);
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(ParticleTest, AnIdleSystemWaitsUntilPlayedOrGivenParticles) {
    GameObject& o = world.CreateObject("weather");
    ParticleSettings s = Burst(4, 0.2f);
    s.playOnAwake = false;
    s.stopAction = ParticleSettings::StopAction::Disable;
    auto& ps = o.AddComponent<ParticleSystem>(s);
    GameObject& later = world.CreateObject("rain");
    auto& played = later.AddComponent<ParticleSystem>(s);
    Frames(30);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(o.activeSelf()) << "never played: nothing ended";
    played.Play();  // long idle, then played: it bursts, and its particles age and end
    Frames(1);
    EXPECT_EQ(played.particleCount(), 4);
    Frames(20);
    EXPECT_EQ(played.particleCount(), 0);
    EXPECT_FALSE(later.activeSelf());
    ps.Emit(3);  // by hand, without playing: they fly and age
    Frames(6);
    EXPECT_EQ(ps.particleCount(), 3);
    Frames(12);
    EXPECT_FALSE(o.activeSelf()) << "its last particle gone, it stops";
    o.SetActive(true);
    ps.Play();
    Frames(1);
    EXPECT_EQ(ps.particleCount(), 4);
    Frames(30);
    EXPECT_FALSE(o.activeSelf());
}

TEST_F(ParticleTest, PoolReusesFinishedEffects) {
    GameObject& host = world.CreateObject("pool");
    auto& pool = host.AddComponent<ParticlePool>();
    ParticleSystem* first = pool.Play("gallery_burst", {1, 2});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->transform().position().xy(), (Vec2{1, 2}));
    pool.Play("gallery_burst", {3, 0});
    EXPECT_EQ(pool.InstanceCount("gallery_burst"), 2);
    EXPECT_EQ(pool.ActiveCount("gallery_burst"), 2);
    Frames(120);
    EXPECT_EQ(pool.ActiveCount("gallery_burst"), 0) << "done effects hand themselves back";
    ParticleSystem* again = pool.Play("gallery_burst", {0, 0});
    EXPECT_EQ(pool.InstanceCount("gallery_burst"), 2);
    EXPECT_TRUE(again == first || again->gameObject().activeSelf());
    pool.maxPerEffect = 2;
    pool.Play("gallery_burst", {0, 0});
    pool.Play("gallery_burst", {0, 0});
    EXPECT_EQ(pool.InstanceCount("gallery_burst"), 2) << "the cap restarts a running one";
}

TEST_F(ParticleTest, MissingEffectLogsAndStillEnds) {
    LogCapture log;
    GameObject& host = world.CreateObject("pool");
    auto& pool = host.AddComponent<ParticlePool>();
    ParticleSystem* ps = pool.Play("no_such_effect", {0, 0});
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(log.Count("no_such_effect"), 1);
    Frames(180);
    EXPECT_EQ(pool.ActiveCount("no_such_effect"), 0);
}

TEST(ParticleSettingsData, GalleryEffectsRead) {
    bool ok = false;
    ParticleSettings s = ParticleSettings::Load("gallery_burst", &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(s.bursts.size(), 1u);
    EXPECT_EQ(s.bursts[0].count, 36);
    EXPECT_EQ(s.sprite, "gallery/spark");
    ParticleSettings bad;
    std::string error;
    EXPECT_FALSE(ParticleSettings::Parse("[1, 2]", bad, error));
}
