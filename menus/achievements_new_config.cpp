#include "menus/achievements_new_config.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"

AchievementsNew_Config::AchievementsNew_Config(engine::World&) {
    auto text = engine::Resources::TryLoadText("Achievements_new");
    if (!text) return;
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.contains("Achievs") || !doc["Achievs"].is_array()) {
        engine::Log::Warning("Achievements_new: not a missions table; no missions this run");
        return;
    }
    for (const auto& a : doc["Achievs"]) {
        if (!a.is_object()) continue;
        Ach ach;
        ach.Name = a.value("Name", "");
        ach.Description = a.value("Description", "");
        ach.ValueToWin = a.value("ValueToWin", 0);
        Achievs.push_back(std::move(ach));
    }
}

AchievementsNew_Config& AchievementsNew_Config::instance() {
    return engine::World::Current().Service<AchievementsNew_Config>();
}

void AchievementsNew_Config::ResetInstance() {
    engine::World::Current().DropService<AchievementsNew_Config>();
}

void AchievementsNew_Config::BumpMissionCounter(int index, int step) {
    auto& list = instance().Achievs;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const std::string& name = list[index].Name;
    auto& a = Progress::achievements();
    if (a.CurrentAchName1 == name)
        a.CounterAch1 += step;
    else if (a.CurrentAchName2 == name)
        a.CounterAch2 += step;
    else if (a.CurrentAchName3 == name)
        a.CounterAch3 += step;
}
