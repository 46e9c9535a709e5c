// The twelve saved records: their default XML text (golden files), their keys, and the helpers
// that live on the records.
#include <gtest/gtest.h>

#include "core/config/xml.h"
#include "engine/core/wall_clock.h"
#include "progress_test_support.h"

namespace {

// The golden file is named after the record's XML root, so renaming a root also changes which file
// is read. The trace puts that root into the failure message, as the callers differ only by type.
template <class T>
void CheckGolden(const T& record) {
    SCOPED_TRACE(xml::RootName<T>());
    ExpectGolden("progress/" + xml::RootName<T>() + ".xml", XML::Serialize(record));
}

}  // namespace

TEST(ProgressRecordsTest, DefaultRecordsMatchTheirGoldenText) {
    CheckGolden(Progress::Game{});
    // The cars are one record made of an array, so the default text holds kCarCount default
    // elements.
    CheckGolden(std::vector<Progress::CarUpgrades>(Progress::kCarCount));
    CheckGolden(Progress::PlayerUpgrades{});
    CheckGolden(Progress::PremiumItems{});
    CheckGolden(Progress::Levels{});
    CheckGolden(Progress::Review{});
    CheckGolden(Progress::Settings{});
    CheckGolden(Progress::Statistics{});
    CheckGolden(Progress::Achievements{});
    CheckGolden(Progress::EnergyConfig{});
    CheckGolden(Progress::Notifications{});
    CheckGolden(Progress::Tutorial{});
}

TEST_F(ProgressTest, TheTwelveRecordsAreStoredUnderTheirKeys) {
    // Starts from an empty store; loading and one full save have to produce the keys below.
    Progress::instance();
    ASSERT_TRUE(Progress::Save());
    const std::vector<std::pair<std::string, std::string>> keys = {
        {"Progress+Game+p_game", "Game"},
        {"Progress+CarUpgrades[]+p_cars", "ArrayOfCarUpgrades"},
        {"Progress+PlayerUpgrades+p_player", "PlayerUpgrades"},
        {"Progress+PremiumItems+p_premium", "PremiumItems"},
        {"Progress+Levels+p_levels", "Levels"},
        {"Progress+Review+p_review", "Review"},
        {"Progress+Settings+p_settings", "Settings"},
        {"Progress+Statistics+p_statistics", "Statistics"},
        {"Progress+Achievements+p_achievements", "Achievements"},
        {"Progress+EnergyConfig+p_gameEnergy", "EnergyConfig"},
        {"Progress+Notifications+p_notifications", "Notifications"},
        {"Progress+Tutorial+p_tutorial", "Tutorial"},
    };
    auto stored = engine::Prefs().Keys();
    // The equal count matters as much as the lookups: an extra key, such as the copy kept of an
    // unreadable text, would pass the loop but fail here.
    EXPECT_EQ(stored.size(), keys.size());
    for (const auto& [key, root] : keys) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(engine::Prefs().HasKey(key));
        std::string text = engine::Prefs().GetString(key);
        // The leading line break and the xmlns attribute tie the match to the root element, so a
        // nested element of the same name can't satisfy it.
        EXPECT_NE(text.find("\n<" + root + " xmlns:xsi="), std::string::npos);
    }
}

TEST_F(ProgressTest, ItemsListsLookUpTheFirstEntryAndIgnoreUnknownNames) {
    Progress::ItemsList items;
    // Bike is listed twice with different values. Get answers false from the first entry, and Set
    // changes that same entry, so the second one never takes part.
    items.list = {{"Bike", false}, {"Bike", true}, {"Fury", true}};
    EXPECT_FALSE(items.Get("Bike"));
    EXPECT_TRUE(items.Get("Fury"));
    EXPECT_FALSE(items.Get("Nope"));
    items.Set("Bike", true);
    // Setting an unknown name adds no entry, which is why the size is still 3 below.
    items.Set("Nope", true);
    EXPECT_TRUE(items.list[0].value);
    EXPECT_EQ(items.list.size(), 3u);

    Progress::PlayerSuitsList suits;
    suits.list = {{"Punk", ""}};
    suits.Set("Punk", "2026.26.12 10:00:00");
    // Tank has no entry, so this call changes nothing and Get answers with an empty text instead
    // of "x".
    suits.Set("Tank", "x");
    EXPECT_EQ(suits.Get("Punk"), "2026.26.12 10:00:00");
    EXPECT_EQ(suits.Get("Tank"), "");
    EXPECT_EQ(suits.list.size(), 1u);
}

TEST_F(ProgressTest, NotificationListAddsRemovesAndFinds) {
    Progress::Notifications n;
    // A new record already holds one entry with an empty name and id 0, so the sizes below count
    // from one: two additions make three.
    ASSERT_EQ(n.notifications.size(), 1u);
    EXPECT_EQ(n.GetNotificationId(""), 0);
    n.Add(7, "fuel");
    // Two entries may share an id. Remove(7) takes both of them, which brings the size from three
    // back to one.
    n.Add(7, "other");
    EXPECT_EQ(n.notifications.size(), 3u);
    EXPECT_EQ(n.GetNotificationId("other"), 7);
    EXPECT_EQ(n.GetNotificationId("missing"), -1);
    n.Remove(7);
    EXPECT_EQ(n.notifications.size(), 1u);
    n.Add(3, "fuel");
    // Remove also accepts a name; here it drops the entry that was added with id 3.
    n.Remove(std::string("fuel"));
    EXPECT_EQ(n.GetNotificationId("fuel"), -1);
    // The working list is not saved.
    std::string text = XML::Serialize(n);
    // The search is for the bare letters, so a saved element with "list" anywhere in its name
    // would fail it too.
    EXPECT_EQ(text.find("list"), std::string::npos);
}

TEST_F(ProgressTest, LevelPacksAreMadeOnFirstUseAndStoredAsNil) {
    Progress::Levels levels;
    // With no pack open the answer is 1. Looking at pack 2 creates it, and pack 3 stays empty
    // because the search ends at the first closed pack.
    EXPECT_EQ(levels.GetLastAvailablePack(), 1);
    EXPECT_TRUE(levels._pack[2].has_value()) << "pack 2 is made on the way";
    EXPECT_FALSE(levels._pack[3].has_value());
    levels.Pack(2).isOpen = true;
    levels.Pack(3).isOpen = true;
    levels.Pack(4).isOpen = true;
    EXPECT_EQ(levels.GetLastAvailablePack(), 4);
    // Both results are output parameters: the last open pack is 4, and the last open level inside
    // it is 2.
    levels.Pack(4).Level(2).isOpen = true;
    uint8_t pack = 0, level = 0;
    levels.SetActiveLastAvailable(pack, level);
    EXPECT_EQ(pack, 4);
    EXPECT_EQ(level, 2);

    // A fresh record is needed here, since the lookups above have already created packs in the
    // other one.
    Progress::Levels six;
    std::string text = XML::Serialize(six);
    size_t nils = 0;
    for (size_t at = text.find("<PackInfo xsi:nil=\"true\" />"); at != std::string::npos;
         at = text.find("<PackInfo xsi:nil=\"true\" />", at + 1))
        ++nils;
    EXPECT_EQ(nils, 6u);
    auto read = XML::Deserialize<Progress::Levels>(text);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->_pack.size(), 6u);
    // Reads _pack directly, because Pack(i) would create the very packs whose absence is checked.
    for (const auto& p : read->_pack) EXPECT_FALSE(p.has_value());
}

TEST_F(ProgressTest, AShortPackArrayIsPaddedSoLookupsStayInRange) {
    // The text holds one pack with one level. Reading pads this to six packs and eleven levels per
    // pack, so index 10 is the last valid level.
    auto read = XML::Deserialize<Progress::Levels>(
        "<Levels><_pack><PackInfo><isOpen>true</isOpen><_level><LevelInfo/></_level></PackInfo></_pack></"
        "Levels>");
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->_pack.size(), 6u);
    EXPECT_TRUE(read->Pack(0).isOpen);
    EXPECT_EQ(read->Pack(0)._level.size(), 11u);
    EXPECT_FALSE(read->Pack(0).Level(10).isOpen);
    // An open pack 0 doesn't raise the answer: it is 1, the same as with no pack open.
    EXPECT_EQ(read->GetLastAvailablePack(), 1);
}

TEST_F(ProgressTest, DaysInGameCountsEachDayOnce) {
    // The clock stands still, so the first two calls fall on the same day and the second must not
    // add an entry.
    engine::WallClock::SetFixed(std::chrono::system_clock::from_time_t(1798281000));
    Progress::Statistics s;
    EXPECT_EQ(s.getTotalDaysInGame(), 1);
    EXPECT_EQ(s.getTotalDaysInGame(), 1);
    ASSERT_EQ(s.daysInGame.size(), 1u);
    EXPECT_EQ(s.daysInGame[0].size(), 10u);
    // 86400 seconds are one full day, so the next call adds a second entry.
    engine::WallClock::Advance(std::chrono::seconds(86400));
    EXPECT_EQ(s.getTotalDaysInGame(), 2);
    // The clock is reached through static calls, so a fixed time left here would carry over into
    // later tests.
    engine::WallClock::Set({});
}

TEST_F(ProgressTest, AchievementProgressIsAWholePercent) {
    struct Case {
        float count, goal;
        int percent;
    };
    // 30 of 25 would be 120 percent and is capped at 100; 10 of 25 gives 40. A goal of 0 can't be
    // divided by: a count of 1 then means 100, a count of 0 means 0. Negative counts or goals give
    // 0.
    const Case cases[] = {{30, 25, 100}, {10, 25, 40}, {1, 0, 100}, {0, 0, 0}, {-5, 10, 0}, {5, -1, 0}};
    for (const auto& c : cases) {
        AchievementItem item("Magnat");
        item.currentCount = c.count;
        item._countNeeded = c.goal;
        EXPECT_EQ(item.GetProgress(), c.percent) << c.count << " of " << c.goal;
    }
}
