/*
 * Fills the tuning of the hidden-object game, either from built-in values or from an XML resource.
 * Load sets the defaults, then lets Parse replace them; a missing or rejected file leaves the
 * built-in set and logs why. Parse collects the kinds in a local list and touches the members only
 * after the whole list is accepted. Numbers out of range are corrected with a warning, while a bad
 * name or an unknown booster rejects the file.
 */
#include "minigames/hidden/hidden_config.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/data/resources.h"

namespace {
using Type = HiddenConfig::HiddenItemType;
using Booster = Type::BoosterType;

// The match is exact and case-sensitive: "Revive" is accepted, "REVIVE" is not, and Parse rejects
// a file with an unknown name.
std::optional<Booster> BoosterNamed(const std::string& name) {
    if (name == "MAGNET") return Booster::MAGNET;
    if (name == "TURBO") return Booster::TURBO;
    if (name == "TRIPLE_ROCKETS") return Booster::TRIPLE_ROCKETS;
    if (name == "Revive") return Booster::Revive;
    return std::nullopt;
}

constexpr float kMostPrize = 1e6f;
constexpr float kDaySeconds = 24 * 3600;

// A number of the file within lo..hi: the fallback when it isn't a finite number, the nearest end
// when it lies outside; `changed` notes either.
float Within(float read, float fallback, float lo, float hi, bool& changed) {
    // NaN and infinities take the fallback, not the nearest end. With the range 0 to 1e6, -5
    // becomes 0. NaN differs from every value, so the comparison below notes that case too.
    float v = std::isfinite(read) ? std::clamp(read, lo, hi) : fallback;
    if (v != read) changed = true;
    return v;
}
}  // namespace

void HiddenConfig::SetDefaults() {
    auto kind = [](const char* name, float weight, float coins, float fuel) {
        Type t;
        t.typeName = name;
        t.chanceOfBecomingTask = weight;
        t.currency = coins;
        t.fuel = fuel;
        // The flags follow from the amounts, here as in Parse, so a kind with 0 coins never counts
        // as giving money.
        t.givesMoney = coins > 0;
        t.givesFuel = fuel > 0;
        return t;
    };
    auto booster = [&](const char* name, float weight, Booster b) {
        Type t = kind(name, weight, 0, 0);
        t.givesBooster = true;
        t.boosterType = b;
        return t;
    };
    // Weights are relative, not percentages. These add up to 7.9, so with no suits owned Sock has
    // 1.0 / 7.9, about 13 %, of being the first task drawn.
    itemTypes = {kind("Sock", 1.0f, 20, 0),
                 kind("HatAmigo", 0.5f, 0, 0),
                 kind("KeySilver", 0.6f, 0, 0),
                 kind("KeyGold", 0.3f, 0, 0),
                 booster("Magnet", 0.8f, Booster::MAGNET),
                 booster("Turbo", 0.8f, Booster::TURBO),
                 booster("Rockets", 0.6f, Booster::TRIPLE_ROCKETS),
                 booster("Revive", 0.4f, Booster::Revive),
                 kind("Fuel", 0.8f, 0, 5),
                 kind("Wallet", 0.8f, 100, 0),
                 kind("Pig", 0.6f, 150, 0),
                 kind("Jar", 0.7f, 60, 0)};
    buyTimeCount = 20;
    minusTimeCount = 5;
    timeForGame = 60;
}

// On false the config is unchanged and *error holds the reason, so error must point to a string.
bool HiddenConfig::Parse(const std::string& text, std::string* error) {
    pugi::xml_document doc;
    auto parsed = doc.load_string(text.c_str());
    if (!parsed) {
        *error = std::string("not well-formed XML: ") + parsed.description();
        return false;
    }
    pugi::xml_node root = doc.child("Hidden");
    if (!root) {
        *error = "the root element is not <Hidden>";
        return false;
    }
    std::vector<Type> kinds;
    bool changed = false;
    for (auto node : root.child("kinds").children("kind")) {
        Type t;
        t.typeName = node.attribute("name").as_string();
        // HiddenLogic::KeyOf cuts object names at the first '_', so a kind with '_' in its name
        // could never match an object.
        if (t.typeName.empty() || t.typeName.find('_') != std::string::npos) {
            *error = "a kind needs a name without '_'";
            return false;
        }
        t.chanceOfBecomingTask = Within(node.attribute("weight").as_float(1), 1, 0, kMostPrize, changed);
        t.currency = Within(node.attribute("coins").as_float(0), 0, 0, kMostPrize, changed);
        t.fuel = Within(node.attribute("fuel").as_float(0), 0, 0, kMostPrize, changed);
        t.givesMoney = t.currency > 0;
        t.givesFuel = t.fuel > 0;
        if (auto b = node.attribute("booster")) {
            auto type = BoosterNamed(b.as_string());
            if (!type) {
                *error = std::string("unknown booster \"") + b.as_string() + "\"";
                return false;
            }
            t.givesBooster = true;
            t.boosterType = *type;
        }
        kinds.push_back(t);
    }
    if (kinds.empty()) {
        *error = "the picture needs at least one kind";
        return false;
    }
    // Resets the times first, so a time left out of the file gets its built-in value rather than
    // one from an earlier load.
    SetDefaults();
    itemTypes = std::move(kinds);
    auto seconds = [&](const char* name, float current, float least) {
        return Within(root.child(name).text().as_float(current), current, least, kDaySeconds, changed);
    };
    buyTimeCount = seconds("buyTimeSeconds", buyTimeCount, 0);
    minusTimeCount = seconds("missSeconds", minusTimeCount, 0);
    // A round lasts at least 5 s: a file value of 2 becomes 5 and sets off the warning.
    timeForGame = seconds("gameSeconds", timeForGame, 5);
    if (changed)
        engine::Log::Warning(std::string("Hidden: ") + kResource +
                             ": weights, prizes or times out of range were brought into range");
    return true;
}

void HiddenConfig::Load() {
    SetDefaults();
    auto text = engine::Resources::LoadText(kResource);
    // Stands when no text was loaded; Parse overwrites it with its own reason.
    std::string error = "is missing";
    if (text && Parse(*text, &error)) return;
    SetDefaults();
    engine::Log::Warning(std::string("Hidden: ") + kResource + " " + error + "; the built-in kinds are used");
}
