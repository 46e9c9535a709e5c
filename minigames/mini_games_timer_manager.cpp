/*
 * Decides whether the two mini-games may be played again by comparing the time since their stored
 * dates with a cooldown. The dates live in the player's progress as text, and the checks of
 * MiniGamesTimerManager go through ElapsedFor, which also repairs dates it can't use. That manager
 * sits in a scene slot, is made on demand by Instance and can get its cooldowns from an XML
 * resource through AddWithSettings. GameManTimeManager is a separate check on the same GameMan
 * date, with its own limit in minutes.
 */
#include "minigames/mini_games_timer_manager.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "core/config/date_time.h"
#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"

namespace {
template <class T>
engine::SceneSlot<T>& Slot() {
    return engine::World::Current().Service<engine::SceneSlot<T>>();
}
}  // namespace

// Only looks, whereas Instance creates a manager when there is none.
bool MiniGamesTimerManager::HasInstance() { return Slot<MiniGamesTimerManager>().Get() != nullptr; }

MiniGamesTimerManager& MiniGamesTimerManager::Instance() {
    // OnEnable registers a scene's manager too once its object is live.
    auto& manager = Slot<MiniGamesTimerManager>().GetOrMake(kObjectName);
    auto& game = Progress::game();
    // Runs once per progress: both dates are stamped with now, so the first cooldown starts here.
    // Left empty, they would count as never played and both games would be open at once.
    if (!game.minigamesTimeReseted) {
        game.minigamesTimeReseted = true;
        std::string now = NowText();
        game.lastGameManPlayedDate = now;
        game.lastHiddenPlayedDate = now;
    }
    return manager;
}

MiniGamesTimerManager& MiniGamesTimerManager::AddWithSettings(engine::GameObject& object) {
    auto& manager = object.AddComponent<MiniGamesTimerManager>();
    auto text = engine::Resources::LoadText(kSettingsResource);
    pugi::xml_document doc;
    pugi::xml_node root;
    // A failed load leaves root empty, so a missing resource, broken XML and a wrong root element
    // all end in the same warning.
    if (text && doc.load_string(text->c_str())) root = doc.child("MiniGameCooldowns");
    if (!root) {
        engine::Log::Warning("MiniGamesTimerManager: " + std::string(kSettingsResource) +
                             " is missing or unreadable; both cooldowns are 0");
        return manager;
    }
    // A cooldown is 0 to 30 days; one that isn't a finite number is 0.
    constexpr double kLongest = 30.0 * 24 * 3600;
    bool changed = false;
    // Reads one cooldown in seconds: -5 becomes 0, and anything above 2,592,000 becomes that. A
    // missing element reads as 0 and raises no warning, while NaN does, since it differs from
    // every number.
    auto cooldown = [&](const char* name) {
        const double read = root.child(name).text().as_double(0);
        const double v = std::isfinite(read) ? std::clamp(read, 0.0, kLongest) : 0.0;
        changed = changed || v != read;
        return v;
    };
    manager.timeNeededForGameMan = cooldown("gameManSeconds");
    manager.timeNeededForHidden = cooldown("hiddenSeconds");
    if (changed)
        engine::Log::Warning("MiniGamesTimerManager: " + std::string(kSettingsResource) +
                             ": cooldowns out of range were brought into 0 to 30 days");
    return manager;
}

void MiniGamesTimerManager::OnEnable() {
    world().Service<engine::SceneSlot<MiniGamesTimerManager>>().Set(this);
}

std::string MiniGamesTimerManager::NowText() { return DateTime::Now().Format(dateFormat); }

// Gives nothing if the text doesn't fit dateFormat, the same format NowText writes. A date in the
// future gives a negative number.
std::optional<double> MiniGamesTimerManager::TimeElapsedFromLastGame(const std::string& prevTime) {
    auto when = DateTime::ParseExact(prevTime, dateFormat);
    if (!when) return std::nullopt;
    return DateTime::Now().SecondsSince(*when);
}

// Returns the seconds since the last game, or nothing for never played. It may rewrite storedDate,
// which is why the callers pass the progress field itself.
std::optional<double> MiniGamesTimerManager::ElapsedFor(std::string& storedDate, const char* what) {
    if (storedDate.empty()) return std::nullopt;
    auto elapsed = TimeElapsedFromLastGame(storedDate);
    if (!elapsed) {
        engine::Log::Warning(std::string("MiniGamesTimerManager: the last ") + what + " date \"" +
                             storedDate + "\" is unreadable; counted as never played");
        // Clearing the date also means the warning is logged once, as the next call returns at the
        // empty check.
        storedDate.clear();
        return std::nullopt;
    }
    if (*elapsed < 0) {
        engine::Log::Warning(std::string("MiniGamesTimerManager: the last ") + what + " date \"" +
                             storedDate + "\" lies after now; restamped with now");
        // Happens when the clock was set back. With the clock two days behind and a one-hour
        // cooldown, the wait would be two days and an hour; restamping cuts it to one hour.
        storedDate = NowText();
        return 0.0;
    }
    return elapsed;
}

bool MiniGamesTimerManager::CanPlay(std::string& storedDate, double cooldown, const char* what) {
    auto elapsed = ElapsedFor(storedDate, what);
    return !elapsed || *elapsed >= cooldown;
}

// Falls below zero once the cooldown has passed: 3600 with 4000 elapsed gives -400. Zero or less
// means ready.
double MiniGamesTimerManager::TimeLeft(std::string& storedDate, double cooldown, const char* what) {
    auto elapsed = ElapsedFor(storedDate, what);
    return elapsed ? cooldown - *elapsed : 0.0;
}

bool MiniGamesTimerManager::CanPlayGameMan() {
    return CanPlay(Progress::game().lastGameManPlayedDate, timeNeededForGameMan, "GameMan");
}
bool MiniGamesTimerManager::CanPlayHidden() {
    return CanPlay(Progress::game().lastHiddenPlayedDate, timeNeededForHidden, "hidden-object");
}
double MiniGamesTimerManager::TimeLeftForGameMan() {
    return TimeLeft(Progress::game().lastGameManPlayedDate, timeNeededForGameMan, "GameMan");
}
double MiniGamesTimerManager::TimeLeftForHidden() {
    return TimeLeft(Progress::game().lastHiddenPlayedDate, timeNeededForHidden, "hidden-object");
}

// Can be null, as this manager is not created on demand.
GameManTimeManager* GameManTimeManager::Instance() { return Slot<GameManTimeManager>().Get(); }

void GameManTimeManager::OnEnable() {
    world().Service<engine::SceneSlot<GameManTimeManager>>().Set(this);
    // Only a live object without a parent is kept across scene loads.
    if (gameObject().parent() == nullptr && gameObject().isLive()) world().DontDestroyOnLoad(gameObject());
}

bool GameManTimeManager::CanPlay() const {
    const std::string& date = Progress::game().lastGameManPlayedDate;
    if (date.empty()) return true;
    auto elapsed = MiniGamesTimerManager::TimeElapsedFromLastGame(date);
    if (!elapsed) return true;  // unreadable: never played
    // timeNeeded is in minutes here, unlike the cooldowns above: 30 means 1800 seconds.
    return *elapsed >= timeNeeded * 60.0;
}
