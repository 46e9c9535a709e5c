// The physics follows what code does to the objects of its colliders between steps: moves of the
// object or of a parent, reads that keep world values in between, layer changes, several colliders
// on one object, colliders switched off and on or destroyed while a change waits for the next step.
#include <functional>
#include <ostream>

#include "tests/physics/physics_fixture.h"

namespace engine::testing {
namespace {

// Reads the collider's bounds rather than its transform, because a shape left behind would still
// have a correct transform. For the boxes and quarter turn used here, the middle of the bounds is
// the centre of the shape.
Vec2 Centre(const Collider2D& c) { return c.bounds().Center(); }

struct SyncCase {
    const char* name;
    // Builds the scene, runs it and changes it by code; returns the collider to look at and
    // where its shape must be after the next step.
    std::function<std::pair<Collider2D*, Vec2>(World& world)> change;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of SyncCase. It
// prints the name of a failing case instead of its raw bytes.
void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }

class ColliderSyncTest : public PhysicsTest, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(ColliderSyncTest, TheShapeIsWhereTheObjectIsAfterTheNextStep) {
    // Set before the change runs, because the cases step the world themselves. With gravity on,
    // the car with a body would fall away from its expected place.
    physics.SetGravity({0, 0});
    auto [collider, expected] = GetParam().change(world);
    // One step must be enough to carry the change over to the shape.
    Run(1);
    ASSERT_NE(collider, nullptr);
    EXPECT_NEAR(Centre(*collider).x, expected.x, 1e-3f);
    EXPECT_NEAR(Centre(*collider).y, expected.y, 1e-3f);
    // Catches a shape that reaches its place and then drifts or snaps back to an old one.
    Run(3);  // and it stays there while nothing moves it
    EXPECT_NEAR(Centre(*collider).x, expected.x, 1e-3f);
    EXPECT_NEAR(Centre(*collider).y, expected.y, 1e-3f);
}

// A helper the cases share: a static box collider on a new object at a place.
BoxCollider2D& StaticBox(World& world, const char* name, Vec2 at, GameObject* parent = nullptr) {
    // With a parent the place is local to it; without one it is a world position.
    GameObject& o = parent ? parent->CreateChild(name) : world.CreateObject(name);
    if (parent)
        o.transform().SetLocalPosition(Vec3(at, 0));
    else
        o.transform().SetPosition(Vec3(at, 0));
    // Added once the object stands in its place, so the shape starts there and the only later move
    // is the one a case makes.
    return o.AddComponent<BoxCollider2D>(Vec2{1, 1});
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ColliderSyncTest,
    ::testing::Values(SyncCase{"StaticObjectMoved",
                               [](World& world) {
                                   auto& box = StaticBox(world, "Post", {0, 0});
                                   // This step lets the physics take in the box at its first
                                   // place. Without it the move would come before any step, and
                                   // the case would not test a change between steps.
                                   world.Step(1.0 / 60);
                                   box.transform().SetPosition(Vec3(5, 2, 0));
                                   return std::pair<Collider2D*, Vec2>{&box, {5, 2}};
                               }},
                      SyncCase{"ParentOfAStaticObjectMoved",
                               [](World& world) {
                                   GameObject& sign = world.CreateObject("Sign");
                                   auto& box = StaticBox(world, "Board", {1, 0}, &sign);
                                   world.Step(1.0 / 60);
                                   // The child stays at local (1, 0), so it ends at (-4 + 1, 3 +
                                   // 0) = (-3, 3), although nothing touched its own transform.
                                   sign.transform().SetPosition(Vec3(-4, 3, 0));
                                   return std::pair<Collider2D*, Vec2>{&box, {-3, 3}};
                               }},
                      SyncCase{"GrandparentTurnedAfterTheChildWasReadAgain",
                               [](World& world) {
                                   GameObject& top = world.CreateObject("Top");
                                   GameObject& mid = top.CreateChild("Mid");
                                   auto& box = StaticBox(world, "Leaf", {2, 0}, &mid);
                                   world.Step(1.0 / 60);
                                   // Makes the child's kept world position out of date; the read
                                   // that follows works it out again.
                                   top.transform().SetPosition(Vec3(0, 1, 0));
                                   (void)box.transform().position();  // kept again before the step
                                   // The turn must reach the child a second time, after that read.
                                   // A quarter turn takes the local (2, 0) to (0, 2), and the
                                   // parent's height of 1 makes it (0, 3).
                                   top.transform().SetRotation(90);
                                   return std::pair<Collider2D*, Vec2>{&box, {0, 3}};
                               }},
                      SyncCase{"MovedTwiceBetweenSteps",
                               [](World& world) {
                                   auto& box = StaticBox(world, "Post", {0, 0});
                                   world.Step(1.0 / 60);
                                   box.transform().SetPosition(Vec3(1, 0, 0));
                                   // Only the last position counts. The result is 2, neither 1 nor
                                   // the sum of both moves.
                                   box.transform().SetPosition(Vec3(2, 0, 0));
                                   return std::pair<Collider2D*, Vec2>{&box, {2, 0}};
                               }},
                      SyncCase{"MovedAfterSomeSteps",
                               [](World& world) {
                                   auto& box = StaticBox(world, "Post", {0, 0});
                                   // Several steps with nothing to do come first, so the move must
                                   // still be noticed after a quiet spell.
                                   for (int i = 0; i < 5; ++i) world.Step(1.0 / 60);
                                   (void)box.transform().position();
                                   box.transform().SetPosition(Vec3(0, -6, 0));
                                   return std::pair<Collider2D*, Vec2>{&box, {0, -6}};
                               }},
                      SyncCase{"ChildOfAMovingBodyMovedOnIt",
                               [](World& world) {
                                   GameObject& car = world.CreateObject("Car");
                                   // At 3 units a second the car covers about 1.5 units in the 30
                                   // steps below, so the plate's parent is truly moving when the
                                   // plate is moved.
                                   car.AddComponent<Rigidbody2D>().SetVelocity({3, 0});
                                   car.AddComponent<BoxCollider2D>(Vec2{2, 1});
                                   auto& plate = StaticBox(world, "Plate", {2, 0}, &car);
                                   for (int i = 0; i < 30; ++i)
                                       world.Step(1.0 / 60);  // written back at every step
                                   // Moves the plate from beside the car to 3 units above it, in
                                   // the car's own space.
                                   plate.transform().SetLocalPosition(Vec3(0, 3, 0));
                                   Rigidbody2D* body = car.GetComponent<Rigidbody2D>();
                                   // The car must stand still before its place is read. At 3 units
                                   // a second it would go another 0.05 in the next step, far
                                   // outside the 0.001 allowed.
                                   body->SetVelocity({0, 0});
                                   // Takes the place from the body instead of a fixed number, so
                                   // the expected value follows wherever the car really got to.
                                   Vec2 at = body->position() + Vec2{0, 3};
                                   return std::pair<Collider2D*, Vec2>{&plate, at};
                               }},
                      SyncCase{"SecondColliderOfAnObjectMoved",
                               [](World& world) {
                                   GameObject& o = world.CreateObject("Pair");
                                   // The circle comes first so that the box being checked is the
                                   // second collider. An update that served only the first
                                   // collider of an object would leave the box at x 0.
                                   o.AddComponent<CircleCollider2D>(0.5f);
                                   auto& box = o.AddComponent<BoxCollider2D>(Vec2{1, 1});
                                   world.Step(1.0 / 60);
                                   o.transform().SetPosition(Vec3(7, 0, 0));
                                   return std::pair<Collider2D*, Vec2>{&box, {7, 0}};
                               }},
                      SyncCase{"ColliderLeftAfterItsNeighbourWasSwitchedOff",
                               [](World& world) {
                                   GameObject& o = world.CreateObject("Pair");
                                   auto& box = o.AddComponent<BoxCollider2D>(Vec2{1, 1});
                                   auto& circle = o.AddComponent<CircleCollider2D>(0.5f);
                                   world.Step(1.0 / 60);
                                   // Switching the circle off changes the object's set of
                                   // colliders just before the move, and the box that is left must
                                   // still follow.
                                   circle.SetEnabled(false);
                                   o.transform().SetPosition(Vec3(0, 4, 0));
                                   return std::pair<Collider2D*, Vec2>{&box, {0, 4}};
                               }},
                      SyncCase{"ColliderSwitchedOffAndOnThenMoved",
                               [](World& world) {
                                   auto& box = StaticBox(world, "Post", {0, 0});
                                   world.Step(1.0 / 60);
                                   // A step follows each switch, so the collider is really gone
                                   // for a step and back for a step before it is moved.
                                   box.SetEnabled(false);
                                   world.Step(1.0 / 60);
                                   box.SetEnabled(true);
                                   world.Step(1.0 / 60);
                                   box.transform().SetPosition(Vec3(-2, -2, 0));
                                   return std::pair<Collider2D*, Vec2>{&box, {-2, -2}};
                               }},
                      SyncCase{"NeighbourDestroyedWhileAMoveWaits",
                               [](World& world) {
                                   GameObject& o = world.CreateObject("Pair");
                                   auto& box = o.AddComponent<BoxCollider2D>(Vec2{1, 1});
                                   auto& circle = o.AddComponent<CircleCollider2D>(0.5f);
                                   world.Step(1.0 / 60);
                                   o.transform().SetPosition(Vec3(3, 3, 0));
                                   // Destroyed after the move and before the step, so the waiting
                                   // change concerns an object that loses one of its colliders.
                                   // The step must not depend on the circle, and the box must
                                   // still arrive.
                                   world.Destroy(&circle);
                                   return std::pair<Collider2D*, Vec2>{&box, {3, 3}};
                               }},
                      SyncCase{"ReparentedUnderAnotherStaticParent",
                               [](World& world) {
                                   GameObject& a = world.CreateObject("A");
                                   GameObject& b = world.CreateObject("B");
                                   b.transform().SetPosition(Vec3(10, 0, 0));
                                   auto& box = StaticBox(world, "Post", {1, 1}, &a);
                                   world.Step(1.0 / 60);
                                   // The box was at world (1, 1) under a parent at the origin.
                                   // With the same local place under a parent at (10, 0) it
                                   // belongs at (11, 1), so a change of parent has to count as a
                                   // move.
                                   box.gameObject().SetParent(&b, false);  // keeps the local (1, 1)
                                   return std::pair<Collider2D*, Vec2>{&box, {11, 1}};
                               }}),
    [](const ::testing::TestParamInfo<SyncCase>& info) { return std::string(info.param.name); });

// Layer changes by code reach the shape's filter at the next step, through the object itself or a
// parent's recursive change, and a change back before the step leaves it as it was.
TEST_F(PhysicsTest, LayerChangesByCodeDecideWhatCollidesFromTheNextStep) {
    Floor();  // Ground never touches Scraps
    // Starts at height 1, well clear of the floor, so the layer can change before anything lands.
    GameObject& falls = Box("Falls", {-3, 1}, {0.5f, 0.5f});
    GameObject& rig = Object("Rig", {0, 1});
    // The body sits on the parent and the collider on the child. The collision filter goes by the
    // child's layer, so only the recursive change can make this one fall through.
    rig.AddComponent<Rigidbody2D>();
    GameObject& part = rig.CreateChild("Part");
    part.AddComponent<BoxCollider2D>(Vec2{0.5f, 0.5f});
    GameObject& stays = Box("Stays", {3, 1}, {0.5f, 0.5f});
    // Lets the shapes take part in steps with their first layer, so that the changes below alter
    // existing filters.
    Run(2);
    falls.SetLayer(6);
    rig.SetLayerRecursively(6);
    stays.SetLayer(6);
    // Undone before any step runs, so this box must still land on the floor.
    stays.SetLayer(0);
    Run(60);
    // The two on layer 6 fall through the floor at y 0. The third comes to rest with its centre at
    // 0.25, half of its 0.5 height.
    EXPECT_LT(falls.transform().position().y, -2);
    EXPECT_LT(rig.transform().position().y, -2);
    EXPECT_NEAR(stays.transform().position().y, 0.25f, 0.05f);
}

}  // namespace
}  // namespace engine::testing
