/*
 * Checks the path of saved progress between the local profile and a cloud saved game. The local
 * state is turned into XML, read back with validation, and then either refused or offered through
 * a dialog and copied over the local records. A fake store stands in for the cloud, holding the
 * text to be read and recording what was opened and committed. Uploads depend on an earlier load
 * in the same run, and both directions depend on being signed in. Comparing XML texts is how most
 * of the tests decide whether the state changed.
 */
#include "services/cloud/cloud_save.h"

#include <gtest/gtest.h>

#include <regex>

#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "services/cloud/cloud_game_save.h"
#include "services/cloud/cloud_progress.h"
#include "services/gameservice/game_center_wrapper.h"
#include "tests/services/support/fake_saved_games.h"

using namespace engine;

namespace {

// Every record of the saved state moved off its defaults.
void FillState() {
    auto& g = Progress::game();
    // Other tests rely on these exact values. The damage cases search the XML for currency 4321,
    // distance 98765, candy 3, energy 4 and armor level 3, and pack 2 with level 4 gives the level
    // number 13. Change them in both places.
    g.currency = 4321;
    g.totalDistance = 98765;
    g.candy = 3;
    g.activeLevel = "Level3";
    g.activeBobCar = "Fury";
    g.carsAvailable = {true, true, false, true, false};
    g.fullDistancesOnLevels = {100.5f, 200, 0, 4};
    g.carsBought.list.push_back({"Fury", true});
    g.lastHiddenPlayedDate = "05.06 10:11:12";
    Progress::cars()[2].armorActLev = 3;
    Progress::cars()[4].wheelsActLev = 5;
    Progress::Player().activeSuit = 2;
    Progress::Player().suitsBought[3] = true;
    Progress::premium().activeItem = 1;
    Progress::levels().active_pack = 2;
    Progress::levels().active_level = 4;
    Progress::review().isShareReplay = true;
    Progress::settings().yourAge = 21;
    Progress::settings().GDPRads = "0";
    Progress::statistics().deathsCount = 7;
    Progress::statistics().timeSpent = 12.25f;
    Progress::achievements().CounterAch2 = 9;
    Progress::gameEnergy().energy = 4;
    Progress::notifications().Add(3, "fuel");
    Progress::tutorial().isRaceShown = true;
}

// Two equal texts mean that all the serialised fields are equal, so one string comparison stands
// for a check of each record.
std::string Current() { return CloudProgress::FromCurrent().ToXml(); }

struct CloudSaveTest : ::testing::Test {
    World world;
    FakeSavedGames* games = nullptr;
    std::vector<std::tuple<std::string, int, int>> dialogs;
    void SetUp() override {
        // The default service counts as signed out, and then nothing would be read or written, so
        // a signed-in one is installed first.
        GameCenterWrapper::SetBackend(std::make_unique<SignedInGameService>());
        auto g = std::make_unique<FakeSavedGames>();
        // CloudSave owns the store after the move; this pointer stays for setting its contents and
        // reading its records.
        games = g.get();
        CloudSave::Current().SetSavedGames(std::move(g));
        GameCenterWrapper::SetCloudProgressDialog([this](const std::string& level, int coins, int distance) {
            dialogs.emplace_back(level, coins, distance);
        });
    }
};

}  // namespace

TEST(CloudCompare, TheCloudCopyIsBetterOrWorseByCoinsAndDistance) {
    struct Case {
        int cloudCoins, cloudDistance, localCoins, localDistance;
        bool better;
    };
    // In the notes c and d are cloud minus local, so the first row gives 1000 - 1500 = -500 and
    // 5000 - 4400 = 600. The margin is not symmetric: with more coins a distance of exactly -500
    // still passes, while with fewer coins exactly +500 does not. Equal coins get no margin at
    // all, so one metre behind is already worse. In the last row the coin difference is
    // 4294967295, which does not fit in a 32-bit int.
    const Case cases[] = {
        {1000, 5000, 1500, 4400, true},   // c -500, d 600: far enough ahead
        {1200, 4000, 1000, 4400, true},   // c 200, d -400: more coins, not far behind
        {1200, 4000, 1000, 4600, false},  // c 200, d -600: too far behind
        {1000, 4400, 1000, 4400, true},   // equal
        {1000, 4900, 1500, 4400, false},  // c -500, d 500: not more than 500 ahead
        {1200, 3900, 1000, 4400, true},   // c 200, d -500: exactly at the margin
        {999, 4400, 1000, 4400, false},   // a coin behind, the same distance
        {1000, 4399, 1000, 4400, false},  // a metre behind, the same coins
        {5000, 9000, 1000, 4400, true},   // ahead in both
        {-1, -1, 0, 0, false},            // nothing read
        {-1, -1, 1500, 4400, false},
        {2147483647, -2147483647 - 1, -2147483647 - 1, 2147483647, false},  // no overflow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cloudCoins << "/" << c.cloudDistance << " vs " << c.localCoins
                                        << "/" << c.localDistance);
        EXPECT_EQ(CloudGameSave::CloudIsBetter(c.cloudCoins, c.cloudDistance, c.localCoins, c.localDistance),
                  c.better);
    }
}

TEST(CloudProgressText, AFullSavedStateGoesThereAndBackUnchanged) {
    World world;
    FillState();
    const std::string text = Current();
    // Root and the twelve records in their order.
    const std::regex order(
        "<CloudProgress[^>]*>\\s*<game>[\\s\\S]*</game>\\s*<cars>[\\s\\S]*</cars>\\s*<player>[\\s\\S]*"
        "<premium>[\\s\\S]*<levels>[\\s\\S]*<review>[\\s\\S]*<settings>[\\s\\S]*<statistics>[\\s\\S]*"
        "<achievements>[\\s\\S]*<gameEnergy>[\\s\\S]*<notifications>[\\s\\S]*<tutorial>[\\s\\S]*</"
        "CloudProgress>");
    EXPECT_TRUE(std::regex_search(text, order)) << text.substr(0, 400);

    std::string why;
    auto copy = ReadCloudProgress(text, &why);
    ASSERT_TRUE(copy) << why;
    // Writing the copy out again and comparing texts catches a field lost or altered in reading,
    // without naming each one.
    EXPECT_EQ(copy->ToXml(), text);
    EXPECT_EQ(copy->game.currency, 4321);
    // Nine levels to a pack: (2 - 1) * 9 + 4 = 13.
    EXPECT_EQ(copy->LevelNumber(), 13);  // pack 2, level 4

    // Into a fresh profile: every record becomes the copy's.
    World other;
    // Proves that the second world starts from different progress; otherwise the equality after
    // the replacement could hold without anything being copied.
    EXPECT_NE(Current(), text);
    ReplaceLocalProgress(*copy);
    EXPECT_EQ(Current(), text);
    EXPECT_EQ(Progress::cars()[4].wheelsActLev, 5);
    EXPECT_EQ(Progress::notifications().GetNotificationId("fuel"), 3);
}

TEST(CloudProgressText, ADamagedOrPartialCopyIsRefusedWithItsReason) {
    World world;
    FillState();
    const std::string good = Current();
    // Changes only the first match. A pattern that isn't found fails the test, so a case can't
    // quietly run on undamaged text.
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        size_t at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) t.replace(at, from.size(), to);
        return t;
    };
    auto cut = [&](const std::string& open, const std::string& close) {
        std::string t = good;
        size_t a = t.find(open), b = t.find(close);
        EXPECT_TRUE(a != std::string::npos && b != std::string::npos) << open;
        // The length runs from the start of the opening tag to the end of the closing one, so the
        // whole record goes and its neighbours stay intact.
        if (a != std::string::npos && b != std::string::npos) t.erase(a, b + close.size() - a);
        return t;
    };
    // The real record is cut out and a nil element put where it stood, just before settings, so
    // the record is present but has no content.
    std::string nilReview = cut("<review>", "</review>");
    nilReview.insert(nilReview.find("<settings>"), "<review xsi:nil=\"true\" />");
    // One whole car element, tags included. The state holds five cars, so replacing it with
    // nothing leaves four and doubling it makes six.
    const size_t firstCar = good.find("<CarUpgrades>");
    const size_t carEnd = good.find("</CarUpgrades>") + std::string("</CarUpgrades>").size();
    const std::string oneCar = good.substr(firstCar, carEnd - firstCar);
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const Case cases[] = {
        {"not XML", "<CloudProgress><game>", ""},
        {"another root", "<Progress/>", ""},
        {"empty text", "", ""},
        {"the tutorial record missing", cut("<tutorial>", "</tutorial>"), "'tutorial' is missing"},
        {"the game record missing", cut("<game>", "</game>"), "'game' is missing"},
        {"a nil record", nilReview, "'review' is empty"},
        {"four cars", replace(oneCar, ""), "4 cars"},
        {"six cars", replace(oneCar, oneCar + oneCar), "6 cars"},
        {"negative coins", replace("<currency>4321<", "<currency>-5<"), "game.currency"},
        {"negative distance", replace("<totalDistance>98765<", "<totalDistance>-1<"), "game.totalDistance"},
        {"a negative upgrade level", replace("<armorActLev>3<", "<armorActLev>-3<"), "cars.armorActLev"},
        {"negative fuel", replace("<energy>4<", "<energy>-4<"), "gameEnergy.energy"},
        {"an unreadable number", replace("<currency>4321<", "<currency>lots<"), "can't be read"},
        {"a number out of range", replace("<candy>3<", "<candy>99999999999<"), "can't be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(ReadCloudProgress(c.text, &why));
        EXPECT_FALSE(why.empty());
        // Matched as a part of the message, so its wording may change as long as the record or
        // field at fault is still named.
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }
}

TEST_F(CloudSaveTest, ARefusedCloudCopyLeavesTheLocalStateAndLogsOneLine) {
    FillState();
    const std::string local = Current();
    std::string bad = local;
    // 15 is the length of the searched text, from its opening tag through the first character of
    // the closing one; the replacement puts that character back, so the XML stays well formed and
    // only the value is bad.
    bad.replace(bad.find("<currency>4321<"), 15, "<currency>-9<");
    games->stored = bad;
    // Started just before the load, so the single line counted below can only come from the load.
    LogCapture log;
    GameCenterWrapper::LoadGameSaves();
    EXPECT_EQ(games->opened, std::vector<std::string>{"dw"});
    // A refused copy must not be applied in part, so the whole state is compared and not just the
    // currency.
    EXPECT_EQ(Current(), local);
    EXPECT_FALSE(CloudSave::Current().loadedCloudProgress());
    EXPECT_EQ(GameCenterWrapper::loadedLevelNum(), "Not loaded");
    EXPECT_TRUE(dialogs.empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("the local state stays"), std::string::npos);

    // Asked to restore anyway, nothing changes.
    CloudSave::Current().ReplaceLocalSaveFromCloud();
    EXPECT_EQ(Current(), local);
}

TEST_F(CloudSaveTest, AReadCopyOpensTheDialogUnlessItIsBehindInCoinsAndLevel) {
    // The dialog is withheld only when the cloud is behind in both values. Pack 1 level 2 is
    // number 2, below the local 13, and 100 coins are below 4321, so the first row stays silent.
    // Pack 3 level 1 is number 19, and being ahead there is enough despite the fewer coins.
    struct Case {
        const char* name;
        int cloudCoins, cloudPack, cloudLevel;
        bool shown;
    };
    // Local: 4321 coins at pack 2 level 4 (number 13).
    const Case cases[] = {
        {"behind in both", 100, 1, 2, false},
        {"fewer coins, further on", 100, 3, 1, true},
        {"more coins, earlier level", 9000, 1, 1, true},
        {"the same", 4321, 2, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs in a world of its own, so the backend, store and dialog are set up again
        // as in SetUp, and the fixture's own store is not the one read here.
        World w;
        GameCenterWrapper::SetBackend(std::make_unique<SignedInGameService>());
        auto g = std::make_unique<FakeSavedGames>();
        FakeSavedGames* fake = g.get();
        CloudSave::Current().SetSavedGames(std::move(g));
        int shown = 0;
        GameCenterWrapper::SetCloudProgressDialog([&](const std::string&, int, int) { ++shown; });
        FillState();
        // Only the copy is altered, so the local side stays at the values from FillState. The
        // distance is left alone and is therefore the same on both sides.
        auto copy = CloudProgress::FromCurrent();
        copy.game.currency = c.cloudCoins;
        copy.levels.active_pack = static_cast<uint8_t>(c.cloudPack);
        copy.levels.active_level = static_cast<uint8_t>(c.cloudLevel);
        fake->stored = copy.ToXml();
        GameCenterWrapper::LoadGameSaves();
        EXPECT_EQ(shown, c.shown ? 1 : 0);
        // The loaded values are kept even when the dialog is not shown.
        EXPECT_EQ(GameCenterWrapper::loadedLevelCoins(), c.cloudCoins);
        EXPECT_EQ(GameCenterWrapper::loadedLevelNum(), std::to_string((c.cloudPack - 1) * 9 + c.cloudLevel));
        EXPECT_EQ(GameCenterWrapper::loadedLevelDistance(), 98765);
        EXPECT_TRUE(CloudSave::Current().loadedCloudProgress());
    }
}

TEST_F(CloudSaveTest, TheLocalStateIsUploadedOnlyOntoASavedGameOpenedInThisRun) {
    FillState();
    GameCenterWrapper::SaveGameSave();
    EXPECT_TRUE(games->commits.empty()) << "nothing was opened yet";

    games->stored = Current();
    GameCenterWrapper::LoadGameSaves();
    // Changed after the load, so the upload can match Current() only if it is built from the state
    // at the time of saving and not from the text that was read.
    Progress::game().currency = 50;
    CloudSave::Current().SetScreenSource(
        [] { return std::optional<RgbaImage>(RgbaImage("screen", 1280, 720)); });
    GameCenterWrapper::SaveGameSave();
    ASSERT_EQ(games->commits.size(), 1u);
    const auto& commit = games->commits[0];
    EXPECT_EQ(commit.filename, "dw");
    EXPECT_EQ(commit.playedTimeTicks, 20000);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that leaves the rest of the description open.
    EXPECT_EQ(commit.description.rfind("Saved game at ", 0), 0u) << commit.description;
    EXPECT_EQ(commit.bytes, Current());
    // The cover has a fixed size whatever the screen measures: 1280x720 goes in and 1024x700 comes
    // out.
    EXPECT_EQ(commit.coverWidth, 1024);
    EXPECT_EQ(commit.coverHeight, 700);
}

TEST_F(CloudSaveTest, SignedOutNothingIsReadOrWritten) {
    GameCenterWrapper::SetBackend(nullptr);  // the desktop service
    // The store does hold a readable copy, so nothing being opened is due to the missing sign-in
    // and not to an empty store.
    games->stored = Current();
    GameCenterWrapper::LoadGameSaves();
    GameCenterWrapper::SaveGameSave();
    EXPECT_TRUE(games->opened.empty());
    EXPECT_TRUE(games->commits.empty());
    EXPECT_FALSE(CloudSave::Current().loadedCloudProgress());
    // -1 stands for no loaded copy, which keeps it apart from a real save with 0 coins.
    EXPECT_EQ(GameCenterWrapper::loadedLevelCoins(), -1);
}

TEST(CloudCover, TheScreenIsScaledIntoTheCoverWithoutReadingPastIt) {
    struct Case {
        int width, height;
    };
    // Covers shrinking, an exact fit, enlarging, a portrait screen, a strip far wider than it is
    // high, and a single pixel that has to fill the whole cover.
    const Case cases[] = {{1920, 1080}, {1024, 700}, {800, 600}, {640, 1136}, {4000, 90}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        RgbaImage screen("screen", c.width, c.height);
        // Red rises from 0 to 255 across and green does the same downwards, so a cover pixel's
        // colour tells which part of the screen it came from. The max keeps the division from
        // being by zero when a side is one pixel long.
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                screen.At(x, y) = {static_cast<uint8_t>(x * 255 / std::max(1, c.width - 1)),
                                   static_cast<uint8_t>(y * 255 / std::max(1, c.height - 1)), 7, 255};
        RgbaImage cover = CloudSave::ScaleIntoCover(screen);
        ASSERT_EQ(cover.width, 1024);
        ASSERT_EQ(cover.height, 700);
        ASSERT_TRUE(cover.IsValid());
        // The corners come from the screen's corners: the whole screen is in the cover.
        EXPECT_LE(cover.At(0, 0).r, 2);
        EXPECT_LE(cover.At(0, 0).g, 2);
        // With a width of one pixel red is 0 everywhere, so there is no bright edge to look for;
        // the same goes for green and the height.
        if (c.width > 1) { EXPECT_GE(cover.At(1023, 699).r, 253); }
        if (c.height > 1) { EXPECT_GE(cover.At(1023, 699).g, 253); }
        // Blue is 7 all over the screen, so any other value in the middle would not come from the
        // screen's pixels.
        EXPECT_EQ(cover.At(512, 350).b, 7);
    }
    EXPECT_EQ(CloudSave::ScaleIntoCover(RgbaImage("none", 0, 0)).width, 0);
    RgbaImage broken("broken", 10, 10);
    // The size still says 10 by 10, but five elements are far too few for that. Such an image has
    // to be turned down by comparing the size with the data before any pixel is read.
    broken.pixels.resize(5);
    EXPECT_EQ(CloudSave::ScaleIntoCover(broken).width, 0);
    World world;
    // This world has no screen source set, and the result is an empty image rather than a blank
    // cover of full size.
    EXPECT_EQ(CloudSave::Current().getScreenshot().width, 0) << "no screen, no cover";
}
