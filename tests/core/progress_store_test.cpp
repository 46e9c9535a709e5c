// Loading and saving the saved state through the preference store.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/config/xml.h"
#include "core/progress/progress_saver.h"
#include "engine/core/log.h"
#include "progress_test_support.h"

namespace {

const char* kGameKey = "Progress+Game+p_game";
const char* kCarsKey = "Progress+CarUpgrades[]+p_cars";

// Car i gets level i + 1, so a loaded level tells which stored position it came from, and 0 can
// only be a default car.
std::string CarsText(int count) {
    std::vector<Progress::CarUpgrades> cars(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) cars[static_cast<size_t>(i)].armorActLev = i + 1;
    return XML::Serialize(cars);
}

// The process id keeps parallel runs apart, and the folder is removed first so that files left by
// an earlier run can't leak in.
std::filesystem::path FreshDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() /
               ("drovik_progress_" + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace

TEST_F(ProgressTest, AnEmptyStoreGivesDefaultsAndTheStartingData) {
    // This first request loads the records from the empty store and then fills in the starting
    // data from the test catalogue.
    Progress::instance();
    EXPECT_EQ(Progress::cars().size(), 5u);
    const auto& game = Progress::game();
    EXPECT_EQ(game.currency, 0);
    EXPECT_EQ(game.candy, 0);
    EXPECT_EQ(
        game.silverKeys + game.goldenKeys + game.boostMagnet + game.boostTurbo + game.boostTripleRockets, 0);
    EXPECT_EQ(game.boostRevive, 1);
    EXPECT_TRUE(Progress::gameEnergy().isInfinite);
    EXPECT_EQ(Progress::gameEnergy().energy, 0);
    // This flag records that the starting data were given. A later load that finds it set skips
    // them.
    EXPECT_TRUE(game.settingsApplied);

    const auto& player = Progress::Player();
    // The test catalogue names no starting gun, so Oneshot is chosen by the progress code itself.
    // The list still gets one entry for each of the seven catalogue guns, with just Oneshot marked
    // owned.
    EXPECT_EQ(player.activeBobGun, "Oneshot");
    EXPECT_TRUE(player.boughtGuns.Get("Oneshot"));
    EXPECT_EQ(player.boughtGuns.list.size(), 7u);
    EXPECT_FALSE(player.boughtGuns.Get("Shotgun"));
    EXPECT_EQ(player.activeBobSuit, "Vektar");
    EXPECT_FALSE(player.boughtSuits.Get("Vektar")) << "the starting suit is not marked owned";
    EXPECT_EQ(player.suitsTimes.list.size(), 8u);
    EXPECT_EQ(game.activeBobCar, "Alligator");
    EXPECT_TRUE(game.carsBought.Get("Alligator"));
    EXPECT_FALSE(game.carsBought.Get("Bike"));
    EXPECT_EQ(game.activeLevel, "Level1");
    EXPECT_TRUE(game.gameLevels.Get("Level1"));
    EXPECT_FALSE(game.gameLevels.Get("Level2"));
    // The fixture begins with "Hand?", so this value proves that the setter of the catalogue
    // source was called.
    EXPECT_EQ(startingGun, "Hand");
    EXPECT_TRUE(Progress::tutorial().isBoosters);
    EXPECT_FALSE(Progress::tutorial().isRaceShown);
    // Addresses are compared because Car() has to hand out the array element itself; changes made
    // to a copy would never reach a save.
    EXPECT_EQ(&Progress::Car(), &Progress::cars()[0]);
    EXPECT_TRUE(Progress::Player().lastTimeSuitSkillsUsed[6] == std::nullopt);
}

TEST_F(ProgressTest, StoredCarsArraysAreMergedOverTheDefaultFive) {
    struct Case {
        int stored;
        size_t loaded;
    };
    // With three stored cars the levels come out as 1, 2, 3, 0, 0. Seven stored cars stay seven,
    // and an empty array still gives five default cars.
    for (Case c : {Case{3, 5}, Case{7, 7}, Case{5, 5}, Case{0, 5}}) {
        SCOPED_TRACE(c.stored);
        // Dropping the instance makes the next request load again, and the new store removes what
        // the previous case wrote. With either one missing, a case would see old cars.
        Progress::DropInstance();
        engine::InstallPrefs(engine::PreferenceStore::Open(":memory:"));
        engine::Prefs().SetString(kCarsKey, CarsText(c.stored));
        auto& cars = Progress::cars();
        ASSERT_EQ(cars.size(), c.loaded);
        for (size_t i = 0; i < cars.size(); ++i)
            EXPECT_EQ(cars[i].armorActLev, i < static_cast<size_t>(c.stored) ? static_cast<int>(i) + 1 : 0)
                << i;
    }
}

TEST_F(ProgressTest, ANilStoredCarKeepsTheDefaultCar) {
    // The nil element sits in the middle on purpose: it must keep its place, so the car after it
    // lands at index 2 and not at index 1.
    engine::Prefs().SetString(
        kCarsKey,
        "<ArrayOfCarUpgrades xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">"
        "<CarUpgrades><ramActLev>2</ramActLev></CarUpgrades><CarUpgrades xsi:nil=\"true\" />"
        "<CarUpgrades><ramActLev>4</ramActLev></CarUpgrades></ArrayOfCarUpgrades>");
    auto& cars = Progress::cars();
    ASSERT_EQ(cars.size(), 5u);
    EXPECT_EQ(cars[0].ramActLev, 2);
    EXPECT_EQ(cars[1].ramActLev, 0);
    EXPECT_EQ(cars[2].ramActLev, 4);
}

TEST_F(ProgressTest, MissingAndUnknownElementsOfAStoredRecord) {
    Progress::Game stored;
    stored.currency = 250;
    stored.boostRevive = 3;
    stored.settingsApplied = true;
    std::string text = XML::Serialize(stored);
    // Without boostRevive, and with an element no field has.
    auto at = text.find("  <boostRevive>3</boostRevive>\n");
    // Guards the replacement below: if the text were laid out differently, the position would be
    // npos and replace would throw.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string("  <boostRevive>3</boostRevive>\n").size(),
                 "  <oldCounter>9</oldCounter>\n");
    engine::Prefs().SetString(kGameKey, text);

    EXPECT_EQ(Progress::game().currency, 250);
    // A missing element leaves the field at its default of 1; it becomes neither 0 nor the 3 that
    // was set before.
    EXPECT_EQ(Progress::game().boostRevive, 1);
    ASSERT_TRUE(Progress::Save());
    // The unknown element is skipped while reading, so the next save drops it, and the missing one
    // is written again with its default.
    std::string saved = engine::Prefs().GetString(kGameKey);
    EXPECT_EQ(saved.find("oldCounter"), std::string::npos);
    EXPECT_NE(saved.find("<boostRevive>1</boostRevive>"), std::string::npos);
}

TEST_F(ProgressTest, NullFieldsStayNullThroughSaveAndLoad) {
    Progress::instance();
    ASSERT_TRUE(Progress::Save());
    std::string stats = engine::Prefs().GetString("Progress+Statistics+p_statistics");
    // A null field is left out of the text altogether, while an empty list is written as an empty
    // element. That difference is what lets a load tell the two apart. The open search text
    // "<distances" would also match a tag with attributes.
    EXPECT_EQ(stats.find("<distances"), std::string::npos);
    EXPECT_NE(stats.find("<daysInGame />"), std::string::npos);
    std::string energy = engine::Prefs().GetString("Progress+EnergyConfig+p_gameEnergy");
    EXPECT_EQ(energy.find("<values"), std::string::npos);
    // Forces the next request to build the records from the saved text instead of returning those
    // still in memory.
    Progress::DropInstance();
    EXPECT_FALSE(Progress::statistics().distances.has_value());
    EXPECT_FALSE(Progress::gameEnergy().values.has_value());
    EXPECT_TRUE(Progress::statistics().daysInGame.empty());
}

TEST_F(ProgressTest, SixNilPacksRoundTripThroughTheStore) {
    Progress::instance();
    ASSERT_TRUE(Progress::Save());
    Progress::DropInstance();
    // The packs are read through _pack, as Pack(i) creates a missing pack. The check also shows
    // that neither saving nor loading creates one.
    const auto& packs = Progress::levels()._pack;
    ASSERT_EQ(packs.size(), 6u);
    for (const auto& p : packs) EXPECT_FALSE(p.has_value());
}

TEST_F(ProgressTest, AStoredProfileKeepsItsChoicesAndGetsNoDuplicates) {
    // A profile that was stored half way: settingsApplied false, some entries already there.
    Progress::Game game;
    // The stored choice differs from the catalogue's starting car Alligator, so the check shows
    // that filling in starting data doesn't replace a choice already made.
    game.activeBobCar = "Bike";
    game.carsBought.list = {{"Alligator", false}, {"Bike", false}};
    engine::Prefs().SetString(kGameKey, XML::Serialize(game));
    Progress::PlayerUpgrades player;
    player.boughtGuns.list = {{"Oneshot", true}, {"Rambow", true}};
    player.suitsTimes.list = {{"Punk", "2026.01.02 03:04:05"}};
    engine::Prefs().SetString("Progress+PlayerUpgrades+p_player", XML::Serialize(player));

    const auto& g = Progress::game();
    EXPECT_EQ(g.activeBobCar, "Bike");
    EXPECT_TRUE(g.carsBought.Get("Bike")) << "the active car is marked owned";
    // Two stored entries and the three missing catalogue names make five. The guns grow from two
    // to seven and the suit times from one to eight in the same way, with stored values kept.
    EXPECT_EQ(g.carsBought.list.size(), 5u);
    const auto& p = Progress::Player();
    EXPECT_EQ(p.boughtGuns.list.size(), 7u);
    EXPECT_TRUE(p.boughtGuns.Get("Rambow"));
    EXPECT_EQ(p.suitsTimes.list.size(), 8u);
    EXPECT_EQ(p.suitsTimes.Get("Punk"), "2026.01.02 03:04:05");
}

TEST_F(ProgressTest, ASettledProfileNeverGetsTheStartingDataAgain) {
    Progress::Game game;
    // This flag in the Game record also governs the other records: with it set, the player's data
    // stay empty too and the catalogue's setter isn't called.
    game.settingsApplied = true;
    engine::Prefs().SetString(kGameKey, XML::Serialize(game));
    EXPECT_TRUE(Progress::game().carsBought.list.empty());
    EXPECT_TRUE(Progress::Player().activeBobGun.empty());
    EXPECT_EQ(startingGun, "Hand?") << "the catalogue's starting gun is left alone";
}

TEST_F(ProgressTest, AnUnreadableRecordStartsFromDefaultsAndItsTextIsKept) {
    // The text breaks off inside an element. Its currency of 500 could still be read, but the
    // record is given up as a whole, so the game starts with 0.
    const std::string broken = "<Game><currency>500</currency><candy>";
    Progress::Statistics stats;
    stats.days = 3;
    engine::Prefs().SetString(kGameKey, broken);
    engine::Prefs().SetString("Progress+Statistics+p_statistics", XML::Serialize(stats));
    // Well-formed XML with the wrong root counts as unreadable just like broken text.
    engine::Prefs().SetString(kCarsKey, "<Game />");  // another root

    // The capture has to exist before the first request, because the log lines are written during
    // that load.
    engine::LogCapture log;
    Progress::instance();
    EXPECT_EQ(log.Count("Progress+Game+p_game can't be read"), 1);
    EXPECT_EQ(log.Count("Progress+CarUpgrades[]+p_cars can't be read"), 1);
    EXPECT_EQ(Progress::game().currency, 0);
    EXPECT_TRUE(Progress::game().settingsApplied) << "the game starts with the starting data";
    EXPECT_EQ(Progress::statistics().days, 3) << "the other records load";
    EXPECT_EQ(Progress::cars().size(), 5u);
    // The raw text is copied to a second key at load time. This has to happen before a save, which
    // overwrites the record's own key.
    EXPECT_EQ(engine::Prefs().GetString(std::string(kGameKey) + ".unreadable"), broken);

    ASSERT_TRUE(Progress::Save());
    EXPECT_NE(engine::Prefs().GetString(kGameKey).find("<settingsApplied>true"), std::string::npos);
    EXPECT_EQ(engine::Prefs().GetString(std::string(kGameKey) + ".unreadable"), broken);

    // A later unreadable text doesn't replace the one kept first.
    engine::Prefs().SetString(kGameKey, "garbage");
    // Without the drop the loaded instance would go on serving its records and the new text would
    // never be read.
    Progress::DropInstance();
    Progress::instance();
    EXPECT_EQ(engine::Prefs().GetString(std::string(kGameKey) + ".unreadable"), broken);
}

TEST_F(ProgressTest, ARecordReadButNotAsStoredKeepsItsTextBeforeTheNextSave) {
    const std::string statsKey = "Progress+Statistics+p_statistics";
    Progress::Statistics stats;
    stats.days = 4;
    const std::string statsText = XML::Serialize(stats);
    // One stored value, with the copy and the log line it must lead to. Writing it is a function,
    // not a plain text, because the loop installs a new store for each case and the write has to
    // follow that; it also lets a case store a number.
    struct Case {
        const char* what;
        std::function<void()> store;
        std::string key;
        std::string kept;  // the text expected under "<key>.unreadable"
        const char* line;
    };
    Progress::Game negative;
    negative.currency = -50;
    const std::string negativeText = XML::Serialize(negative);
    const std::string badValue = "<Game><currency>lots</currency><candy>2</candy></Game>";
    // The cases cover a value that parses but is out of range, a single value that doesn't parse
    // beside one that does, and an entry of the wrong type. The last is kept as the text "17".
    const Case cases[] = {
        {"a value out of range", [&] { engine::Prefs().SetString(kGameKey, negativeText); }, kGameKey,
         negativeText, "brought into range"},
        {"a value that can't be read", [&] { engine::Prefs().SetString(kGameKey, badValue); }, kGameKey,
         badValue, "1 of its values can't be read"},
        {"a record stored as a number", [&] { engine::Prefs().SetInt(kGameKey, 17); }, kGameKey, "17",
         "can't be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Progress::DropInstance();
        engine::InstallPrefs(engine::PreferenceStore::Open(":memory:"));
        c.store();
        // A sound record is loaded beside the damaged one, to show that a copy is made only for
        // the record that needs it.
        engine::Prefs().SetString(statsKey, statsText);
        engine::LogCapture log;
        Progress::instance();
        EXPECT_EQ(log.Count(c.line), 1);
        EXPECT_EQ(engine::Prefs().GetString(c.key + ".unreadable"), c.kept);
        // Whatever was stored, the loaded amount is usable: -50 is raised, and the unreadable
        // values don't get through.
        EXPECT_GE(Progress::game().currency, 0);
        EXPECT_FALSE(engine::Prefs().HasKey(statsKey + ".unreadable")) << "a sound record keeps no copy";
        ASSERT_TRUE(Progress::Save());
        EXPECT_EQ(engine::Prefs().GetString(c.key + ".unreadable"), c.kept) << "the save leaves the copy";
        EXPECT_NE(engine::Prefs().GetText(c.key), c.kept) << "the record itself is written anew";
    }
}

TEST_F(ProgressTest, EverySaveIsDurableWithoutAQuit) {
    // A file is needed here, since an in-memory store can't be opened through a second connection.
    auto dir = FreshDir("durable");
    std::string path = (dir / "prefs.db").string();
    // Installed before the first request for a record, so that loading and saving both use this
    // file.
    engine::InstallPrefs(engine::PreferenceStore::Open(path));
    Progress::game().currency = 1234;
    Progress::statistics().days = 9;
    ASSERT_TRUE(Progress::Save());
    // Save commits by itself, so nothing depends on a later quit to reach the disk.
    EXPECT_FALSE(engine::Prefs().HasPendingChanges());

    // A second connection sees the save at once.
    auto other = engine::PreferenceStore::Open(path);
    ASSERT_TRUE(other);
    EXPECT_NE(other->GetString(kGameKey).find("<currency>1234</currency>"), std::string::npos);
    other.reset();

    // Dropping the instance and opening the file again imitates a new start: both values can only
    // come from the file.
    Progress::DropInstance();
    engine::InstallPrefs(engine::PreferenceStore::Open(path));
    EXPECT_EQ(Progress::game().currency, 1234);
    EXPECT_EQ(Progress::statistics().days, 9);
    std::filesystem::remove_all(dir);
}

TEST_F(ProgressTest, ResetClearsTheStoreAndEveryRecord) {
    Progress::game().currency = 77;
    // Seven cars, two more than the default, make it visible whether a reset changes the length of
    // the array or only the cars in it.
    std::vector<Progress::CarUpgrades> seven(7);
    seven[6].ramActLev = 3;
    Progress::cars(seven);
    // This key belongs to none of the records. Reset clears the whole preference store, so the
    // language setting goes as well.
    engine::Prefs().SetString("currentlyLanguageCode", "en-US");
    ASSERT_TRUE(Progress::Save());

    Progress::instance().Reset();
    EXPECT_TRUE(engine::Prefs().Keys().empty());
    EXPECT_EQ(Progress::game().currency, 0);
    // Reset leaves bare defaults: the flag is false and the lists are empty, because no starting
    // data are given at this point.
    EXPECT_FALSE(Progress::game().settingsApplied);
    EXPECT_TRUE(Progress::game().carsBought.list.empty());
    EXPECT_TRUE(Progress::Player().boughtGuns.list.empty());
    ASSERT_EQ(Progress::cars().size(), 7u) << "the cars array keeps its length";
    EXPECT_EQ(Progress::cars()[6].ramActLev, 0);

    // Unlike Reset, this call also gives the starting data, which sets the flag and fills in the
    // five cars.
    Progress::ResetProgress();
    EXPECT_TRUE(Progress::game().settingsApplied);
    EXPECT_EQ(Progress::game().carsBought.list.size(), 5u);
}

TEST_F(ProgressTest, SaveOfOneTypeOrOneFieldWritesOnlyThat) {
    // Loads the records. Loading alone writes none of them, so the single key found below comes
    // from the typed save.
    Progress::instance();
    ASSERT_TRUE(Progress::Save<Progress::Tutorial>());
    EXPECT_EQ(engine::Prefs().Keys(), std::set<std::string>{"Progress+Tutorial+p_tutorial"});
    // A field is named by the last part of its key, so "p_cars" stands for the whole cars record.
    // An unknown name is answered with false.
    ASSERT_TRUE(Progress::SaveField("p_cars"));
    EXPECT_TRUE(engine::Prefs().HasKey(kCarsKey));
    EXPECT_FALSE(Progress::SaveField("p_nothing"));
}

TEST_F(ProgressTest, RecordSettersReplaceTheWholeRecord) {
    Progress::Settings s;
    s.isMusic = false;
    Progress::settings(s);
    EXPECT_FALSE(Progress::settings().isMusic);
    // The setter pads a short array, so lookups that count on five cars stay valid even after an
    // empty list is passed.
    Progress::cars({});
    EXPECT_EQ(Progress::cars().size(), 5u) << "the cars array never gets shorter than five";
    engine::LogCapture log;
    // An index past the end is brought down to the last car, here from 12 to 4, and the log tells
    // of it.
    EXPECT_EQ(&Progress::GetCar(12), &Progress::cars()[4]);
    EXPECT_TRUE(log.Contains("out of range"));
}

TEST_F(ProgressTest, EachWorldLoadsItsOwnSavedStateOnItsFirstRequest) {
    Progress::game().currency = 77;
    ASSERT_TRUE(Progress::Save());
    const std::string saved = engine::Prefs().GetString(kGameKey);
    {
        // While this World exists, Progress and Prefs work on its data, so the state loaded for
        // the first World is out of reach.
        engine::World other;
        EXPECT_FALSE(Progress::HasInstance()) << "nothing is loaded before the first request";
        // The new World starts with its own empty store, so the saved text has to be carried over
        // by hand.
        engine::Prefs().SetString(kGameKey, saved);
        EXPECT_EQ(Progress::game().currency, 77) << "read from this World's store";
        EXPECT_NE(other.Find(ProgressSaver::kObjectName), nullptr) << "with its saver";
        // Changes only the inner World's record. If the two shared state, the check after the
        // block would find 5 instead of 77.
        Progress::game().currency = 5;
    }
    EXPECT_EQ(Progress::game().currency, 77) << "the first World's state is its own";
}
