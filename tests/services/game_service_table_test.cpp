/*
 * Feeds ReadTable an inline XML table with good and bad achievement entries, then a document with
 * the wrong root, to show that a bad entry is skipped while a bad document fails as a whole.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "services/gameservice/game_center_wrapper.h"

TEST(GameServiceTable, AchievementEntriesThatCantBeReportedAreSkipped) {
    engine::LogCapture log;
    std::string error;
    auto table = GameCenterWrapper::ReadTable(
        R"(<GameService><Leaderboard name="HIGHSCORE" id="board"/>
             <Achievement type="MECHANIC" id="a" value="25"/>
             <Achievement type="MECHANIC" id="again" value="5"/>
             <Achievement type="CRUSHER" id="b" value="0"/>
             <Achievement type="SNIPER" id="c" value="-3"/>
             <Achievement type="ARCHER" value="4"/>
             <Achievement type="NOBODY" id="d" value="4"/>
             <Achievement type="SHOOTER" id="e" value="1"/></GameService>)",
        &error);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->leaderboardHighscore, "board");
    // Seven entries go in and two survive. The five dropped are a repeated type, a goal of 0, a
    // negative goal, a missing id and an unknown type.
    ASSERT_EQ(table->achievements.size(), 2u);
    EXPECT_EQ(table->achievements[0].Id, "a");
    // The first entry for a type wins: the later MECHANIC with a goal of 5 does not replace 25.
    EXPECT_EQ(table->achievements[0].Value, 25);
    EXPECT_EQ(table->achievements[1].Id, "e");
    EXPECT_EQ(log.Count("skipped achievement entry"), 5);
    EXPECT_FALSE(GameCenterWrapper::ReadTable("<Other/>", &error));
    EXPECT_FALSE(error.empty());
}
