/*
 * Connects game progress to a replaceable service backend and to the cloud save. The static
 * methods share one GameServiceState, held as a service of the current world, and the achievement
 * table is read from resources at its first use. A progress check goes from the item's name to a
 * type, from the type to its table entry, and reaches the backend only when the goal is met. Init
 * has to run before the stored connection wish is known, but reports do not depend on it.
 */
#include "services/gameservice/game_center_wrapper.h"

#include <array>
#include <cmath>
#include <limits>
#include <pugixml.hpp>

#include "core/progress/achievement_item.h"
#include "engine/core/log.h"
#include "engine/data/preference_store.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "services/cloud/cloud_save.h"
#include "services/gameservice/desktop_game_service.h"

namespace {

using Type = GameCenterWrapper::AchievementType;

// Enumeration order; the classic achievement each type mirrors, and the member's own name in the table.
const std::array<std::pair<const char*, const char*>, GameCenterWrapper::kAchievementCount> kNames = {{
    {"Mechanic", "MECHANIC"},       {"Crusher", "CRUSHER"},
    {"Strongman", "STRONGMAN"},     {"Valiant", "VALIANT"},
    {"Unstoppable", "UNSTOPPABLE"}, {"Decuman", "DECUMAN"},
    {"Juggernaut", "JUGGERNAUT"},   {"Shooter", "SHOOTER"},
    {"Sniper", "SNIPER"},           {"Exterminator", "EXTERMINATOR"},
    {"TimeKiller", "TIMEKILLER"},   {"Archer", "ARCHER"},
    {"Stylish", "STYLISH"},         {"Venturous", "VENTUROUS"},
    {"Gameboy", "GAMEBOY"},         {"Explorer", "EXPLORER"},
    {"Social", "SOCIAL"},           {"Confectioner", "CONFECTIONER"},
    {"Magnat", "MAGNAT"},           {"MasterOfTheSocks", "MASTEROFTHESOCKS"},
}};

using Table = GameCenterWrapper::ServiceTable;

// Returns an empty table on failure instead of an error, so callers can loop over the achievements
// without a check.
Table LoadTable() {
    auto text = engine::Resources::LoadText(GameCenterWrapper::kTableResource);
    if (!text) return {};  // logged by Resources; nothing will be reported
    std::string error;
    if (auto table = GameCenterWrapper::ReadTable(*text, &error)) return *table;
    engine::Log::Error("Game service table is not readable: " +
                       std::string(GameCenterWrapper::kTableResource) + " (" + error + ")");
    return {};
}

// The backend is never null: it starts as the desktop one, and SetBackend puts that back when
// given nullptr. Callers therefore use it without testing.
struct GameServiceState {
    std::unique_ptr<IGameServiceBackend> backend = std::make_unique<DesktopGameService>();
    bool inited = false;
    int connectionWish = 1;
    std::optional<Table> table;
    engine::Event<> availableSaveFound;
    engine::Event<> gpConnected;
    engine::Event<> achievementsLoaded;
    std::function<void(const std::string&, int, int)> cloudDialog;
};

GameServiceState& S() { return engine::World::Current().Service<GameServiceState>(); }

const Table& T() {
    GameServiceState& s = S();
    // An empty table from a failed load is kept as well, so the resource is tried once and its
    // error isn't logged again at each progress check.
    if (!s.table) s.table = LoadTable();
    return *s.table;
}

// A count cut to a whole number, clamped to the int range (NaN gives 0).
int CountToInt(float count) {
    // NaN fails both range comparisons below, and converting it to int is undefined, so it is
    // taken out first.
    if (std::isnan(count)) return 0;
    // The largest int, 2147483647, has no exact float value, so the limits are compared in double,
    // which holds it exactly. Cutting also means that 9.9 counts as 9 and doesn't reach a goal of
    // 10.
    double t = std::trunc(static_cast<double>(count));
    if (t >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (t <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(t);
}

}  // namespace

// A bad document fails as a whole, but a bad entry costs only itself. The error pointer is written
// without a test when reading fails, so it must not be null.
std::optional<GameCenterWrapper::ServiceTable> GameCenterWrapper::ReadTable(const std::string& text,
                                                                            std::string* error) {
    pugi::xml_document doc;
    if (!doc.load_string(text.c_str()) || !doc.child("GameService")) {
        *error = "no <GameService> document";
        return std::nullopt;
    }
    ServiceTable table;
    pugi::xml_node root = doc.child("GameService");
    for (pugi::xml_node lb : root.children("Leaderboard"))
        if (std::string(lb.attribute("name").as_string()) == "HIGHSCORE")
            table.leaderboardHighscore = lb.attribute("id").as_string();
    // Only accepted entries are marked. If the first entry of a type lacks an id and is skipped, a
    // later complete one of that type still counts; after that, further ones are duplicates.
    std::array<bool, kAchievementCount> seen{};
    for (pugi::xml_node a : root.children("Achievement")) {
        const std::string type = a.attribute("type").as_string();
        int index = -1;
        for (size_t i = 0; i < kNames.size(); ++i)
            if (type == kNames[i].second) index = static_cast<int>(i);
        const std::string id = a.attribute("id").as_string();
        // A goal below 1 would report the achievement complete at the first update.
        const int goal = a.attribute("value").as_int(0);
        // The test for a negative index must stay first, since it keeps an unknown type from
        // indexing the seen array.
        if (index < 0 || seen[static_cast<size_t>(index)] || id.empty() || goal < 1) {
            engine::Log::Warning("Game service table: skipped achievement entry '" + type + "'");
            continue;
        }
        seen[static_cast<size_t>(index)] = true;
        table.achievements.push_back({static_cast<Type>(index), id, goal});
    }
    return table;
}

void GameCenterWrapper::Init() {
    GameServiceState& s = S();
    // Later calls return here, so a preference changed after the first call isn't picked up until
    // SetBackend has cleared the flag and Init runs again.
    if (s.inited) return;
    s.inited = true;
    s.connectionWish = engine::Prefs().GetInt(GP_CONNENTED, 1);
}

bool GameCenterWrapper::isInited() { return S().inited; }
bool GameCenterWrapper::isLoggedIn() { return S().backend->IsSignedIn(); }
int GameCenterWrapper::connectionWish() { return S().connectionWish; }

// The position in kNames is cast straight to the enumeration, so both must keep the same order:
// "TimeKiller" stands at index 10, which is TIMEKILLER. The comparison is case-sensitive.
std::optional<GameCenterWrapper::AchievementType> GameCenterWrapper::GetAchievementTypeByName(
    const std::string& name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i].first) return static_cast<AchievementType>(i);
    return std::nullopt;
}

const std::string& GameCenterWrapper::NameOf(AchievementType type) {
    // Built once and kept for the program's life, so the returned reference stays valid. The type
    // must be one of the enumeration's members, because it indexes the array unchecked.
    static const std::array<std::string, kAchievementCount> names = [] {
        std::array<std::string, kAchievementCount> n;
        for (size_t i = 0; i < kNames.size(); ++i) n[i] = kNames[i].first;
        return n;
    }();
    return names[static_cast<size_t>(type)];
}

void GameCenterWrapper::CheckAchievementForCompletion(const AchievementItem& achievementItem) {
    auto type = GetAchievementTypeByName(achievementItem.name);
    if (!type) {
        engine::Log::Warning("No such achievement ->> " + achievementItem.name);
        return;
    }
    // This loop only makes sure that the table has the type, so that a missing entry gets its own
    // warning; AchievementUpdate looks the entry up again for the goal.
    for (const Achievement& a : T().achievements) {
        if (a.Type == *type) {
            AchievementUpdate(*type, CountToInt(achievementItem.currentCount));
            return;
        }
    }
    engine::Log::Warning("Achievement not found ->>" + achievementItem.name);
}

// With a goal of 10, a value of 9 sends nothing and 10 sends 100 percent; partial progress isn't
// reported. Nothing remembers the report, so each later call at or above the goal sends it again.
// A type without a table entry is ignored silently.
void GameCenterWrapper::AchievementUpdate(AchievementType type, int currentValue) {
    for (const Achievement& a : T().achievements) {
        if (a.Type != type) continue;
        if (currentValue >= a.Value) S().backend->ReportAchievementProgress(a.Id, 100.0);
        return;
    }
}

const std::vector<GameCenterWrapper::Achievement>& GameCenterWrapper::achievements() {
    return T().achievements;
}
const std::string& GameCenterWrapper::LEADERBOARD_HIGHSCORE() { return T().leaderboardHighscore; }

void GameCenterWrapper::LeaderboardHighscoreSubmit(int newValue) {
    S().backend->ReportScore(LEADERBOARD_HIGHSCORE(), newValue);
}

void GameCenterWrapper::LeaderboardUIShow() { S().backend->ShowLeaderboardUI(LEADERBOARD_HIGHSCORE()); }
void GameCenterWrapper::AchievementsShow() { S().backend->ShowAchievementsUI(); }

void GameCenterWrapper::LoadGameSaves() {
    // The sign-in test comes before the cloud save is touched at all; with the desktop backend,
    // which is never signed in, the call ends here.
    if (!isLoggedIn()) return;
    CloudSave::Current().LoadGameSaves();
}

void GameCenterWrapper::SaveGameSave() {
    if (!isLoggedIn()) return;
    CloudSave::Current().SaveGameSave();
}

void GameCenterWrapper::ShowCloudProgress() {
    GameServiceState& s = S();
    if (!s.cloudDialog) {
        engine::Log::Warning("GameCenterWrapper: the cloud restore dialog is not available");
        return;
    }
    // Hands over the values of the last cloud read as they stand and starts no new read.
    s.cloudDialog(loadedLevelNum(), loadedLevelCoins(), loadedLevelDistance());
}

// The new function replaces the earlier one; an empty one makes ShowCloudProgress log its warning
// again.
void GameCenterWrapper::SetCloudProgressDialog(std::function<void(const std::string&, int, int)> open) {
    S().cloudDialog = std::move(open);
}

engine::Event<>& GameCenterWrapper::OnAvailableSaveFound() { return S().availableSaveFound; }
const std::string& GameCenterWrapper::loadedLevelNum() { return CloudSave::Current().loadedLevelNum(); }
int GameCenterWrapper::loadedLevelCoins() { return CloudSave::Current().loadedLevelCoins(); }
int GameCenterWrapper::loadedLevelDistance() { return CloudSave::Current().loadedLevelDistance(); }

// The reference holds only until the next SetBackend, which destroys the old backend.
IGameServiceBackend& GameCenterWrapper::Backend() { return *S().backend; }

// Resets the backend, the Init flag and the wish, while the loaded table, the dialog and the
// events with their listeners stay. The wish reads 1 until Init fetches the stored value again.
void GameCenterWrapper::SetBackend(std::unique_ptr<IGameServiceBackend> backend) {
    GameServiceState& s = S();
    s.backend = backend ? std::move(backend) : std::make_unique<DesktopGameService>();
    s.inited = false;
    s.connectionWish = 1;
}

AchievementsManager& AchievementsManager::Instance() {
    return engine::World::Current().Service<AchievementsManager>();
}

engine::Event<>& AchievementsManager::OnGPConnected() { return S().gpConnected; }

engine::Event<>& AchievementsManager::OnAchievementsLoaded() { return S().achievementsLoaded; }

ScoreManager& ScoreManager::Instance() { return engine::World::Current().Service<ScoreManager>(); }
