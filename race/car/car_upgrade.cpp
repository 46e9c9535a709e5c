#include "race/car/car_upgrade.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"

void CarArmorUpgrade::ChangeState(int state) {
    if (states.empty()) {
        currentState = state;
        return;
    }
    if (state < 0) state = 0;
    if (state >= static_cast<int>(states.size())) state = static_cast<int>(states.size()) - 1;
    currentState = state;
    for (size_t i = 0; i < states.size(); ++i)
        for (auto& h : states[i])
            if (engine::GameObject* o = h.Get()) o->SetActive(static_cast<int>(i) == state);
    // Objects shared by several states stay shown while the current state lists them.
    for (auto& h : states[state])
        if (engine::GameObject* o = h.Get()) o->SetActive(true);
}

void CarUpgrade::SetUpgrade(const std::string& kind, int level) {
    auto it = parts.find(kind);
    if (it == parts.end()) {
        engine::Log::Warning("Car upgrade: no parts of kind '" + kind + "'");
        return;
    }
    auto& sets = it->second;
    if (level < 0 || level > static_cast<int>(sets.size())) {
        engine::Log::Warning("Car upgrade: no level " + std::to_string(level) + " of '" + kind + "'");
        return;
    }
    levels[kind] = level;
    for (auto& h : baseParts[kind])
        if (engine::GameObject* o = h.Get()) o->SetActive(level == 0);
    for (size_t i = 0; i < sets.size(); ++i)
        for (auto& h : sets[i])
            if (engine::GameObject* o = h.Get()) o->SetActive(static_cast<int>(i) == level - 1);
}

int CarUpgrade::Level(const std::string& kind) const {
    auto it = levels.find(kind);
    return it == levels.end() ? 0 : it->second;
}
