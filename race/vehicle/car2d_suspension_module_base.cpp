/*
 * Hangs each wheel on a small hub body that slides and springs against the vehicle body, then
 * tunes springs, masses and friction. Init builds the hubs and applies the settings;
 * UpdateSettings can be called again after values change. FixedUpdate turns the body on request,
 * and Shake moves the spring anchors step by step. All three work through handles to the same
 * body, wheels and springs.
 */
#include "race/vehicle/car2d_suspension_module_base.h"

#include "engine/core/random.h"
#include "engine/physics/collider_2d.h"
#include "engine/scene/world.h"

using engine::GameObject;
using engine::Rigidbody2D;

float Car2DSuspensionModuleBase::RotationSpeed() const {
    Rigidbody2D* b = Body.Get();
    return b ? b->angularVelocity() : 0.0f;
}

void Car2DSuspensionModuleBase::RotationSpeed(float degreesPerSecond) {
    if (Rigidbody2D* b = Body.Get()) b->SetAngularVelocity(degreesPerSecond);
}

void Car2DSuspensionModuleBase::Init(Rigidbody2D* body, const std::vector<Rigidbody2D*>& wheels) {
    Body = body;
    Wheels.assign(wheels.begin(), wheels.end());
    // ApplySprings reads MaxFriquency, not Frequency, so this copy has to be made before
    // UpdateSettings below.
    MaxFriquency = Frequency;
    BuildHubs();
    // UpdateSettings returns early without this flag.
    moduleInited(true);
    // Gives the wheels a material even when the body is inactive and UpdateSettings leaves early;
    // otherwise WheelsFriction replaces this value right away.
    SetFrictionCoeficient(1, 0.5f);
    UpdateSettings();
}

// The chain is wheel, hinge, hub, then slider and spring to the body. Hub i belongs to wheel i,
// and hubs already in the list are reused, so a repeated Init moves and reconnects them without
// adding more joints.
void Car2DSuspensionModuleBase::BuildHubs() {
    Rigidbody2D* body = Body.Get();
    if (Wheels.empty() || !body) return;
    GameObject& bodyObject = body->gameObject();
    const float count = static_cast<float>(Wheels.size());
    for (size_t i = 0; i < Wheels.size(); ++i) {
        Rigidbody2D* wheel = Wheels[i].Get();
        if (!wheel) continue;
        engine::Vec3 wheelPos = wheel->gameObject().transform().position();
        if (Hubs.size() == i) {
            GameObject& hub = bodyObject.CreateChild("Hub");
            hub.transform().SetPosition(wheelPos);
            hub.SetLayer(bodyObject.layer());
            // SpringMass is the total for all hubs: 4 over two wheels gives 2 each.
            hub.AddComponent<Rigidbody2D>(engine::RigidbodyDef{.mass = SpringMass / count});
            hub.AddComponent<engine::HingeJoint2D>();
            Springs.push_back(&hub.AddComponent<engine::SpringJoint2D>());
            hub.AddComponent<engine::SliderJoint2D>().SetConnectedBody(body);
            hub.GetComponent<engine::SpringJoint2D>()->SetConnectedBody(body);
            Hubs.push_back(&hub);
        }
        GameObject* hub = Hubs[i].Get();
        if (!hub) continue;
        // Must come before the local position is read below, because that position becomes the
        // anchor point on the body.
        hub->transform().SetPosition(wheelPos);
        auto& hinge = hub->GetOrAddComponent<engine::HingeJoint2D>();
        auto& spring = hub->GetOrAddComponent<engine::SpringJoint2D>();
        auto& slider = hub->GetOrAddComponent<engine::SliderJoint2D>();
        hinge.SetConnectedBody(wheel);
        // The connected anchors and the spring distance are set by hand, here and in ApplySprings,
        // so automatic set-up is switched off before those values are given.
        hinge.SetAutoConfigureConnectedAnchor(false);
        slider.SetAutoConfigureConnectedAnchor(false);
        spring.SetAutoConfigureConnectedAnchor(false);
        spring.SetAutoConfigureDistance(false);
        if (!slider.connectedBody()) slider.SetConnectedBody(body);
        if (!spring.connectedBody()) spring.SetConnectedBody(body);
        engine::Vec3 local = hub->transform().localPosition();
        spring.SetConnectedAnchor({local.x, local.y});
        slider.SetConnectedAnchor({local.x, local.y});
        slider.SetAngle(-90);
        slider.SetUseLimits(true);
        // The hub can travel only to one side of its anchor: a Distance of 0.3 allows -0.3 to 0.
        slider.SetLimits({-Distance, 0});
    }
}

// Colliders on inactive children are included, so one that is switched on later already has the
// same friction.
void Car2DSuspensionModuleBase::SetFrictionCoeficient(float _friction, float _bouncines) {
    engine::PhysicsMaterial2D material{kWheelMaterialName, _friction, _bouncines};
    for (const auto& h : Wheels) {
        Rigidbody2D* wheel = h.Get();
        if (!wheel) continue;
        GameObject& o = wheel->gameObject();
        if (!o.activeInHierarchy()) break;
        // The facade takes up a changed material at once; no trigger toggle is needed.
        for (engine::Collider2D* c : o.GetComponentsInChildren<engine::Collider2D>(true))
            c->SetSharedMaterial(material);
    }
}

// Gives up at the first spring that is gone or inactive, leaving the ones before it already set.
// That does no harm, since UpdateSettings then collects the springs again and sets them all. An
// empty list counts as success.
bool Car2DSuspensionModuleBase::ApplySprings() {
    for (const auto& h : Springs) {
        engine::SpringJoint2D* s = h.Get();
        if (!s || !s->gameObject().activeInHierarchy()) return false;
        s->SetDampingRatio(Damping);
        s->SetFrequency(MaxFriquency);
        s->SetDistance(0.005f);
    }
    return true;
}

void Car2DSuspensionModuleBase::UpdateSettings() {
    Rigidbody2D* body = Body.Get();
    if (!moduleInited() || !body || !body->gameObject().activeInHierarchy()) return;
    if (!ApplySprings()) {
        // A spring went away or off: take the springs the body's active children hold now, once.
        Springs.clear();
        for (auto* s : body->gameObject().GetComponentsInChildren<engine::SpringJoint2D>(false))
            Springs.push_back(s);
        ApplySprings();
    }
    if (!Wheels.empty()) {
        // WheelMass is also a total: 20 over four wheels gives 5 each.
        float each = WheelMass / static_cast<float>(Wheels.size());
        for (const auto& h : Wheels)
            if (Rigidbody2D* w = h.Get()) w->SetMass(each);
    }
    body->SetMass(BodyMass);
    SetFrictionCoeficient(WheelsFriction, 0.5f);
}

void Car2DSuspensionModuleBase::FixedUpdate() {
    if (!moduleInited() || !moduleEnabled() || direction_ == 0) return;
    // Sets the speed outright instead of adding to it: direction 1 with RotationAcceleration 200
    // holds 200 degrees per second and doesn't build up. With direction 0 the method returns
    // earlier and the body spins freely under physics.
    if (Rigidbody2D* b = Body.Get()) b->SetAngularVelocity(direction_ * RotationAcceleration);
}

engine::Routine Car2DSuspensionModuleBase::Shake() {
    // Two routines would move the same anchors twice per step, so a further call ends here while
    // the flag is set.
    if (shaking) co_return;
    while (true) {
        if (!moduleInited()) {
            shaking = false;
            co_return;
        }
        shaking = true;
        // While the module is off the anchors stay where they are, but the routine lives on and
        // continues after enabling.
        if (moduleEnabled()) {
            // Drawn anew on each step, so the turning point varies. A single spring climbs by
            // 0.015 per step, can't turn before 0.15, and then sinks until its anchor is at or
            // below 0.
            dist = engine::World::Current().random().Range(0.15f, 0.3f);
            for (const auto& h : Springs) {
                engine::SpringJoint2D* s = h.Get();
                if (s && s->anchor().y < dist && up)
                    s->SetAnchor({0, s->anchor().y + 0.015f});
                else
                    up = false;
                // Runs right after the climb test, so the step that finds the top already moves
                // the anchor down. The direction flag is shared by all springs.
                if (s && s->anchor().y > 0 && !up)
                    s->SetAnchor({0, s->anchor().y - 0.015f});
                else
                    up = true;
            }
        }
        co_await engine::WaitFixedStep();
    }
}
