/*
 * Checks the shop's item catalogue and the economy values, first with the shipped content and then
 * with small content folders that the tests write, and follows the catalogue into a new player's
 * saved state. ShopManager and PriceConfig are loaded on their first request in a World, so a test
 * has to set its content folder before it asks for either. The fixture restores the resource root
 * afterwards, because it is shared by the whole process. The last test writes item lists to a file
 * and reads them back without the fixture.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "core/progress/progress.h"
#include "core/shop/price_config.h"
#include "core/shop/shop_manager.h"
#include "core/shop/starting_catalogue_source.h"
#include "engine/core/log.h"
#include "engine/data/preference_store.h"
#include "engine/data/resources.h"
#include "engine/scene/world.h"

namespace {

// Keeps the order of the items, so one comparison checks both which names are there and how they
// are sorted.
std::vector<std::string> Names(const std::vector<ShopManager::Item>& items) {
    std::vector<std::string> names;
    for (const auto& i : items) names.push_back(i.name);
    return names;
}

// Runs with the shipped content, or with a content folder of the test's own.
class ShopTest : public ::testing::Test {
protected:
    // Remembers the root before a test can change it; TearDown depends on this value.
    void SetUp() override { savedRoot = engine::Resources::Root(); }
    engine::World world;  // its own catalogue, economy values and saved state
    // The root is put back before the folder is deleted, so it never points to a folder that is
    // gone. An empty ownContent means that the test used the shipped content and there is nothing
    // to delete.
    void TearDown() override {
        engine::Resources::SetRoot(savedRoot);
        if (!ownContent.empty()) std::filesystem::remove_all(ownContent);
    }
    // A content folder holding only the given files.
    void UseContent(const std::map<std::string, std::string>& files) {
        // The test's name is part of the path, so tests running at the same time don't share a
        // folder.
        ownContent = std::filesystem::temp_directory_path() /
                     ("drovik_shop_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                      "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A test may call this several times with the same path; files from the previous call must
        // not show up in the next.
        std::filesystem::remove_all(ownContent);
        std::filesystem::create_directories(ownContent);
        for (const auto& [name, text] : files) std::ofstream(ownContent / name) << text;
        // This only redirects later loads. A catalogue already loaded in the current World stays
        // as it is, so a test that needs another one must create a new World.
        engine::Resources::SetRoot(ownContent);
    }
    std::filesystem::path savedRoot;
    std::filesystem::path ownContent;
};

TEST_F(ShopTest, TheShippedCatalogueHoldsEveryNamedItemInOrder) {
    const ShopManager& shop = ShopManager::instance();
    // The same address means that the second call returned the loaded catalogue instead of reading
    // it again.
    EXPECT_EQ(&shop, &ShopManager::instance());
    EXPECT_EQ(Names(shop.cars),
              (std::vector<std::string>{"Alligator", "Anihilator", "Bike", "DarkFury", "UltraRaptor"}));
    EXPECT_EQ(Names(shop.guns), (std::vector<std::string>{"Rambow", "Blaster", "Shotgun", "Scuzi", "MP3",
                                                          "Oneshot", "Peacesmacker"}));
    EXPECT_EQ(Names(shop.suits), (std::vector<std::string>{"BoyScout", "UltraForce", "Punk", "Amigo", "Tank",
                                                           "Afro", "Rasta", "Vektar"}));
    EXPECT_EQ(Names(shop.upgrades),
              (std::vector<std::string>{"Armor", "Launcher", "Reloader", "Ram", "Wheels"}));
    EXPECT_EQ(Names(shop.levels), (std::vector<std::string>{"Level1", "Level2", "Level3", "Level4"}));
    EXPECT_EQ(Names(shop.minigames), (std::vector<std::string>{"Fortune", "GameMan", "Hidden"}));
    EXPECT_EQ(shop.startingCar, "Alligator");
    EXPECT_EQ(shop.startingGun, "Hand");
    EXPECT_EQ(shop.startingSuit, "Vektar");
    EXPECT_EQ(shop.startingLevel, "Level1");

    // Prices climb along the car list; the first upgrades are cheap next to the last car.
    for (size_t i = 1; i < shop.cars.size(); ++i) EXPECT_GT(shop.cars[i].price, shop.cars[i - 1].price);
    // An upgrade has to cost less than a tenth of the last car's price.
    for (const auto& upgrade : shop.upgrades) EXPECT_LT(upgrade.price * 10, shop.cars.back().price);
    // Every suit but Bob's own opens with one kind of key.
    for (const auto& suit : shop.suits)
        if (suit.name != shop.startingSuit)
            EXPECT_GT(suit.silverKeysToOpen + suit.goldenKeysToOpen, 0) << suit.name;
}

TEST_F(ShopTest, ItemsAreFoundByNameAndUnknownNamesAreNothing) {
    const ShopManager& shop = ShopManager::instance();
    // Stops the test on null, since the next line dereferences the result.
    ASSERT_NE(ShopManager::Find(shop.cars, "Bike"), nullptr);
    EXPECT_EQ(ShopManager::Find(shop.cars, "Bike")->name, "Bike");
    EXPECT_EQ(ShopManager::IndexOf(shop.cars, "DarkFury"), 3);
    // Names are matched with exact case. An unknown name gives a null pointer from Find and -1
    // from IndexOf.
    EXPECT_EQ(ShopManager::Find(shop.cars, "bike"), nullptr);
    EXPECT_EQ(ShopManager::Find(shop.guns, ""), nullptr);
    EXPECT_EQ(ShopManager::IndexOf(shop.levels, "Level9"), -1);
}

TEST_F(ShopTest, TheShippedEconomyStartsFromTheBarrelDefaultsAndMatchesTheServiceGoals) {
    const PriceConfig& config = PriceConfig::instance();
    EXPECT_EQ(&config, &PriceConfig::instance());
    EXPECT_EQ(config.energy.maxValue, 50);
    EXPECT_EQ(config.energy.eachStart, 5);
    EXPECT_EQ(config.energy.eachStartEndless, 10);
    EXPECT_EQ(config.energy.restoreTime, 3);
    // Packs and prices are lined up by index, so the loop can compare each pack with the next
    // smaller offer.
    const int packs[] = {config.energy.fuelPack1, config.energy.fuelPack2, config.energy.fuelPack3,
                         config.energy.fuelPack4};
    const int prices[] = {config.energy.fuelPack1Price, config.energy.fuelPack2Price,
                          config.energy.fuelPack3Price, config.energy.fuelPack4Price};
    for (int i = 0; i < 4; ++i) {
        EXPECT_GT(packs[i], 0);
        EXPECT_GT(prices[i], 0);
        if (i > 0) {
            // The price per unit has to fall from pack to pack: if 5 units cost 100, which is 20
            // each, a pack of 10 must cost less than 200. The casts keep fractions that integer
            // division would drop, as 7 / 2 would become 3.
            EXPECT_LT(static_cast<double>(prices[i]) / packs[i],
                      static_cast<double>(prices[i - 1]) / packs[i - 1]);
        }
    }
    EXPECT_FALSE(config.energy.fuelPack4Benefit.empty());
    EXPECT_GT(config.facebook.FirstLoginReward, 0);

    // These goals are repeated here and not read from the asset, so changing a goal on one side
    // alone makes the test fail.
    const std::map<std::string, float> serviceGoals = {
        {"Mechanic", 25},   {"Crusher", 1000},      {"Strongman", 1},  {"Valiant", 1},
        {"Unstoppable", 1}, {"Decuman", 1},         {"Juggernaut", 1}, {"Shooter", 50},
        {"Sniper", 500},    {"Exterminator", 5000}, {"TimeKiller", 3}, {"Archer", 1},
        {"Stylish", 5},     {"Venturous", 50},      {"Gameboy", 10},   {"Explorer", 50},
        {"Social", 1},      {"Confectioner", 100},  {"Magnat", 10000}, {"MasterOfTheSocks", 10},
    };
    for (const auto& [name, goal] : serviceGoals) {
        SCOPED_TRACE(name);
        const auto* entry = config.achievements.Find(name);
        // A name missing from the asset would still have an entry, but with a goal of 0, so it is
        // the comparison of the goals that catches it.
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->value, goal);
        EXPECT_GT(entry->reward, 0);
        EXPECT_FALSE(entry->fullName.empty());
        EXPECT_FALSE(entry->description.empty());
    }
    // The list was set in step with the saved record: one entry per field, the mission slots too.
    EXPECT_NE(config.achievements.Find("CounterAch1"), nullptr);
    // This slot has an entry like the others, but its goal is 0.
    EXPECT_EQ(config.achievements.Find("CounterAch1")->value, 0);
}

TEST_F(ShopTest, SetupAchievementsAddsMissingFieldsAtTheEndAndDropsUnknownNames) {
    PriceConfig config;
    config.achievements.achievementsList = {{"Mechanic", "Mechanic", "Buy", 25, 10},
                                            {"Nobody", "", "", 3, 3}};
    // The given names decide what the list holds. Mechanic keeps its place and its numbers, Nobody
    // is removed, and Crusher and Social are added behind with zeros, so two entries become three.
    config.SetupAchievements({"Mechanic", "Crusher", "Social"});
    const auto& list = config.achievements.achievementsList;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].name, "Mechanic");
    EXPECT_EQ(list[0].value, 25);
    EXPECT_EQ(list[1].name, "Crusher");
    EXPECT_EQ(list[2].name, "Social");
    EXPECT_EQ(list[2].value, 0);
    EXPECT_EQ(list[2].reward, 0);
    EXPECT_EQ(config.achievements.Find("Nobody"), nullptr);
}

TEST_F(ShopTest, MissingOrForeignAssetsGiveEmptyValuesWithALogLine) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
    };
    // Three ways to have no usable catalogue: no file, well-formed XML with a different root, and
    // text that can't be parsed.
    const Case cases[] = {
        {"missing", {}},
        {"another record",
         {{"ShopManagerSettings.xml", "<?xml version=\"1.0\"?><Game><x>1</x></Game>"},
          {"PriceConfigSettings.xml", "<?xml version=\"1.0\"?><Game><x>1</x></Game>"}}},
        {"not xml", {{"ShopManagerSettings.xml", "<ShopManager><cars>"}, {"PriceConfigSettings.xml", "{}"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UseContent(c.files);
        // Has to come after UseContent and inside the loop: without a new World, the catalogue
        // loaded for the previous case would be returned again.
        engine::World caseWorld;  // loads the catalogue anew
        engine::LogCapture log;
        const ShopManager& shop = ShopManager::instance();
        EXPECT_TRUE(shop.cars.empty() && shop.guns.empty() && shop.suits.empty() && shop.levels.empty());
        EXPECT_TRUE(shop.startingCar.empty());
        const PriceConfig& config = PriceConfig::instance();
        // The shipped value is 50, so 0 shows that no built-in economy numbers step in when the
        // file can't be used.
        EXPECT_EQ(config.energy.maxValue, 0);
        // Still one (empty) entry per achievement field.
        ASSERT_NE(config.achievements.Find("Magnat"), nullptr);
        EXPECT_EQ(config.achievements.Find("Magnat")->value, 0);
        // A file that is there but no catalogue is named in the log (a missing one is named once per run).
        if (!c.files.empty()) { EXPECT_GE(log.Lines().size(), 2u); }
    }
}

TEST_F(ShopTest, StartingDataComeFromTheCatalogue) {
    // The source must be installed before the first request for Progress, since the starting data
    // are taken from it during that load.
    InstallShopStartingCatalogue();
    // The shipped asset already says "Hand". Overwriting it first makes the last check prove that
    // giving the starting data sets the gun.
    ShopManager::instance().startingGun = "Whatever the asset says";

    EXPECT_EQ(Progress::game().activeBobCar, "Alligator");
    EXPECT_TRUE(Progress::game().carsBought.Get("Alligator"));
    EXPECT_FALSE(Progress::game().carsBought.Get("Bike"));
    EXPECT_EQ(Progress::game().carsBought.list.size(), 5u);
    EXPECT_EQ(Progress::game().activeLevel, "Level1");
    EXPECT_EQ(Progress::game().gameLevels.list.size(), 4u);
    EXPECT_EQ(Progress::Player().activeBobGun, "Oneshot");
    EXPECT_TRUE(Progress::Player().boughtGuns.Get("Oneshot"));
    EXPECT_EQ(Progress::Player().boughtGuns.list.size(), 7u);
    EXPECT_EQ(Progress::Player().activeBobSuit, "Vektar");
    EXPECT_EQ(Progress::Player().suitsTimes.list.size(), 8u);
    EXPECT_EQ(ShopManager::instance().startingGun, "Hand");
}

TEST_F(ShopTest, WithoutACatalogueTheStartingDataStayEmptyAndTheStartGoesOn) {
    // The folder is emptied before anything asks for the catalogue, so the shipped one is never
    // loaded in this World.
    UseContent({});
    InstallShopStartingCatalogue();
    // The flag is set even though there was nothing to give, so the profile counts as settled from
    // then on.
    EXPECT_TRUE(Progress::game().settingsApplied);
    EXPECT_TRUE(Progress::game().carsBought.list.empty());
    EXPECT_TRUE(Progress::game().gameLevels.list.empty());
    EXPECT_TRUE(Progress::game().activeBobCar.empty());
    // The gun is the one starting choice that doesn't come from the catalogue, so it is there even
    // without one.
    EXPECT_EQ(Progress::Player().activeBobGun, "Oneshot");
    EXPECT_TRUE(Progress::Save());
}

TEST_F(ShopTest, SortingByNameAndByPrice) {
    std::vector<ShopManager::Item> items = {{"b", 30}, {"C", 10}, {"a", 20}};
    // Names are compared by character code: "C" is 67 and "a" is 97, so the capital letter comes
    // first.
    ShopManager::SortByName(items);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"C", "a", "b"}));  // ordinal
    ShopManager::SortByPrice(items);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"C", "a", "b"}));
    // With prices 10, 20 and 30 the order by price equals the order by name, so the check above
    // can't tell the two sorts apart. At 40, "C" has to move to the end.
    items[0].price = 40;
    ShopManager::SortByPrice(items);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"a", "b", "C"}));
}

}  // namespace

#include "core/shop/shop_manager_saver.h"

namespace {

TEST(ShopSaver, WritesAndReadsTheItemLists) {
    ShopManagerSaver saver;
    // The values of an item are name, price, premium flag, silver keys and golden keys, in that
    // order; the checks after loading rely on it.
    saver.suits = {{"Punk", 2000, false, 8, 0}};
    saver.guns = {{"MP3", 6500, true, 0, 4}, {"Oneshot", 0, false, 0, 0}};
    saver.cars = {{"Bike", 5000, false, 0, 0}};
    const std::string text = saver.ToText();
    EXPECT_NE(text.find("<suits>"), std::string::npos);
    // The guns are expected under an element named <gun>, which differs from the member's name.
    // Renaming it would break files already written.
    EXPECT_NE(text.find("<gun>"), std::string::npos);
    // The bracket is left open because the list is empty, and an empty element may be written as
    // "<upgrades />".
    EXPECT_NE(text.find("<upgrades"), std::string::npos);

    const auto path = std::filesystem::temp_directory_path() /
                      ("drovik_shop_saver_test_" + std::to_string(::getpid()) + ".xml");
    ASSERT_TRUE(saver.Save(path));
    auto loaded = ShopManagerSaver::Load(path);
    // Deleted before the assertions, so a failing one leaves no file behind. The missing file is
    // also needed further down.
    std::filesystem::remove(path);
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->guns.size(), 2u);
    EXPECT_EQ(loaded->guns[0].name, "MP3");
    EXPECT_EQ(loaded->guns[0].price, 6500);
    EXPECT_TRUE(loaded->guns[0].isPremium);
    EXPECT_EQ(loaded->guns[0].goldenKeysToOpen, 4);
    EXPECT_EQ(loaded->suits[0].silverKeysToOpen, 8);
    EXPECT_TRUE(loaded->upgrades.empty());

    engine::LogCapture log;
    EXPECT_FALSE(ShopManagerSaver::LoadFromText("<?xml version=\"1.0\"?><PriceConfig/>"));
    EXPECT_FALSE(ShopManagerSaver::LoadFromText("not xml"));
    // The file was removed above, so this is the case of a file that doesn't exist.
    EXPECT_FALSE(ShopManagerSaver::Load(path));
    // A wrong root, text that isn't XML and a missing file each fail with one log line, which
    // makes three.
    EXPECT_EQ(log.Lines().size(), 3u);
}

}  // namespace
