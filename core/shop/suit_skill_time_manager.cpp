/*
 * Tells whether a suit's skill has cooled down, by comparing the last use saved in Progress with
 * the suit's cooldown from the settings table. OnEnable must load the table before the queries
 * mean anything, and SaveTimeForSuitSkill starts a new wait by storing the current time. Saving
 * and parsing share dateFormat.
 */
#include "core/shop/suit_skill_time_manager.h"

#include <set>

#include "core/config/config.h"
#include "core/config/date_time.h"
#include "core/progress/progress.h"
#include "engine/core/log.h"

void SuitSkillTimeManager::OnEnable() {
    _playerData = GetPlayerData();
    // Called after the table is stored, so the callback can already query cooldowns.
    if (OnTimerReady) OnTimerReady();
}

SuitSkillTimeManager::PlayerData SuitSkillTimeManager::GetPlayerData() {
    return Config::Load<PlayerData>(kResource);
}

double SuitSkillTimeManager::TimeElapsedFromLastSuitSkillUse(const std::string& text) {
    if (text.empty()) return 0;
    auto when = DateTime::ParseExact(text, dateFormat);
    if (!when) {
        engine::Log::Warning("Suit skill time '" + text + "' is not a date; the skill counts as never used");
        return 0;
    }
    return DateTime::Now().SecondsSince(*when);
}

double SuitSkillTimeManager::CooldownOf(const std::string& suit) const {
    int i = GetSuitIndexByType(suit);
    if (i >= 0) return _playerData.suits[static_cast<size_t>(i)].suitSkillCooldown;
    // The set is shared by all instances and lives as long as the process, so a suit is reported
    // once, not on every query.
    static std::set<std::string> reported;
    if (reported.insert(suit).second)
        engine::Log::Warning("PlayerSettings has no cooldown for the suit '" + suit +
                             "'; its skill is always ready");
    return 0;
}

bool SuitSkillTimeManager::CanUseSuitSkill(const std::string& suit) const {
    // Tested apart from the comparison below, because an empty or unreadable time gives 0 elapsed
    // seconds, which would look like a skill used just now.
    const std::string text = Progress::Player().suitsTimes.Get(suit);
    // Never used, or a saved time that can't be read (counted as never used): ready.
    if (text.empty() || !DateTime::ParseExact(text, dateFormat)) return true;
    return TimeElapsedFromLastSuitSkillUse(text) >= CooldownOf(suit);
}

double SuitSkillTimeManager::TimeLeftForSuitSkill(const std::string& suit) const {
    return CooldownOf(suit) - TimeElapsedFromLastSuitSkillUse(Progress::Player().suitsTimes.Get(suit));
}

double SuitSkillTimeManager::GetPercentOfSuitSkillCooldown(const std::string& suit) const {
    double cooldown = CooldownOf(suit);
    // Keeps the division below away from zero.
    if (cooldown <= 0) return 1;
    // With a cooldown of 60 and 15 seconds elapsed, 45 are left and the result is 0.25; after 90
    // seconds it is 1.5, so it is not capped at 1.
    return 1 - TimeLeftForSuitSkill(suit) / cooldown;
}

void SuitSkillTimeManager::SaveTimeForSuitSkill(const std::string& suit) {
    Progress::Player().suitsTimes.Set(suit, DateTime::Now().Format(dateFormat));
}

int SuitSkillTimeManager::GetSuitIndexByType(const std::string& suit) const {
    for (size_t i = 0; i < _playerData.suits.size(); ++i)
        if (_playerData.suits[i].suitName == suit) return static_cast<int>(i);
    return -1;
}
