/*
 * Steps a world in sixtieths of a second and checks how many particles a system holds, where they
 * lie and what becomes of its object once they are gone. One helper builds short one-shot
 * settings, and the fixture owns the world and turns frame counts into time, so 60 frames are one
 * second. Emission over time, ageing and stop actions show after a step, while emitting by hand
 * and stopping with a clear change the count at once. The last tests cover the pool that reuses
 * finished effects and the reading of effect data.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_pool.h"
#include "engine/particles/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

using namespace engine;

namespace {

// A one-shot effect: the whole count comes at time 0 and nothing after it. Both ends of the
// lifetime range are the same, so the particles of a burst die together and a test can work out
// the frame. The duration of 0.1 s is 6 frames, so emission is over well before the lives used
// here end. The stop action keeps its default unless a test sets it.
ParticleSettings Burst(int count, float life) {
    ParticleSettings s;
    s.duration = 0.1f;
    s.rateOverTime = 0;
    s.bursts = {{0, count}};
    s.startLifetime = {life, life};
    return s;
}

// Each test gets a fresh world. The render system goes in before a test creates its objects, and
// it is given no backend.
struct ParticleTest : ::testing::Test {
    World world;
    void SetUp() override { world.AddSystem<RenderSystem>(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60.0);
    }
};

}  // namespace

// The duration and the particles' lives end separately. After 21 frames (0.35 s) the 0.1 s
// duration is over but the 0.5 s lives are not, so the object stays on; after 36 frames (0.6 s)
// the particles are gone and the default stop action turns it off.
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
    // 60 frames are a second, far past the 0.1 s duration and 0.2 s lives, so a one-shot has ended
    // by then while the looping one is still going.
    for (const auto& c : cases) {
        GameObject& o = world.CreateObject("fx");
        ParticleSettings s = Burst(5, 0.2f);
        s.stopAction = c.action;
        s.looping = c.looping;
        o.AddComponent<ParticleSystem>(s);
        // The Destroy case removes the object during the frames below, so from there on it is
        // reached through the handle and not through the reference.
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

// The lives of 5 s outlast the 2.5 s simulated here (1 + 0.5 + 0.5 at double speed), so no
// particle dies and the count is simply what was emitted. The tolerance allows for a particle
// falling on either side of a frame's end.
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
    // Stopping with true drops the living particles at once, but the stop action waits for the
    // next step, hence the frame before the object is checked.
    ps.Stop(true);
    EXPECT_EQ(ps.particleCount(), 0);
    Frames(1);
    EXPECT_FALSE(o.activeSelf());
}

// An empty system that has not been played must not count as finished, or its stop action would
// turn it off before its first use. Two systems share the settings: one is played after the idle
// time, the other only given particles by hand.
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
    // 18 frames since the hand emit are 0.3 s, past the 0.2 s lives. The stop action runs although
    // the system was not playing when they were emitted.
    Frames(12);
    EXPECT_FALSE(o.activeSelf()) << "its last particle gone, it stops";
    o.SetActive(true);
    ps.Play();
    Frames(1);
    EXPECT_EQ(ps.particleCount(), 4);
    Frames(30);
    EXPECT_FALSE(o.activeSelf());
}

// Where particles are is worked out only when the drawing or the bounds ask: a system looked at
// every frame and its twin looked at now and then (the same seed, settings and changes) must agree
// to the bit, through deaths, bursts, hand emits, changed gravity, drag and speed, and lives longer
// than the steps kept waiting.
TEST_F(ParticleTest, ParticlesLookedAtSeldomAreWhereTheyAreWhenLookedAtEveryFrame) {
    ParticleSettings s;
    s.duration = 2;
    s.looping = true;
    s.rateOverTime = 40;
    s.bursts = {{0.5f, 15}, {1.5f, 8}};
    s.startLifetime = {0.05f, 4.5f};
    s.startSpeed = {0.5f, 6};
    s.startRotation = {0, 90};
    s.angularVelocity = {-200, 200};
    s.shapeRadius = 0.5f;
    s.gravity = {0.5f, -9};
    s.drag = 0.3f;
    s.stopAction = ParticleSettings::StopAction::None;
    GameObject& a = world.CreateObject("watched");
    GameObject& b = world.CreateObject("unwatched");
    a.transform().SetPosition({3, 1, 0});
    b.transform().SetPosition({3, 1, 0});
    auto& watched = a.AddComponent<ParticleSystem>(s);
    auto& seldom = b.AddComponent<ParticleSystem>(s);
    // Plain equality and not a tolerance: steps caught up later must do the same float operations
    // in the same order as steps taken frame by frame.
    auto same = [&](int frame) {
        const Rect x = watched.bounds(), y = seldom.bounds();
        EXPECT_EQ(x.x, y.x) << "frame " << frame;
        EXPECT_EQ(x.y, y.y) << "frame " << frame;
        EXPECT_EQ(x.width, y.width) << "frame " << frame;
        EXPECT_EQ(x.height, y.height) << "frame " << frame;
    };
    for (int frame = 1; frame <= 700; ++frame) {
        // These changes at frames 200 and 260 fall between the looks at 150 and 301, so the steps
        // still waiting have to be worked out with the gravity, drag and speed of their own frame,
        // not with those in force when the bounds are asked for.
        if (frame == 200)
            for (ParticleSystem* ps : {&watched, &seldom})
                ps->settings.gravity = {-1, 4}, ps->settings.drag = 0;
        if (frame == 260) watched.simulationSpeed = seldom.simulationSpeed = 0.5f;
        if (frame == 300) watched.Emit(5), seldom.Emit(5);
        if (frame == 420) watched.emissionEnabled = seldom.emissionEnabled = false;
        Frames(1);
        // Called for its effect: asking for the bounds brings this system's particles up to date,
        // while its twin goes unasked until a compared frame.
        watched.bounds();
        ASSERT_EQ(watched.particleCount(), seldom.particleCount()) << "frame " << frame;
        if (frame == 7 || frame == 150 || frame == 301 || frame == 333 || frame == 520 || frame == 700)
            same(frame);
    }
    EXPECT_GT(watched.particleCount(), 0) << "some particles outlive the steps kept waiting";
}

// Each particle keeps its own life as others die around it: still ones dropped one a frame along
// a line, all living as long, leave oldest first, so the bounds span just the newest places.
TEST_F(ParticleTest, ParticlesDieOldestFirstAndTheSurvivorsKeepTheirPlaces) {
    ParticleSettings s = Burst(0, 0.3f);
    // Burst(0, ...) still leaves an entry with a count of 0; without it, Emit is the only source
    // of particles.
    s.bursts.clear();
    s.startSpeed = {0, 0};
    s.startSize = {0.2f, 0.2f};
    s.shapeRadius = 0;
    s.gravity = {0, 0};
    s.stopAction = ParticleSettings::StopAction::None;
    GameObject& o = world.CreateObject("trail");
    auto& ps = o.AddComponent<ParticleSystem>(s);
    // The bounds reach 0.75 of a particle's size from its centre, 0.15 here.
    const float h = 0.2f * 0.75f;
    int dropped = 0, deaths = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        if (frame <= 40) {
            o.transform().SetPosition({static_cast<float>(frame), 2, 0});
            ps.Emit(1);
            ++dropped;
        }
        // Taken after the emit, so the difference across the step counts deaths alone.
        const int before = ps.particleCount();
        Frames(1);
        deaths += before - ps.particleCount();
        const int alive = ps.particleCount();
        ASSERT_EQ(alive, dropped - deaths) << "frame " << frame;
        if (alive == 0) continue;
        const Rect box = ps.bounds();
        // The particle dropped at frame n lies at x = n, so the oldest survivor is at dropped -
        // alive + 1. With 25 dropped and 18 alive that is 8, and the box runs from 7.85 to 25.15.
        // A younger particle dying first would leave the left edge too far left.
        EXPECT_EQ(box.x, static_cast<float>(dropped - alive + 1) - h) << "frame " << frame;
        EXPECT_FLOAT_EQ(box.x + box.width, static_cast<float>(dropped) + h) << "frame " << frame;
    }
    EXPECT_GT(deaths, 20) << "most died while others were still dropped";
    EXPECT_EQ(ps.particleCount(), 0);
}

// One particle thrown sideways falls and slows exactly as each frame's step moves it.
TEST_F(ParticleTest, AParticleMovesByEachFramesStep) {
    ParticleSettings s = Burst(1, 10);
    s.startSpeed = {2, 2};
    s.startSize = {0.2f, 0.2f};
    s.direction = 0;
    s.spread = 0;
    s.gravity = {0, -9.8f};
    s.drag = 0.5f;
    GameObject& o = world.CreateObject("stone");
    auto& ps = o.AddComponent<ParticleSystem>(s);
    Vec2 at{0, 0}, velocity{2, 0};
    for (int frame = 1; frame <= 200; ++frame) {
        Frames(1);
        const float dt = Time::DeltaTime();
        // The order matters for the exact comparison: gravity first, then drag, then the move with
        // the new velocity. In the first frame of 1/60 s, x speed goes from 2 to about 1.983 and x
        // to about 0.033. The clamp at 0 keeps a strong drag or a long frame from turning the
        // velocity round.
        velocity = (velocity + s.gravity * dt) * std::max(0.0f, 1 - s.drag * dt);
        at += velocity * dt;
        if (frame % 50 != 0) continue;
        const float h = 0.2f * 0.75f;
        const Rect box = ps.bounds();
        EXPECT_EQ(box.x, at.x - h) << "frame " << frame;
        EXPECT_EQ(box.y, at.y - h) << "frame " << frame;
    }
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
    // One of the two instances is running by now. The next play can take the idle one, and the
    // play after it finds both busy with the cap reached.
    pool.maxPerEffect = 2;
    pool.Play("gallery_burst", {0, 0});
    pool.Play("gallery_burst", {0, 0});
    EXPECT_EQ(pool.InstanceCount("gallery_burst"), 2) << "the cap restarts a running one";
}

// A missing effect gives the caller a usable system and one log entry, and its instance must still
// finish, or the pool would count it as active for good.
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

// Reads the real effect data, so a change to that effect's burst count or sprite has to be made
// here too. A list at the top level is refused.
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
