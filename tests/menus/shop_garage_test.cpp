/*
 * Drives the garage and its car shop inside a whole menu scene: tests tap buttons, then compare
 * saved progress, the models and what is on screen. The fixture's fields describe a player, and
 * Profile copies them into Progress. A test that wants another player changes the fields and calls
 * TearDown and SetUp itself, then walks back in with GoToGarage and, for the car cards, OpenCars.
 * The accessors look their views up at every call, so they stay right after such a rebuild, while
 * pointers kept from before it do not. Tests that measure words add the render system before
 * entering the garage.
 */
#include <gtest/gtest.h>

#include "core/game/entrance.h"
#include "core/localization/language_library.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/shop/shop_manager.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/garage/garage_car_art.h"
#include "menus/garage/garage_car_model.h"
#include "menus/garage/new_garage_car_container.h"
#include "menus/garage/new_garage_cars_model.h"
#include "menus/garage/new_garage_cars_view.h"
#include "menus/garage/new_garage_upgrade_container.h"
#include "menus/garage/new_garage_upgrades_model.h"
#include "menus/garage/new_garage_upgrades_view.h"
#include "menus/garage/new_garage_view.h"
#include "menus/hub/interfaces_scroller.h"
#include "menus/office/office_view.h"
#include "tests/menus/support/shop_fixture.h"

using Kind = NewGarageUpgradesModel::UpgradeType;

namespace {

// The fields are input for the next Profile call, not live state: once the scene is up, changing
// them has no effect until TearDown and SetUp have run again.
struct GarageTest : ShopFixture {
    // Has to pay for a whole upgrade run: the Alligator alone takes 25 purchases, five kinds at
    // five levels each.
    int coins = 100000;
    std::string activeCar = "Alligator";
    // Cars owned besides the Alligator, which counts as owned without an entry here: with this
    // list empty its card still offers the use button.
    std::vector<std::string> owned;
    void Profile() override {
        Progress::game().currency = coins;
        // Cars are only added here. A name dropped from the list is not cleared by this loop.
        for (const auto& c : owned) Progress::game().carsBought.Set(c, true);
        // The active car is set by name alone. The numeric activeCar is not touched here, and a
        // purchase is expected to move both.
        Progress::game().activeBobCar = activeCar;
        // Its reward would pay coins in the middle of the price checks.
        Progress::achievements().Mechanic.statusOfAchievement = AchievementItem::AchievementStatus::Claimed;
    }
    NewGarageView* garage() { return Find<NewGarageView>(); }
    NewGarageUpgradesView* upgrades() { return Find<NewGarageUpgradesView>(); }
    NewGarageCarsView* cars() { return Find<NewGarageCarsView>(); }
    void GoToGarage() {
        Press(hub->_buttonGarage);
        // Leaves time for the hub's move to end, since purchase taps during a move are ignored, as
        // the office tests show for a gun.
        Seconds(1.5);
    }
    // Finds the row by its kind and not by its place, so the order of the rows is free. Empty
    // entries are skipped, and a kind without a row gives null, which callers must assert on.
    NewGarageUpgradeContainer* Row(Kind kind) {
        for (auto* c : upgrades()->GetContainers())
            if (c && c->currentType == kind) return c;
        return nullptr;
    }
    // Slot i shows the car at position _indexes[i] of the shop list, so the name is matched in the
    // list and the container is taken by i. With _indexes[2] equal to 4, slot 2 shows cars[4]. The
    // row is not turned to search: a car outside the five slots gives null. The pointer belongs to
    // the slot, not to the car, so it would show another car once the row turns.
    NewGarageCarContainer* CarSlot(const std::string& name) {
        for (int i = 0; i < 5; ++i) {
            const int k = cars()->_model->_carousel._indexes[static_cast<size_t>(i)];
            if (ShopManager::instance().cars[static_cast<size_t>(k)].name == name)
                return cars()->_containers[static_cast<size_t>(i)].Get();
        }
        return nullptr;
    }
    // Counts the gold stars that are showing, not the length of the list, so the result can be
    // compared directly with an upgrade level.
    int Stars(NewGarageUpgradeContainer& row) {
        int n = 0;
        for (auto& s : row._goldStarsList) n += Shown(s) ? 1 : 0;
        return n;
    }
    // Call GoToGarage first: the tab belongs to the garage, and the tap should not fall into the
    // hub's move. The frame lets the panel change before a test reads it.
    void OpenCars() {
        Press(garage()->_buttonCars);
        Frame();
    }
};

}  // namespace

TEST_F(GarageTest, OpensOnTheUpgradesOfTheCarOnTheStand) {
    GoToGarage();
    ASSERT_NE(garage(), nullptr);
    EXPECT_TRUE(garage()->IsUpgradesPanelOpened());
    // This flag is static and so not tied to one view, which is why it is checked beside the
    // view's own answer.
    EXPECT_FALSE(NewGarageView::CarsOpened);
    GarageCarModel* car = cars()->GetCurrentCar("Alligator");
    ASSERT_NE(car, nullptr) << "the active car stands in the garage";
    EXPECT_TRUE(car->gameObject().activeInHierarchy());
    // Compares pointers, not names: the upgrades must work on the very object standing in the
    // garage, or a bought part would show on another one.
    EXPECT_EQ(upgrades()->_model->_carController.Get(), car);
}

TEST_F(GarageTest, EveryCarStandsWithItsWheelsOnTheLiftsDeck) {
    GoToGarage();
    engine::GameObject* stand = cars()->_carsHolder.Get();
    ASSERT_NE(stand, nullptr);
    engine::GameObject* lift = stand->parent()->Find("Lift");
    ASSERT_NE(lift, nullptr);
    // The deck's top edge is a third of the way down the lift's picture.
    const engine::Rect liftRect = lift->GetComponent<engine::RectTransform>()->ScreenRect();
    // Screen y grows upwards, so yMax is the top of the lift. A lift reaching from 100 to 400 is
    // 300 high, and its deck lies at 400 - 100 = 300.
    const float deckTop = liftRect.yMax() - liftRect.height / 3;
    for (const auto& item : ShopManager::instance().cars) {
        SCOPED_TRACE(item.name);
        // Each car is built straight onto the stand, so no car has to be bought or chosen to be
        // measured.
        GarageCarModel* car = BuildGarageCar(*stand, NewGarageCarsModel::GetCarNumber(item.name));
        ASSERT_NE(car, nullptr);
        std::vector<float> wheelBottoms;
        // Wheels are recognised by the end of their object name. The demand for exactly two keeps
        // a renamed wheel from slipping through unmeasured.
        car->gameObject().Walk([&](engine::GameObject& o) {
            if (o.name().ends_with("/wheel"))
                wheelBottoms.push_back(o.GetComponent<engine::RectTransform>()->ScreenRect().y);
        });
        ASSERT_EQ(wheelBottoms.size(), 2u);
        // The allowance scales with the picture: on a lift 300 high a wheel may be 7.5 off, above
        // or below.
        for (float bottom : wheelBottoms)
            EXPECT_NEAR(bottom, deckTop, liftRect.height * 0.025f)
                << "the wheel floats over or sinks into the deck";
        // Switched off before the next car is built, so the cars made by this loop do not stand
        // active on top of each other.
        car->gameObject().SetActive(false);
    }
}

// Each shop tab draws its one word over whichever look it has: a second word on the grey cover
// showed beside the first on the chosen tab once a long word (AMÉLIORATIONS) shrank differently.
TEST_F(GarageTest, EveryShopTabShowsOneWordOverBothItsLooks) {
    GoToGarage();
    OfficeView* office = Find<OfficeView>();
    ASSERT_NE(office, nullptr);
    // The office tabs are reached from the garage without walking to the office, as both views
    // exist in the one menu scene.
    for (engine::Button* tab : {garage()->_buttonUpgrades.Get(), garage()->_buttonCars.Get(),
                                office->_buttonGuns.Get(), office->_buttonSuits.Get()}) {
        ASSERT_NE(tab, nullptr);
        SCOPED_TRACE(tab->gameObject().name());
        // Passing true takes in inactive children too, so a second word counts even while its look
        // is hidden.
        const auto words = tab->gameObject().GetComponentsInChildren<engine::Text>(true);
        ASSERT_EQ(words.size(), 1u);
        engine::GameObject* cover = tab->gameObject().Find("Inactive");
        ASSERT_NE(cover, nullptr);
        // A later sibling is drawn over an earlier one, so the word needs the higher index to stay
        // visible when the grey cover is on.
        EXPECT_GT(words[0]->gameObject().siblingIndex(), cover->siblingIndex())
            << "the grey cover hides the word";
    }
}

TEST_F(GarageTest, UpgradesClimbToEachCarsCapWithPricesStarsAndTheMaxMark) {
    // The cap is how many times each of the five kinds can be bought for that car. It also sets
    // the stars expected at the end and the achievement's total.
    struct Case {
        std::string car;
        int cap;
    };
    const auto prices = NewGarageUpgradesModel::LoadShopData();
    for (const Case& c : {Case{"Alligator", 5}, Case{"Anihilator", 3}}) {
        SCOPED_TRACE(c.car);
        activeCar = c.car;
        owned = {c.car};
        // The framework runs SetUp once per test, so a second car needs the scene torn down and
        // built again by hand. The fields must be written before this, because Profile reads them
        // during the rebuild.
        TearDown();
        SetUp();
        GoToGarage();
        for (Kind kind : {Kind::Armor, Kind::Launcher, Kind::Reloader, Kind::Ram, Kind::Wheels}) {
            SCOPED_TRACE(NewGarageUpgradesModel::KindName(kind));
            NewGarageUpgradeContainer* row = Row(kind);
            ASSERT_NE(row, nullptr);
            for (int level = 0; level < c.cap; ++level) {
                // Takes the level already reached and gives the price of the step after it: level
                // 0 gives the first purchase. For a cap of 5 the loop buys at levels 0 to 4.
                const int price = NewGarageUpgradesModel::NextPrice(prices, c.car, kind, level);
                ASSERT_GT(price, 0);
                EXPECT_EQ(TextOf(row->_textPrice), std::to_string(price));
                EXPECT_EQ(Stars(*row), level);
                // Read again for every step, so each purchase is checked against its own price and
                // not against a running total.
                const int before = Progress::game().currency;
                Press(row->_buttonUpgrade);
                EXPECT_EQ(Progress::game().currency, before - price);
                EXPECT_EQ(upgrades()->_model->GetUpgradeLevelByType(kind), level + 1);
                // The model's level and the level the car displays are checked apart, since a
                // purchase could raise the one and leave the car looking as before.
                EXPECT_EQ(
                    upgrades()->_model->_carController->shownLevel(NewGarageUpgradesModel::KindName(kind)),
                    level + 1)
                    << "the car on the stand wears the part bought";
            }
            EXPECT_TRUE(row->showsMax());
            EXPECT_FALSE(ShownButton(row->_buttonUpgrade));
            EXPECT_EQ(Stars(*row), c.cap);
            // A stale tap at the cap buys nothing.
            const int before = Progress::game().currency;
            // The button is hidden by now, so the click goes to the model directly. This shows
            // that the model itself keeps the cap and does not lean on the hidden button.
            upgrades()->_model->OnButtonUpgradeClick(*row);
            EXPECT_EQ(Progress::game().currency, before);
            EXPECT_EQ(upgrades()->_model->GetUpgradeLevelByType(kind), c.cap);
        }
        // One count for each purchase over five kinds: 25 for the Alligator, 15 for the
        // Anihilator. The count still rises although Profile marked the reward as claimed.
        EXPECT_EQ(Progress::achievements().Mechanic.currentCount, 5.0f * c.cap);
    }
}

// Measured with the game's fonts in every language: each upgrade's name keeps a readable size
// beside its icon (PRZEŁADOWANIE and ПЕРЕЗАРЯДКА shrank far below the others), and an open
// description covers neither the icon, the price nor the info button that closes it, with its
// words inside it.
TEST_F(GarageTest, TheUpgradeRowsWordsStayReadableAndADescriptionLeavesThePriceInViewInEveryLanguage) {
    world->AddSystem<engine::RenderSystem>();
    GoToGarage();
    auto rectOf = [](engine::GameObject& o) { return o.GetComponent<engine::RectTransform>()->ScreenRect(); };
    for (const LanguageInfo& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
        // The language has to be saved first. This call then makes the texts already on screen
        // take their words in it, so the sizes below belong to the new language.
        engine::Text::RelocalizeAll();
        for (Kind kind : {Kind::Armor, Kind::Launcher, Kind::Reloader, Kind::Ram, Kind::Wheels}) {
            const std::string kindName = NewGarageUpgradesModel::KindName(kind);
            SCOPED_TRACE(kindName);
            NewGarageUpgradeContainer* row = Row(kind);
            ASSERT_NE(row, nullptr);
            // The name and the icon are siblings of the button, found under its parent by the
            // kind's name.
            engine::GameObject* face = row->_buttonUpgrade->gameObject().parent();
            engine::GameObject* name = face->Find("Name_" + kindName);
            engine::GameObject* icon = face->Find("Icon_" + kindName);
            ASSERT_TRUE(name && icon);
            const auto* nameText = name->GetComponent<engine::Text>();
            // This is the size left after the text has shrunk to fit its box, so a long word shows
            // up here as a small number.
            EXPECT_GE(nameText->ComputeLayout().fontSize, 28) << nameText->text();
            EXPECT_FALSE(rectOf(*name).Overlaps(rectOf(*row->_silverStarsList[0])))
                << "the name runs into the stars";

            Press(row->_buttonInfo);
            Frame();
            ASSERT_TRUE(Shown(row->descriptionPanel));
            const engine::Rect panel = rectOf(*row->descriptionPanel);
            EXPECT_FALSE(panel.Overlaps(rectOf(row->_buttonUpgrade->gameObject()))) << "it covers the price";
            EXPECT_FALSE(panel.Overlaps(rectOf(row->_buttonInfo->gameObject())));
            EXPECT_FALSE(panel.Overlaps(rectOf(*icon)));
            engine::Text* words = nullptr;
            for (const auto& child : row->descriptionPanel->children())
                if (child->activeSelf()) words = child->GetComponent<engine::Text>();
            ASSERT_NE(words, nullptr);
            const engine::Text::Layout layout = words->ComputeLayout();
            EXPECT_GE(layout.fontSize, 22) << words->text();
            // Both heights are in canvas units, so the panel's own rect is used here and not its
            // screen rectangle.
            EXPECT_LE(layout.size.y, words->rectTransform().rect().height) << words->text();
            // The second tap closes the description, so the next row starts with this one out of
            // the way.
            Press(row->_buttonInfo);
        }
    }
    // The language is held by a shared manager and not by this scene, so English is put back after
    // the loop.
    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage("en-US");
}

// Laid out with the game's fonts, a car card's buy, drive and upgrade words stay large on one
// line in every language (UPPGRADERA and ПОКРАЩИТИ went down to 20).
TEST_F(GarageTest, TheCarCardsButtonWordsStayLargeInEveryLanguage) {
    world->AddSystem<engine::RenderSystem>();
    GoToGarage();
    OpenCars();
    NewGarageCarContainer* slot = CarSlot("Alligator");
    ASSERT_NE(slot, nullptr);
    for (const LanguageInfo& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
        engine::Text::RelocalizeAll();
        // The three are measured whether they show or not. An owned car hides its buy button, and
        // this way one card covers all three words.
        for (engine::Button* button :
             {slot->_buttonBuy.Get(), slot->_buttonUse.Get(), slot->_buttonUpgrade.Get()}) {
            ASSERT_NE(button, nullptr);
            const auto* label = button->gameObject().Find("Label")->GetComponent<engine::Text>();
            const engine::Text::Layout layout = label->ComputeLayout();
            // One line is demanded together with the size, or a word could keep its large letters
            // by wrapping.
            EXPECT_EQ(layout.lines.size(), 1u) << label->text();
            EXPECT_GE(layout.fontSize, 24) << label->text();
        }
    }
    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage("en-US");
}

TEST_F(GarageTest, ACarThatCantBeUpgradedShowsItsMaximumAndShortCoinsBuyNothing) {
    activeCar = "Bike";
    owned = {"Bike"};
    TearDown();
    SetUp();
    GoToGarage();
    for (auto* row : upgrades()->GetContainers()) {
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->showsMax());
        // Nothing was bought for this car, yet its rows show five gold stars, the same picture as
        // a fully upgraded one.
        EXPECT_EQ(Stars(*row), 5);
    }
    // Back on the Alligator with 599 coins: the armour's 600 can't be paid.
    coins = 599;
    activeCar = "Alligator";
    TearDown();
    SetUp();
    GoToGarage();
    NewGarageUpgradeContainer* armor = Row(Kind::Armor);
    ASSERT_NE(armor, nullptr);
    // Zeroed just before the tap, so the count of 1 below belongs to this tap alone.
    notEnough = 0;
    Press(armor->_buttonUpgrade);
    EXPECT_EQ(Progress::game().currency, 599);
    // Record 0 is the Alligator's. Its level must stay at 0 along with the coins, so a refused
    // purchase leaves no half-done change.
    EXPECT_EQ(Progress::GetCar(0).armorActLev, 0);
    EXPECT_EQ(notEnough, 1);
    // The notice is compared by its key and not by its words.
    EXPECT_EQ(upgrades()->notice->lastKey(), "NOT ENOUGH COINS");
}

TEST_F(GarageTest, CarsAreBoughtOnceChosenAndShownOnTheStand) {
    // Exactly the price of the Anihilator: the purchase leaves 0, which also makes the player too
    // poor for the Bike further down.
    coins = 2500;
    TearDown();
    SetUp();
    GoToGarage();
    OpenCars();
    EXPECT_TRUE(NewGarageView::CarsOpened);
    NewGarageCarContainer* slot = CarSlot("Anihilator");
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(TextOf(slot->_textPrice), "2500");
    Press(slot->_buttonBuy);
    // Sent to the model directly, so it arrives whether or not the buy button is still there. The
    // car is owned by then, and the coins must stay at 0.
    cars()->_model->OnBuyCarButtonClick(*slot, "Anihilator");  // a second tap
    EXPECT_TRUE(Progress::game().carsBought.Get("Anihilator"));
    EXPECT_EQ(Progress::game().currency, 0);
    EXPECT_EQ(Progress::game().activeBobCar, "Anihilator");
    // The name and the number of the active car must move together. The Anihilator is car 1.
    EXPECT_EQ(Progress::game().activeCar, 1);
    ASSERT_NE(cars()->GetCurrentCar("Anihilator"), nullptr);
    EXPECT_TRUE(cars()->GetCurrentCar("Anihilator")->gameObject().activeInHierarchy());
    // The previous car is still found but no longer active: it is hidden, not removed.
    EXPECT_FALSE(cars()->GetCurrentCar("Alligator")->gameObject().activeInHierarchy());
    // Too few coins for the next car: nothing changes and the coin window is asked for.
    NewGarageCarContainer* bike = CarSlot("Bike");
    ASSERT_NE(bike, nullptr);
    notEnough = 0;
    Press(bike->_buttonBuy);
    EXPECT_FALSE(Progress::game().carsBought.Get("Bike"));
    EXPECT_EQ(notEnough, 1);
    // The owned Alligator is chosen again with its use button.
    NewGarageCarContainer* alligator = CarSlot("Alligator");
    // An owned car that is not the active one offers its use button, and pressing it costs
    // nothing.
    ASSERT_TRUE(ShownButton(alligator->_buttonUse));
    Press(alligator->_buttonUse);
    EXPECT_EQ(Progress::game().activeBobCar, "Alligator");
}

TEST_F(GarageTest, AnUnownedCarsDescriptionOffersTheTestDriveThatRunsTheRaceAndComesBack) {
    GoToGarage();
    OpenCars();
    NewGarageCarContainer* fury = CarSlot("DarkFury");
    ASSERT_NE(fury, nullptr);
    Press(fury->_buttonInfo);
    EXPECT_TRUE(Shown(fury->descriptionPanel));
    // The test drive button belongs to the hub and not to the card, so opening a description in
    // the garage has to switch it on.
    EXPECT_TRUE(Shown(hub->_buttonRaceTest));
    EXPECT_TRUE(RaceEntrance::isTestLevel);
    EXPECT_EQ(RaceEntrance::testCarIndex, 3);
    // It stands clear of the cards: no buy, use, upgrade or info button lies under it.
    Seconds(0.5);
    auto screenRect = [](engine::Button& b) {
        return b.gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
    };
    const engine::Rect test = screenRect(*hub->_buttonRaceTest);
    for (auto& card : cars()->_containers)
        for (auto* b : {&card->_buttonBuy, &card->_buttonUse, &card->_buttonUpgrade, &card->_buttonInfo})
            if (ShownButton(*b))
                EXPECT_FALSE(test.Overlaps(screenRect(**b)))
                    << card->gameObject().name() << "/" << (*b)->gameObject().name();
    Press(hub->_buttonRaceTest);
    Frames(3);
    EXPECT_EQ(loadedScenes.back(), "Trip");
    EXPECT_TRUE(Progress::game().testDriveFury);
    // The race is over: back in the menu, the garage opens on its cars.
    world->LoadScene("Map");
    Frames(5);
    // The loaded scene has a hub of its own. The pointer from before the race must be replaced, as
    // the fixture's helpers press buttons through it.
    hub = Find<InterfaceControllersView>();
    Seconds(2.5);
    EXPECT_EQ(InterfaceControllersView::currentLocation, InterfaceControllersView::Location::Garage);
    EXPECT_TRUE(Find<NewGarageView>()->IsCarsPanelOpened());
    // The flag is static and outlives the change of scene, so the way back has to clear it, or a
    // later race would still count as a test drive.
    EXPECT_FALSE(RaceEntrance::isTestLevel);
}

// The cards and the arrows that page them lie wholly on a 1280x720 screen, and an arrow covers
// none of a card's buttons.
TEST_F(GarageTest, TheCarCardsAndTheirArrowsStayOnTheScreen) {
    GoToGarage();
    OpenCars();
    // Waits before measuring, so the rectangles are those of the opened panel and not of one still
    // on its way.
    Seconds(0.5);
    auto screenRect = [](engine::GameObject& o) {
        return o.GetComponent<engine::RectTransform>()->ScreenRect();
    };
    auto onScreen = [](const engine::Rect& r) {
        // Touching the border is allowed: a card reaching from 0 to exactly 1280 is on the screen.
        return r.x >= 0 && r.y >= 0 && r.xMax() <= 1280 && r.yMax() <= 720;
    };
    for (auto* arrow : {&cars()->_buttonLeftScroll, &cars()->_buttonRightScroll}) {
        ASSERT_TRUE(ShownButton(*arrow));
        const engine::Rect a = screenRect((*arrow)->gameObject());
        EXPECT_TRUE(onScreen(a)) << (*arrow)->gameObject().name() << " reaches " << a.x << ".." << a.xMax();
        for (auto& card : cars()->_containers)
            for (auto* b : {&card->_buttonBuy, &card->_buttonUse, &card->_buttonUpgrade, &card->_buttonInfo})
                if (ShownButton(*b))
                    EXPECT_FALSE(a.Overlaps(screenRect((*b)->gameObject())))
                        << (*arrow)->gameObject().name() << " over " << card->gameObject().name() << "/"
                        << (*b)->gameObject().name();
    }
    for (int s = 0; s < 5; ++s) {
        // Looked up by name to measure the whole card, while the loop above covers just the arrows
        // and the buttons on the cards.
        engine::GameObject* card = cars()->_carsPanel->Find("Card" + std::to_string(s));
        ASSERT_NE(card, nullptr);
        EXPECT_TRUE(onScreen(screenRect(*card))) << card->name();
    }
}

// An open car description's words, laid out with the game's fonts, stay clear of the info button
// in the card's corner for every car in every language.
TEST_F(GarageTest, ACarDescriptionsWordsStayClearOfTheInfoButtonInEveryLanguage) {
    world->AddSystem<engine::RenderSystem>();
    GoToGarage();
    OpenCars();
    // The last argument is the step that pages a row back to its start. CarSlot looks at the slots
    // without paging, so here it does nothing. The office passes a real one.
    ExpectEveryDescriptionClearInEveryLanguage(
        ShopManager::instance().cars, [&](const std::string& name) { return CarSlot(name); }, [] {});
}

TEST_F(GarageTest, AnOwnedCarsDescriptionOffersNoTestDriveAndClosingShowsTheActiveCar) {
    GoToGarage();
    OpenCars();
    NewGarageCarContainer* alligator = CarSlot("Alligator");
    NewGarageCarContainer* raptor = CarSlot("UltraRaptor");
    ASSERT_TRUE(alligator && raptor);
    Press(alligator->_buttonInfo);
    EXPECT_FALSE(Shown(hub->_buttonRaceTest));
    Press(raptor->_buttonInfo);
    EXPECT_FALSE(Shown(alligator->descriptionPanel)) << "one description at a time";
    // An open description puts its car on the stand as a preview, even one the player does not
    // own.
    EXPECT_TRUE(cars()->GetCurrentCar("UltraRaptor")->gameObject().activeInHierarchy());
    Press(raptor->_buttonInfo);
    // Nothing was bought or chosen, so closing the preview brings back the saved active car.
    EXPECT_TRUE(cars()->GetCurrentCar("Alligator")->gameObject().activeInHierarchy());
    EXPECT_FALSE(Shown(hub->_buttonRaceTest));
}
