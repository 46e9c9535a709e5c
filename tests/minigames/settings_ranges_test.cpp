/*
 * Feeds settings texts with infinite, not-a-number, negative and huge values to the three
 * mini-game readers and checks the numbers that come out. Finite values outside the range move to
 * its nearest end, and values that are not finite are replaced by a fixed usable one. A text with
 * bad numbers still loads, and it logs one line however many of them it holds. The first two tests
 * parse strings directly, while the cooldown test goes through a real file under a temporary
 * resource root.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"
#include "minigames/gameman/game_man_pattern.h"
#include "minigames/hidden/hidden_config.h"
#include "minigames/mini_games_timer_manager.h"

TEST(MiniGameSettingsRanges, HiddenObjectNumbersAreBroughtIntoRangeWithOneLine) {
    struct Case {
        const char* kind;   // attributes of the one kind
        const char* times;  // elements of the times
        float weight, coins, fuel, game, miss, buy;
    };
    // The second row has both kinds of repair: coins of 1e30 are cut to 1e6 and a miss time of -3
    // becomes 0, while the infinite weight becomes 1 and the infinite game time 60. What a row
    // leaves out takes its default, such as 5 for the miss time and 20 for the buy time.
    const Case cases[] = {
        {R"(weight="2" coins="20" fuel="1")", "<gameSeconds>30</gameSeconds>", 2, 20, 1, 30, 5, 20},
        {R"(weight="inf" coins="1e30" fuel="nan")",
         "<gameSeconds>INF</gameSeconds><missSeconds>-3</missSeconds>", 1, 1e6f, 0, 60, 0, 20},
        {R"(weight="-1" coins="-5")", "<gameSeconds>1e12</gameSeconds><buyTimeSeconds>nan</buyTimeSeconds>",
         0, 0, 0, 24 * 3600, 5, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::string text = std::string("<Hidden>") + c.times + "<kinds><kind name=\"Sock\" " + c.kind +
                                 "/></kinds></Hidden>";
        engine::LogCapture log;
        HiddenConfig config;
        std::string error;
        ASSERT_TRUE(config.Parse(text, &error)) << error;
        ASSERT_EQ(config.itemTypes.size(), 1u);
        EXPECT_FLOAT_EQ(config.itemTypes[0].chanceOfBecomingTask, c.weight);
        EXPECT_FLOAT_EQ(config.itemTypes[0].currency, c.coins);
        EXPECT_FLOAT_EQ(config.itemTypes[0].fuel, c.fuel);
        EXPECT_FLOAT_EQ(config.timeForGame, c.game);
        EXPECT_FLOAT_EQ(config.minusTimeCount, c.miss);
        EXPECT_FLOAT_EQ(config.buyTimeCount, c.buy);
        // Only the first row is free of bad numbers. It is told by its address, so the loop has to
        // go over references; a copy would never match.
        const bool sound = &c == &cases[0];
        EXPECT_EQ(log.Count("brought into range"), sound ? 0 : 1);
    }
}

TEST(MiniGameSettingsRanges, GameManShapeWeightsAreFiniteNumbers) {
    engine::LogCapture log;
    std::string error;
    auto board = GameManPatternManager::Parse(
        R"(<GameMan><shapes><shape item="Magnet" top="111" bottom="000" weight="inf"/>
           <shape item="Turbo" top="010" bottom="111" weight="nan"/>
           <shape item="Revive" top="111" bottom="101" weight="1e20"/>
           <shape item="GoldenKey" top="111" bottom="111" weight="6"/></shapes></GameMan>)",
        &error);
    ASSERT_TRUE(board) << error;
    ASSERT_EQ(board->patternElements.size(), 4u);
    EXPECT_FLOAT_EQ(board->patternElements[0].percentOfAppear, 1);
    EXPECT_FLOAT_EQ(board->patternElements[1].percentOfAppear, 1);
    EXPECT_FLOAT_EQ(board->patternElements[2].percentOfAppear, 1e6f);
    EXPECT_FLOAT_EQ(board->patternElements[3].percentOfAppear, 6);
    // Three of the four weights were changed, yet they share one line.
    EXPECT_EQ(log.Count("brought into range"), 1);
}

TEST(MiniGameSettingsRanges, CooldownsAreZeroToThirtyDays) {
    // The process id keeps test processes that run at the same time out of each other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("drovik_cooldowns_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "minigames");
    // The resource root is shared by the whole process, so it is kept here and put back at the end
    // for the tests that follow.
    const auto previous = engine::Resources::Root();
    engine::Resources::SetRoot(dir);
    struct Case {
        const char* gameMan;
        const char* hidden;
        double expectedGameMan, expectedHidden;
        bool logged;
    };
    // 1e300 is cut to 30 days, which is 2592000 seconds; inf, nan and -5 all end as 0, meaning no
    // cooldown.
    for (const Case& c : {Case{"600", "3600", 600, 3600, false}, Case{"inf", "-5", 0, 0, true},
                          Case{"1e300", "nan", 30.0 * 24 * 3600, 0, true}}) {
        SCOPED_TRACE(c.gameMan);
        // The stream is a temporary: it is closed at the end of this statement, so the file is
        // complete before the settings are read.
        std::ofstream(dir / "minigames" / "cooldowns.xml")
            << "<MiniGameCooldowns><gameManSeconds>" << c.gameMan << "</gameManSeconds><hiddenSeconds>"
            << c.hidden << "</hiddenSeconds></MiniGameCooldowns>";
        // A new world for each row, so no manager of the row before is left in it.
        engine::World world;
        engine::LogCapture log;
        const auto& m = MiniGamesTimerManager::AddWithSettings(world.CreateObject("Cooldowns"));
        EXPECT_DOUBLE_EQ(m.timeNeededForGameMan, c.expectedGameMan);
        EXPECT_DOUBLE_EQ(m.timeNeededForHidden, c.expectedHidden);
        EXPECT_EQ(log.Count("out of range"), c.logged ? 1 : 0);
    }
    engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(dir);
}
