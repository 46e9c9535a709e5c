/*
 * Checks the chase camera and a few other race pieces by setting up a small world and reading
 * public fields or static results. The camera tests share a fixture whose body moves at a speed
 * the test sets; the follow script turns that speed into a zoom and a look-ahead, and the camera
 * shows both. The helicopter tests lay edges on the Ground layer and put static queries to them.
 * The gun and the suit switcher need no physics and no step, as their calls take effect at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "race/camera/car_follow.h"
#include "race/player/player_gun.h"
#include "race/revive/helicopter_script.h"
#include "race/vehicle/car2d_animator_skiner.h"

using engine::GameObject;
using engine::Vec2;

namespace {

// The body has no gravity, so it keeps the velocity Run last gave it and a change of zoom or
// look-ahead can be put down to speed alone.
class FollowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        world.AddSystem<engine::PhysicsWorld>();
        GameObject& camObj = world.CreateObject("Camera");
        cam = &camObj.AddComponent<engine::Camera>();
        cam->orthographicSize = 26;
        follow = &camObj.AddComponent<CarFollow>();
        GameObject& t = world.CreateObject("Target");
        body = &t.AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.gravityScale = 0});
        target = &t;
        follow->StartFollow(target);
    }
    // Sets the speed once and then steps, so 240 frames are 4 s. Zoom and offset carry over from
    // one call to the next, which the hysteresis test builds on.
    void Run(float speed, int frames) {
        body->SetVelocity({speed, 0});
        for (int i = 0; i < frames; ++i) world.Step(1.0 / 60.0);
    }
    engine::World world;
    engine::Camera* cam = nullptr;
    CarFollow* follow = nullptr;
    GameObject* target = nullptr;
    engine::Rigidbody2D* body = nullptr;
};

TEST_F(FollowFixture, ZoomWidensAboveThirteenAndClosesBelowTenWithHysteresis) {
    struct Step {
        float speed, zoom;
    };
    // The order matters. 11 comes twice: after 5 it keeps 26, after 14 it keeps 30, because
    // between 10 and 13 the last zoom stays. 9 closes the view, and 12.5 is still too slow to
    // widen it again.
    const Step steps[] = {{5, 26}, {11, 26}, {14, 30}, {11, 30}, {9, 26}, {12.5f, 26}};
    for (const Step& s : steps) {
        Run(s.speed, 240);
        // currentZoom is the size aimed at and is checked tightly; the camera eases towards it, so
        // it gets 0.2 of slack after its 4 s.
        EXPECT_NEAR(follow->zoom.currentZoom, s.zoom, 1e-4) << s.speed;
        EXPECT_NEAR(cam->orthographicSize, s.zoom, 0.2f) << s.speed;
    }
    EXPECT_EQ(CarFollow::instance(), follow);
}

TEST_F(FollowFixture, ASettledZoomLandsExactlyOnItsTargetOnceTheRestIsUnderHalfAPixel) {
    struct Case {
        const char* name;
        float zoomOnSpeed, startSize, speed, target;
    };
    const Case cases[] = {
        {"widening in the car", 30, 26, 20, 30},
        {"closing in the car", 30, 30, 5, 26},
        {"widening on foot", 26, 22, 20, 26},
    };
    for (const Case& c : cases) {
        follow->zoom.ZoomOnSpeed = c.zoomOnSpeed;
        // Clears the zoom chosen in the previous case, so the size aimed at comes from this case's
        // ZoomOnSpeed and speed.
        follow->zoom.currentZoom = 0;
        cam->orthographicSize = c.startSize;
        body->SetVelocity({c.speed, 0});
        // Pixels the view's edge (half the screen's width from the middle) moves if the size jumps
        // to the target.
        auto edgeShift = [&](float size) {
            // A jump scales the picture about its middle by the ratio of the two sizes. On a view
            // 1000 pixels wide, going from 29.9 to 30 shifts the edge by 0.1 * 1000 / 59.8, about
            // 1.7 pixels.
            return std::fabs(c.target - size) * cam->pixelWidth() / (2 * size);
        };
        float before = cam->orthographicSize;
        int frames = 0;
        // The float compare is exact on purpose: an ease that only creeps closer would never end
        // the loop, so 600 frames (10 s) cap it and the assert below reports the failure.
        while (cam->orthographicSize != c.target && frames < 600) {
            before = cam->orthographicSize;
            world.Step(1.0 / 60.0);
            ++frames;
            EXPECT_LE(std::fabs(c.target - cam->orthographicSize), std::fabs(c.target - before))
                << c.name << ": frame " << frames;
        }
        ASSERT_EQ(cam->orthographicSize, c.target) << c.name << ": never settled";
        EXPECT_GT(frames, 60) << c.name << ": the ease was cut short";
        // The frame before the jump still had over half a pixel to go, and one ease step less.
        EXPECT_GT(edgeShift(before), 0.5f) << c.name;
        // The two bounds pin the threshold from both sides: a jump with 0.8 of a pixel left fails
        // here, one with 0.4 left fails the check before.
        EXPECT_LT(edgeShift(before), 0.55f) << c.name;
        for (int i = 0; i < 120; ++i) world.Step(1.0 / 60.0);
        EXPECT_EQ(cam->orthographicSize, c.target) << c.name << ": a settled zoom moved";
    }
}

TEST_F(FollowFixture, LookAheadIsTheShareOfHalfTheViewAndDecaysAtAStandstill) {
    Run(20, 600);
    // Taken after the run, because speed 20 widens the view and viewSize grows with it; a value
    // from before the run would be too small.
    const float expected = follow->offset.xOffsetMax * cam->viewSize().x * 0.5f;
    EXPECT_NEAR(follow->offset.xOffset, expected, expected * 0.01f);
    EXPECT_NEAR(cam->transform().position().x - target->transform().position().x, follow->offset.xOffset,
                1e-3);
    follow->offset.xOffsetMax = 1.0f;
    Run(20, 900);
    EXPECT_GT(follow->offset.xOffset, expected) << "a larger share looks further ahead";
    const float before = follow->offset.xOffset;
    Run(0, 1);
    // One frame at rest takes away 1/60 of the offset: 30 would become 29.5. The tolerance of a
    // thousandth is far below that loss, so an offset that stayed put would fail.
    EXPECT_NEAR(follow->offset.xOffset, before * (1 - 1 / 60.0f), before * 1e-3);
}

TEST_F(FollowFixture, AnInvertedBandBecomesTheMiddleLine) {
    follow->offset.MinYDistance = 0.7f;
    follow->offset.MaxYDistance = 0.6f;
    // The band is put right when following starts, so the edit needs a second call. Both limits
    // become 0.5, not the mean of 0.7 and 0.6.
    follow->StartFollow(target);
    EXPECT_FLOAT_EQ(follow->offset.MinYDistance, 0.5f);
    EXPECT_FLOAT_EQ(follow->offset.MaxYDistance, 0.5f);
}

TEST(Helicopter, FliesFifteenAboveTheGroundFoundUpDownOrNone) {
    engine::World world;
    world.AddSystem<engine::PhysicsWorld>();
    GameObject& g = world.CreateObject("Ground");
    g.SetLayer(engine::LayerMask::NameToLayer("Ground"));
    g.AddComponent<engine::EdgeCollider2D>(std::vector<Vec2>{{40, 30}, {60, 30}}, false);
    g.AddComponent<engine::EdgeCollider2D>(std::vector<Vec2>{{140, -40}, {160, -40}}, false);
    world.Step(1.0 / 60.0);
    struct Case {
        const char* name;
        Vec2 from;
        float height;
    };
    // The ground is looked for 50 ahead of the start. 0 + 50 lies over the edge at 30, which gives
    // 45; 100 + 50 lies over the one at -40, which gives -25. At 350 there is no edge and the
    // result is 15, for a start at height 0.
    const Case cases[] = {
        {"ground above", {0, 0}, 45}, {"ground below", {100, 0}, -25}, {"a gap", {300, 0}, 15}};
    for (const Case& c : cases)
        EXPECT_NEAR(HelicopterScript::FlightHeight(c.from, 50), c.height, 1e-3) << c.name;
}

// The car is let go only where it comes down and rolls on over ground: a wheel in a gap tips it in.
TEST(Helicopter, LetsTheCarGoOnlyWhereThereIsGroundToLandAndRollOn) {
    engine::World world;
    world.AddSystem<engine::PhysicsWorld>();
    GameObject& g = world.CreateObject("Ground");
    g.SetLayer(engine::LayerMask::NameToLayer("Ground"));
    g.AddComponent<engine::EdgeCollider2D>(std::vector<Vec2>{{0, 0}, {100, 0}}, false);
    g.AddComponent<engine::EdgeCollider2D>(std::vector<Vec2>{{130, 0}, {300, 0}}, false);
    world.Step(1.0 / 60.0);
    struct Case {
        const char* name;
        Vec2 from;  // where the car hangs
        bool drop;
    };
    // The gap runs from 100 to 130. From 60 it begins 40 further on and still forbids the drop;
    // from 20 it is 80 away and does not count. 110 and 125 hang over the gap itself. The ground
    // under 20 is whole, but a car at height 80 is too far above it.
    const Case cases[] = {{"ground all along", {20, 12}, true},
                          {"a gap where it rolls on", {60, 12}, false},
                          {"a gap where it comes down", {125, 12}, false},
                          {"past the gap", {140, 12}, true},
                          {"the gap just behind", {110, 12}, false},
                          {"ground out of reach below", {20, 80}, false}};
    for (const Case& c : cases) EXPECT_EQ(HelicopterScript::GroundToLandOn(c.from), c.drop) << c.name;
}

TEST(BobGunAim, ClampedToSixtyDownAndThirtyUp) {
    engine::World world;
    PlayerGun& gun = world.CreateObject("Gun").AddComponent<PlayerGun>();
    // {0, 1} points 90 degrees up and {1, 1} 45, and both are cut to 30. {1, -1} keeps its -45,
    // while {-1, -1} is -135 and is cut to -60.
    const std::pair<Vec2, float> cases[] = {
        {{1, 0}, 0}, {{0, 1}, 30}, {{1, 1}, 30}, {{1, -1}, -45}, {{-1, -1}, -60}};
    for (auto [d, a] : cases) EXPECT_NEAR(gun.AimAngle(d), a, 1e-3) << d.x << "," << d.y;
}

TEST(Skinner, TheLastSetOfANameWinsAndSharedObjectsStayShown) {
    engine::World world;
    GameObject& model = world.CreateObject("Model");
    auto& skin = model.AddComponent<Car2DAnimatorSkiner>();
    GameObject& a = model.CreateChild("A");
    GameObject& hat = model.CreateChild("Hat");
    GameObject& b = model.CreateChild("B");
    skin.suitSets = {{"One", {&a}, {}}, {"Two", {&hat}, {}}, {"Two", {&b, &hat}, {}}};
    skin.ChangeSuit("Two");
    // activeSuit counts from 1, with 0 for no suit. The sets at 2 and 3 are both called Two, and
    // the later one is taken.
    EXPECT_EQ(skin.activeSuit, 3);
    EXPECT_FALSE(a.activeSelf());
    EXPECT_TRUE(b.activeSelf());
    EXPECT_TRUE(hat.activeSelf()) << "shared with the active set";
    skin.ChangeSuit("One");
    EXPECT_FALSE(hat.activeSelf());
    // An unknown name is not ignored: it takes off the current suit and leaves the objects of all
    // sets hidden.
    skin.ChangeSuit("Nobody");
    EXPECT_EQ(skin.activeSuit, 0);
    EXPECT_FALSE(a.activeSelf() || b.activeSelf() || hat.activeSelf());
    skin.ChangeProgres(2, "HullDamage", "");
    EXPECT_EQ(skin.SampledSecond("HullDamage"), -1) << "a missing clip changes nothing";
}

}  // namespace
