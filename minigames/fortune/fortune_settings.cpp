/*
 * Supplies the wheel's settings from an XML resource, or built-in ones when that fails. Load reads
 * the text and passes it to Parse, which starts from Defaults and overwrites what the XML gives,
 * so a short file is enough. An error rejects the whole text, and a half-read wheel is never
 * returned. The spin curve is stored as keys sorted by time, which Evaluate relies on.
 */
#include "minigames/fortune/fortune_settings.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/data/resources.h"

// Straight lines between keys, with the end values held outside them. With the built-in keys, t =
// 0.6 lies 0.4 of the way from 0.5 to 0.75 and gives 0.78 + 0.17 · 0.4 = 0.848. Without keys the
// curve is t itself, held to 0–1.
float SpinCurve::Evaluate(float t) const {
    if (keys.empty()) return std::clamp(t, 0.0f, 1.0f);
    if (t <= keys.front().first) return keys.front().second;
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].first) {
            float span = keys[i].first - keys[i - 1].first;
            float f = span > 0 ? (t - keys[i - 1].first) / span : 1;
            return keys[i - 1].second + (keys[i].second - keys[i - 1].second) * f;
        }
    }
    return keys.back().second;
}

namespace {

// An exact, case-sensitive match against the names from SectorTypeName.
std::optional<FortuneSector::SectorType> TypeNamed(const std::string& name) {
    using T = FortuneSector::SectorType;
    for (T t : {T::Coins, T::Magnet, T::Turbo, T::TripleRockets, T::Revive})
        if (name == SectorTypeName(t)) return t;
    return std::nullopt;
}

}  // namespace

// The error pointer must not be null: it is written on failure and left alone on success.
std::optional<FortuneSettings> FortuneSettings::Parse(const std::string& text, std::string* error) {
    pugi::xml_document doc;
    auto parsed = doc.load_string(text.c_str());
    if (!parsed) {
        *error = std::string("not well-formed XML: ") + parsed.description();
        return std::nullopt;
    }
    pugi::xml_node root = doc.child("Fortune");
    if (!root) {
        *error = "the root element is not <Fortune>";
        return std::nullopt;
    }
    FortuneSettings s = Defaults();
    s.spinSeconds = std::max(0.1f, root.child("spinSeconds").text().as_float(s.spinSeconds));
    s.zeroSectorAngle = root.child("zeroSectorAngle").text().as_float(s.zeroSectorAngle);
    s.omission = std::clamp(root.child("omission").text().as_float(s.omission), 0.0f, 1.0f);
    s.minTouchRadius = root.child("minTouchRadius").text().as_float(s.minTouchRadius);
    s.ignoreMoveLessThan = root.child("ignoreMoveLessThan").text().as_float(s.ignoreMoveLessThan);
    if (auto flight = root.child("boosterFlight")) {
        s.boosterFlightSeconds =
            std::max(0.05f, flight.attribute("seconds").as_float(s.boosterFlightSeconds));
        s.boosterFlightBend = flight.attribute("bend").as_float(s.boosterFlightBend);
    }
    if (auto curve = root.child("spinCurve")) {
        std::vector<std::pair<float, float>> keys;
        for (auto key : curve.children("key"))
            keys.emplace_back(key.attribute("t").as_float(), key.attribute("v").as_float());
        // Keys may stand in any order in the file, but Evaluate takes the first key at or after t,
        // so they must be sorted here.
        std::sort(keys.begin(), keys.end());
        // An empty curve element keeps the built-in curve, whereas an empty sector list is refused
        // below.
        if (!keys.empty()) s.spinCurve.keys = std::move(keys);
    }
    if (auto sectors = root.child("sectors")) {
        std::vector<FortuneSectorSettings> list;
        for (auto node : sectors.children("sector")) {
            auto type = TypeNamed(node.attribute("type").as_string());
            if (!type) {
                *error = std::string("unknown sector type \"") + node.attribute("type").as_string() + "\"";
                return std::nullopt;
            }
            FortuneSectorSettings sector;
            sector.type = *type;
            sector.amount = std::max(0, node.attribute("amount").as_int(0));
            // A missing weight counts as 1. The upper limit is there because the scene builder
            // stores weights in one byte, where 300 would turn into 44.
            sector.weight = std::clamp(node.attribute("weight").as_int(1), 0, 255);
            list.push_back(sector);
        }
        if (list.size() < 2) {
            *error = "the wheel needs at least two sectors";
            return std::nullopt;
        }
        s.sectors = std::move(list);
    }
    return s;
}

FortuneSettings FortuneSettings::Defaults() {
    using T = FortuneSector::SectorType;
    FortuneSettings s;
    // Type, amount, weight. The weights add up to 100.
    s.sectors = {{T::Coins, 50, 30},  {T::Magnet, 0, 12},       {T::Coins, 150, 20}, {T::Turbo, 0, 12},
                 {T::Coins, 250, 10}, {T::TripleRockets, 0, 8}, {T::Coins, 350, 4},  {T::Revive, 0, 4}};
    s.spinCurve.keys = {{0, 0}, {0.25f, 0.45f}, {0.5f, 0.78f}, {0.75f, 0.95f}, {0.9f, 0.995f}, {1, 1}};
    return s;
}

// Never fails: a missing or rejected file costs a warning in the log, and the caller still gets a
// complete wheel.
FortuneSettings FortuneSettings::Load() {
    auto text = engine::Resources::LoadText(kResource);
    if (!text) {
        engine::Log::Warning(std::string("Fortune: ") + kResource +
                             " is missing; the built-in wheel is used");
        return Defaults();
    }
    std::string error;
    if (auto s = Parse(*text, &error)) return *s;
    engine::Log::Warning(std::string("Fortune: ") + kResource + ": " + error +
                         "; the built-in wheel is used");
    return Defaults();
}
