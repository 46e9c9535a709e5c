/*
 * Builds a garage car from a JSON layout that is read once and kept. BuildGarageCar finds the
 * entry with the wanted number, makes a root object with a GarageCarModel, and adds one image per
 * usable part. Parts with a kind are also registered in the model, which later picks the visible
 * level. Missing or malformed positions and sizes fall back to defaults.
 */
#include "menus/garage/garage_car_art.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "menus/garage/garage_car_model.h"

using namespace engine;

namespace {

const nlohmann::json& Layout() {
    // The static runs this once, so the file is read and a failure logged a single time, on the
    // first car asked for.
    static const nlohmann::json layout = [] {
        auto text = Resources::TryLoadText("menus/garage_cars");
        // With exceptions turned off, broken text gives a discarded value. Neither that nor the
        // null of a missing file is an object, so one check below catches both.
        nlohmann::json doc = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!doc.is_object()) {
            Log::Error("menus/garage_cars: missing or not a layout; the garage stands empty");
            return nlohmann::json::object();
        }
        return doc;
    }();
    return layout;
}

// Takes both numbers or neither: [600, 360] gives {600, 360}, while [600] or a null gives the
// whole fallback.
Vec2 Pair(const nlohmann::json& j, Vec2 fallback) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

}  // namespace

GarageCarModel* BuildGarageCar(GameObject& spawnPoint, int carNumber) {
    // value() returns a copy, and binding it to a const reference keeps that copy alive for the
    // loop.
    const auto& cars = Layout().value("cars", nlohmann::json::array());
    for (const auto& car : cars) {
        if (!car.is_object() || car.value("number", -1) != carNumber) continue;
        GameObject& root = UiBuild::MakeRect(spawnPoint, "Car_" + std::to_string(carNumber) + "(Clone)",
                                             {.position = Pair(car.value("offset", nlohmann::json()), {0, 0}),
                                              .size = Pair(car.value("size", nlohmann::json()), {600, 360})})
                               .gameObject();
        auto& model = root.AddComponent<GarageCarModel>();
        model.carNumber = carNumber;
        if (car.contains("rotation") && car["rotation"].is_number())
            root.transform().SetLocalRotation(car["rotation"].get<float>());
        for (const auto& part : car.value("parts", nlohmann::json::array())) {
            // A part without a picture name is left out; the rest of the car is still built.
            if (!part.is_object() || !part.contains("sprite") || !part["sprite"].is_string()) continue;
            const std::string sprite = part["sprite"].get<std::string>();
            Image& image =
                UiBuild::MakeImage(root, sprite,
                                   {.position = Pair(part.value("position", nlohmann::json()), {0, 0}),
                                    .size = Pair(part.value("size", nlohmann::json()), {100, 100})},
                                   {.sprite = sprite, .sliced = false});
            image.preserveAspect = true;
            if (part.contains("rotation") && part["rotation"].is_number())
                image.gameObject().transform().SetLocalRotation(part["rotation"].get<float>());
            // A part without a kind never enters model.parts, so SetUpgrade cannot hide it and it
            // stays visible at any level.
            if (part.contains("kind") && part["kind"].is_string()) {
                const int level = part.value("level", 0);
                model.parts[part["kind"].get<std::string>()].push_back({level, &image.gameObject()});
                // Only level 0 parts start visible, so a new car looks bare until SetUpgrade is
                // called for its kinds.
                image.gameObject().SetActive(level == 0);
            }
        }
        return &model;
    }
    Log::Error("menus/garage_cars: no layout for car " + std::to_string(carNumber));
    return nullptr;
}
