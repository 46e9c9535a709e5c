// The program's hooks for the race: the race's mission bumps reach the missions' counters and every
// location finished in a race reaches the analytics service once, with the player's day.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/race_hooks.h"
#include "core/progress/progress.h"
#include "engine/scene/world.h"
#include "menus/achievements_new_config.h"
#include "race/logic/race_logic.h"
#include "services/analytics/analytics_backend.h"
#include "services/analytics/analytics_manager.h"

namespace {

using Quillop::Analytics::AnalyticsManager;

// Borrows the fixture's event list instead of owning one: the analytics manager takes the recorder
// by unique_ptr, and the tests still need to read what it logged.
struct Recorder : Quillop::Analytics::IAnalyticsBackend {
    std::vector<std::pair<std::string, std::map<std::string, std::string>>>* events;
    explicit Recorder(decltype(events) e) : events(e) {}
    void StartSession(const Quillop::Analytics::AnalyticsSessionOptions&) override {}
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& p) override {
        events->push_back({name, p});
    }
    void EndSession() override {}
};

struct RaceProgramHooks : ::testing::Test {
    engine::World world;
    std::vector<std::pair<std::string, std::map<std::string, std::string>>> events;
    void SetUp() override {
        AchievementsNew_Config::ResetInstance();
        AnalyticsManager::ResetForTests();
        AnalyticsManager::SetBackend(std::make_unique<Recorder>(&events));
        InstallRaceHooks();
    }
    // The hooks and the level list are statics of RaceLogic, so they would outlive this fixture
    // and leak into later tests. The backend is dropped here because it points at `events`, which
    // dies with the fixture.
    void TearDown() override {
        RaceLogic::bumpMission = nullptr;
        RaceLogic::trackLevelComplete = nullptr;
        RaceLogic::levelsToTrack.clear();
        AnalyticsManager::SetBackend(nullptr);
        AchievementsNew_Config::ResetInstance();
    }
};

TEST_F(RaceProgramHooks, MissionBumpsOfTheRaceReachTheSlotHoldingThatMission) {
    const auto& missions = AchievementsNew_Config::instance().Achievs;
    // Asserted rather than expected, since index 11 is read just below.
    ASSERT_GT(missions.size(), 11u);
    auto& a = Progress::achievements();
    // Slots hold a mission by name while the race bumps it by its index in Achievs, so the hook
    // has to match the two. Index 10 sits in slot 2, and its two bumps of 1 make 2.
    a.CurrentAchName1 = missions[2].Name;
    a.CurrentAchName2 = missions[10].Name;  // candies picked up
    a.CurrentAchName3 = missions[11].Name;  // distance on foot
    ASSERT_TRUE(RaceLogic::bumpMission);
    RaceLogic::bumpMission(10, 1);
    RaceLogic::bumpMission(10, 1);
    RaceLogic::bumpMission(11, 340);
    RaceLogic::bumpMission(5, 7);  // a mission no slot holds counts nowhere
    EXPECT_EQ(a.CounterAch1, 0);
    EXPECT_EQ(a.CounterAch2, 2);
    EXPECT_EQ(a.CounterAch3, 340);
}

TEST_F(RaceProgramHooks, EveryLocationFinishedIsReportedOnceInOrderWithTheDay) {
    Progress::statistics().days = 4;
    // "TestDrive" stands in the middle to show that a skipped name leaves no gap: four names give
    // three events, still in list order.
    RaceLogic::levelsToTrack = {"Level1", "Level2", "TestDrive", "Level4"};
    RaceLogic::TrackLevelComplete();
    // Stops the test on a wrong count, which keeps the loop within the three entries of `keys`.
    ASSERT_EQ(events.size(), 3u);
    const char* keys[] = {"win_level1", "win_level2", "win_level4"};
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].first, "result_level");
        ASSERT_EQ(events[i].second.size(), 1u);
        EXPECT_EQ(events[i].second.begin()->first, keys[i]);
        EXPECT_EQ(events[i].second.begin()->second, "day - 4");
    }
}

}  // namespace
