/*
 * Runs the physics world in fixed steps of 1/60 second and checks where bodies, colliders and
 * joints end up. Most tests build objects through the fixture, call Run so that the bodies exist
 * in the simulation, change something and Run again before they look. Changes made to a transform
 * or a parent reach the body with the next step, while the body's own setters can be read back at
 * once. The determinism test builds worlds of its own instead, so that two runs share nothing but
 * the seed.
 */
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/demo/test_rig.h"
#include "physics_fixture.h"

namespace engine::testing {
namespace {

// ---- the wheeled rig ----

struct RigCase {
    const char* name;
    bool oneSidedGround;
    float bumpHeight;
};

class RigTest : public PhysicsTest, public ::testing::WithParamInterface<RigCase> {};

TEST_P(RigTest, DrivesAlongTheChainGroundAndStaysUprightOverTheBump) {
    const RigCase& c = GetParam();
    BuildGround(world.activeScene(), GroundWithBump(-20, 120, 200, 15, 6, c.bumpHeight), c.oneSidedGround);
    TestRig rig = BuildTestRig(world.activeScene(), {0, 2});
    Run(60);  // settles on its springs
    float startX = rig.bodyBody->position().x;
    float maxTilt = 0;
    // One step at a time, so the greatest tilt on the way is caught and not just the last one. The
    // remainder brings the angle into -180 to 180: 350 degrees counts as a tilt of 10.
    for (int i = 0; i < 600; ++i) {
        Run(1);
        maxTilt = std::max(maxTilt, std::fabs(std::remainder(rig.bodyBody->rotation(), 360.0f)));
    }
    Vec2 p = rig.bodyBody->position();
    EXPECT_GT(p.x - startX, 30) << "the rig should have driven well past the bump at x = 15";
    EXPECT_LT(maxTilt, 45) << "tipped over";
    EXPECT_GT(p.y, 0.3f) << "sank into the ground";
    EXPECT_LT(p.y, 3.5f);
    // The hubs stay on their rails under the body: within the travel.
    for (Rigidbody2D* hub : rig.hubs) {
        auto* slider = hub->gameObject().GetComponent<SliderJoint2D>();
        ASSERT_TRUE(slider->IsActive());
        // The travel runs from -0.4 to 0; the 0.05 on both ends is the give of the solver.
        EXPECT_GE(slider->jointTranslation(), -0.4f - 0.05f);
        EXPECT_LE(slider->jointTranslation(), 0.05f);
    }
    // The transforms follow the bodies.
    EXPECT_NEAR(rig.body->transform().position().x, p.x, 1e-4f);
    EXPECT_NEAR(rig.wheels[1]->gameObject().transform().position().x, rig.wheels[1]->position().x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Grounds, RigTest,
                         ::testing::Values(RigCase{"TwoSidedFlat", false, 0},
                                           RigCase{"TwoSidedBump", false, 0.8f},
                                           RigCase{"OneSidedBump", true, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, RigStandsStillWithoutTorque) {
    BuildGround(world.activeScene(), GroundWithBump(-20, 60, 100, 100, 1, 0));
    TestRig rig = BuildTestRig(world.activeScene(), {0, 2});
    rig.driver->driving = false;
    Run(240);
    EXPECT_NEAR(rig.bodyBody->position().x, 0, 0.1f);
    EXPECT_NEAR(rig.bodyBody->rotation(), 0, 1);
    // Resting on the wheels: axle at the wheel radius, body above it.
    EXPECT_NEAR(rig.wheels[0]->position().y, 0.5f, 0.05f);
    EXPECT_GT(rig.bodyBody->position().y, 1.0f);
}

// ---- speed and the step ----

class FastBodyTest : public PhysicsTest, public ::testing::WithParamInterface<float> {};

TEST_P(FastBodyTest, CoversTheDistanceItsVelocitySays) {
    physics.SetGravity({0, 0});
    float speed = GetParam();
    GameObject& o = Object("Rocket", {0, 0});
    // No drag and no gravity, so the distance after one second must equal the speed.
    auto& rb = o.AddComponent<Rigidbody2D>(RigidbodyDef{.linearDrag = 0, .continuous = true});
    o.AddComponent<CircleCollider2D>(0.2f);
    Run(1);  // alive in the world
    rb.SetVelocity({speed, 0});
    Vec2 start = rb.position();
    Run(60);  // one second
    EXPECT_NEAR(rb.position().x - start.x, speed, speed * 0.001f);
    EXPECT_NEAR(o.transform().position().x - start.x, speed, speed * 0.001f);
    EXPECT_NEAR(rb.velocity().x, speed, 1e-3f);
    // A step that would carry the body further than kSafeTranslation has to be split into
    // sub-steps.
    if (speed * physics::kFixedStep > physics::kSafeTranslation) { EXPECT_GT(physics.lastSubSteps(), 1); }
}

// At 60 steps a second, 119 and 121 move a body 1.98 and 2.02 units a step, just on either side of
// 2.
INSTANTIATE_TEST_SUITE_P(Speeds, FastBodyTest,
                         ::testing::Values(10.0f, 119.0f, 121.0f, physics::kFastestGameSpeed, 700.0f));

TEST_F(PhysicsTest, FastBodyHitsAThinWallInsteadOfPassingIt) {
    physics.SetGravity({0, 0});
    GameObject& wall = Object("Wall", {30, 0});
    // The wall is 0.2 thick, from x = 29.9 to 30.1. A body that was only checked at the end of
    // each step could be in front of it once and behind it the next time.
    wall.AddComponent<BoxCollider2D>(Vec2{0.2f, 10});
    GameObject& o = Object("Rocket", {0, 0});
    auto& rb = o.AddComponent<Rigidbody2D>(RigidbodyDef{.continuous = true});
    o.AddComponent<CircleCollider2D>(0.2f);
    auto& log = o.AddComponent<ContactLog>();
    Run(1);
    rb.SetVelocity({physics::kFastestGameSpeed, 0});
    Run(30);
    EXPECT_LT(rb.position().x, 30);
    // One contact begins, and the position above shows that the body stayed on the near side.
    EXPECT_EQ(log.Count("CollisionEnter"), 1);
}

TEST_F(PhysicsTest, ABodyBelowTheFloorSleepsAndSplitsNoStep) {
    GameObject& faller = Box("Wreck", {0, -40});
    GameObject& rocket = Box("Rocket", {0, 50});
    auto* wreck = faller.GetComponent<Rigidbody2D>();
    auto* fast = rocket.GetComponent<Rigidbody2D>();
    // The rocket hangs still, so the sub-steps counted below can only come from the wreck.
    fast->SetGravityScale(0);
    Run(1);
    physics.SetFloor(-50);
    // About 6.7 units a step: from -40 the first step ends near -47, still above the floor at -50,
    // and the second near -53. The step after that finds the wreck below the floor.
    wreck->SetVelocity({0, -400});  // alone it would split the step into several
    Run(1);
    EXPECT_GT(physics.lastSubSteps(), 1) << "above the floor it still counts";
    Run(2);
    EXPECT_TRUE(wreck->IsSleeping());
    EXPECT_EQ(physics.lastSubSteps(), 1);
    const Vec2 restsAt = wreck->position();
    EXPECT_LT(restsAt.y, -50);
    Run(30);
    // Compared exactly: a sleeping body must not drift at all.
    EXPECT_EQ(wreck->position(), restsAt);
    EXPECT_EQ(faller.transform().position().xy(), restsAt);

    // Bodies above it move on as before, fast ones with their sub-steps.
    fast->SetVelocity({300, 0});
    Run(1);
    EXPECT_GT(physics.lastSubSteps(), 1);
    EXPECT_FALSE(fast->IsSleeping());

    // Put back into the world by code, it falls again; without a floor nothing is stopped.
    wreck->SetPosition({0, 0});
    physics.ClearFloor();
    Run(30);
    EXPECT_FALSE(wreck->IsSleeping());
    EXPECT_LT(wreck->position().y, -1);
    // Far below where the floor was, to show that ClearFloor really took it away.
    wreck->SetPosition({0, -1000});
    Run(5);
    EXPECT_FALSE(wreck->IsSleeping());
}

// ---- body settings ----

TEST_F(PhysicsTest, SwitchingKinematicAndDynamicKeepsThePose) {
    Floor();
    GameObject& o = Box("Crate", {3, 5});
    o.transform().SetRotation(30);
    auto* rb = o.GetComponent<Rigidbody2D>();
    Run(10);
    Vec2 before = rb->position();
    float rot = rb->rotation();
    rb->SetKinematic(true);
    // A kinematic body moves on at whatever velocity it has, so the speed of the ten falling steps
    // is cleared before the pose is compared over time.
    rb->SetVelocity({0, 0});
    rb->SetAngularVelocity(0);
    EXPECT_EQ(rb->position(), before);
    EXPECT_FLOAT_EQ(rb->rotation(), rot);
    Run(30);  // a kinematic body at rest stays where it is
    EXPECT_EQ(rb->position(), before);
    rb->SetKinematic(false);
    EXPECT_EQ(rb->position(), before);
    // In between, the body had no mass of its own in the simulation, as forces don't move a
    // kinematic body.
    EXPECT_NEAR(rb->mass(), 1, 1e-5f) << "the given mass comes back with the dynamic type";
    Run(120);
    EXPECT_LT(rb->position().y, 1.0f) << "falls again once dynamic";
}

TEST_F(PhysicsTest, FrozenBodyIgnoresASetAngularVelocityAndTorque) {
    physics.SetGravity({0, 0});
    GameObject& o = Box("Frozen", {0, 0});
    auto* rb = o.GetComponent<Rigidbody2D>();
    rb->SetFreezeRotation(true);
    Run(1);
    rb->SetAngularVelocity(300);
    rb->AddTorque(500);
    // Pushes upward half a unit right of the centre, so a free body would both rise and turn; here
    // only the rise may remain.
    rb->AddForceAtPosition({0, 50}, {0.5f, 0});
    Run(30);
    EXPECT_FLOAT_EQ(rb->rotation(), 0);
    EXPECT_FLOAT_EQ(rb->angularVelocity(), 0);
    EXPECT_GT(rb->position().y, 0) << "the push still moves it";
    rb->SetFreezeRotation(false);
    rb->SetAngularVelocity(90);
    Run(60);
    // Without drag it would turn 90 degrees in this second. The tolerance of 6 leaves room for how
    // the drag builds up over the steps.
    EXPECT_NEAR(rb->rotation(), 90 * 0.95f, 6) << "turns once free (angular drag 0.05)";
}

TEST_F(PhysicsTest, MassIsTheGivenOneWhateverTheShape) {
    GameObject& o = Box("Big", {0, 5}, {4, 2});
    auto* rb = o.GetComponent<Rigidbody2D>();
    rb->SetMass(7);
    Run(1);
    EXPECT_FLOAT_EQ(rb->mass(), 7);
    // Inertia of a 4 x 2 box of mass 7: m (w^2 + h^2) / 12.
    EXPECT_NEAR(rb->inertia(), 7 * (16 + 4) / 12.0f, 0.2f);
    // Replaces the 7 given above, and without a step in between.
    rb->SetUseAutoMass(true);
    EXPECT_NEAR(rb->mass(), 8, 1e-3f) << "density 1 over 8 square units";
}

TEST_F(PhysicsTest, ForcesAndImpulses) {
    physics.SetGravity({0, 0});
    GameObject& a = Box("A", {0, 0});
    GameObject& b = Box("B", {0, 10});
    auto* ra = a.GetComponent<Rigidbody2D>();
    auto* rbB = b.GetComponent<Rigidbody2D>();
    Run(1);
    ra->AddForce({60, 0});                        // 1 kg for one step of 1/60 s: 1 unit/s
    rbB->AddForce({2, 0}, ForceMode2D::Impulse);  // 2 units/s at once
    // Read before any step: an impulse changes the velocity at once, while the force on the other
    // box waits for the next step.
    EXPECT_NEAR(rbB->velocity().x, 2, 1e-5f);
    Run(1);
    EXPECT_NEAR(ra->velocity().x, 1, 1e-4f) << "a force lasts one whole step, over its sub-steps";
    Run(1);
    // Were the force kept, the speed would be 2 by now.
    EXPECT_NEAR(ra->velocity().x, 1, 1e-4f) << "and no longer";
}

TEST_F(PhysicsTest, TeleportReparentAndReactivateMoveTheBody) {
    physics.SetGravity({0, 0});
    GameObject& o = Box("Crate", {0, 0});
    auto* rb = o.GetComponent<Rigidbody2D>();
    Run(2);
    o.transform().SetPosition(Vec3(10, 4, 0));  // moved by code
    Run(1);
    EXPECT_NEAR(rb->position().x, 10, 1e-5f);
    EXPECT_NEAR(rb->position().y, 4, 1e-5f);

    GameObject& holder = Object("Holder", {100, 0});
    holder.transform().SetRotation(90);
    // With false the local pose is kept and the world pose changes: (10, 4) turned by 90 degrees
    // is (-4, 10), and with the holder at (100, 0) that makes (96, 10).
    o.SetParent(&holder, false);  // local pose (10, 4) under a turned parent
    Run(1);
    EXPECT_NEAR(rb->position().x, 96, 1e-3f);
    EXPECT_NEAR(rb->position().y, 10, 1e-3f);
    EXPECT_NEAR(rb->rotation(), 90, 1e-3f);

    o.SetActive(false);
    o.transform().SetPosition(Vec3(-5, -5, 0));
    EXPECT_FALSE(rb->IsSimulated());
    o.SetActive(true);
    // No step has run since the object came back: activating it already puts the body at the pose
    // its transform got while it was off.
    EXPECT_NEAR(rb->position().x, -5, 1e-4f);
    Run(1);
    EXPECT_NEAR(o.transform().position().x, -5, 1e-4f);

    rb->SetPosition({7, 7});
    // The other direction, also without a step: a position set on the body shows in the transform.
    EXPECT_EQ(o.transform().position().xy(), Vec2(7, 7));
}

TEST_F(PhysicsTest, KinematicMovePositionPushesWhatIsInTheWay) {
    physics.SetGravity({0, 0});
    GameObject& pusher = Object("Pusher", {0, 0});
    auto& rb = pusher.AddComponent<Rigidbody2D>(RigidbodyDef{.type = BodyType::Kinematic});
    pusher.AddComponent<BoxCollider2D>(Vec2{1, 1});
    GameObject& crate = Box("Crate", {1.2f, 0}, {0.5f, 0.5f});
    // The target moves on by 0.1 before every step, which is a speed of 6 units/s, and each step
    // has to reach it exactly.
    for (int i = 1; i <= 30; ++i) {
        rb.MovePosition({0.1f * i, 0});
        Run(1);
        EXPECT_NEAR(rb.position().x, 0.1f * i, 1e-4f);
    }
    EXPECT_EQ(rb.velocity(), Vec2(0, 0)) << "stops once there";
    // The pusher ends at x = 3, so its right side is at 3.5. The crate's centre must be beyond
    // that, or the pusher went into it.
    EXPECT_GT(crate.transform().position().x, 3.5f) << "pushed along";
}

TEST_F(PhysicsTest, ChildBodySimulatesOnItsOwn) {
    GameObject& parent = Object("Parent", {0, 10});
    parent.AddComponent<Rigidbody2D>(RigidbodyDef{.type = BodyType::Kinematic});
    parent.AddComponent<BoxCollider2D>();
    GameObject& child = parent.CreateChild("Child");
    // A local position, so the child starts at (3, 10) in the world.
    child.transform().SetLocalPosition({3, 0, 0});
    auto& rb = child.AddComponent<Rigidbody2D>();
    child.AddComponent<CircleCollider2D>(0.5f);
    Run(60);
    EXPECT_NEAR(parent.transform().position().y, 10, 1e-5f);
    EXPECT_LT(child.transform().position().y, 6) << "falls on its own";
    EXPECT_NEAR(child.transform().position().x, 3, 1e-3f);
    // A collider belongs to the nearest body at or above it. The circle therefore counts for the
    // child's body, and the parent keeps only its own box.
    EXPECT_EQ(rb.attachedColliders().size(), 1u);
    EXPECT_EQ(parent.GetComponent<Rigidbody2D>()->attachedColliders().size(), 1u);
}

TEST_F(PhysicsTest, ColliderReparentedUnderABodyJoinsIt) {
    physics.SetGravity({0, 0});
    GameObject& car = Box("Car", {0, 0});
    GameObject& plate = Object("Plate", {3, 0});
    auto& box = plate.AddComponent<BoxCollider2D>(Vec2{1, 1});
    Run(1);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    plate.SetParent(&car);
    // The collider changes its body with the step, not within SetParent; the same holds when it is
    // taken out again below.
    Run(1);
    EXPECT_EQ(box.attachedRigidbody(), car.GetComponent<Rigidbody2D>());
    car.GetComponent<Rigidbody2D>()->SetVelocity({0, 2});
    Run(30);
    // 30 steps at 2 units/s are 1 unit. The plate has no body, so only the car can have carried
    // it.
    EXPECT_NEAR(box.bounds().Center().y, 1, 0.02f) << "moves with the car";
    plate.SetParent(nullptr);
    Run(1);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
}

TEST_F(PhysicsTest, ScaleChangeRebuildsTheShape) {
    GameObject& o = Object("Crate", {0, 0});
    auto& box = o.AddComponent<BoxCollider2D>(Vec2{1, 1});
    Run(1);
    EXPECT_NEAR(box.bounds().width, 1, 1e-3f);
    o.transform().SetLocalScale({2, 3, 1});
    Run(1);
    EXPECT_NEAR(box.bounds().width, 2, 1e-3f);
    EXPECT_NEAR(box.bounds().height, 3, 1e-3f);
    box.SetSize({4, 1});
    Run(1);
    // Size and scale multiply: 4 * 2 is 8. The scale set earlier still counts when the size
    // changes.
    EXPECT_NEAR(box.bounds().width, 8, 1e-3f);
}

TEST_F(PhysicsTest, ConcavePolygonIsSplitAndDegenerateOnesBuildNothing) {
    // An L: the notch at (1.5, 1.5) is outside.
    GameObject& o = Object("L", {0, 0});
    // A convex hull around these points would cover the notch, so the shape has to be built from
    // at least two pieces.
    auto& poly =
        o.AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
    GameObject& big = Object("Round", {10, 0});
    std::vector<Vec2> ring;
    // A circle of radius 1 in steps of 30 degrees. It is convex already and is split only for its
    // number of points: a cut from corner to corner gives, for example, two pieces of 7.
    for (int i = 0; i < 12; ++i) ring.push_back({std::cos(i * kPi / 6), std::sin(i * kPi / 6)});
    auto& round = big.AddComponent<PolygonCollider2D>(ring);
    LogCapture log;
    GameObject& bad = Object("Bowtie", {20, 0});
    // The side from (0, 0) to (1, 1) crosses the one from (1, 0) to (0, 1) in the middle, so there
    // is no inside to fill.
    auto& bowtie = bad.AddComponent<PolygonCollider2D>(std::vector<Vec2>{{0, 0}, {1, 1}, {1, 0}, {0, 1}});
    Run(1);
    EXPECT_GE(poly.ShapeCount(), 2);
    EXPECT_TRUE(poly.OverlapPoint({0.5f, 2.5f}));
    EXPECT_TRUE(poly.OverlapPoint({2.5f, 0.5f}));
    EXPECT_FALSE(poly.OverlapPoint({1.5f, 1.5f}));
    EXPECT_EQ(round.ShapeCount(), 2) << "12 points: two convex pieces of at most 8";
    EXPECT_TRUE(round.OverlapPoint({10, 0}));
    EXPECT_EQ(bowtie.ShapeCount(), 0);
    EXPECT_EQ(log.Count("crosses itself"), 1);
    // Further steps must not try the bad shape again and repeat the message.
    Run(2);
    EXPECT_EQ(log.Count("crosses itself"), 1) << "said once";
}

TEST_F(PhysicsTest, EdgeDropsNearDuplicatePoints) {
    GameObject& o = Object("Strip", {0, 0});
    // Three points are left, at x = 0, 1 and 2; the others are at most 0.001 away from one of
    // them.
    auto& edge = o.AddComponent<EdgeCollider2D>(
        std::vector<Vec2>{{0, 0}, {0.001f, 0}, {1, 0}, {1, 0.0001f}, {2, 0}, {2, 0}});
    GameObject& dot = Object("Dot", {5, 0});
    // Both points fall together, and a single point makes no segment.
    auto& single = dot.AddComponent<EdgeCollider2D>(std::vector<Vec2>{{0, 0}, {0.001f, 0}});
    Run(1);
    EXPECT_EQ(edge.ShapeCount(), 2) << "two segments remain";
    EXPECT_EQ(single.ShapeCount(), 0);
}

// ---- joints ----

TEST_F(PhysicsTest, JointsCanBeDisabledAndEnabledAgain) {
    GameObject& o = Box("Bob", {0, 5}, {0.5f, 0.5f});
    auto& hinge = o.AddComponent<HingeJoint2D>();  // to the world, at the body's centre
    Run(60);
    EXPECT_TRUE(hinge.IsActive());
    EXPECT_NEAR(o.transform().position().y, 5, 1e-3f) << "pinned in place";
    hinge.SetEnabled(false);
    EXPECT_FALSE(hinge.IsActive());
    Run(30);
    float fallen = o.transform().position().y;
    EXPECT_LT(fallen, 4);
    // The hinge takes its world anchor anew from where the body is now, below 4, and doesn't pull
    // it back up to 5.
    hinge.SetEnabled(true);
    Run(1);
    EXPECT_TRUE(hinge.IsActive());
    o.GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
    Run(60);
    EXPECT_NEAR(o.transform().position().y, fallen, 0.1f) << "tied again where it stood";
}

TEST_F(PhysicsTest, JointWhoseConnectedBodyDiedStaysOff) {
    GameObject& car = Box("Car", {0, 5});
    GameObject& bob = Box("Bob", {0, 6}, {0.5f, 0.5f});
    auto& slider = bob.AddComponent<SliderJoint2D>();
    slider.SetConnectedBody(car.GetComponent<Rigidbody2D>());
    slider.SetAngle(90);
    Run(2);
    EXPECT_TRUE(slider.IsActive());
    // The joint had a connected body, so losing it is not the same as never having one: without
    // one, a joint ties to the world.
    world.Destroy(&car);
    Run(30);
    // This is the check that counts. The fall below only shows that the bob is still simulated.
    EXPECT_FALSE(slider.IsActive()) << "not pinned to the world instead";
    EXPECT_LT(bob.transform().position().y, 5);
}

TEST_F(PhysicsTest, SliderLimitsAndMotor) {
    physics.SetGravity({0, 0});
    GameObject& base = Object("Base", {0, 0});
    auto& baseBody = base.AddComponent<Rigidbody2D>(RigidbodyDef{.type = BodyType::Static});
    GameObject& o = Box("Car", {0, 0});
    auto& slider = o.AddComponent<SliderJoint2D>();
    slider.SetConnectedBody(&baseBody);
    slider.SetAngle(0);
    slider.SetUseLimits(true);
    slider.SetLimits({-1, 2});
    // At 5 units/s the motor would cover 10 units in two seconds; the upper limit has to stop it
    // at 2.
    slider.SetUseMotor(true);
    slider.SetMotor({5, 1000});
    Run(120);
    EXPECT_NEAR(o.transform().position().x, 2, 0.02f);
    EXPECT_NEAR(o.transform().position().y, 0, 1e-3f) << "stays on its rail";
    slider.SetMotor({-5, 1000});
    Run(120);
    // Back over the whole range of 3 units to the lower limit. The base stands at the origin and
    // the rail is level, so the translation is the same as x.
    EXPECT_NEAR(slider.jointTranslation(), -1, 0.02f);
}

TEST_F(PhysicsTest, SpringPullsTowardItsDistance) {
    physics.SetGravity({0, 0});
    GameObject& o = Box("Weight", {3, 0});
    auto& spring = o.AddComponent<SpringJoint2D>();
    spring.SetAutoConfigureConnectedAnchor(false);
    spring.SetConnectedAnchor({0, 0});  // a world point, with no connected body
    spring.SetDistance(1);
    spring.SetFrequency(2);
    // A ratio of 1 is critical damping: the weight comes in from 3 to 1 without swinging on, and
    // five seconds are ample for it to settle.
    spring.SetDampingRatio(1);
    Run(300);
    EXPECT_NEAR(o.transform().position().x, 1, 0.02f);
}

// A spring's and a wheel's stiffness come from their frequency and the bodies' masses: a body made
// heavier once the joint exists still swings at the joint's frequency, as if it had always been
// that heavy. Hinges and sliders keep their settings between setters.
TEST_F(PhysicsTest, SpringsFollowAMassChangeAndOtherJointsKeepTheirSettings) {
    physics.SetGravity({0, 0});
    auto springAt = [&](float massFirst, float massLater) {
        GameObject& o = Box("Weight", {3, 0});
        auto* body = o.GetComponent<Rigidbody2D>();
        body->SetMass(massFirst);
        auto& spring = o.AddComponent<SpringJoint2D>();
        spring.SetAutoConfigureConnectedAnchor(false);
        spring.SetConnectedAnchor({0, 0});
        spring.SetDistance(1);
        spring.SetFrequency(1);
        spring.SetDampingRatio(0.1f);
        // The joint has to exist with the first mass before the second is set, or the change would
        // not be tested.
        Run(2);
        body->SetMass(massLater);
        // A third of a second is a third of one swing at 1 Hz. The weight is still on its way, so
        // a wrong stiffness shows clearly in its position.
        Run(20);
        const float x = o.transform().position().x;
        // The next weight starts at the same place, so this one is removed first, and one step
        // lets the removal reach the world.
        world.Destroy(&o);
        Run(1);
        return x;
    };
    // Stiffness is mass * (2 * pi * frequency)^2, about 39.5 for mass 1 and 790 for mass 20, and
    // the mass cancels out of the motion. A body of 20 on the spring made for 1 would swing at
    // only about 0.22 Hz.
    EXPECT_NEAR(springAt(20, 20), springAt(1, 1), 0.01f) << "the same swing, whatever the mass";
    // Made heavier: the step right after the change still pulls with the old stiffness, so it
    // lags a little; a spring that kept the light body's stiffness would hardly have moved.
    EXPECT_NEAR(springAt(1, 20), springAt(20, 20), 0.2f);

    // A hinge holding a body at its limit: the limit keeps holding it over many steps.
    physics.SetGravity({0, -10});
    GameObject& bar = Box("Bar", {1, 0}, {2, 0.2f});
    auto& hinge = bar.AddComponent<HingeJoint2D>();
    hinge.SetAutoConfigureConnectedAnchor(false);
    // The bar's centre is at (1, 0), so its left end lies at the origin, the same point as the
    // connected anchor. The bar starts level, at angle 0, and gravity turns it down onto the lower
    // limit.
    hinge.SetAnchor({-1, 0});
    hinge.SetConnectedAnchor({0, 0});
    hinge.SetUseLimits(true);
    hinge.SetLimits({-10, 10});
    Run(240);
    EXPECT_NEAR(hinge.jointAngle(), -10, 0.5f);
    // The bar rests on the old limit, so a wider one must let it sink another 20 degrees.
    hinge.SetLimits({-30, 10});
    Run(240);
    EXPECT_NEAR(hinge.jointAngle(), -30, 0.5f) << "a new limit reaches the joint at once";
}

TEST_F(PhysicsTest, WheelJointMotorDrivesTheWheel) {
    GameObject& base = Object("Axle", {0, 1});
    auto& baseBody = base.AddComponent<Rigidbody2D>(RigidbodyDef{.type = BodyType::Kinematic});
    GameObject& w = Object("Wheel", {0, 1});
    auto& wheelBody = w.AddComponent<Rigidbody2D>();
    w.AddComponent<CircleCollider2D>(0.5f);
    auto& joint = w.AddComponent<WheelJoint2D>();
    joint.SetConnectedBody(&baseBody);
    joint.SetUseMotor(true);
    // Degrees per second, negative for clockwise: one full turn each second.
    joint.SetMotor({-360, 100});
    Run(60);
    EXPECT_NEAR(wheelBody.angularVelocity(), -360, 1);
    // The axle is kinematic and stays at y = 1, so only the wheel's own weight on the spring can
    // lower it.
    EXPECT_LT(w.transform().position().y, 1) << "sags on its spring";
}

// ---- determinism ----

std::vector<Vec2> RunScenario(uint64_t seed) {
    World world;
    // The seed comes before the first random number is drawn. Drawing one more or in another order
    // changes everything after it.
    world.random().Seed(seed);
    world.AddSystem<PhysicsWorld>(TestLayers());
    BuildGround(world.activeScene(), GroundWithBump(-20, 140, 200, 20, 6, 0.8f));
    TestRig rig = BuildTestRig(world.activeScene(), {0, 2});
    // The rig's three bodies come first and the debris after them; the loop with the impulses
    // relies on that order.
    std::vector<Rigidbody2D*> bodies{rig.bodyBody, rig.wheels[0], rig.wheels[1]};
    for (int i = 0; i < 40; ++i) {
        GameObject& d = world.CreateObject("Debris");
        d.transform().SetPosition(
            Vec3(world.random().Range(-10.0f, 60.0f), world.random().Range(2.0f, 12.0f), 0));
        auto& rb = d.AddComponent<Rigidbody2D>(RigidbodyDef{.mass = world.random().Range(0.2f, 2.0f)});
        if (i % 2)
            d.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.3f});
        else
            d.AddComponent<CircleCollider2D>(0.25f);
        bodies.push_back(&rb);
    }
    // One step brings the new bodies into the simulation before they are pushed.
    world.Step(1.0 / 60.0);
    // Starts at 3 to leave out the rig, which drives by itself.
    for (size_t i = 3; i < bodies.size(); ++i)
        bodies[i]->AddForce({world.random().Range(-3.0f, 3.0f), world.random().Range(0.0f, 5.0f)},
                            ForceMode2D::Impulse);
    for (int i = 0; i < 600; ++i) world.Step(1.0 / 60.0);
    std::vector<Vec2> out;
    for (Rigidbody2D* rb : bodies) out.push_back(rb->position());
    return out;
}

TEST(PhysicsDeterminism, SameSeedAndInputsGiveTheSamePositionsAfter600Steps) {
    auto a = RunScenario(42);
    auto b = RunScenario(42);
    auto c = RunScenario(43);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        // Equal to the last bit, not just near: a small difference grows with every contact, so a
        // tolerance would only hide that the runs have parted.
        EXPECT_EQ(a[i].x, b[i].x) << "body " << i;
        EXPECT_EQ(a[i].y, b[i].y) << "body " << i;
    }
    EXPECT_NE(a, c) << "another seed gives another run";
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(PhysicsTest, NonFiniteValuesAreRefusedAndTheWorldGoesOn) {
    Floor();
    GameObject& o = Box("Crate", {0, 2});
    auto* rb = o.GetComponent<Rigidbody2D>();
    Run(1);
    LogCapture log;
    const float nan = std::nanf("");
    rb->SetVelocity({nan, 1});
    rb->AddForce({1, INFINITY});
    rb->SetAngularVelocity(nan);
    // The transform itself accepts any value; the bad position is turned down when the step takes
    // it over to the body.
    o.transform().SetPosition(Vec3(nan, 0, 0));
    Run(2);
    EXPECT_TRUE(std::isfinite(rb->position().x));
    EXPECT_GE(log.Count("is not a number"), 1);
    EXPECT_GE(log.Count("no usable position"), 1);
    // A usable position is enough to go on. The body keeps x = 1 because none of the refused
    // values left any sideways speed, and it falls from 2 to rest on the floor with its centre at
    // half its height.
    o.transform().SetPosition(Vec3(1, 2, 0));
    Run(60);
    EXPECT_NEAR(rb->position().x, 1, 1e-3f);
    EXPECT_NEAR(rb->position().y, 0.5f, 0.05f) << "simulated as before";
}

}  // namespace
}  // namespace engine::testing
