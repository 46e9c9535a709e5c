/*
 * Checks suit skill cooldowns against a clock that the tests move by hand. The fixture gives the
 * manager a small cooldown table and blank saved times. A test then saves a use through the
 * manager and asks it for readiness, seconds left and the fraction passed. The last test reads the
 * shipped table instead of the small one.
 */
#include "core/shop/suit_skill_time_manager.h"

#include <gtest/gtest.h>

#include <regex>

#include "tests/game/support/game_fixture.h"

namespace {

struct SuitSkillTimeTest : GameFixture {
    SuitSkillTimeManager* manager = nullptr;
    void SetUp() override {
        GameFixture::SetUp();
        manager = &world->CreateObject("_suitTimes").AddComponent<SuitSkillTimeManager>();
        // Tank has no cooldown and Afro, listed below, has no row here, which sets up the edge
        // cases.
        manager->_playerData.suits = {{"Punk", 120}, {"Tank", 0}};
        Progress::Player().suitsTimes.list = {{"Punk", ""}, {"Tank", ""}, {"Afro", ""}};
    }
    // Saving stamps the current time, so the clock goes back, saves and returns. Negative seconds
    // leave a saved time in the future.
    void UsedSecondsAgo(const std::string& suit, double seconds) {
        Advance(-seconds);
        manager->SaveTimeForSuitSkill(suit);
        Advance(seconds);
    }
};

}  // namespace

TEST_F(SuitSkillTimeTest, CooldownTable) {
    struct Case {
        double secondsAgo;  // < -1e8: never used
        bool ready;
        double left, fraction;
    };
    // With Punk's 120 s, a use 30 s ago leaves 90 and gives 30/120 = 0.25. Neither value is
    // clamped: 200 s ago gives -80, and 60 s ahead gives 180 and -0.5.
    const Case cases[] = {{30, false, 90, 0.25},
                          {120, true, 0, 1},
                          {200, true, -80, 5.0 / 3},
                          {-1e9, true, 120, 0},
                          {-60, false, 180, -0.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        Progress::Player().suitsTimes.Set("Punk", "");
        if (c.secondsAgo > -1e8) UsedSecondsAgo("Punk", c.secondsAgo);
        EXPECT_EQ(manager->CanUseSuitSkill("Punk"), c.ready);
        EXPECT_NEAR(manager->TimeLeftForSuitSkill("Punk"), c.left, 0.01);
        EXPECT_NEAR(manager->GetPercentOfSuitSkillCooldown("Punk"), c.fraction, 0.001);
    }
}

TEST_F(SuitSkillTimeTest, SavedTimesAreDayBeforeMonthAndBadDataIsReadySafely) {
    manager->SaveTimeForSuitSkill("Punk");
    EXPECT_TRUE(
        std::regex_match(Progress::Player().suitsTimes.Get("Punk"), std::regex(R"(\d{4}\.15\.06 12:00:00)")));
    // A corrupt saved time, a suit the table lacks and a zero cooldown neither throw nor divide by zero.
    Progress::Player().suitsTimes.Set("Punk", "not a date");
    EXPECT_TRUE(manager->CanUseSuitSkill("Punk"));
    UsedSecondsAgo("Afro", 10);
    EXPECT_TRUE(manager->CanUseSuitSkill("Afro"));
    UsedSecondsAgo("Tank", 10);
    EXPECT_DOUBLE_EQ(manager->GetPercentOfSuitSkillCooldown("Tank"), 1);
    EXPECT_EQ(manager->GetSuitIndexByType("Tank"), 1);
    EXPECT_EQ(manager->GetSuitIndexByType("Nobody"), -1);
}

TEST_F(SuitSkillTimeTest, TheShippedTableHasEverySkillSuit) {
    const auto data = SuitSkillTimeManager::GetPlayerData();
    for (const char* suit : {"BoyScout", "UltraForce", "Punk", "Amigo", "Tank", "Afro", "Rasta"}) {
        bool found = false;
        for (const auto& s : data.suits) found = found || (s.suitName == suit && s.suitSkillCooldown > 0);
        EXPECT_TRUE(found) << suit;
    }
}
