#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "services/gameservice/game_service_backend.h"

struct AchievementItem;

// The game's entry into the platform game service: the twenty achievements mirrored with the
// service's own goals, the high-score leaderboard, the service screens and the cloud save's entry
// points. Without a signed-in account (always, on the desktop) reports still go to the backend, and
// the cloud save is never read or written.
class GameCenterWrapper {
public:
    enum class AchievementType {
        MECHANIC = 0,
        CRUSHER,
        STRONGMAN,
        VALIANT,
        UNSTOPPABLE,
        DECUMAN,
        JUGGERNAUT,
        SHOOTER,
        SNIPER,
        EXTERMINATOR,
        TIMEKILLER,
        ARCHER,
        STYLISH,
        VENTUROUS,
        GAMEBOY,
        EXPLORER,
        SOCIAL,
        CONFECTIONER,
        MAGNAT,
        MASTEROFTHESOCKS,
    };
    static constexpr int kAchievementCount = 20;

    struct Achievement {
        AchievementType Type = AchievementType::MECHANIC;
        std::string Id;  // the service's id
        int Value = 0;   // the count at which it is reported complete
    };

    // Preference key of the player's wish to connect (int, default 1).
    static constexpr const char* GP_CONNENTED = "GP_CONNENTED";
    // The service table, content/services/GameService.xml.
    static constexpr const char* kTableResource = "services/GameService";
    struct ServiceTable {
        std::vector<Achievement> achievements;
        std::string leaderboardHighscore;
    };
    // The table of that text; nothing (with the reason) when it is no table. An achievement of an
    // unknown type, listed twice, without an id or with a goal below 1 is skipped with a log line.
    static std::optional<ServiceTable> ReadTable(const std::string& text, std::string* error);

    // First call only: marks the wrapper set up and reads the connection wish. Starts no sign-in.
    static void Init();
    static void Connect() {}
    static bool isInited();
    static bool isLoggedIn();
    static bool isAchievementsLoaded() { return false; }
    static bool isLeaderboardsLoaded() { return false; }
    // The connection wish read by Init (1 before Init).
    static int connectionWish();

    // Reports the item's service achievement as complete once its count (cut to a whole number)
    // reaches the service's goal. A name outside the table is logged and ignored.
    static void CheckAchievementForCompletion(const AchievementItem& achievementItem);
    static std::optional<AchievementType> GetAchievementTypeByName(const std::string& name);
    static void AchievementUpdate(AchievementType type, int currentValue);
    static const std::vector<Achievement>& achievements();
    static const std::string& LEADERBOARD_HIGHSCORE();
    // The classic achievement name of a type ("Mechanic", ...).
    static const std::string& NameOf(AchievementType type);

    static void LeaderboardHighscoreSubmit(int newValue);
    static void LeaderboardUIShow();
    static void AchievementsShow();

    // Kept for the callers; they report nothing on this service.
    static void LeaderboardKillsSubmit(int) {}
    static void LeaderboardHighscoresShow() {}
    static void LeaderboardKillsShow() {}
    static void LeaderboardsReset() {}
    static void AchievementsReset() {}
    static void CheckTimekiller(int) {}
    static void CheckDestroyer(int) {}
    static void CheckExplorer(int) {}
    static void ShowGAmeSavesUI() {}

    // Cloud save entry points: only while signed in.
    static void LoadGameSaves();
    static void SaveGameSave();
    // Opens the restore dialog; the dialog registers itself through SetCloudProgressDialog.
    static void ShowCloudProgress();
    static void SetCloudProgressDialog(
        std::function<void(const std::string& level, int coins, int distance)> open);
    // A cloud save that may replace the local state was read (never on the desktop).
    static engine::Event<>& OnAvailableSaveFound();
    // What the last cloud read gave ("Not loaded", -1, -1 before any).
    static const std::string& loadedLevelNum();
    static int loadedLevelCoins();
    static int loadedLevelDistance();

    static IGameServiceBackend& Backend();
    // Replaces the backend; nullptr restores the desktop one. Also forgets Init (tests).
    static void SetBackend(std::unique_ptr<IGameServiceBackend> backend);
};

// Two small singletons beside the wrapper; on this platform they do nothing.
class AchievementsManager {
public:
    static AchievementsManager& Instance();
    static engine::Event<>& OnGPConnected();
    static engine::Event<>& OnAchievementsLoaded();
    bool isConnected = false;
    bool isAchsLoaded = false;
    void Connect() {}
    void ShowAchievements() {}
    void ExitAccount() {}
    void OpenAchievement(const std::string&) {}
    void ResetAllAchievements() {}
    void RegisterAchievement(const std::string&) {}
};

class ScoreManager {
public:
    static ScoreManager& Instance();
    static bool Init() {
        Instance();
        return true;
    }
    bool isConnected = false;
    void ShowLeaderBoardsUI() {}
    void SubmitScore(const std::string&, int) {}
    void SubmitDistance(const std::string&, int) {}
    void ResetScore(const std::string&) {}
    void ResetDistance(const std::string&) {}
};
