#pragma once
// The cooldowns of the grid game and the hidden-object game: each may be played once its cooldown
// has passed since the last game ended. The last game's local time is kept in Progress.game as
// "yyyy.dd.MM HH:mm:ss".
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class GameObject;
}

class MiniGamesTimerManager : public engine::Component {
public:
    static constexpr const char* kObjectName = "_miniGamesTimerManager";
    static constexpr const char* dateFormat = "yyyy.dd.MM HH:mm:ss";
    // The cooldown lengths a scene copy takes (content/minigames/cooldowns.xml).
    static constexpr const char* kSettingsResource = "minigames/cooldowns";

    // The current instance; created on demand (with both cooldowns 0) when none exists. The first
    // access in the life of a saved state stamps both dates with now.
    static MiniGamesTimerManager& Instance();
    static bool HasInstance();

    // Adds a manager with the cooldowns of the settings file to a scene object.
    static MiniGamesTimerManager& AddWithSettings(engine::GameObject& object);

    bool CanPlayGameMan();
    bool CanPlayHidden();
    // Seconds still to wait; zero or negative once playable.
    double TimeLeftForGameMan();
    double TimeLeftForHidden();
    // Seconds from prevTime to now; nothing when the text is not a date of dateFormat.
    static std::optional<double> TimeElapsedFromLastGame(const std::string& prevTime);
    // Now in dateFormat (what the games write when a game ends).
    static std::string NowText();

    void OnEnable() override;

    double timeNeededForGameMan = 0;
    double timeNeededForHidden = 0;

private:
    // Seconds elapsed since the stored date, mending what can't be trusted: an unreadable date
    // counts as never played; a date later than now is stamped with now, so the wait never
    // exceeds one cooldown.
    static std::optional<double> ElapsedFor(std::string& storedDate, const char* what);
    static bool CanPlay(std::string& storedDate, double cooldown, const char* what);
    static double TimeLeft(std::string& storedDate, double cooldown, const char* what);
};

// A minute-based cooldown of the grid game that nothing asks yet; kept across scene loads.
class GameManTimeManager : public engine::Component {
public:
    static constexpr const char* dateFormat = "yyyy.dd.MM HH:mm:ss";
    static GameManTimeManager* Instance();

    void OnEnable() override;
    bool CanPlay() const;

    int timeNeeded = 0;  // minutes
};
