// Readers of the game's data bring values that parse but make no sense into range, with one line.
#include <gtest/gtest.h>

#include <cmath>

#include "core/config/xml.h"
#include "core/shop/price_config.h"
#include "core/shop/shop_manager.h"
#include "engine/core/log.h"

namespace {

// An unusable number doesn't make the file fail: FromText still succeeds, puts 0 in its place and
// reports the numbers together.
TEST(ReaderRanges, NegativePricesAndUnusableGoalsCountAsZero) {
    // The reward -2147483648 is the lowest 32-bit integer, which has no positive counterpart, so a
    // repair that just flipped the sign would overflow.
    const char* prices = R"(<?xml version="1.0" encoding="utf-8"?>
<PriceConfig>
  <energy><fuelPack1>5</fuelPack1><fuelPack1Price>-300</fuelPack1Price><maxValue>-1</maxValue>
    <eachStart>2</eachStart></energy>
  <facebook><FirstLoginReward>-2147483648</FirstLoginReward></facebook>
  <achievements><achievementsList>
    <AchievementValue><name>a</name><value>NaN</value><reward>-5</reward></AchievementValue>
    <AchievementValue><name>b</name><value>INF</value><reward>7</reward></AchievementValue>
    <AchievementValue><name>c</name><value>12.5</value><reward>3</reward></AchievementValue>
  </achievementsList></achievements>
</PriceConfig>)";
    engine::LogCapture log;
    PriceConfig config;
    ASSERT_TRUE(PriceConfig::FromText(prices, config, "prices"));
    // Six numbers are repaired in this text, yet the log gets one line and not six.
    EXPECT_EQ(log.Count("negative or unusable numbers"), 1);
    EXPECT_EQ(config.energy.fuelPack1, 5);
    EXPECT_EQ(config.energy.fuelPack1Price, 0);
    EXPECT_EQ(config.energy.maxValue, 0);
    EXPECT_EQ(config.energy.eachStart, 2);
    EXPECT_EQ(config.facebook.FirstLoginReward, 0);
    const auto& list = config.achievements.achievementsList;
    ASSERT_EQ(list.size(), 3u);
    // Repair works on single values: the first entry loses both numbers, the second only its
    // infinite value and keeps its reward of 7. No entry is removed.
    EXPECT_EQ(list[0].value, 0);
    EXPECT_EQ(list[0].reward, 0);
    EXPECT_EQ(list[1].value, 0);
    EXPECT_EQ(list[1].reward, 7);
    EXPECT_EQ(list[2].value, 12.5f);

    // Sound values say nothing.
    log.Clear();
    // The repaired config is written out and read again. Its zeros are valid values, so a second
    // reading must find nothing to report.
    ASSERT_TRUE(PriceConfig::FromText(XML::Serialize(config), config, "prices"));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(ReaderRanges, ACatalogueWithNegativePricesOrKeysCountsThemAsZero) {
    const char* catalogue = R"(<?xml version="1.0" encoding="utf-8"?>
<ShopManager>
  <cars><Item><name>Bike</name><price>-100</price><silverKeysToOpen>-2</silverKeysToOpen></Item>
    <Item><name>Fury</name><price>2500</price><goldenKeysToOpen>3</goldenKeysToOpen></Item></cars>
  <startingCar>Bike</startingCar>
</ShopManager>)";
    engine::LogCapture log;
    ShopManager shop;
    ASSERT_TRUE(ShopManager::FromText(catalogue, shop, "catalogue"));
    // The message names each repaired field by list and index, so a bad entry can be found in the
    // file. The second car doesn't appear, since its numbers are sound.
    EXPECT_EQ(log.Count("negative prices or counts (cars[0].price, cars[0].silverKeysToOpen)"), 1);
    ASSERT_EQ(shop.cars.size(), 2u);
    EXPECT_EQ(shop.cars[0].price, 0);
    EXPECT_EQ(shop.cars[0].silverKeysToOpen, 0);
    EXPECT_EQ(shop.cars[1].price, 2500);
    EXPECT_EQ(shop.cars[1].goldenKeysToOpen, 3);
}

}  // namespace
