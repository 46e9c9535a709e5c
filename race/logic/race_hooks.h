#pragma once
// What the race controller asks of the suit skills and the booster spawner (combat), as hooks the
// combat piece of the race scene fills when it builds; empty hooks answer "no" and do nothing.
#include <functional>
#include <string>

struct RaceSkillHooks {
    std::function<void()> initSkills;                   // SkillsManager.Init
    std::function<void()> initBoosters;                 // BoostersManager.Init
    std::function<void(const std::string&)> makeSkill;  // SkillsManager.MakeSkill(suit)
    std::function<bool()> isDoubleCoinsActive;
    std::function<bool()> isDoubleReviveActive;
    std::function<void()> clearDoubleRevive;
    std::function<void()> playerTookRevive;  // BoostersManager.playerTookRevive = true
    std::function<void()> canSpawnRevive;    // BoostersManager.canSpawnRevive = true

    // The hooks of the current World.
    static RaceSkillHooks& Get();
};
