/*
 * Builds a two-wheeled rig with sprung axles, and the ground it can drive on. The rig is put
 * together as one tree outside the scene: a body, then for each axle a wheel and a hub, whose
 * three joints hinge the wheel and tie the hub to the body. Only when everything is wired does the
 * tree join the scene. From then on the driver component turns the wheels by torque in the fixed
 * step.
 */
#include "engine/physics/demo/test_rig.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/joint_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene.h"

namespace engine {

void RigDriver::FixedUpdate() {
    if (!driving) return;
    // Forward is negative rotation, so the limit is a lower bound: at -1199 degrees per second a
    // wheel still gets torque, at -1200 none. Nothing brakes a wheel that is pushed beyond it.
    for (Rigidbody2D* w : wheels)
        if (w && w->angularVelocity() > -maxWheelSpeed) w->AddTorque(-torque);
}

TestRig BuildTestRig(Scene& scene, Vec2 position, const TestRigSettings& s) {
    TestRig rig;
    auto root = GameObject::Make("TestRig");
    rig.root = root.get();
    GameObject& body = rig.root->CreateChild("Body");
    body.transform().SetLocalPosition(Vec3(position, 0));
    body.SetTag("Rig");
    body.SetLayer(s.layer);
    rig.body = &body;
    rig.bodyBody = &body.AddComponent<Rigidbody2D>(RigidbodyDef{.mass = s.bodyMass});
    // Raising the box by half its height puts its lower edge on the body's origin, so the default
    // box spans y from 0 to 0.6.
    body.AddComponent<BoxCollider2D>(s.bodySize, Vec2{0, s.bodySize.y * 0.5f});

    PhysicsMaterial2D tyre{"Tyre", s.wheelFriction, 0.1f};
    const char* names[2] = {"WheelBack", "WheelFront"};
    for (int i = 0; i < 2; ++i) {
        // In the body's frame; the defaults give (-1.2, -1) and (1.2, -1).
        Vec2 axle{(i == 0 ? -0.5f : 0.5f) * s.wheelBase, -s.axleDrop};
        GameObject& wheel = rig.root->CreateChild(names[i]);
        wheel.SetLayer(s.layer);
        // The wheel hangs under the root, so it needs the body's position added. The hub is a
        // child of the body and takes the axle alone; both end up at the same point, where the
        // hinge joins them.
        wheel.transform().SetLocalPosition(Vec3(position + axle, 0));
        rig.wheels[i] = &wheel.AddComponent<Rigidbody2D>(RigidbodyDef{.mass = s.wheelMass});
        auto& circle = wheel.AddComponent<CircleCollider2D>(s.wheelRadius);
        circle.SetSharedMaterial(tyre);

        GameObject& hub = body.CreateChild("Hub");
        hub.transform().SetLocalPosition(Vec3(axle, 0));
        rig.hubs[i] = &hub.AddComponent<Rigidbody2D>(RigidbodyDef{.mass = s.hubMass});
        auto& hinge = hub.AddComponent<HingeJoint2D>();
        // Switched off before the body is connected, here and on the other two joints, so that the
        // anchors are not worked out automatically.
        hinge.SetAutoConfigureConnectedAnchor(false);
        hinge.SetConnectedBody(rig.wheels[i]);
        auto& slider = hub.AddComponent<SliderJoint2D>();
        slider.SetAutoConfigureConnectedAnchor(false);
        slider.SetConnectedBody(rig.bodyBody);
        slider.SetConnectedAnchor(axle);
        slider.SetAngle(-90);
        slider.SetUseLimits(true);
        // Zero is one end of the travel, not its middle: the default range is [-0.4, 0].
        slider.SetLimits({-s.travel, 0});
        auto& spring = hub.AddComponent<SpringJoint2D>();
        spring.SetAutoConfigureConnectedAnchor(false);
        spring.SetConnectedBody(rig.bodyBody);
        spring.SetConnectedAnchor(axle);
        // With almost no rest length, the spring draws the hub back towards its axle point on the
        // body.
        spring.SetDistance(0.005f);
        spring.SetFrequency(s.springFrequency);
        spring.SetDampingRatio(s.springDamping);
    }
    rig.driver = &rig.root->AddComponent<RigDriver>();
    rig.driver->wheels = {rig.wheels[0], rig.wheels[1]};
    rig.driver->torque = s.torque;
    rig.driver->maxWheelSpeed = s.maxWheelSpeed;
    // Ownership moves to the scene; root must not be used after this, while the plain pointers in
    // rig still refer to the same objects.
    scene.Add(std::move(root));
    return rig;
}

std::vector<Vec2> GroundWithBump(float startX, float length, int segments, float bumpX, float bumpWidth,
                                 float bumpHeight) {
    std::vector<Vec2> pts;
    // Prevents a division by zero below: a count of 0 still gives two points, the start and the
    // end.
    segments = std::max(segments, 1);
    for (int i = 0; i <= segments; ++i) {
        float x = startX + length * static_cast<float>(i) / static_cast<float>(segments);
        float y = 0;
        // Distance from the bump's centre in bump widths. At u = 0 the height is the full
        // bumpHeight, at 0.25 half of it, and at 0.5 it reaches 0, so the bump meets the flat line
        // without a step.
        float u = (x - bumpX) / bumpWidth;
        if (std::fabs(u) < 0.5f) y = bumpHeight * 0.5f * (1 + std::cos(2 * kPi * u));
        pts.push_back({x, y});
    }
    return pts;
}

GameObject& BuildGround(Scene& scene, const std::vector<Vec2>& points, bool oneSided, int layer) {
    auto ground = GameObject::Make("Ground");
    ground->SetTag("Ground");
    ground->SetLayer(layer);
    // No Rigidbody2D is added, which leaves the collider static.
    ground->AddComponent<EdgeCollider2D>(points, oneSided);
    return scene.Add(std::move(ground));
}

}  // namespace engine
