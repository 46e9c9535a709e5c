#include "race/vehicle/vehicle_frame.h"

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene.h"

VehicleFrame VehicleFrame::Load(const std::string& resourceName) {
    VehicleFrame f;
    auto text = engine::Resources::LoadText(resourceName);
    if (!text) return f;
    pugi::xml_document doc;
    pugi::xml_parse_result ok = doc.load_string(text->c_str());
    pugi::xml_node root = doc.child("VehicleFrame");
    if (!ok || !root) {
        engine::Log::Error("Vehicle frame '" + resourceName + "' can't be read (" +
                           (ok ? std::string("no VehicleFrame element") : std::string(ok.description())) +
                           "): the built-in frame is used");
        return f;
    }
    auto positive = [](pugi::xml_attribute a, float fallback) {
        float v = a.as_float(fallback);
        return v > 0 ? v : fallback;
    };
    pugi::xml_node body = root.child("Body");
    f.bodySize.x = positive(body.attribute("width"), f.bodySize.x);
    f.bodySize.y = positive(body.attribute("height"), f.bodySize.y);
    f.bodyOffsetY = body.attribute("offsetY").as_float(f.bodyOffsetY);
    pugi::xml_node wheels = root.child("Wheels");
    f.wheelRadius = positive(wheels.attribute("radius"), f.wheelRadius);
    f.wheelBase = positive(wheels.attribute("wheelBase"), f.wheelBase);
    f.axleDrop = wheels.attribute("axleDrop").as_float(f.axleDrop);
    f.wheelFriction = wheels.attribute("friction").as_float(f.wheelFriction);
    f.wheelBounciness = wheels.attribute("bounciness").as_float(f.wheelBounciness);
    return f;
}

VehicleParts BuildVehicleFrame(engine::Scene& scene, engine::Vec2 position, const VehicleFrame& f,
                               const std::string& name, int layer) {
    using namespace engine;
    VehicleParts parts;
    auto root = GameObject::Make(name);
    root->SetLayer(layer);
    root->transform().SetPosition(Vec3(position, 0));
    parts.body = &root->AddComponent<Rigidbody2D>();
    root->AddComponent<BoxCollider2D>(f.bodySize, Vec2{0, f.bodyOffsetY});
    PhysicsMaterial2D tyre{"Tyre", f.wheelFriction, f.wheelBounciness};
    const char* names[2] = {"WheelBack", "WheelFront"};
    for (int i = 0; i < 2; ++i) {
        GameObject& wheel = root->CreateChild(names[i]);
        wheel.SetLayer(layer);
        wheel.transform().SetLocalPosition(Vec3((i == 0 ? -0.5f : 0.5f) * f.wheelBase, -f.axleDrop, 0));
        parts.wheels.push_back(&wheel.AddComponent<Rigidbody2D>());
        wheel.AddComponent<CircleCollider2D>(f.wheelRadius).SetSharedMaterial(tyre);
    }
    parts.root = &scene.Add(std::move(root));
    return parts;
}
