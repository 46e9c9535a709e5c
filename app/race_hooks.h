#pragma once
// What the race reports upwards, wired by the program: the race floor can't see the missions
// (menus) or the analytics service, so RaceLogic holds two hooks that this fills.
#include <string>

#include "core/progress/progress.h"
#include "menus/achievements_new_config.h"
#include "race/logic/race_logic.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/attribution_varnet_wrapper.h"

inline void InstallRaceHooks() {
    RaceLogic::bumpMission = [](int mission, int by) {
        AchievementsNew_Config::BumpMissionCounter(mission, by);
    };
    RaceLogic::trackLevelComplete = [](const std::string& level) {
        // "Level1" .. "Level4": the location's win, labelled with the player's day.
        const std::string label = "day - " + std::to_string(Progress::statistics().days);
        Quillop::Analytics::AnalyticsManager::Log_Event("result_level", "win_level" + level.substr(5), label,
                                                        -1);
        switch (level.back()) {
            case '1': AttributionVarnetWrapper::TrackLevelComplete_1(); break;
            case '2': AttributionVarnetWrapper::TrackLevelComplete_2(); break;
            case '3': AttributionVarnetWrapper::TrackLevelComplete_3(); break;
            default: AttributionVarnetWrapper::TrackLevelComplete_4(); break;
        }
    };
}
