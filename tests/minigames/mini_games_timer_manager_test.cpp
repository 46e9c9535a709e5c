/*
 * Drives the cooldowns of the mini-games through the progress record and the fixture's clock,
 * which starts at 12:00:00 on 15 June 2026. The record keeps the last play as text, the manager
 * holds the cooldown in seconds, and the time left is the cooldown minus the time since that date.
 * Asking the manager can also write to the record: its first use stamps empty dates, and a later
 * question mends a date it can't use. The dates outlive a scene change, while the manager and its
 * cooldowns do not.
 */
#include "minigames/mini_games_timer_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "tests/game/support/game_fixture.h"

namespace {

struct CooldownTest : GameFixture {
    auto& record() { return Progress::game(); }
    // The first call in a test makes the instance, and that already stamps the empty dates; the
    // cooldowns are set afterwards. The reference is good only as long as the scene that holds the
    // manager.
    MiniGamesTimerManager& Manager(double gameMan, double hidden) {
        auto& m = MiniGamesTimerManager::Instance();
        m.timeNeededForGameMan = gameMan;
        m.timeNeededForHidden = hidden;
        return m;
    }
};

TEST_F(CooldownTest, FirstUseStampsBothDatesOnceAndStartsTheCooldown) {
    ASSERT_FALSE(record().minigamesTimeReseted);
    ASSERT_TRUE(record().lastGameManPlayedDate.empty());
    auto& m = Manager(600, 60);
    EXPECT_TRUE(record().minigamesTimeReseted);
    EXPECT_EQ(record().lastGameManPlayedDate, "2026.15.06 12:00:00");
    EXPECT_EQ(record().lastHiddenPlayedDate, "2026.15.06 12:00:00");
    EXPECT_FALSE(m.CanPlayGameMan());
    EXPECT_FALSE(m.CanPlayHidden());
    // Exactly at the limit counts as playable: 60 - 60 leaves 0 for the hidden game, while 600 -
    // 60 leaves 540 for the other.
    Advance(60);
    EXPECT_FALSE(m.CanPlayGameMan());
    EXPECT_TRUE(m.CanPlayHidden());

    // A later access (after a scene change: a new instance) does not stamp again.
    Advance(100);
    world->RegisterScene("Other", [](engine::Scene&) {});
    world->LoadScene("Other");
    // The scene change is complete after this frame, so m must not be used from here on.
    Frame();
    ASSERT_FALSE(MiniGamesTimerManager::HasInstance()) << "the manager went with its scene";
    auto& again = MiniGamesTimerManager::Instance();
    EXPECT_EQ(again.timeNeededForGameMan, 0);
    // 160 seconds have passed since the stamp; a second stamp would read 12:02:40.
    EXPECT_EQ(record().lastGameManPlayedDate, "2026.15.06 12:00:00");
    EXPECT_TRUE(again.CanPlayGameMan());  // an instance made on demand has no cooldown
}

TEST_F(CooldownTest, DayComesBeforeMonth) {
    auto& m = Manager(600, 600);
    SetLocalTime(2024, 6, 5, 10, 0, 0);
    record().lastGameManPlayedDate = "2024.05.06 10:00:00";  // 5 June, not 6 May
    // The stored time equals the clock, so the whole cooldown is left. Read as 6 May it would lie
    // 30 days back and give a large negative number.
    EXPECT_DOUBLE_EQ(m.TimeLeftForGameMan(), 600);
    Advance(3600);
    EXPECT_DOUBLE_EQ(m.TimeLeftForGameMan(), 600 - 3600);
}

TEST_F(CooldownTest, CooldownTable) {
    struct Case {
        const char* stored;
        double cooldown;
        double secondsLater;  // after the stored time
        bool playable;
        // Cooldown minus secondsLater, not cut off at zero: 600 - 3600 gives -3000.
        double left;
    };
    const Case cases[] = {
        {"2026.15.06 12:00:00", 600, 599.5, false, 0.5}, {"2026.15.06 12:00:00", 600, 600, true, 0},
        {"2026.15.06 12:00:00", 600, 3600, true, -3000}, {"2026.15.06 12:00:00", 0, 0, true, 0},
        {"2025.31.12 23:59:59", 600, 1, false, 599},  // over the new year
    };
    auto& m = Manager(0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " +" + std::to_string(c.secondsLater));
        // The clock is set from the stored text itself, parsed with the manager's own format, so
        // secondsLater is the exact distance between the two.
        auto when = DateTime::ParseExact(c.stored, MiniGamesTimerManager::dateFormat);
        ASSERT_TRUE(when);
        SetLocalTime(when->Year(), when->Month(), when->Day(), when->Hour(), when->Minute(), when->Second());
        Advance(c.secondsLater);
        m.timeNeededForGameMan = m.timeNeededForHidden = c.cooldown;
        record().lastGameManPlayedDate = record().lastHiddenPlayedDate = c.stored;
        EXPECT_EQ(m.CanPlayGameMan(), c.playable);
        EXPECT_EQ(m.CanPlayHidden(), c.playable);
        EXPECT_NEAR(m.TimeLeftForGameMan(), c.left, 1e-6);
        EXPECT_NEAR(m.TimeLeftForHidden(), c.left, 1e-6);
    }
}

TEST_F(CooldownTest, GameEndWritesNowAndRestartsTheCooldown) {
    auto& m = Manager(600, 600);
    Advance(700);
    ASSERT_TRUE(m.CanPlayHidden());
    // Stands for what the end of a game writes. The text holds whole seconds, and the clock is on
    // one here (12:11:40), so exactly 600 are left.
    record().lastHiddenPlayedDate = MiniGamesTimerManager::NowText();
    EXPECT_FALSE(m.CanPlayHidden());
    EXPECT_DOUBLE_EQ(m.TimeLeftForHidden(), 600);
}

// Text that can't be read never locks the player out and never crashes.
TEST_F(CooldownTest, UnreadableOrFutureDatesAreMended) {
    auto& m = Manager(600, 600);
    // In turn: a 15th month with a trailing letter, a 32nd day, a missing time and a missing year.
    const char* unreadable[] = {"garbage", "2026.06.15 12:00:00x", "2026.32.01 10:00:00", "2026.15.06",
                                "15.06 12:00:00"};
    for (const char* text : unreadable) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        record().lastGameManPlayedDate = text;
        EXPECT_TRUE(m.CanPlayGameMan());
        // The question itself empties the bad date, so the message comes once and later questions
        // find nothing to complain about.
        EXPECT_TRUE(record().lastGameManPlayedDate.empty());
        EXPECT_EQ(log.Count("unreadable"), 1);
        record().lastHiddenPlayedDate = text;
        EXPECT_DOUBLE_EQ(m.TimeLeftForHidden(), 0);
        EXPECT_TRUE(std::isfinite(m.TimeLeftForHidden()));
    }
    // A date far in the future (a clock set back, or a corrupt year) waits one cooldown at most.
    record().lastGameManPlayedDate = "9999.31.12 23:59:59";
    EXPECT_FALSE(m.CanPlayGameMan());
    // The future date is replaced by the present one when it is first asked about, which is why
    // the wait ends after 600 seconds.
    EXPECT_EQ(record().lastGameManPlayedDate, "2026.15.06 12:00:00");
    EXPECT_DOUBLE_EQ(m.TimeLeftForGameMan(), 600);
    Advance(600);
    EXPECT_TRUE(m.CanPlayGameMan());
}

TEST_F(CooldownTest, SceneCopyTakesTheCooldownsOfTheSettingsFile) {
    auto& object = world->CreateObject("Playroom");
    auto& m = MiniGamesTimerManager::AddWithSettings(object);
    EXPECT_GT(m.timeNeededForGameMan, 0);
    EXPECT_GT(m.timeNeededForHidden, 0);
    EXPECT_EQ(&MiniGamesTimerManager::Instance(), &m);
}

TEST_F(CooldownTest, MinuteCooldownOfTheGridGame) {
    auto& object = world->CreateObject("GameManTime");
    auto& t = object.AddComponent<GameManTimeManager>();
    // In minutes, unlike the other manager's seconds: 10 is the 600 seconds advanced below.
    t.timeNeeded = 10;
    EXPECT_EQ(GameManTimeManager::Instance(), &t);
    EXPECT_TRUE(t.CanPlay());
    record().lastGameManPlayedDate = MiniGamesTimerManager::NowText();
    EXPECT_FALSE(t.CanPlay());
    Advance(600);
    EXPECT_TRUE(t.CanPlay());
    record().lastGameManPlayedDate = "??";
    EXPECT_TRUE(t.CanPlay());
}

}  // namespace
