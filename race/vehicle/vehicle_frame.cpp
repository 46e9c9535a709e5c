/*
 * Reads a car's dimensions from an XML resource and builds the matching game objects. Load starts
 * from the struct's built-in values and replaces those the XML gives acceptably, so its result can
 * always be passed on. BuildVehicleFrame turns such a frame into a root with a box collider and
 * two wheel children, and adds the tree to the scene. No joint is made here, so the wheels stay
 * unconnected until other code joins them.
 */
#include "race/vehicle/vehicle_frame.h"

#include <algorithm>
#include <cmath>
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
    // Both are tested because pugixml keeps the part of a document it parsed before an error, so
    // the root element can exist even when parsing failed.
    if (!ok || !root) {
        engine::Log::Error("Vehicle frame '" + resourceName + "' can't be read (" +
                           (ok ? std::string("no VehicleFrame element") : std::string(ok.description())) +
                           "): the built-in frame is used");
        return f;
    }
    // A size is a finite number above 0, an offset a finite number (with limits a car's frame never
    // reaches); anything else keeps the built-in value. Friction is 0 or more, bounciness 0 to 1.
    constexpr float kLargest = 1000;
    bool keptBuiltIn = false;
    // An absent attribute yields the fallback and raises no warning. Text that is not a number
    // reads as 0, which is refused for a size but accepted for an offset: width="0" keeps 3.0,
    // while offsetY="0" really gives 0.
    auto read = [&](pugi::xml_attribute a, float fallback, bool sizeAboveZero) {
        const float v = a.as_float(fallback);
        if (std::isfinite(v) && std::fabs(v) <= kLargest && (!sizeAboveZero || v > 0)) return v;
        keptBuiltIn = true;
        return fallback;
    };
    auto positive = [&](pugi::xml_attribute a, float fallback) { return read(a, fallback, true); };
    auto finite = [&](pugi::xml_attribute a, float fallback) { return read(a, fallback, false); };
    // A missing element is harmless: pugixml returns an empty node, whose attributes are empty
    // too, so each value falls back.
    pugi::xml_node body = root.child("Body");
    f.bodySize.x = positive(body.attribute("width"), f.bodySize.x);
    f.bodySize.y = positive(body.attribute("height"), f.bodySize.y);
    f.bodyOffsetY = finite(body.attribute("offsetY"), f.bodyOffsetY);
    pugi::xml_node wheels = root.child("Wheels");
    f.wheelRadius = positive(wheels.attribute("radius"), f.wheelRadius);
    f.wheelBase = positive(wheels.attribute("wheelBase"), f.wheelBase);
    f.axleDrop = finite(wheels.attribute("axleDrop"), f.axleDrop);
    // Unlike read, this moves a value to the nearest limit: a bounciness of 1.5 becomes 1 and a
    // friction of -0.5 becomes 0. A number beyond kLargest is already replaced by the fallback in
    // finite, so a bounciness of 2000 gives 0.1.
    auto within = [&](pugi::xml_attribute a, float fallback, float lo, float hi) {
        const float v = finite(a, fallback);
        if (v >= lo && v <= hi) return v;
        keptBuiltIn = true;
        return std::clamp(v, lo, hi);
    };
    f.wheelFriction = within(wheels.attribute("friction"), f.wheelFriction, 0, kLargest);
    f.wheelBounciness = within(wheels.attribute("bounciness"), f.wheelBounciness, 0, 1);
    // One flag covers all attributes, so a file with several bad values logs a single warning.
    if (keptBuiltIn)
        engine::Log::Warning("Vehicle frame '" + resourceName +
                             "': sizes, offsets or wheel values out of range are brought into range");
    return f;
}

// The pointers in the returned parts are borrowed from the object tree and must not be used after
// the car is destroyed.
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
        // Index 0 is the back wheel, which fixes the order of parts.wheels. With the built-in
        // frame the wheels sit at x -1.15 and 1.15, both at y -0.85 relative to the root.
        wheel.transform().SetLocalPosition(Vec3((i == 0 ? -0.5f : 0.5f) * f.wheelBase, -f.axleDrop, 0));
        parts.wheels.push_back(&wheel.AddComponent<Rigidbody2D>());
        wheel.AddComponent<CircleCollider2D>(f.wheelRadius).SetSharedMaterial(tyre);
    }
    // The root is handed over last, so the scene receives a car that already has its body,
    // colliders and wheels.
    parts.root = &scene.Add(std::move(root));
    return parts;
}
