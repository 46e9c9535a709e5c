/*
 * Checks that price tables with values that can't be used are brought into range before the garage
 * or the hub reads them. A case spoils a sound table, sends it through XML and back, and compares
 * both the list of changes that BringIntoRange returns and the table it leaves. The packed table
 * and the hub's own parser are then held to the same rules.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/config/xml.h"
#include "engine/core/log.h"
#include "menus/garage/new_garage_upgrades_model.h"
#include "menus/hub/market_notificator.h"

using Model = NewGarageUpgradesModel;
using Kind = Model::UpgradeType;

namespace {

Model::ShopData SoundPrices() {
    Model::ShopData data;
    Model::Car a;
    a.name = "Alligator";
    // The chained assignment gives all five lists the same prices, one for each of the five
    // levels.
    a.armor = a.launcher = a.recharger = a.ram = a.wheels = {600, 1200, 2000, 3200, 5000};
    Model::Car b = a;
    b.name = "Anihilator";
    data.Cars = {a, b};
    return data;
}

}  // namespace

TEST(GaragePrices, PriceTablesThatMakeNoSenseAreBroughtIntoRangeAtLoad) {
    struct Case {
        // The label of the case, the damage, the checks on the repaired table, and the exact
        // change reports expected. Reports use the index a car had before anything was dropped.
        const char* what;
        std::function<void(Model::ShopData&)> spoil;
        std::function<void(const Model::ShopData&)> expect;
        std::vector<std::string> changed;
    };
    const Case cases[] = {
        {"a negative price counts as 0 and the levels after it keep theirs",
         [](Model::ShopData& d) { d.Cars[0].ram[1] = -1200; },
         [](const Model::ShopData& d) {
             // Level 1 reads entry 1. The bad price becomes 0 in its place; if it were removed,
             // 2000 would slide from level 2 to level 1.
             EXPECT_EQ(Model::NextPrice(d, "Alligator", Kind::Ram, 1), 0);
             EXPECT_EQ(Model::NextPrice(d, "Alligator", Kind::Ram, 2), 2000);
         },
         {"Cars[0].Ram[1]"}},
        {"a list longer than any car's levels loses the prices past them",
         [](Model::ShopData& d) {
             // Makes eight entries. The -1 lies past the fifth and is dropped with the others, so
             // it gets no report of its own.
             d.Cars[1].wheels.insert(d.Cars[1].wheels.end(), {7000, -1, 9000});
         },
         [](const Model::ShopData& d) {
             EXPECT_EQ(d.Cars[1].wheels.size(), static_cast<size_t>(Model::kMostLevels));
             EXPECT_EQ(d.Cars[1].wheels.back(), 5000);
         },
         {"Cars[1].Wheels past 5 (dropped)"}},
        {"a car named like one before it is dropped: the first one's prices stay",
         [](Model::ShopData& d) {
             Model::Car copy = d.Cars[0];
             copy.armor = {1, 1, 1, 1, 1};
             d.Cars.push_back(copy);
         },
         [](const Model::ShopData& d) {
             ASSERT_EQ(d.Cars.size(), 2u);
             // 600 is the first car's price; the copy would have given 1.
             EXPECT_EQ(Model::NextPrice(d, "Alligator", Kind::Armor, 0), 600);
         },
         {"Cars[2] (dropped)"}},
        {"a car without a name is dropped",
         [](Model::ShopData& d) { d.Cars.insert(d.Cars.begin(), Model::Car{}); },
         [](const Model::ShopData& d) {
             // The nameless car stood at index 0, so dropping it moves the two others back to
             // their old places.
             ASSERT_EQ(d.Cars.size(), 2u);
             EXPECT_EQ(d.Cars[0].name, "Alligator");
         },
         {"Cars[0] (dropped)"}},
    };
    {
        // The control: a sound table gives an empty report, so the reports below come from the
        // damage alone.
        Model::ShopData sound = SoundPrices();
        EXPECT_TRUE(Model::BringIntoRange(sound).empty());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Model::ShopData spoiled = SoundPrices();
        c.spoil(spoiled);
        // Through the stored form, the way the garage reads it.
        auto read = XML::Deserialize<Model::ShopData>(XML::Serialize(spoiled));
        // Ends the test when the XML can't be read back, since read is dereferenced next.
        ASSERT_TRUE(read);
        EXPECT_EQ(Model::BringIntoRange(*read), c.changed);
        c.expect(*read);
        EXPECT_TRUE(Model::BringIntoRange(*read).empty()) << "a second pass changes nothing";
    }
}

TEST(GaragePrices, ThePackedTableNeedsNoChange) {
    // Has to exist before the load, or it would miss what the load writes to the log.
    engine::LogCapture log;
    const Model::ShopData data = Model::LoadShopData();
    EXPECT_EQ(data.Cars.size(), 2u);
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("make no sense"), std::string::npos) << line;
}

TEST(GaragePrices, TheHubsBadgesReadThePricesTheGarageCharges) {
    // Two faults at once: a negative first price and a second car of the same name.
    const auto data = MarketNotificator::ParseShopData(
        "<ShopData><Cars><Car><name>Alligator</name><armor><int>-300</int><int>900</int></armor></Car>"
        "<Car><name>Alligator</name><armor><int>1</int></armor></Car></Cars></ShopData>");
    ASSERT_EQ(data.Cars.size(), 1u);
    // The -300 has become 0 and 900 keeps its place; the 1 of the second Alligator is gone along
    // with that car.
    EXPECT_EQ(data.Cars[0].armor, (std::vector<int>{0, 900}));
}
