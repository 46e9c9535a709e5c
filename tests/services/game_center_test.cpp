/*
 * Checks the static GameCenterWrapper against a recording desktop service: the achievement table,
 * completion reports, the one-time read of the connection wish, and what happens while signed out.
 * The fixture installs a fresh DesktopGameService as the backend before each test and keeps a
 * plain pointer to it, so a test calls the wrapper and then reads what reached the service. Counts
 * go in as AchievementItem values, are compared with the goals in the table, and come out as
 * reports of 100 percent.
 */
#include <gtest/gtest.h>

#include <map>

#include "core/progress/achievement_item.h"
#include "engine/core/log.h"
#include "engine/data/preference_store.h"
#include "services/gameservice/desktop_game_service.h"
#include "services/gameservice/game_center_wrapper.h"
#include "tests/services/support/service_test_support.h"

using namespace engine;

namespace {

struct GameCenterTest : ::testing::Test {
    engine::World world;  // its own store, saved state and services
    DesktopGameService* service = nullptr;
    void SetUp() override {
        auto s = std::make_unique<DesktopGameService>();
        // The pointer must be taken before the move, which leaves s empty. The wrapper owns the
        // service from then on, so this pointer is good only while that backend stays installed.
        service = s.get();
        GameCenterWrapper::SetBackend(std::move(s));
    }
    AchievementItem Item(const std::string& name, float count) {
        AchievementItem item(name);
        item.currentCount = count;
        return item;
    }
};

}  // namespace

TEST_F(GameCenterTest, TheServiceTableHoldsTheTwentyAchievementsWithTheirGoals) {
    const std::map<std::string, int> goals = {
        {"Mechanic", 25},   {"Crusher", 1000},      {"Strongman", 1},  {"Valiant", 1},
        {"Unstoppable", 1}, {"Decuman", 1},         {"Juggernaut", 1}, {"Shooter", 50},
        {"Sniper", 500},    {"Exterminator", 5000}, {"TimeKiller", 3}, {"Archer", 1},
        {"Stylish", 5},     {"Venturous", 50},      {"Gameboy", 10},   {"Explorer", 50},
        {"Social", 1},      {"Confectioner", 100},  {"Magnat", 10000}, {"MasterOfTheSocks", 10},
    };
    const auto& table = GameCenterWrapper::achievements();
    // Together with the order check below, the exact size means every enumeration value from 0 to
    // 19 has one entry, so the table can be indexed by type.
    ASSERT_EQ(table.size(), 20u);
    for (size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(table[i].Type), i) << "enumeration order";
        const std::string& name = GameCenterWrapper::NameOf(table[i].Type);
        // A name outside the goals map makes at() throw, which fails the test instead of comparing
        // with a default of 0.
        EXPECT_EQ(table[i].Value, goals.at(name)) << name;
        EXPECT_FALSE(table[i].Id.empty()) << name;
        // Type to name and back must give the same type, since callers pass achievements by name.
        EXPECT_EQ(GameCenterWrapper::GetAchievementTypeByName(name), table[i].Type);
    }
    EXPECT_FALSE(GameCenterWrapper::LEADERBOARD_HIGHSCORE().empty());
}

TEST_F(GameCenterTest, AnAchievementIsReportedCompleteOnlyOnceItsWholeCountReachesTheGoal) {
    // The count is cut to a whole number, not rounded: 499.9 counts as 499, which is short of the
    // goal of 500.
    GameCenterWrapper::CheckAchievementForCompletion(Item("Sniper", 499.9f));
    EXPECT_TRUE(service->achievementReports().empty());
    GameCenterWrapper::CheckAchievementForCompletion(Item("Sniper", 500.0f));
    ASSERT_EQ(service->achievementReports().size(), 1u);
    EXPECT_EQ(service->achievementReports()[0].percent, 100.0);
    // Index 8 is Sniper, counting from Mechanic at 0 in enumeration order.
    EXPECT_EQ(service->achievementReports()[0].id, GameCenterWrapper::achievements()[8].Id);
    GameCenterWrapper::CheckAchievementForCompletion(Item("Sniper", 501.0f));
    EXPECT_EQ(service->achievementReports().size(), 2u) << "reported again at every later count change";
    // Converting 1e12 straight to a 32-bit int is undefined in C++, so a count this large needs
    // its own handling; it must still count as reaching the goal of 10000.
    GameCenterWrapper::CheckAchievementForCompletion(Item("Magnat", 1e12f));  // beyond the int range
    EXPECT_EQ(service->achievementReports().size(), 3u);
}

TEST_F(GameCenterTest, AnUnknownAchievementNameIsLoggedAndIgnored) {
    LogCapture log;
    // An unmatched name has no goal to compare with, so even a huge count produces a log line and
    // no report.
    EXPECT_NO_THROW(GameCenterWrapper::CheckAchievementForCompletion(Item("Astronaut", 1e6f)));
    EXPECT_TRUE(log.Contains("No such achievement ->> Astronaut"));
    EXPECT_TRUE(service->achievementReports().empty());
    EXPECT_FALSE(GameCenterWrapper::GetAchievementTypeByName("sniper").has_value()) << "names are exact";
}

TEST_F(GameCenterTest, InitReadsTheConnectionWishOnceAndSignsNothingIn) {
    // The wish is 1 until Init has run; the stored preference has no effect before that.
    EXPECT_EQ(GameCenterWrapper::connectionWish(), 1);
    Prefs().SetInt(GameCenterWrapper::GP_CONNENTED, 0);
    GameCenterWrapper::Init();
    EXPECT_TRUE(GameCenterWrapper::isInited());
    EXPECT_EQ(GameCenterWrapper::connectionWish(), 0);
    Prefs().SetInt(GameCenterWrapper::GP_CONNENTED, 1);
    // The second Init finds a stored 1 but keeps the 0 it read first, so a later change of the
    // preference doesn't alter the wish.
    GameCenterWrapper::Init();
    EXPECT_EQ(GameCenterWrapper::connectionWish(), 0) << "read once";
    EXPECT_FALSE(GameCenterWrapper::isLoggedIn());
    // The wrapper tracks the wish and the sign-in separately; Init must not turn one into a
    // request for the other.
    EXPECT_EQ(service->signInRequests(), 0);
}

TEST_F(GameCenterTest, ScoresAndScreensGoToTheServiceButTheCloudIsUntouchedWhileSignedOut) {
    GameCenterWrapper::LeaderboardHighscoreSubmit(12345);
    GameCenterWrapper::LeaderboardUIShow();
    GameCenterWrapper::AchievementsShow();
    ASSERT_EQ(service->scoreReports().size(), 1u);
    EXPECT_EQ(service->scoreReports()[0].score, 12345);
    EXPECT_EQ(service->scoreReports()[0].leaderboardId, GameCenterWrapper::LEADERBOARD_HIGHSCORE());
    EXPECT_EQ(service->leaderboardScreenRequests(), 1);
    EXPECT_EQ(service->achievementScreenRequests(), 1);

    int found = 0;
    auto token = GameCenterWrapper::OnAvailableSaveFound().Add([&] { ++found; });
    LogCapture log;
    GameCenterWrapper::LoadGameSaves();
    GameCenterWrapper::SaveGameSave();
    EXPECT_EQ(found, 0);
    // Signed out, both save calls return quietly: no event, no log line, and the loaded values
    // checked below stay at their "nothing loaded" markers.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(GameCenterWrapper::loadedLevelNum(), "Not loaded");
    EXPECT_EQ(GameCenterWrapper::loadedLevelCoins(), -1);
    EXPECT_EQ(GameCenterWrapper::loadedLevelDistance(), -1);
    // The handler holds a reference to the local found, so it has to be removed before the test
    // returns.
    GameCenterWrapper::OnAvailableSaveFound().Remove(token);
}
