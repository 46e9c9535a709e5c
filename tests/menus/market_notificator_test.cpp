/*
 * Checks the badges that tell the player something can be bought, upgraded or played. The fixture
 * swaps the shop for a tiny one with known prices and builds a MarketNotificator with eight plain
 * objects as badges. Each case sets the player's money, keys and place, runs the checks and
 * compares the visible badges as one string. Badges come in two layers, the place (garage, office,
 * playroom) and the section within it, and the place where the player stands shows none.
 */
#include "menus/hub/market_notificator.h"

#include <gtest/gtest.h>

#include "core/progress/progress.h"
#include "core/shop/shop_manager.h"
#include "menus/interface_controllers_view.h"
#include "tests/game/support/game_fixture.h"

namespace {

using Loc = InterfaceControllersView::Location;

struct BadgeTest : GameFixture {
    MarketNotificator* n = nullptr;
    ShopManager saved;
    void SetUp() override {
        GameFixture::SetUp();
        // ShopManager is a singleton whose lists are replaced below, so the whole object is copied
        // and TearDown writes it back.
        saved = ShopManager::instance();
        auto& shop = ShopManager::instance();
        shop.suits = {{.name = "Ninja", .silverKeysToOpen = 2}, {.name = "Pirate", .goldenKeysToOpen = 1}};
        shop.guns = {{.name = "Blaster", .price = 500}};
        // Alligator is the owned car, and Anihilator at 800 is the one that can raise the cars
        // badge. The premium Bike costs only 100 but raises none, as the cases with 300 and 500
        // coins show.
        shop.cars = {{.name = "Alligator", .price = 0},
                     {.name = "Anihilator", .price = 800},
                     {.name = "Bike", .price = 100, .isPremium = true}};
        InterfaceControllersView::currentLocation = Loc::Map;
        // The mini-game check is a replaceable static function. It says no until a case decides
        // otherwise, and TearDown puts the default back.
        MarketNotificator::CanPlayMiniGame = [] { return false; };
        world->RegisterScene("B", [this](engine::Scene& s) {
            engine::GameObject& o = s.CreateObject("Badges");
            n = &o.AddComponent<MarketNotificator>();
            // The handles are filled while the scene is being built, so the component has its
            // badges before the first frame.
            for (auto* h : {&n->_mapNotificator, &n->_garageNotificator, &n->_officeNotificator,
                            &n->_playroomNotificator, &n->_suitsNotificator, &n->_gunsNotificator,
                            &n->_carsNotificator, &n->_upgradesNotificator})
                *h = &o.CreateChild("Badge");
        });
        world->LoadScene("B");
        Frame();
        // Armour upgrades cost 300 and then 900. At level 0 the next one costs 300, while level 5
        // lies past the end of this list, so no upgrade is left to buy.
        n->shopData = MarketNotificator::ParseShopData(
            "<ShopData><Cars><Car><name>Alligator</name><armor><int>300</int><int>900</int></armor></Car></"
            "Cars></ShopData>");
    }
    void TearDown() override {
        ShopManager::instance() = saved;
        MarketNotificator::CanPlayMiniGame = MarketNotificator::DefaultCanPlayMiniGame;
        InterfaceControllersView::currentLocation = Loc::Map;
        GameFixture::TearDown();
    }
    std::string Shown() const {
        std::string s;
        // The names come out in this fixed order, each with a trailing space, so the expected
        // strings must be written the same way.
        const std::pair<const char*, const engine::Handle<engine::GameObject>*> all[] = {
            {"map ", &n->_mapNotificator},       {"garage ", &n->_garageNotificator},
            {"office ", &n->_officeNotificator}, {"playroom ", &n->_playroomNotificator},
            {"suits ", &n->_suitsNotificator},   {"guns ", &n->_gunsNotificator},
            {"cars ", &n->_carsNotificator},     {"upgrades ", &n->_upgradesNotificator}};
        for (const auto& [name, h] : all)
            if (MarketNotificator::Shown(*h)) s += name;
        return s;
    }
};

}  // namespace

TEST_F(BadgeTest, TheBadgesShowWhatCanBeHadNow) {
    // With 900 coins and 2 silver keys in the office, the gun and the suit are within reach but
    // stay unmarked, and the car at 800 lights garage and cars. With 900 coins in the garage it is
    // the other way round: the gun at 500 lights office and guns, while the car and the 300
    // upgrade stay unmarked.
    struct Case {
        const char* what;
        int coins, silver, golden, candy;
        bool gamePlayable;
        int armorLevel;
        Loc at;
        const char* shown;
    } cases[] = {
        {"nothing affordable", 0, 0, 0, 0, false, 5, Loc::Map, ""},
        {"coins equal to a gun's price", 500, 0, 0, 0, false, 5, Loc::Map, "office guns "},
        {"silver keys open a suit", 0, 2, 0, 0, false, 5, Loc::Map, "office suits "},
        {"one golden key opens a suit", 0, 0, 1, 0, false, 5, Loc::Map, "office suits "},
        {"an upgrade of the car in use", 300, 0, 0, 0, false, 0, Loc::Map, "garage upgrades "},
        {"an upgrade at the last level", 300, 0, 0, 0, false, 5, Loc::Map, ""},
        {"candy to spend", 0, 0, 0, 1, false, 5, Loc::Map, "playroom "},
        {"a mini-game ready", 0, 0, 0, 0, true, 5, Loc::Map, "playroom "},
        {"standing in the office", 900, 2, 0, 0, false, 5, Loc::Office, "garage cars "},
        {"standing in the garage", 900, 0, 0, 0, false, 0, Loc::Garage, "office guns "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto& g = Progress::game();
        g.currency = c.coins;
        g.silverKeys = c.silver;
        g.goldenKeys = c.golden;
        g.candy = c.candy;
        g.activeBobCar = "Alligator";
        g.carsBought.list = {{"Alligator", true}};
        // An owned gun or suit can no longer be bought, so both lists are emptied for the case.
        Progress::Player().boughtGuns.list.clear();
        Progress::Player().boughtSuits.list.clear();
        Progress::GetCar(0).armorActLev = c.armorLevel;
        // The other four upgrades are set to 5, which leaves armour as the one that decides the
        // upgrades badge.
        for (int* l : {&Progress::GetCar(0).launcherActLev, &Progress::GetCar(0).rechargerActLev,
                       &Progress::GetCar(0).ramActLev, &Progress::GetCar(0).wheelsActLev})
            *l = 5;
        // The function refers to the local case, so it is good for this test alone.
        MarketNotificator::CanPlayMiniGame = [&] { return c.gamePlayable; };
        InterfaceControllersView::currentLocation = c.at;
        // The playroom has a check of its own, and without the second call its badge would not
        // follow candy or the mini-game.
        n->CheckNotifications();
        n->CheckPlayroomNotification();
        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(BadgeTest, APressedBadgeGoesAndARemovingCheckOnlyHides) {
    Progress::game().currency = 300;
    Progress::game().activeBobCar = "Alligator";
    Progress::game().carsBought.list = {{"Alligator", true}};
    Progress::GetCar(0).armorActLev = 0;
    n->CheckNotifications();
    ASSERT_EQ(Shown(), "garage upgrades ");
    MarketNotificator::OnNotificationButtonClickAct.Raise(
        MarketNotificator::MarketNotificationButtonTypes::Upgrades);
    // The press removes the section's badge and leaves the badge of its place.
    EXPECT_EQ(Shown(), "garage ");
    Progress::GetCar(0).armorActLev = 5;
    // With true the check may just take badges away. The armour is now at its last level, so the
    // garage badge goes as well.
    MarketNotificator::OnRefreshUpgradesNeeded.Raise(true);
    EXPECT_EQ(Shown(), "");
    // 5000 coins would pay for the gun at 500, so the empty result comes from the true argument
    // and not from a lack of money.
    Progress::game().currency = 5000;
    MarketNotificator::OnRefreshGunsNeeded.Raise(true);
    EXPECT_EQ(Shown(), "") << "a removing check never shows a badge";
}
