/*
 * Reads the missions table from JSON and adds to the counters of the missions in progress. The
 * table is loaded when instance() is first asked for in a World and kept as a service of that
 * World until ResetInstance drops it. Missions are addressed by position, so the parser keeps a
 * place even for an entry it cannot read.
 */
#include "menus/achievements_new_config.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"

namespace {

// A missing, non-integer or out-of-range value becomes 0, so the cast never yields an enum value
// outside lo..hi: with 0 to 3, a 5 gives 0.
template <class E>
E Enum(const nlohmann::json& a, const char* key, int lo, int hi) {
    const int v = a.contains(key) && a[key].is_number_integer() ? engine::JsonAs<int>(a[key]).value_or(0) : 0;
    return static_cast<E>(v < lo || v > hi ? 0 : v);
}
}  // namespace

// Text that is not a table gives an empty list and a warning, not an error.
AchievementsNew_Config AchievementsNew_Config::FromText(const std::string& text) {
    AchievementsNew_Config out;
    auto doc = engine::ParseJsonOrDiscarded(text);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("Achievs") || !doc["Achievs"].is_array()) {
        engine::Log::Warning("Achievements_new: not a missions table; no missions this run");
        return out;
    }
    for (const auto& a : doc["Achievs"]) {
        if (!a.is_object()) {
            out.Achievs.push_back({});  // keeps the positions of the missions after it
            continue;
        }
        Ach ach;
        ach.Name = engine::JsonGet(a, "Name", "");
        ach.Description = engine::JsonGet(a, "Description", "");
        ach.ValueToWin = engine::JsonGet(a, "ValueToWin", 0);
        ach.Type = Enum<AchType>(a, "Type", 0, 3);
        ach.RewardType = Enum<AchRewardType>(a, "RewardType", 0, 3);
        // 1 passes the range check above but is not kept as a reward type.
        if (ach.RewardType == static_cast<AchRewardType>(1)) ach.RewardType = AchRewardType::none;
        ach.RewardValue = engine::JsonGet(a, "RewardValue", 0);
        // Entries that are not integers from 1 to 3 are dropped one by one: [1, 5, "2", 3] gives 1
        // and 3.
        if (a.contains("DifficultyList") && a["DifficultyList"].is_array())
            for (const auto& d : a["DifficultyList"])
                if (int v = engine::JsonAs<int>(d).value_or(0); d.is_number_integer() && v >= 1 && v <= 3)
                    ach.DifficultyList.push_back(static_cast<AchDifficulty>(v));
        out.Achievs.push_back(std::move(ach));
    }
    return out;
}

namespace {
// The World's missions table, read when it is first asked for.
struct MissionsOfWorld {
    explicit MissionsOfWorld(engine::World&) {
        auto text = engine::Resources::TryLoadText("Achievements_new");
        if (text)
            config = AchievementsNew_Config::FromText(*text);
        else
            engine::Log::Warning("Achievements_new: no missions table; no missions this run");
    }
    AchievementsNew_Config config;
};
}  // namespace

// The reference belongs to the current World's service, so it must not be kept across
// ResetInstance.
AchievementsNew_Config& AchievementsNew_Config::instance() {
    return engine::World::Current().Service<MissionsOfWorld>().config;
}

void AchievementsNew_Config::ResetInstance() { engine::World::Current().DropService<MissionsOfWorld>(); }

// The first match wins when names repeat; an unknown name gives 0.
int AchievementsNew_Config::GetIndexByName(const std::string& name) {
    const auto& list = instance().Achievs;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].Name == name) return static_cast<int>(i);
    return 0;
}

void AchievementsNew_Config::BumpMissionCounter(int index, int step) {
    auto& list = instance().Achievs;
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    const std::string& name = list[index].Name;
    // An unreadable entry has an empty name, which would otherwise match a slot whose own name is
    // empty.
    if (name.empty()) return;
    auto& a = Progress::achievements();
    // Only the first slot with this name is raised; a mission in none of the three changes
    // nothing.
    if (a.CurrentAchName1 == name)
        a.CounterAch1 += step;
    else if (a.CurrentAchName2 == name)
        a.CounterAch2 += step;
    else if (a.CurrentAchName3 == name)
        a.CounterAch3 += step;
}
