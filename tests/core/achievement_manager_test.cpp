/*
 * Checks how achievement counters get their goals, complete, pay coins, follow the day streak and
 * survive a save. Tests change counters through AchievementItemActions and read the results from
 * Progress, the coin balance and the list of reported names. The manager prepares the items and
 * turns the time between starts into the streak, for which the fixture supplies a clock that moves
 * only when told to. Several tests alter the shared price values or the stored progress before the
 * first count, because an item takes its goal from those values when it is prepared.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "core/achievements/achievement_fields.h"
#include "core/achievements/achievement_item_actions.h"
#include "core/achievements/achievement_reporter.h"
#include "core/achievements/in_game_achievements_manager.h"
#include "core/config/date_time.h"
#include "core/progress/progress.h"
#include "core/shop/price_config.h"
#include "core/shop/shop_manager.h"
#include "core/shop/starting_catalogue_source.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "engine/data/preference_store.h"
#include "engine/scene/world.h"

namespace {

using Status = AchievementItem::AchievementStatus;

// Writes into a list owned by the fixture. The reporter itself is handed over in a unique_ptr, so
// the test keeps its access to the names through that list.
class CountingReporter : public IAchievementReporter {
public:
    explicit CountingReporter(std::vector<std::string>& seen) : seen_(seen) {}
    void CheckAchievementForCompletion(const AchievementItem& item) override { seen_.push_back(item.name); }

private:
    std::vector<std::string>& seen_;
};

// A fresh World (a new profile on its in-memory store, the shipped economy values) and a clock the
// test sets.
class AchievementTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallShopStartingCatalogue();
        AchievementReporting::Install(std::make_unique<CountingReporter>(reported));
        SetNow(2026, 3, 10, 12, 0, 0);
    }
    // The clock is static, so the time set by a test is taken out again before the next one.
    void TearDown() override { engine::WallClock::Set({}); }
    // Local wall time as the game reads it.
    void SetNow(int y, int mo, int d, int h, int mi, int s) {
        // std::tm counts years from 1900 and months from 0: 10 March 2026 becomes 126, 2 and 10.
        // With tm_isdst at -1, mktime works out by itself whether daylight saving time applies.
        std::tm local{};
        local.tm_year = y - 1900;
        local.tm_mon = mo - 1;
        local.tm_mday = d;
        local.tm_hour = h;
        local.tm_min = mi;
        local.tm_sec = s;
        local.tm_isdst = -1;
        engine::WallClock::SetFixed(std::chrono::system_clock::from_time_t(std::mktime(&local)));
    }
    // Negative hours turn the clock back: -10 becomes -36000 seconds. Parts of a second are cut
    // off.
    void AdvanceHours(double hours) {
        engine::WallClock::Advance(std::chrono::seconds(static_cast<int64_t>(hours * 3600)));
    }
    int Coins() const { return Progress::game().currency; }

    engine::World world;
    std::vector<std::string> reported;
};

TEST_F(AchievementTest, SetupPreparesAllTwentyFromTheEconomyValues) {
    auto& manager = InGameAchievementsManager::Instance();
    EXPECT_EQ(manager.gameObject().name(), "_achievementManager");
    EXPECT_EQ(&manager, &InGameAchievementsManager::Instance());
    manager.Setup();
    auto items = manager.achievements();
    ASSERT_EQ(items.size(), 20u);
    // The order is fixed: a later test also relies on MasterOfTheSocks being the last entry.
    EXPECT_EQ(items.front()->name, "Mechanic");
    EXPECT_EQ(items.back()->name, "MasterOfTheSocks");
    for (AchievementItem* item : items) {
        SCOPED_TRACE(item->name);
        EXPECT_TRUE(AchievementItemActions::IsPrepared(*item));
        // The goal is looked up by the item's name, so a name missing from the price values would
        // leave nothing to compare with.
        EXPECT_EQ(item->_countNeeded, PriceConfig::instance().achievements.Find(item->name)->value);
        ASSERT_TRUE(item->realName.has_value());
        ASSERT_TRUE(item->description.has_value());
        // The description comes as a template; after the set-up its placeholder must have given
        // way to the goal, as in the two texts below.
        EXPECT_EQ(item->description->find("{X}"), std::string::npos);
    }
    EXPECT_EQ(*Progress::achievements().Mechanic.description, "Buy 25 car upgrades");
    EXPECT_EQ(*Progress::achievements().Magnat.description, "Pick up 10000 coins");
    EXPECT_EQ(Progress::achievements().MasterOfTheSocks._countNeeded, 10);
}

TEST_F(AchievementTest, AGoalReachedPaysItsRewardOnce) {
    InGameAchievementsManager::Instance().Setup();
    auto& magnat = Progress::achievements().Magnat;
    const int reward = magnat.reward;
    ASSERT_GT(reward, 0);
    // The goal is 10000, so 9990 leaves the item open. Adding 50 makes 10040, and one call
    // completes it, claims it and pays.
    AchievementItemActions::IncreaseCounter(magnat, 9990);
    EXPECT_EQ(magnat.statusOfAchievement, Status::Opened);
    EXPECT_EQ(Coins(), 0);
    AchievementItemActions::IncreaseCounter(magnat, 50);  // jumps past the goal
    EXPECT_EQ(magnat.statusOfAchievement, Status::Claimed);
    EXPECT_TRUE(magnat.IsCompleted());
    EXPECT_TRUE(magnat.IsClaimed());
    EXPECT_EQ(Coins(), reward);

    // Dropping the earlier reports makes the empty list below speak only of calls after the claim.
    reported.clear();
    AchievementItemActions::IncreaseCounter(magnat, 500);
    AchievementItemActions::OnRewardClaimed(magnat);  // a second claim pays nothing
    // Counting goes on after the claim, 10040 + 500 = 10540, but it no longer has any effect on
    // the coins.
    EXPECT_EQ(magnat.currentCount, 10540);
    EXPECT_EQ(Coins(), reward);
    EXPECT_TRUE(reported.empty()) << "a claimed achievement is not reported again";
}

TEST_F(AchievementTest, SetCounterCompletesAtOnceAndEveryOpenCheckIsReported) {
    InGameAchievementsManager::Instance().Setup();
    auto& strongman = Progress::achievements().Strongman;
    AchievementItemActions::SetCounter(strongman, 1);
    EXPECT_TRUE(strongman.IsClaimed());
    EXPECT_EQ(Coins(), strongman.reward);
    // Completing and claiming happen inside the same call, yet the check is reported just once.
    EXPECT_EQ(reported, (std::vector<std::string>{"Strongman"}));
}

TEST_F(AchievementTest, AFreshRecordIsPreparedBeforeItsFirstCheck) {
    // After a reset or a restored cloud copy the items carry no goal (-1). One count of each must
    // not complete them; the goal is taken from the economy values first.
    Progress::achievements(Progress::Achievements{});
    auto& record = Progress::achievements();
    for (const std::string& name : ClassicAchievementNames()) {
        SCOPED_TRACE(name);
        AchievementItem* item = InGameAchievementsManager::Find(record, name);
        ASSERT_NE(item, nullptr);
        ASSERT_FALSE(AchievementItemActions::IsPrepared(*item));
        const float goal = PriceConfig::instance().achievements.Find(name)->value;
        AchievementItemActions::IncreaseCounter(*item, 1);
        EXPECT_TRUE(AchievementItemActions::IsPrepared(*item));
        // A goal of 1 or less is rightly reached by a single count; all others must stay open. An
        // item that kept its goal of -1 would complete here as well.
        EXPECT_EQ(item->IsCompleted(), goal <= 1);
    }
    EXPECT_EQ(record.MasterOfTheSocks.statusOfAchievement, Status::Opened);
    EXPECT_EQ(record.Mechanic.statusOfAchievement, Status::Opened);
}

TEST_F(AchievementTest, ResetLeavesNoAchievementToCompleteByAccident) {
    auto& manager = InGameAchievementsManager::Instance();
    manager.Init();
    // Replaces the record after the manager has been set up on the old one. The new items have no
    // goal until the count below prepares them, and a count of 1 must not reach the goal of 10.
    Progress::ResetProgress();
    auto& socks = Progress::achievements().MasterOfTheSocks;
    AchievementItemActions::IncreaseCounter(socks, 1);
    EXPECT_EQ(socks.statusOfAchievement, Status::Opened);
    EXPECT_EQ(Coins(), 0);
    // The manager follows the new record.
    EXPECT_EQ(manager.achievements().back(), &socks);
}

TEST_F(AchievementTest, AnEntryWithoutAGoalNeverCompletes) {
    // With no price entries left, preparing an item finds no goal, so even 5000 must not complete
    // it.
    PriceConfig::instance().achievements.achievementsList.clear();
    engine::LogCapture log;
    auto& crusher = Progress::achievements().Crusher;
    AchievementItemActions::IncreaseCounter(crusher, 5000);
    // The second count is there for the log: it would repeat the message if each attempt reported
    // the missing entry.
    AchievementItemActions::IncreaseCounter(crusher, 1);
    EXPECT_EQ(crusher.statusOfAchievement, Status::Opened);
    EXPECT_LE(log.Count("Crusher"), 1) << "named once a run, not at every count";
}

TEST_F(AchievementTest, ThePlaceholderShowsTheGoalEverywhere) {
    auto& list = PriceConfig::instance().achievements.achievementsList;
    for (auto& entry : list)
        if (entry.name == "Shooter") {
            // Two placeholders in one text, so replacing just the first would show.
            entry.description = "{X} down, {X} to go";
            entry.value = 25;
        }
    auto& shooter = Progress::achievements().Shooter;
    AchievementItemActions::PreSetup(shooter);
    EXPECT_EQ(*shooter.description, "25 down, 25 to go");
    // A fraction is kept, while a whole number appears without decimals or an exponent.
    EXPECT_EQ(AchievementItemActions::FormatGoal(2.5f), "2.5");
    EXPECT_EQ(AchievementItemActions::FormatGoal(10000), "10000");
}

TEST_F(AchievementTest, ProgressInPercent) {
    struct Case {
        float count, goal;
        int percent;
    };
    // A count past the goal stops at 100 and a negative one at 0. 24.9 of 25 is 99.6 percent and
    // is cut to 99, so 100 appears only once the goal is reached. A goal of 0 cannot be divided
    // by: no count gives 0, any of the positive counts gives 100.
    const Case cases[] = {{30, 25, 100}, {10, 25, 40}, {0, 25, 0},  {0, 0, 0},
                          {1, 0, 100},   {7, 0, 100},  {-3, 10, 0}, {24.9f, 25, 99}};
    for (const auto& c : cases) {
        AchievementItem item("Test");
        item.currentCount = c.count;
        item._countNeeded = c.goal;
        EXPECT_EQ(item.GetProgress(), c.percent) << c.count << " of " << c.goal;
    }
}

TEST_F(AchievementTest, DaysInARow) {
    struct Step {
        const char* what;
        double hoursLater;  // from the previous start
        int streak;
    };
    // The hours add up, since each row moves the clock on from the row before. The step of 47
    // hours goes from 23:00 on 12 March to 22:00 on 14 March and still adds one, so the elapsed
    // time decides and not the calendar date.
    const Step steps[] = {
        {"first start", 0, 1},
        {"30 hours later", 30, 2},
        {"5 hours later", 5, 2},
        {"exactly a day later", 24, 3},
        {"47 hours later", 47, 4},
        {"3 days later", 72, 1},
        {"clock set back 10 hours", -10, 1},
        {"clock set back 3 days", -72, 1},
    };
    auto& manager = InGameAchievementsManager::Instance();
    manager.Setup();
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        AdvanceHours(s.hoursLater);
        manager.CheckTimeKiller();
        EXPECT_EQ(Progress::statistics().daysInGameInRow, s.streak);
        // The date is saved at each check, even when the streak stays or starts again, so the next
        // row is measured from this start. The day stands before the month.
        EXPECT_EQ(Progress::statistics().lastPlayedDate, DateTime::Now().Format("yyyy.dd.MM HH:mm:ss"));
        EXPECT_EQ(Progress::achievements().TimeKiller.currentCount, static_cast<float>(s.streak));
    }
}

TEST_F(AchievementTest, TheDayStreakSetsTimeKillerAndPaysAtThreeDays) {
    auto& manager = InGameAchievementsManager::Instance();
    manager.Init();  // first start: 1
    auto& killer = Progress::achievements().TimeKiller;
    EXPECT_EQ(killer.currentCount, 1);
    // 25 hours is past a full day but well short of two, so each step adds exactly one to the
    // streak.
    AdvanceHours(25);
    manager.CheckTimeKiller();
    EXPECT_EQ(killer.currentCount, 2);
    EXPECT_EQ(Coins(), 0);
    AdvanceHours(25);
    manager.CheckTimeKiller();
    EXPECT_EQ(killer.currentCount, 3);
    // The third day reaches the goal; up to the second no coins were paid.
    EXPECT_TRUE(killer.IsClaimed());
    EXPECT_EQ(Coins(), killer.reward);
}

TEST_F(AchievementTest, AnUnreadableLastDayCountsAsNeverPlayed) {
    // A plain word, a 31 February, and a date without its time: each has to fail as a whole
    // instead of being read in part.
    const char* texts[] = {"yesterday", "2026.31.02 10:00:00", "2026.10.03"};
    auto& manager = InGameAchievementsManager::Instance();
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Progress::statistics().daysInGameInRow = 5;
        Progress::statistics().lastPlayedDate = text;
        engine::LogCapture log;
        manager.CheckTimeKiller();
        // One is added to the stored streak, as a first start takes it from 0 to 1. The unreadable
        // date is then overwritten, so the next start can be measured again.
        EXPECT_EQ(Progress::statistics().daysInGameInRow, 6);
        EXPECT_EQ(Progress::statistics().lastPlayedDate, DateTime::Now().Format("yyyy.dd.MM HH:mm:ss"));
        EXPECT_TRUE(log.Contains(text));
    }
}

TEST_F(AchievementTest, AfterOneRunTheTwentyAchievementsAreSaved) {
    InGameAchievementsManager::Instance().Init();
    ASSERT_TRUE(Progress::Save());
    // Reads the stored text directly, so the checks see what was written and not what is still in
    // memory.
    const std::string stored = engine::Prefs().GetString("Progress+Achievements+p_achievements");
    for (const std::string& name : ClassicAchievementNames()) {
        SCOPED_TRACE(name);
        EXPECT_NE(stored.find("<" + name + ">"), std::string::npos);
    }
    EXPECT_NE(stored.find("<realName>Master of the Socks</realName>"), std::string::npos);
    EXPECT_EQ(stored.find("_countNeeded"), std::string::npos) << "the goal is not saved";

    // The next run reads them back without goals and prepares them again.
    Progress::DropInstance();
    // This 1 comes from the streak check that Init() made, and with the instance dropped it can
    // only have been read from the store.
    EXPECT_EQ(Progress::achievements().TimeKiller.currentCount, 1);
    EXPECT_FALSE(AchievementItemActions::IsPrepared(Progress::achievements().TimeKiller));
}

TEST_F(AchievementTest, SingleRunAndConditionalHooksAreHarmless) {
    auto& manager = InGameAchievementsManager::Instance();
    manager.Setup();
    Progress::achievements().Shooter.currentCount = 7;
    manager.SetupSingleRunAchievementsOnLevelStart();  // no single-run achievements
    manager.UpdateConditionalAchievements(123.0f);
    EXPECT_EQ(Progress::achievements().Shooter.currentCount, 7);
    // Once an achievement is listed here, the start of a level sets its count back. With the list
    // empty, the same call left the 7 alone.
    manager.singleRunAchievement = {"Shooter"};
    manager.SetupSingleRunAchievementsOnLevelStart();
    EXPECT_EQ(Progress::achievements().Shooter.currentCount, 0);
    EXPECT_FALSE(manager.usedRocket);
    EXPECT_FALSE(manager.gotBomb);
}

}  // namespace

// Found only once made; while its object is being destroyed it is gone for the finder, and the
// maker makes a new one that the finder then keeps giving.
TEST_F(AchievementTest, TheManagerIsFoundWhileItLivesAndMadeAgainAfterItsObjectIsDestroyed) {
    // The finder does not create anything, so it gives null until Instance() has been called once.
    EXPECT_EQ(InGameAchievementsManager::InstanceOrNull(), nullptr);
    auto& first = InGameAchievementsManager::Instance();
    EXPECT_EQ(InGameAchievementsManager::InstanceOrNull(), &first);
    world.Destroy(&first.gameObject());
    EXPECT_EQ(InGameAchievementsManager::InstanceOrNull(), nullptr);
    auto& second = InGameAchievementsManager::Instance();
    // No step has run since Destroy(), so the first manager's object has not yet been cleared away
    // and the new one must be a different object.
    EXPECT_NE(&second, &first);
    // The step carries the destruction out. Taking the old manager away must not make the finder
    // lose the new one.
    world.Step(1.0 / 60);
    EXPECT_EQ(InGameAchievementsManager::InstanceOrNull(), &second);
    EXPECT_EQ(&InGameAchievementsManager::Instance(), &second);
}
