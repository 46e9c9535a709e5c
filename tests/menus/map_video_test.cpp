/*
 * Checks the rests between the map's reward videos: how long a button stays unavailable after a
 * watch, and how the time left is written.
 */
#include <gtest/gtest.h>

#include "core/progress/progress.h"
#include "menus/map/map_video_new.h"
#include "tests/game/support/game_fixture.h"

using Kind = MapVideo_new::Kind;

struct MapVideoTest : GameFixture {};

TEST_F(MapVideoTest, RestsRunFromTheStoredTimeInUtcAndReadAsCountdowns) {
    auto& a = Progress::achievements();
    EXPECT_TRUE(MapVideo_new::Available(Kind::Fuel)) << "a new profile has every button available";
    EXPECT_TRUE(MapVideo_new::Available(Kind::Coins));
    EXPECT_TRUE(MapVideo_new::Available(Kind::Key));
    a.LastWatchVideoCoins_Map = DateTime::UtcNow();
    a.LastWatchVideoKey_Map = DateTime::UtcNow();
    // Coins rest for one hour and the key for three. The hours field is written for the key but
    // not for the coins.
    EXPECT_EQ(MapVideo_new::Format(Kind::Coins, MapVideo_new::SecondsLeft(Kind::Coins)), "59:59");
    EXPECT_EQ(MapVideo_new::Format(Kind::Key, MapVideo_new::SecondsLeft(Kind::Key)), "02:59:59");
    // After 3599 seconds the coins are one second short, and two more bring them to 3601. The key,
    // at 10800, has to wait for the next step.
    Advance(3599);
    EXPECT_FALSE(MapVideo_new::Available(Kind::Coins));
    Advance(2);
    EXPECT_TRUE(MapVideo_new::Available(Kind::Coins))
        << "the same hour as the coins-and-fuel window's fuel video";
    EXPECT_FALSE(MapVideo_new::Available(Kind::Key));
    Advance(3 * 3600);
    EXPECT_TRUE(MapVideo_new::Available(Kind::Key));
}
