#pragma once
// The cooldowns of the suit skills: after a use a suit's skill waits the seconds that
// "PlayerSettings" gives for that suit, counted on the local clock, so the wait also runs between
// races and while the game is closed. The last use per suit is saved in Progress.Player.suitsTimes
// as "yyyy.dd.MM HH:mm:ss". The office shows it on every owned suit; the race's skill button asks it.
#include <functional>
#include <string>
#include <vector>

#include "core/config/xml_fields.h"
#include "engine/object/component.h"

class SuitSkillTimeManager : public engine::Component {
public:
    struct SuitData {
        static constexpr std::string_view kXmlName = "SuitData";
        std::string suitName;
        double suitSkillCooldown = 0;  // seconds
        template <class V>
        void Fields(V& v) {
            v("suitName", suitName);
            v("suitSkillCooldown", suitSkillCooldown);
        }
    };
    // The part of "PlayerSettings" read here (the race reads the guns of the same record).
    struct PlayerData {
        static constexpr std::string_view kXmlName = "PlayerData";
        std::vector<SuitData> suits;
        template <class V>
        void Fields(V& v) {
            v("suits", suits);
        }
    };

    static constexpr const char* dateFormat = "yyyy.dd.MM HH:mm:ss";
    static constexpr const char* kResource = "PlayerSettings";

    // Called once each time the table has been loaded.
    std::function<void()> OnTimerReady;

    void OnEnable() override;

    bool CanUseSuitSkill(const std::string& suit) const;
    // Cooldown minus elapsed; negative once the cooldown has passed.
    double TimeLeftForSuitSkill(const std::string& suit) const;
    // The fraction of the cooldown that has passed (1 for a suit without a cooldown).
    double GetPercentOfSuitSkillCooldown(const std::string& suit) const;
    void SaveTimeForSuitSkill(const std::string& suit);
    // Seconds from the saved text to now; 0 for an empty or unreadable text.
    static double TimeElapsedFromLastSuitSkillUse(const std::string& text);
    int GetSuitIndexByType(const std::string& suit) const;
    static PlayerData GetPlayerData();
    void SetCallback(std::function<void()> callback) { OnTimerReady = std::move(callback); }

    // The table in use (loaded on enable; tests may set it).
    PlayerData _playerData;

private:
    // The suit's cooldown; 0 (ready) with one log line for a suit the table lacks.
    double CooldownOf(const std::string& suit) const;
};
