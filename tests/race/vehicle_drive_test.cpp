/*
 * Runs the modular car in the physics world and checks how it settles, drives, brakes, turns over
 * and shakes, and how its parts are set up from configuration. BuildCar loads a frame and a car
 * record, copies the record into the suspension and engine modules, initialises both and switches
 * the car on. Frames then steps the world at 60 frames per second, and the tests read the rigid
 * bodies and joints. Two tests take gravity away and command a module on simple bodies, so that
 * the effect of the command can be told from everything else.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/config/cars_values.h"
#include "core/config/config.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/world.h"
#include "race/car/player_car_piece.h"
#include "race/vehicle/car2d_controller.h"
#include "race/vehicle/vehicle_frame.h"

using engine::GameObject;
using engine::Rigidbody2D;
using engine::Vec2;

namespace {

// A modular car that drives itself forward every physics step while asked to.
struct SelfDrivingCar : Car2DController {
    bool drive = false;
    // The command is repeated from the physics update, so it is given once per physics step
    // however many of these fall into one frame.
    void FixedUpdate() override {
        if (drive) Accelerate(1);
    }
};

class DriveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Gravity is a setting of the physics system, so the system has to be there first.
        world.AddSystem<engine::PhysicsWorld>();
        player_car::ApplyRaceGravity(world);
        GameObject& ground = world.CreateObject("Ground");
        ground.SetTag("Ground");
        // The edge ends at x = 600, and a car driven farther than that runs off the ground.
        ground.AddComponent<engine::EdgeCollider2D>(std::vector<Vec2>{{-50, 0}, {600, 0}}, false);
    }

    // Car 0's engine and suspension values on the frame of the content files.
    SelfDrivingCar& BuildCar(Vec2 position, int carIndex = 0) {
        parts = BuildVehicleFrame(world.activeScene(), position, VehicleFrame::Load());
        values = Config::Load<CarsValues::StartData>("CarStartValue_" + std::to_string(carIndex));
        SelfDrivingCar& car = parts.root->AddComponent<SelfDrivingCar>();
        // The getter finds or adds the module, so its fields can be filled before InitSuspension
        // builds hubs, joints, masses and wheel material from them. Values written after that call
        // would come too late for what it has already built.
        Car2DSuspensionModuleBase* s = car.SuspensionModule();
        const auto& sv = values._suspansion;
        s->BodyMass = sv.BodyMass;
        s->WheelMass = sv.WheelMass;
        s->SpringMass = sv.SpringMass;
        s->Distance = sv.Distance;
        s->Frequency = sv.Frequency;
        s->Damping = sv.Damping;
        s->WheelsFriction = sv.WheelsFriction;
        s->RotationAcceleration = sv.RotationAcceleration;
        car.InitSuspension(parts.body, parts.wheels);
        car.EngineModule()->MaxSpeed = values._engine.MaxSpeed;
        car.EngineModule()->Torque = values._engine.Torque;
        car.InitEngine(parts.wheels);
        car.Enabled(true);
        return car;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60.0);
    }

    engine::World world;
    // Both describe the car built last: another BuildCar call in the same test overwrites them, so
    // anything needed from the earlier car must be kept aside.
    VehicleParts parts;
    CarsValues::StartData values;
};

TEST_F(DriveFixture, SuspensionBuildsOneSprungHubPerWheelFromTheConfiguration) {
    SelfDrivingCar& car = BuildCar({0, 6});
    ASSERT_GT(values._suspansion.BodyMass, 0) << "car 0's record was read";
    Car2DSuspensionModuleBase* s = car.SuspensionModule();
    ASSERT_EQ(s->Hubs.size(), 2u);
    ASSERT_EQ(s->Springs.size(), 2u);
    // BuildCar writes Frequency and not this field, so the value was copied over during set-up.
    EXPECT_FLOAT_EQ(s->MaxFriquency, values._suspansion.Frequency);
    for (size_t i = 0; i < 2; ++i) {
        GameObject* hub = s->Hubs[i].Get();
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->name(), "Hub");
        EXPECT_EQ(hub->parent(), parts.root);
        EXPECT_FLOAT_EQ(hub->transform().position().x,
                        parts.wheels[i]->gameObject().transform().position().x);
        auto* hinge = hub->GetComponent<engine::HingeJoint2D>();
        auto* slider = hub->GetComponent<engine::SliderJoint2D>();
        auto* spring = hub->GetComponent<engine::SpringJoint2D>();
        ASSERT_TRUE(hinge && slider && spring);
        EXPECT_EQ(hinge->connectedBody(), parts.wheels[i]);
        EXPECT_EQ(slider->connectedBody(), parts.body);
        // The slider's axis is vertical, and its lower limit is the configured travel with a minus
        // sign. Together they let the wheel move up and down against the body while the spring
        // carries the load.
        EXPECT_FLOAT_EQ(slider->angle(), -90);
        EXPECT_FLOAT_EQ(slider->limits().min, -values._suspansion.Distance);
        EXPECT_FLOAT_EQ(spring->frequency(), values._suspansion.Frequency);
        EXPECT_FLOAT_EQ(spring->dampingRatio(), values._suspansion.Damping);
        EXPECT_FLOAT_EQ(spring->distance(), 0.005f);
        // Spring and wheel masses are configured for the whole car and shared out among the
        // wheels, here two, so each hub and wheel gets half. The body's mass below is used
        // undivided.
        EXPECT_NEAR(hub->GetComponent<Rigidbody2D>()->mass(), values._suspansion.SpringMass / 2, 1e-4);
        EXPECT_NEAR(parts.wheels[i]->mass(), values._suspansion.WheelMass / 2, 1e-4);
        for (auto* c : parts.wheels[i]->gameObject().GetComponents<engine::Collider2D>()) {
            EXPECT_EQ(c->sharedMaterial().name, Car2DSuspensionModuleBase::kWheelMaterialName);
            EXPECT_FLOAT_EQ(c->sharedMaterial().friction, values._suspansion.WheelsFriction);
        }
    }
    EXPECT_NEAR(parts.body->mass(), values._suspansion.BodyMass, 1e-4);
}

TEST_F(DriveFixture, DroppedCarSettlesOnItsSpringsAndStaysLevel) {
    SelfDrivingCar& car = BuildCar({0, 6});
    Frames(180);
    // Two heights taken a second apart reveal a slow sinking or a lasting bounce, which a single
    // reading could not.
    float y1 = parts.body->position().y;
    Frames(60);
    float y2 = parts.body->position().y;
    EXPECT_NEAR(y1, y2, 0.01) << "at rest after three seconds";
    EXPECT_LT(std::fabs(parts.body->velocity().y), 0.05);
    EXPECT_LT(std::fabs(parts.body->rotation()), 2);
    for (const auto& h : car.SuspensionModule()->Hubs) {
        auto* slider = h->GetComponent<engine::SliderJoint2D>();
        float t = slider->jointTranslation();
        // The joint's travel runs from -Distance to 0; the extra 0.02 at both ends allows for the
        // solver giving way a little at its limits.
        EXPECT_GE(t, -values._suspansion.Distance - 0.02f);
        EXPECT_LE(t, 0.02f) << "within the travel";
    }
    EXPECT_GT(parts.body->position().y, 0.2) << "the body rides above the ground";
}

TEST_F(DriveFixture, DrivesForwardUprightAndHoldsItsTopWheelSpeed) {
    SelfDrivingCar& car = BuildCar({0, 6});
    Frames(60);
    car.drive = true;
    Frames(600);
    float x = parts.body->position().x;
    // Starting at rest from x = 0, this asks for a mean of more than 15 units per second.
    EXPECT_GT(x, 150) << "ten seconds of driving";
    EXPECT_LT(std::fabs(parts.body->rotation()), 20) << "no wheelie, no flip";
    float maxSpeed = values._engine.MaxSpeed;
    for (Rigidbody2D* w : parts.wheels) {
        EXPECT_LT(w->angularVelocity(), 0) << "forward is clockwise";
        // The limit stops the torque, not the wheel, so a wheel may go slightly past it in the
        // step that crosses it; 10 percent is allowed for that.
        EXPECT_GT(w->angularVelocity(), -maxSpeed * 1.1f) << "no torque above the top speed";
    }
    // Speed is the size of the first wheel's spin without its sign, read when the command is
    // given. The wheel has moved on by a physics step since then, hence the tolerance.
    EXPECT_NEAR(car.EngineModule()->Speed, std::fabs(parts.wheels[0]->angularVelocity()), maxSpeed * 0.05f);
    float speed = parts.body->velocity().x;
    EXPECT_GT(speed, 5);
    EXPECT_LT(speed, 60);

    // Locked wheels brake the car; freed they drive again.
    car.drive = false;
    car.Break(true);
    Frames(240);
    EXPECT_LT(std::fabs(parts.body->velocity().x), 1.0);
    car.Break(false);
    car.drive = true;
    Frames(120);
    EXPECT_GT(parts.body->velocity().x, 3);
}

// Builds its cars without the fixture, because each one needs a fresh world and ground with a bump
// in it. RotationAcceleration is not copied, as no rotation command is given here.
TEST(VehicleDrive, EveryCarDrivesOnTheFrameAndCrossesABumpUpright) {
    for (int car = 0; car < 5; ++car) {
        engine::World world;
        world.AddSystem<engine::PhysicsWorld>();
        player_car::ApplyRaceGravity(world);
        GameObject& ground = world.CreateObject("Ground");
        std::vector<Vec2> points;
        // Flat, then a smooth bump 4 high and 30 wide at x = 100, then flat again.
        for (int k = 0; k <= 300; ++k) {
            // The points lie 2 apart from x = -20 to 580. u is the distance from the bump's centre
            // in bump widths, so the cosine makes one full turn between x = 85 and 115. The height
            // is 2 * (1 + 1) = 4 at the top and 2 * (1 - 1) = 0 at both ends, where the slope is
            // zero too, so the bump joins the flat without a corner.
            float x = -20 + k * 2.0f;
            float u = (x - 100) / 30;
            float y = std::fabs(u) < 0.5f ? 2.0f * (1 + std::cos(2 * engine::kPi * u)) : 0;
            points.push_back({x, y});
        }
        ground.AddComponent<engine::EdgeCollider2D>(points, false);
        VehicleParts parts = BuildVehicleFrame(world.activeScene(), {0, 6}, VehicleFrame::Load());
        auto values = Config::Load<CarsValues::StartData>("CarStartValue_" + std::to_string(car));
        SelfDrivingCar& c = parts.root->AddComponent<SelfDrivingCar>();
        auto* s = c.SuspensionModule();
        const auto& sv = values._suspansion;
        s->BodyMass = sv.BodyMass;
        s->WheelMass = sv.WheelMass;
        s->SpringMass = sv.SpringMass;
        s->Distance = sv.Distance;
        s->Frequency = sv.Frequency;
        s->Damping = sv.Damping;
        s->WheelsFriction = sv.WheelsFriction;
        c.InitSuspension(parts.body, parts.wheels);
        c.EngineModule()->MaxSpeed = values._engine.MaxSpeed;
        c.EngineModule()->Torque = values._engine.Torque;
        c.InitEngine(parts.wheels);
        c.Enabled(true);
        c.drive = true;
        float worstTilt = 0;
        for (int f = 0; f < 600; ++f) {
            world.Step(1.0 / 60.0);
            // Taken in every frame, since a car can rear up on the bump and be level again by the
            // end.
            worstTilt = std::max(worstTilt, std::fabs(parts.body->rotation()));
        }
        // The bump ends at x = 115, so a car beyond 160 has left it well behind.
        EXPECT_GT(parts.body->position().x, 160) << "car " << car << " passed the bump";
        EXPECT_LT(worstTilt, 45) << "car " << car;
        EXPECT_GT(parts.body->position().y, 0.2) << "car " << car;
    }
}

TEST_F(DriveFixture, SwitchedOffEngineDoesNotDriveButStillBrakes) {
    SelfDrivingCar& car = BuildCar({0, 6});
    Frames(60);
    car.EngineModule()->moduleEnabled(false);
    car.drive = true;
    Frames(120);
    // The car was dropped at x = 0 and may shift a little as it lands, but the ignored drive
    // command must not carry it away.
    EXPECT_LT(std::fabs(parts.body->position().x), 0.5);
    car.Break(true);
    // No frame runs after Break, so the wheel is locked by the call itself.
    EXPECT_TRUE(parts.wheels[0]->freezeRotation()) << "braking works on a switched-off engine";
}

TEST_F(DriveFixture, EngineTorqueStopsPerWheelAtTheTopSpeed) {
    // With no gravity, no angular drag and the wheels 5 apart and 10 above the ground, only the
    // engine's torque can change their spin. That is what allows the cases below to demand no
    // change at all.
    world.GetSystem<engine::PhysicsWorld>()->SetGravity({0, 0});
    GameObject& holder = world.CreateObject("Engine");
    auto& engine = holder.AddComponent<Car2DEngineModuleBase>();
    std::vector<Rigidbody2D*> wheels;
    for (int i = 0; i < 2; ++i) {
        GameObject& w = world.CreateObject("Wheel");
        w.transform().SetPosition(engine::Vec3(float(i) * 5, 10, 0));
        wheels.push_back(&w.AddComponent<Rigidbody2D>(engine::RigidbodyDef{.mass = 1, .angularDrag = 0}));
        w.AddComponent<engine::CircleCollider2D>(0.5f);
    }
    engine.MaxSpeed = 600;
    engine.Torque = 0.2f;
    engine.Init(wheels);
    engine.moduleEnabled(true);
    struct Case {
        float direction, start0, start1;
        int change0, change1;  // sign of the change of each wheel's speed
    };
    const Case cases[] = {
        {1, 0, 0, -1, -1},    // forward spins both clockwise
        {1, -610, 0, 0, -1},  // the wheel above top speed gets nothing, the other still does
        {1, -900, -700, 0, 0}, {-1, 610, 0, 0, 1},  // backward, limited the same way
        {1, 300, 0, -1, -1},                        // a wheel turning backward is driven forward
    };
    for (const Case& c : cases) {
        // Both speeds are set anew for each case, so no case depends on the one before it.
        wheels[0]->SetAngularVelocity(c.start0);
        wheels[1]->SetAngularVelocity(c.start1);
        engine.Move(c.direction);
        // Steps the physics system directly, so one Move is followed by exactly one step.
        world.GetSystem<engine::PhysicsWorld>()->Simulate(1.0f / 60.0f);
        // A change below 0.01 counts as none, so that rounding in a wheel that got no torque is
        // not taken for a push.
        auto sign = [](float d) { return std::fabs(d) < 1e-2f ? 0 : (d > 0 ? 1 : -1); };
        EXPECT_EQ(sign(wheels[0]->angularVelocity() - c.start0), c.change0) << c.direction << " " << c.start0;
        EXPECT_EQ(sign(wheels[1]->angularVelocity() - c.start1), c.change1) << c.direction << " " << c.start1;
        // Speed holds the first wheel's spin from the moment of Move, before the step changed it:
        // 610 in the second case, although the limit is 600, and 300 in the last one.
        EXPECT_FLOAT_EQ(engine.Speed, std::fabs(c.start0));
    }
    engine.moduleEnabled(false);
    wheels[0]->SetAngularVelocity(0);
    engine.Move(1);
    world.GetSystem<engine::PhysicsWorld>()->Simulate(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(wheels[0]->angularVelocity(), 0) << "a switched-off engine adds nothing";
}

TEST_F(DriveFixture, RotationCommandSetsTheBodySpinEveryStepOnlyWhileGiven) {
    world.GetSystem<engine::PhysicsWorld>()->SetGravity({0, 0});
    GameObject& o = world.CreateObject("Body");
    o.transform().SetPosition(engine::Vec3(0, 20, 0));
    auto& body = o.AddComponent<Rigidbody2D>(engine::RigidbodyDef{.mass = 5, .angularDrag = 0});
    o.AddComponent<engine::BoxCollider2D>(Vec2{2, 1});
    auto& s = o.AddComponent<Car2DSuspensionModuleBase>();
    s.RotationAcceleration = 300;
    // The wheel list is empty, as the rotation command needs just the body.
    s.Init(&body, {});
    s.moduleEnabled(true);
    s.Rotate(-1);
    Frames(3);
    // The command times RotationAcceleration is set as the spin itself: -1 * 300 = -300. Used as
    // an acceleration per second, 300 would have brought the body to a spin of only 15 in three
    // frames.
    EXPECT_NEAR(body.angularVelocity(), -300, 0.5);
    body.SetAngularVelocity(50);
    Frames(1);
    EXPECT_NEAR(body.angularVelocity(), -300, 0.5) << "set again in every physics step";
    // Zero means no command rather than a spin of zero, so the 20 set next has to survive.
    s.Rotate(0);
    body.SetAngularVelocity(20);
    Frames(2);
    EXPECT_NEAR(body.angularVelocity(), 20, 0.5) << "left to physics";
    s.moduleEnabled(false);
    s.Rotate(1);
    Frames(2);
    EXPECT_NEAR(body.angularVelocity(), 20, 0.5) << "a switched-off suspension leaves the spin alone";

    // On the full car the command tips the body over against the wheels' weight.
    SelfDrivingCar& car = BuildCar({0, 6});
    float start = parts.body->rotation();
    car.Rotate(1);
    // Twenty frames are a third of a second, so turning by 30 degrees takes a mean of over 90
    // degrees per second.
    Frames(20);
    EXPECT_GT(parts.body->rotation() - start, 30);
}

TEST_F(DriveFixture, InactiveSecondWheelGetsNoFrictionMaterial) {
    parts = BuildVehicleFrame(world.activeScene(), {0, 2}, VehicleFrame{});
    auto& s = parts.root->AddComponent<Car2DSuspensionModuleBase>();
    // Switched off before Init, because that is where the friction material is given out. The
    // inactive wheel keeps the "Tyre" material it got from the frame.
    parts.wheels[1]->gameObject().SetActive(false);
    s.Init(parts.body, parts.wheels);
    EXPECT_EQ(parts.wheels[0]->gameObject().GetComponent<engine::Collider2D>()->sharedMaterial().name,
              Car2DSuspensionModuleBase::kWheelMaterialName);
    EXPECT_EQ(parts.wheels[1]->gameObject().GetComponent<engine::Collider2D>()->sharedMaterial().name,
              "Tyre");
}

TEST_F(DriveFixture, ShakeBobsTheSpringAnchorsAndASecondShakeEndsAtOnce) {
    SelfDrivingCar& car = BuildCar({0, 6});
    car.Shake(true);
    Frames(10);
    auto* spring = car.SuspensionModule()->Springs[0].Get();
    // Four steps reach 0.06, so ten frames leave room for a shake that starts a little late.
    EXPECT_GT(spring->anchor().y, 0.05) << "raised in steps of 0.015";
    float peak = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        peak = std::max(peak, spring->anchor().y);
        EXPECT_GE(spring->anchor().y, -1e-4);
    }
    // The anchor turns back at 0.3 but may pass it by one step of 0.015; the remaining 0.001 is
    // for rounding.
    EXPECT_LE(peak, 0.3f + 0.016f);
    car.Shake(false);
    // Read after the stop, so the check is that the anchor holds still from then on, wherever the
    // stop left it.
    float y = spring->anchor().y;
    Frames(5);
    EXPECT_FLOAT_EQ(spring->anchor().y, y) << "stopped";
    // Needs the earlier shake in this same test: on a car that has not shaken yet, the same call
    // raises the anchor, as the first part shows.
    car.Shake(true);
    Frames(5);
    EXPECT_FLOAT_EQ(spring->anchor().y, y) << "a shake has run: a new one ends at once";
}

TEST(VehicleFrameFile, ReadsTheContentFileAndFallsBackOnBadInput) {
    VehicleFrame f = VehicleFrame::Load();
    EXPECT_GT(f.wheelRadius, 0.1f);
    EXPECT_GT(f.axleDrop, f.wheelRadius * 0.5f);
    // The capture has to exist before the load that fails, or it would miss the message. A missing
    // file is no hard error: the caller gets the built-in frame, and the log names the file.
    engine::LogCapture log;
    VehicleFrame missing = VehicleFrame::Load("race/NoSuchFrame");
    EXPECT_FLOAT_EQ(missing.wheelBase, VehicleFrame{}.wheelBase);
    EXPECT_TRUE(log.Contains("NoSuchFrame"));
}

}  // namespace
