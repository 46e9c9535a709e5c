/*
 * Checks the fuel barrel: refills over time, what a run costs, the full-barrel notification, the
 * saved clock and the wait between fuel videos. Barrel() saves an amount and a clock text, then
 * resets the single GameEnergy so that it is rebuilt from them; the static calls act on that
 * object, and Frame lets it work out the refill. Time moves only as the tests set it, and one unit
 * returns per 180 seconds up to the maximum. The platform's notification calls are replaced by
 * recorders.
 */
#include "core/energy/game_energy.h"

#include <gtest/gtest.h>

#include "menus/interface_controllers_view.h"
#include "support/game_fixture.h"

namespace {

struct EnergyTest : GameFixture {
    struct Planned {
        int id;
        int seconds;
    };
    std::vector<Planned> planned;
    std::vector<int> cleared;
    int fuelEvents = 0;
    engine::EventToken fuelToken = 0;

    void SetUp() override {
        GameFixture::SetUp();
        ServiceCalls::Current().scheduleNotification = [this](int id, const std::string&, const std::string&,
                                                              int s) {
            planned.push_back({id, s});
            // The entry is already added, so the first id is 701, the second 702. They differ from
            // the id asked for, which shows which of the two gets stored.
            return 700 + static_cast<int>(planned.size());
        };
        ServiceCalls::Current().clearNotification = [this](int id) { cleared.push_back(id); };
        fuelToken = InterfaceControllersView::OnFuelChangedAct.Add([this] { ++fuelEvents; });
        Progress::gameEnergy().isInfinite = false;
    }
    void TearDown() override {
        // The handler captures this fixture and the event is not part of it, so a handler left
        // behind would write into a dead object.
        InterfaceControllersView::OnFuelChangedAct.Remove(fuelToken);
        GameFixture::TearDown();
    }
    // A barrel made from a saved fuel amount and a refill clock `ago` seconds old.
    GameEnergy& Barrel(int fuel, double ago) {
        auto& saved = Progress::gameEnergy();
        saved.energy = fuel;
        // The text holds no year and only whole seconds, so the reader has to work out the year
        // itself.
        saved.lastAddedDate = DateTime::Now().AddSeconds(-ago).Format("dd.MM HH:mm:ss");
        // Must follow the two writes above, since the next instance() reads them when it builds
        // the barrel.
        GameEnergy::Reset();
        return *GameEnergy::instance();
    }
};

}  // namespace

TEST_F(EnergyTest, RefillAddsWholeIntervalsAndRestartsTheClock) {
    GameEnergy& e = Barrel(40, 400);
    EXPECT_FLOAT_EQ(e.restoreTime, 180);
    Frame();
    // 400 s hold two whole intervals of 180, so 40 becomes 42; the remaining 40 s are dropped when
    // the clock restarts.
    EXPECT_EQ(GameEnergy::GetEnergy(), 42);
    EXPECT_EQ(Progress::gameEnergy().energy, 42);
    EXPECT_EQ(GameEnergy::NextFuelTimer(), "00:00");
    EXPECT_EQ(Progress::gameEnergy().lastAddedDate, DateTime::Now().Format("dd.MM HH:mm:ss"));
    EXPECT_EQ(fuelEvents, 1);
    Advance(100);
    Frame();
    // 180 - 100 leaves 80 s.
    EXPECT_EQ(GameEnergy::NextFuelTimer(), "01:20");
    // 100 + 81 puts the clock at 181 s, just past one interval.
    Advance(81);
    Frame();
    EXPECT_EQ(GameEnergy::GetEnergy(), 43);
}

TEST_F(EnergyTest, RefillStopsAtTheMaximum) {
    // Three hours are worth 60 units, but only one fits.
    Barrel(49, 3 * 3600);
    Frame();
    EXPECT_EQ(GameEnergy::GetEnergy(), 50);
    std::string timer = GameEnergy::NextFuelTimer();
    Advance(500);
    Frames(2);
    EXPECT_EQ(GameEnergy::GetEnergy(), 50);
    // At the maximum the timer text stands still, even 500 s later.
    EXPECT_EQ(GameEnergy::NextFuelTimer(), timer);
}

TEST_F(EnergyTest, GiftsGoAboveTheMaximumAndARaceTakesItsCost) {
    GameEnergy& e = Barrel(45, 0);
    EXPECT_EQ(GameEnergy::AddFuel(10), 55);
    EXPECT_FLOAT_EQ(e.barrel.volume, 50);
    // The 55 units are split: 50 fill the barrel and 5 are held above it.
    EXPECT_FLOAT_EQ(e.barrel.overVolume, 5);
    EXPECT_TRUE(planned.empty());
    Advance(30);
    EXPECT_TRUE(GameEnergy::GetFuelForRace());
    EXPECT_EQ(GameEnergy::GetEnergy(), 50);
    // The race costs 5 and brings 55 down to 50. The clock starts at that moment, so the 30 s
    // before it don't count towards a refill.
    EXPECT_EQ(Progress::gameEnergy().lastAddedDate, DateTime::Now().Format("dd.MM HH:mm:ss"));
}

TEST_F(EnergyTest, RaceStartTable) {
    struct Case {
        const char* name;
        int fuel;
        bool infinite;
        bool endless;
        bool ok;
        int after;
    };
    // A race costs 5 and an endless run 10. A refused start leaves the amount as it was, and an
    // amount equal to the cost is enough.
    const Case cases[] = {
        {"enough for a race", 20, false, false, true, 15},
        {"exactly the cost", 5, false, false, true, 0},
        {"one short", 4, false, false, false, 4},
        {"endless run", 20, false, true, true, 10},
        {"endless run short", 9, false, true, false, 9},
        {"unlimited fuel takes nothing", 20, true, false, true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Progress::gameEnergy().isInfinite = c.infinite;
        Barrel(c.fuel, 10);
        // Without this the barrel would hold 50, and the row's expected 20 could not match.
        if (c.infinite) GameEnergy::instance()->Energy(c.fuel);  // made full; set the amount back
        bool ok = c.endless ? GameEnergy::GetFuelForEndless() : GameEnergy::GetFuelForRace();
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(GameEnergy::GetEnergy(), c.after);
    }
}

TEST_F(EnergyTest, UnlimitedFuelFillsTheBarrelWhenItIsMade) {
    Progress::gameEnergy().isInfinite = true;
    Barrel(12, 10);
    EXPECT_EQ(GameEnergy::GetEnergy(), 50);
    EXPECT_EQ(Progress::gameEnergy().energy, 12);  // the saved amount is not rewritten here
}

TEST_F(EnergyTest, FullBarrelRaceStartPlansTheNotificationForFiveIntervals) {
    Barrel(50, 0);
    EXPECT_TRUE(GameEnergy::GetFuelForRace());
    ASSERT_EQ(planned.size(), 1u);
    EXPECT_EQ(planned[0].id, GameEnergy::kNotificationId);
    // 50 - 5 leaves five units missing, and 5 * 180 = 900.
    EXPECT_EQ(planned[0].seconds, 900);
    // What is stored is the id returned by the schedule call, which is the one needed to cancel
    // it.
    EXPECT_EQ(Progress::notifications().GetNotificationId("BarrelNotification"), 701);
}

TEST_F(EnergyTest, AddingOneKeepsThePlanAddingTwoReplansIt) {
    Barrel(30, 0);
    GameEnergy::AddFuel(2);
    ASSERT_EQ(planned.size(), 1u);
    GameEnergy::AddFuel(1);
    EXPECT_EQ(planned.size(), 1u);
    // Going from 32 to 33 keeps the plan made at 32, so there is nothing to cancel.
    EXPECT_TRUE(cleared.empty());
    GameEnergy::AddFuel(2);
    EXPECT_EQ(planned.size(), 2u);
    ASSERT_EQ(cleared.size(), 1u);
    // The first plan's returned id is cleared when the second replaces it.
    EXPECT_EQ(cleared[0], 701);
}

TEST_F(EnergyTest, NotificationAfterARefillIsPlannedFromTheRestartedClock) {
    // 40 fuel, clock 400 s old: two units come back and 40 s of the interval are dropped.
    Barrel(40, 400);
    Frame();
    ASSERT_FALSE(planned.empty());
    // 8 units still missing, each 180 s from the refill just now: never earlier than that.
    EXPECT_EQ(planned.back().seconds, 8 * 180);
}

TEST_F(EnergyTest, FullBarrelCancelsTheOldNotificationWhenMade) {
    Progress::notifications().Add(55, "BarrelNotification");
    Barrel(50, 0);
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0], 55);
    // -1 means no notification is stored under that name.
    EXPECT_EQ(Progress::notifications().GetNotificationId("BarrelNotification"), -1);
}

TEST_F(EnergyTest, ClockTextsThatCantBeReadOrLieAheadCountAsNow) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"not a date", "yesterday"},
        {"half a date", "12.06"},
        {"32nd of a month", "32.01 10:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One capture per case, so an earlier case's message can't satisfy this one.
        engine::LogCapture log;
        auto& saved = Progress::gameEnergy();
        saved.energy = 20;
        saved.lastAddedDate = c.text;
        GameEnergy::Reset();
        Frame();
        EXPECT_EQ(GameEnergy::GetEnergy(), 20);
        // The unreadable text is replaced with the present time. That gives the refill a starting
        // point, and 181 s later one unit is added.
        EXPECT_EQ(saved.lastAddedDate, DateTime::Now().Format("dd.MM HH:mm:ss"));
        EXPECT_TRUE(log.Contains("can't be read"));
        Advance(181);
        Frame();
        EXPECT_EQ(GameEnergy::GetEnergy(), 21);
    }
}

TEST_F(EnergyTest, EmptyClockIsNowWithAFullBarrel) {
    auto& saved = Progress::gameEnergy();
    saved.energy = 7;
    saved.lastAddedDate.clear();
    GameEnergy::Reset();
    Frame();
    EXPECT_EQ(GameEnergy::GetEnergy(), 50);
    // Unlike with unlimited fuel, the filled amount is also saved over the old 7.
    EXPECT_EQ(saved.energy, 50);
    EXPECT_TRUE(saved.lastAddedDate.empty());
}

TEST_F(EnergyTest, ClockSavedOnNewYearsEveReadsRightOnNewYearsDay) {
    SetLocalTime(2026, 12, 31, 23, 58, 0);
    Barrel(40, 0);
    std::string savedText = Progress::gameEnergy().lastAddedDate;
    EXPECT_EQ(savedText, "31.12 23:58:00");
    SetLocalTime(2027, 1, 1, 0, 4, 30);  // 390 s later, in the next year
    // Barrel() is not used here because it would write a clock relative to the new time. Read with
    // the year 2027, "31.12" would lie almost a year ahead; read as 2026 it is 390 s old and gives
    // two units.
    Progress::gameEnergy().lastAddedDate = savedText;
    GameEnergy::Reset();
    Frame();
    EXPECT_EQ(GameEnergy::GetEnergy(), 42);
}

TEST_F(EnergyTest, ClockThatWentBackRestartsInsteadOfStopping) {
    Barrel(40, 0);
    Frame();
    Advance(-3600);  // the device clock is set back an hour
    Frame();
    // If the saved time stayed an hour ahead, the next unit would take 3600 + 180 s to arrive.
    EXPECT_EQ(Progress::gameEnergy().lastAddedDate, DateTime::Now().Format("dd.MM HH:mm:ss"));
    Advance(181);
    Frame();
    EXPECT_EQ(GameEnergy::GetEnergy(), 41);
}

TEST_F(EnergyTest, GiftBoxRaisesTheMaximumAfterReset) {
    Barrel(40, 0);
    EXPECT_EQ(GameEnergy::GetMaximum(), 50);
    Progress::game().isOpenBox = true;
    EXPECT_EQ(GameEnergy::GetMaximum(), 60);
    // GetMaximum follows the flag at once, but the barrel gets its size when it is made, so it has
    // to be rebuilt to hold 60.
    GameEnergy::Reset();
    EXPECT_FLOAT_EQ(GameEnergy::instance()->barrel.maxVolume, 60);
}

TEST_F(EnergyTest, FuelVideoCooldown) {
    Barrel(40, 0);
    EXPECT_TRUE(GameEnergy::CanShowAdvertForFuel());  // never watched
    GameEnergy::SetAdvertTime();
    EXPECT_FALSE(GameEnergy::CanShowAdvertForFuel());
    EXPECT_EQ(GameEnergy::SecondsToNextAdvertForFuel(), 3600);
    Advance(1800);
    EXPECT_EQ(GameEnergy::SecondsToNextAdvertForFuel(), 1800);
    // 1800 + 1801 = 3601 s, one past the hour. The remaining time then goes below zero and is not
    // held at 0.
    Advance(1801);
    EXPECT_TRUE(GameEnergy::CanShowAdvertForFuel());
    EXPECT_LT(GameEnergy::SecondsToNextAdvertForFuel(), 0);
    // Asking about the wait does not move the saved date: it still names the moment SetAdvertTime
    // was called.
    EXPECT_EQ(Progress::gameEnergy().lastAdvertDate,
              DateTime::Now().AddSeconds(-3601).Format("dd.MM HH:mm:ss"));
}

TEST_F(EnergyTest, FuelPacksComeFromTheEconomyValues) {
    Barrel(40, 0);
    EXPECT_EQ(GameEnergy::Values(), (std::vector<int>{10, 25, 50, 100}));
    EXPECT_EQ(GameEnergy::Prices(), (std::vector<int>{150, 340, 600, 1050}));
}

TEST_F(EnergyTest, BarrelSurvivesSceneLoads) {
    world->RegisterScene("A", [](engine::Scene&) {});
    Barrel(40, 0);
    world->LoadScene("A");
    Frames(2);
    EXPECT_NE(world->Find("_energy"), nullptr);
    // The clock was new when saved, so no refill can hide a lost or rebuilt amount.
    EXPECT_EQ(GameEnergy::GetEnergy(), 40);
}

TEST_F(EnergyTest, DebugLabelShowsFuelAndTimer) {
    Barrel(7, 60);
    Frame();
    // The amount is padded to two digits, and 180 - 60 leaves 120 s.
    EXPECT_EQ(GameEnergy::instance()->DebugText(), "fuel: 07 02:00");
}
