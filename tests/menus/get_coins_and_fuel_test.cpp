/*
 * Checks the coins-and-fuel window from opening to closing: its two pages, the sale of fuel packs,
 * the video offer with its cooldown, and how its words fit. An Owner component holds the opener,
 * which loads the window and gives access to its model. Tests press buttons in the view or call
 * the model, then compare Progress, GameEnergy and counters fed by events. Those events and the
 * IsPanelOpened flag are static, so the fixture cleans them up around each test.
 */
#include <gtest/gtest.h>

#include "core/localization/language_library.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/shop/price_config.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "menus/get_coins_and_fuel_model.h"
#include "menus/get_coins_and_fuel_opener.h"
#include "menus/get_coins_and_fuel_view.h"
#include "menus/interface_controllers_view.h"
#include "support/menu_fixture.h"

namespace {

// The component an owner (the hub, the HUD, the mail box) would be.
struct Owner : engine::Component {
    // Its model() is null once the window has closed, so a test must call Open again before it
    // uses the model.
    GetCoinsAndFuelOpener window;
    int closed = 0;
};

struct CoinsAndFuelTest : MenuFixture {
    Owner* owner = nullptr;
    int fuelEvents = 0, coinEvents = 0, notEnough = 0;
    // TearDown removes these by position: 0 is the fuel event, 1 the currency event and 2 the
    // not-enough event. A new subscription has to keep that order.
    std::vector<engine::EventToken> tokens;

    void SetUp() override {
        MenuFixture::SetUp();
        // The flag is static and outlives the world, so it is cleared here and again in TearDown.
        GetCoinsAndFuelView::IsPanelOpened = false;
        Progress::gameEnergy().isInfinite = false;
        SetFuel(5);
        owner = &world->CreateObject("Owner").AddComponent<Owner>();
        tokens.push_back(InterfaceControllersView::OnFuelChangedAct.Add([this] { ++fuelEvents; }));
        tokens.push_back(InterfaceControllersView::OnCurrencyChangedAct.Add([this] { ++coinEvents; }));
        tokens.push_back(InterfaceControllersView::OnNotEnoughtCurrencyAct.Add([this] { ++notEnough; }));
    }
    void TearDown() override {
        InterfaceControllersView::OnFuelChangedAct.Remove(tokens[0]);
        InterfaceControllersView::OnCurrencyChangedAct.Remove(tokens[1]);
        InterfaceControllersView::OnNotEnoughtCurrencyAct.Remove(tokens[2]);
        GetCoinsAndFuelView::IsPanelOpened = false;
        MenuFixture::TearDown();
    }
    // A barrel with this much fuel whose refill clock has just started.
    static void SetFuel(int fuel) {
        Progress::gameEnergy().energy = fuel;
        // The start time is stored as text, to the second. Reset comes last, when both the amount
        // and the time are in place.
        Progress::gameEnergy().lastAddedDate = DateTime::Now().Format("dd.MM HH:mm:ss");
        GameEnergy::Reset();
    }
    // Opens the window on its fuel page, which the false argument selects, and counts each close
    // in owner->closed. Open does not hand back the view, so it is looked up in the world two
    // frames later.
    GetCoinsAndFuelView& OpenFuel() {
        owner->window.Open(*owner, false, [this] { ++owner->closed; });
        Frames(2);
        auto* v = Find<GetCoinsAndFuelView>();
        EXPECT_NE(v, nullptr);
        EXPECT_NE(owner->window.model(), nullptr);
        return *v;
    }
};

}  // namespace

TEST_F(CoinsAndFuelTest, OpensOnTheFuelPageAndTheBackKeyClosesAndDestroysIt) {
    GetCoinsAndFuelView& v = OpenFuel();
    EXPECT_TRUE(GetCoinsAndFuelView::IsPanelOpened);
    EXPECT_TRUE(Shown(v._fuelContent.Get()));
    EXPECT_FALSE(Shown(v._currencyContent.Get()));
    // The tab of the page shown looks chosen; the other one doesn't.
    auto tabSprite = [](const engine::Handle<engine::Button>& tab) {
        // A missing image or sprite gives an empty name instead of a crash. Two empty names would
        // still fail the first comparison below, so at least one tab must have a named sprite.
        auto* image = dynamic_cast<engine::Image*>(tab->targetGraphic());
        return image && image->sprite() ? image->sprite()->name : std::string();
    };
    EXPECT_NE(tabSprite(v._fuelBtn), tabSprite(v._currencyBtn));
    const std::string chosen = tabSprite(v._fuelBtn);
    Press(v._currencyBtn);
    EXPECT_TRUE(Shown(v._currencyContent.Get()));
    EXPECT_FALSE(Shown(v._fuelContent.Get()));
    EXPECT_EQ(tabSprite(v._currencyBtn), chosen);
    EXPECT_NE(tabSprite(v._fuelBtn), chosen);

    // This stands for the back key. The flag, the callback and the model must all react within the
    // call, while the window's objects may last until the next frame.
    QuitGame::OnQuitAction.Raise();
    EXPECT_FALSE(GetCoinsAndFuelView::IsPanelOpened);
    EXPECT_EQ(owner->closed, 1);
    EXPECT_EQ(owner->window.model(), nullptr);
    Frame();
    EXPECT_EQ(Find<GetCoinsAndFuelView>(), nullptr) << "the window's root is destroyed on close";
    // A back key with the window gone closes nothing more.
    QuitGame::OnQuitAction.Raise();
    EXPECT_EQ(owner->closed, 1);

    // The next request loads the window again.
    OpenFuel();
    EXPECT_TRUE(GetCoinsAndFuelView::IsPanelOpened);
}

TEST_F(CoinsAndFuelTest, CoinPacksSellForCoinsOrTurnToTheCoinPage) {
    const auto& e = PriceConfig::instance().energy;
    // coins is the balance before the purchase; price and fuel are what the pack must take and
    // give. Index 0 goes with fuelPack1, 2 with fuelPack3 and 3 with fuelPack4; index 1 is left
    // out, and fuelPack2 is what the video grants in a later test. The amounts come from the
    // config, so the rows hold when prices change. The third row starts with the price plus 7 and
    // must leave 7 coins; a row with the price minus 1 must be refused.
    struct Case {
        int index, coins, price, fuel;
        bool buys;
    } cases[] = {
        {0, e.fuelPack1Price, e.fuelPack1Price, e.fuelPack1, true},  // exactly the price: 0 left
        {0, e.fuelPack1Price - 1, e.fuelPack1Price, e.fuelPack1, false},
        {2, e.fuelPack3Price + 7, e.fuelPack3Price, e.fuelPack3, true},
        {2, 0, e.fuelPack3Price, e.fuelPack3, false},
        {3, e.fuelPack4Price, e.fuelPack4Price, e.fuelPack4, true},
        {3, e.fuelPack4Price - 1, e.fuelPack4Price, e.fuelPack4, false},
    };
    GetCoinsAndFuelView& v = OpenFuel();
    for (const Case& c : cases) {
        SCOPED_TRACE("pack " + std::to_string(c.index) + " with " + std::to_string(c.coins) + " coins");
        // A refused purchase leaves the coin page up, so each case first goes back to the fuel
        // page.
        owner->window.model()->ShowFuel();
        Progress::game().currency = c.coins;
        SetFuel(5);
        int fuelBefore = GameEnergy::GetEnergy();
        // The counters are cleared after the preparation, so they hold only what the purchase
        // itself raises.
        fuelEvents = coinEvents = notEnough = 0;
        owner->window.model()->OnGetFuelClick(c.index);
        if (c.buys) {
            EXPECT_EQ(Progress::game().currency, c.coins - c.price);
            EXPECT_EQ(GameEnergy::GetEnergy(), fuelBefore + c.fuel);
            EXPECT_EQ(fuelEvents, 1);
            EXPECT_TRUE(Shown(v._fuelContent.Get()));
            // No frame has run since the click, so the purchase itself must have refreshed the
            // label.
            EXPECT_EQ(v._fuelText[0]->text(), std::to_string(fuelBefore + c.fuel));
        } else {
            EXPECT_EQ(Progress::game().currency, c.coins);
            EXPECT_EQ(GameEnergy::GetEnergy(), fuelBefore);
            EXPECT_EQ(fuelEvents, 0);
            EXPECT_TRUE(Shown(v._currencyContent.Get())) << "too few coins turn to the coin page";
            EXPECT_TRUE(Shown(v._shortOfCoins.Get())) << "the coin page says why";
        }
        // The window itself raises neither coin event: the hub's not-enough handler would open a
        // second copy of this window.
        EXPECT_EQ(coinEvents, 0);
        EXPECT_EQ(notEnough, 0);
    }
}

TEST_F(CoinsAndFuelTest, TheFuelVideoGrantsNothingOnTheNoVideoPath) {
    GetCoinsAndFuelView& v = OpenFuel();
    // This is a copy of the stored time, so a video that was not shown can be proved to leave it
    // untouched.
    auto before = Progress::achievements().LastWatchVideoFuel_Map;
    int fuel = GameEnergy::GetEnergy();
    Press(v._getFuelForAdvert);
    // The answer may come some frames after the press; these frames give a late grant the chance
    // to show up.
    Frames(5);
    EXPECT_EQ(GameEnergy::GetEnergy(), fuel);
    EXPECT_EQ(fuelEvents, 0);
    EXPECT_EQ(Progress::settings().FOR_VIDEO, 0);
    EXPECT_EQ(Progress::achievements().LastWatchVideoFuel_Map_Counter, 0);
    EXPECT_EQ(Progress::achievements().LastWatchVideoFuel_Map, before);
    EXPECT_TRUE(Shown(&v._getFuelForAdvert->gameObject())) << "no countdown without a shown video";
}

TEST_F(CoinsAndFuelTest, AShownFuelVideoGrantsItsPackAndCounts) {
    OpenFuel();
    int fuel = GameEnergy::GetEnergy();
    // The result is handed in directly, because pressing the button takes the no-video path here
    // and grants nothing.
    owner->window.model()->OnFuelVideoResult(true);
    EXPECT_EQ(GameEnergy::GetEnergy(), fuel + PriceConfig::instance().energy.fuelPack2);
    EXPECT_EQ(fuelEvents, 1);
    EXPECT_EQ(Progress::settings().FOR_VIDEO, 1);
    EXPECT_EQ(Progress::achievements().LastWatchVideoFuel_Map_Counter, 1);
    EXPECT_FALSE(GameEnergy::CanShowAdvertForFuel());
}

TEST_F(CoinsAndFuelTest, AVideoAnswerAfterTheWindowClosedIsDropped) {
    GetCoinsAndFuelView& v = OpenFuel();
    Press(v._getFuelForAdvert);
    Press(v._closeBtnFuel);             // closed before the advert wrapper answers
    owner->window.Open(*owner, false);  // a new controller; the old one is dropped
    Frames(5);
    EXPECT_EQ(Progress::settings().FOR_VIDEO, 0);
}

TEST_F(CoinsAndFuelTest, VideoCooldownFollowsTheVideoCount) {
    // The lock needs a count of 3 and lasts 3600 seconds. After 10 seconds 3590 remain, shown as
    // 59:50; after 3600 - 599 seconds 599 remain, shown as 09:59. At exactly 3600 the countdown
    // reads 00:00 and the button is still hidden; at 3601 the button is back and the count drops
    // to 0.
    struct Case {
        int forVideo;
        double secondsSinceVideo;
        bool buttonShown;
        const char* countdown;  // nullptr: not written
        int forVideoAfter;
    } cases[] =
        {
            {0, 10, true, nullptr, 0},          {2, 10, true, nullptr, 2},  // up to two: the button stays
            {3, 10, false, "59:50", 3},         {3, 3600 - 599, false, "09:59", 3},
            {3, 3600 - 600, false, "10:00", 3}, {3, 3600, false, "00:00", 3},
            {3, 3601, true, nullptr, 0},  // past the hour: the button returns, the count starts again
        };
    GetCoinsAndFuelView& v = OpenFuel();
    for (const Case& c : cases) {
        SCOPED_TRACE("FOR_VIDEO " + std::to_string(c.forVideo) + ", " + std::to_string(c.secondsSinceVideo) +
                     " s");
        v._getFuelForAdvert->gameObject().SetActive(true);
        v._getFuelForAdvertBlocked->SetActive(false);
        // With the text emptied first, a countdown that was not written reads as an empty string,
        // which is what a null countdown is compared with.
        v._timeForAdvert->SetText("");
        Progress::settings().FOR_VIDEO = c.forVideo;
        Progress::achievements().LastWatchVideoFuel_Map = DateTime::UtcNow().AddSeconds(-c.secondsSinceVideo);
        // The timer is updated by a direct call with no frame in between, so the age of the video
        // stays close to the value in the row.
        v.UpdateFuelAdvertTimer();
        EXPECT_EQ(v._getFuelForAdvert->gameObject().activeSelf(), c.buttonShown);
        EXPECT_EQ(v._getFuelForAdvertBlocked->activeSelf(), !c.buttonShown);
        EXPECT_EQ(v._timeForAdvert->text(), c.countdown ? c.countdown : "");
        EXPECT_EQ(Progress::settings().FOR_VIDEO, c.forVideoAfter);
    }
    EXPECT_EQ(GetCoinsAndFuelView::CooldownText(65), "01:05");
}

TEST_F(CoinsAndFuelTest, UnlimitedFuelReplacesTheNumbersAndLocksTheOffers) {
    GetCoinsAndFuelView& v = OpenFuel();
    // Entry 4 is the unlimited offer: its press sets isInfinite instead of adding a number of
    // units.
    Press(v._fuelBtns[4]);
    Frame();
    EXPECT_TRUE(Progress::gameEnergy().isInfinite);
    EXPECT_TRUE(GameEnergy::isEnergyFull());
    EXPECT_EQ(fuelEvents, 1);
    EXPECT_FALSE(v._fuelText[0]->gameObject().activeSelf());
    EXPECT_TRUE(v._infinityFuelIcons[0]->gameObject().activeSelf());
    for (auto& b : v._fuelBtns) {
        // A slot in the list may hold no button, so the handle is checked before use.
        if (b.Get()) { EXPECT_FALSE(b->interactable()); }
    }
    EXPECT_FALSE(v._getFuelForAdvert->interactable());
    EXPECT_FLOAT_EQ(v._getFuelForAdvert->targetGraphic()->color.a, 0.5f);
    EXPECT_EQ(v._fuelPrices[4]->text(), LocalizationManagerDrovik::instance().GetWord("BOUGHT"));
    // Without this check a missing translation could pass unnoticed, with an empty label equal to
    // an empty word.
    EXPECT_FALSE(v._fuelPrices[4]->text().empty());
}

TEST_F(CoinsAndFuelTest, TheFirstPackWaitsForAFullBarrel) {
    GetCoinsAndFuelView& v = OpenFuel();
    Frame();
    EXPECT_FALSE(v._fuelBtns[0]->interactable()) << "the barrel refills: the first pack shows the countdown";
    EXPECT_FALSE(v._fuelTimerText->text().empty());
    auto look = [](engine::Button& b) {
        // The name comes from activeSprite because the look must follow the state of the button:
        // the first pack has to read grey while it waits and green once setMaxFuel has filled the
        // barrel.
        return static_cast<engine::Image*>(b.targetGraphic())->activeSprite()->name;
    };
    EXPECT_EQ(look(*v._fuelBtns[0]), "ui/button_grey") << "the waiting pack looks ready to tap";
    EXPECT_EQ(look(*v._fuelBtns[2]), "ui/button_green");
    GameEnergy::setMaxFuel();
    Frame();
    EXPECT_TRUE(v._fuelBtns[0]->interactable());
    EXPECT_EQ(look(*v._fuelBtns[0]), "ui/button_green");
}

// The coin page's GET FUEL button keeps its words large in every language.
TEST_F(CoinsAndFuelTest, TheGetFuelButtonsWordsStayLargeInEveryLanguage) {
    world->AddSystem<engine::RenderSystem>();
    GetCoinsAndFuelView& v = OpenFuel();
    Press(v._currencyBtn);
    engine::GameObject* button = v._currencyContent->Find("ToFuel");
    ASSERT_NE(button, nullptr);
    engine::Text* words = button->Find("Label")->GetComponent<engine::Text>();
    ASSERT_NE(words, nullptr);
    for (const LanguageInfo& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
        // The label already exists when the language changes, so its text has to be refreshed
        // before it is measured.
        engine::Text::RelocalizeAll();
        const engine::Text::Layout layout = words->ComputeLayout();
        // Both checks are needed: long words could stay large by wrapping onto a second line, or
        // stay on one line by shrinking.
        EXPECT_GE(layout.fontSize, 36) << words->text();
        EXPECT_EQ(layout.lines.size(), 1u) << words->text();
    }
    // The language is kept in a singleton, so it is put back for the tests that follow.
    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage("en-US");
}
