/*
 * Checks how a stored Game record with impossible values is repaired, first by a direct call on a
 * record in memory and then through a load from the preference store. The direct call returns the
 * names of the fields it changed; during a load the same kind of list ends up in the log. The load
 * test writes its XML before it first asks for the record, because that first request is what
 * reads the store.
 */
#include "core/progress/progress_ranges.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/config/xml.h"
#include "engine/core/log.h"
#include "progress_test_support.h"

TEST(ProgressRangesTest, ValuesTheGameCantUseAreBroughtIntoRangeAndNamed) {
    ProgressRecords::Game game;
    game.currency = -5;
    game.goldenKeys = -1;
    // With a second argument of 5, the index 999 falls back to 0, not to the nearest usable index
    // 4.
    game.activeCar = 999;
    game.fullDistancesOnLevels = {1, std::numeric_limits<float>::quiet_NaN(), -3, 4};
    // Four entries shrink to two: the empty name and the second Alligator are dropped, while Bike
    // stays although its value is false.
    game.carsBought.list = {{"Alligator", true}, {"", true}, {"Alligator", false}, {"Bike", false}};
    auto changed = progress_ranges::BringIntoRange(game, 5);
    EXPECT_EQ(game.currency, 0);
    EXPECT_EQ(game.goldenKeys, 0);
    EXPECT_EQ(game.activeCar, 0);
    EXPECT_EQ(game.fullDistancesOnLevels, (std::vector<float>{1, 0, 0, 4}));
    ASSERT_EQ(game.carsBought.list.size(), 2u);
    EXPECT_TRUE(game.carsBought.list[0].value) << "the first entry of a name stays";
    EXPECT_EQ(changed, (std::vector<std::string>{"currency", "goldenKeys", "activeCar",
                                                 "fullDistancesOnLevels", "carsBought"}));

    ProgressRecords::Game fine;
    EXPECT_TRUE(progress_ranges::BringIntoRange(fine, 5).empty());
}

TEST_F(ProgressTest, ALoadedGameWithNegativeMoneyIsMendedWithOneLogLine) {
    ProgressRecords::Game stored;
    stored.currency = -100;
    stored.candy = -2;
    // Marks the record as settled, so the load adds no starting data and the repair is the thing
    // under test.
    stored.settingsApplied = true;
    engine::Prefs().SetString("Progress+Game+p_game", XML::Serialize(stored));
    engine::LogCapture log;
    EXPECT_EQ(Progress::game().currency, 0);
    EXPECT_EQ(Progress::game().candy, 0);
    EXPECT_EQ(log.Count("brought into range: currency, candy"), 1);
}
