/*
 * Shows and hides part objects to match an upgrade level. Armour and ram go to their own
 * component, which combines level and damage state; other kinds pick one set from a list. Refused
 * levels leave the recorded ones unchanged.
 */
#include "race/car/car_upgrade.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/object/game_object.h"

void CarArmorUpgrade::ChangeUpgrade(int index) {
    activeUpgrade = index;
    Refresh();
}

void CarArmorUpgrade::ChangeState(int state) {
    // With three states, 5 becomes 2 and -1 becomes 0. An empty list skips the clamp, whose upper
    // bound would be -1.
    currentState = states.empty() ? state : std::clamp(state, 0, static_cast<int>(states.size()) - 1);
    Refresh();
}

void CarArmorUpgrade::Refresh() {
    // Hiding everything first lets an object belong to several states.
    for (size_t i = 0; i < states.size(); ++i)
        for (auto& h : states[i])
            if (engine::GameObject* o = h.Get()) o->SetActive(false);
    if (!shown() || currentState < 0 || currentState >= static_cast<int>(states.size())) return;
    for (auto& h : states[currentState])
        if (engine::GameObject* o = h.Get()) o->SetActive(true);
}

void CarUpgrade::SetUpgrade(const std::string& kind, int level) {
    CarArmorUpgrade* part =
        kind == "Armor" ? armorUpgrade.Get() : (kind == "Ram" ? ramUpgrade.Get() : nullptr);
    if (part) {
        levels[kind] = level;
        part->ChangeUpgrade(level);
        // A new upgrade starts with the intact look.
        part->ChangeState(0);
        return;
    }
    auto it = parts.find(kind);
    if (it == parts.end()) {
        engine::Log::Warning("Car upgrade: no parts of kind '" + kind + "'");
        return;
    }
    auto& sets = it->second;
    if (sets.empty()) return;  // a kind without looks on this model
    if (level < 0 || level > static_cast<int>(sets.size())) {
        engine::Log::Warning("Car upgrade: no level " + std::to_string(level) + " of '" + kind + "'");
        return;
    }
    levels[kind] = level;
    for (auto& h : baseParts[kind])
        if (engine::GameObject* o = h.Get()) o->SetActive(level == 0);
    // Level 2 shows index 1; level 0 matches none. An object listed in two sets would follow the
    // last one.
    for (size_t i = 0; i < sets.size(); ++i)
        for (auto& h : sets[i])
            if (engine::GameObject* o = h.Get()) o->SetActive(static_cast<int>(i) == level - 1);
}

int CarUpgrade::Level(const std::string& kind) const {
    auto it = levels.find(kind);
    return it == levels.end() ? 0 : it->second;
}
