/*
 * Plays through the office's gun and suit shops in a whole menu scene and compares the save, the
 * slots and the figure of Bob after each tap. The fixture's coins and keys go into Progress
 * through Profile, so a test that changes them must run TearDown and SetUp before GoToOffice. Guns
 * and suits sit in rows longer than the screen shows, and Gun and Suit page a row forward until a
 * slot shows the wanted item. Suit tests open the suits panel first. The cooldown tests move an
 * injected clock and do not wait for real time.
 */
#include <gtest/gtest.h>

#include "core/localization/language_library.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/shop/shop_manager.h"
#include "core/shop/suit_skill_time_manager.h"
#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/hub/interfaces_scroller.h"
#include "menus/office/office_bob_thoughts.h"
#include "menus/office/office_gun_container.h"
#include "menus/office/office_guns_model.h"
#include "menus/office/office_guns_view.h"
#include "menus/office/office_suit_container.h"
#include "menus/office/office_suits_model.h"
#include "menus/office/office_suits_view.h"
#include "menus/office/office_view.h"
#include "menus/shop/menu_bob_figure.h"
#include "tests/menus/support/shop_fixture.h"

namespace {

// Carries the purse for the next Profile call and the helpers shared by the gun and suit tests,
// which the two fixtures further down inherit.
struct OfficeTest : ShopFixture {
    // Keys start at 0, so by default Scuzi shows its coin price. Three golden keys turn it into an
    // UNLOCK offer.
    int coins = 20000, silver = 0, golden = 0;
    void Profile() override {
        Progress::game().currency = coins;
        Progress::game().silverKeys = silver;
        Progress::game().goldenKeys = golden;
    }
    OfficeGunsView* guns() { return Find<OfficeGunsView>(); }
    OfficeSuitsView* suits() { return Find<OfficeSuitsView>(); }
    OfficeView* office() { return Find<OfficeView>(); }
    void GoToOffice() {
        Press(hub->_buttonOffice);
        // Taps that buy are ignored while the hub moves, so the move must be over before a test
        // presses anything here.
        Seconds(1.5);
    }
    // The slot showing the item (scrolling the row there when needed).
    template <class View, class Container>
    Container* SlotOf(View* view, const std::vector<engine::Handle<Container>>& slots,
                      const std::string& name) {
        // Looks through the slots, then steps forward once and looks again. It does not page back,
        // so an item left behind at the front is not found. Seven guns in five slots need two
        // steps, so eight rounds leave room to spare. At the end of the row the remaining rounds
        // repeat the search, and a missing name gives null. The result is a slot and not an item:
        // after further paging the same slot shows something else.
        for (int step = 0; step < 8; ++step) {
            for (auto& h : slots)
                if (h && CurrentName(*h) == name) return h.Get();
            if (ShownButton(view->_buttonNext)) Press(view->_buttonNext);
        }
        return nullptr;
    }
    // These two overloads let the one search serve both rows, as a gun slot gives its name through
    // a function and a suit slot through a field.
    static std::string CurrentName(const OfficeGunContainer& c) { return c.currentType(); }
    static std::string CurrentName(const OfficeSuitContainer& c) { return c._currentType; }
    OfficeGunContainer* Gun(const std::string& name) { return SlotOf(guns(), guns()->_gunContainers, name); }
    OfficeSuitContainer* Suit(const std::string& name) {
        return SlotOf(suits(), suits()->_suitContainers, name);
    }
    void OpenSuits() {
        Press(office()->_buttonSuits);
        Frame();
    }
};

}  // namespace

TEST_F(OfficeTest, OpensOnGunsWithBobCarryingTheSavedGunAndTheRowAtItsStart) {
    GoToOffice();
    ASSERT_NE(guns(), nullptr);
    EXPECT_TRUE(guns()->IsOpened());
    EXPECT_FALSE(suits()->IsOpened());
    EXPECT_FALSE(OfficeView::IsSuitsOpened);
    // The figure carries the gun of the saved profile, which for a fresh player is Oneshot.
    EXPECT_EQ(guns()->_bob->currentGun(), "Oneshot");
    // Seven guns, five slots: the row starts at the first gun, so only "next" scrolls.
    EXPECT_FALSE(ShownButton(guns()->_buttonPrevious));
    // At the end of a row a locked picture takes the arrow's place, so both are checked: the
    // button gone and the picture there.
    EXPECT_TRUE(Shown(guns()->_buttonPreviousLocked));
    Press(guns()->_buttonNext);
    Press(guns()->_buttonNext);
    EXPECT_FALSE(ShownButton(guns()->_buttonNext)) << "two steps reach the end of the list";
    EXPECT_TRUE(Shown(guns()->_buttonNextLocked));
}

TEST_F(OfficeTest, BobStandsOnThePodiumsTopFace) {
    GoToOffice();
    engine::GameObject& figure = guns()->_bob->gameObject();
    engine::GameObject* podium = figure.parent()->Find("Podium");
    ASSERT_NE(podium, nullptr);
    // The top face spans rows 32 to 88 of the podium's 130-row picture, back edge to front edge.
    const engine::Rect p = podium->GetComponent<engine::RectTransform>()->ScreenRect();
    // Rows are counted from the top of the picture while screen y grows upwards, hence the
    // subtraction. For a podium 260 high with its top at 300, the back edge is 300 - 64 = 236 and
    // the front edge 300 - 176 = 124.
    const float backEdge = p.yMax() - p.height * 32 / 130, frontEdge = p.yMax() - p.height * 88 / 130;
    // Each sole must lie between the two edges, and both legs are tried, as one foot could stand
    // right while the other hangs over.
    for (const char* leg : {"LegBack", "LegFront"}) {
        SCOPED_TRACE(leg);
        engine::GameObject* o = figure.Find(leg);
        ASSERT_NE(o, nullptr);
        const float sole = o->GetComponent<engine::RectTransform>()->ScreenRect().y;
        EXPECT_LT(sole, backEdge) << "Bob hovers over the podium";
        EXPECT_GT(sole, frontEdge) << "Bob's feet go through the podium";
    }
}

TEST_F(OfficeTest, GunPurchasesTakeCoinsOrKeysOnceAndEquipTheGun) {
    // The last four fields are the expected save. Scuzi with 10000 coins and 2 keys is one key
    // short, so it is paid in coins: 10000 - 4500 = 5500, and the keys stay at 2. Rambow with 1200
    // coins ends at 1200 - 1200 + 300 = 300, the 300 being the achievement's pay. A refused gun
    // leaves activeGun at 5, the Oneshot the player began with.
    struct Case {
        std::string gun;
        int coins, golden;
        bool bought;
        int coinsAfter, goldenAfter, activeGun, archer;
    };
    // Scuzi opens with 3 golden keys, Rambow and Blaster only with coins; the first Rambow completes
    // the achievement Archer, which pays its 300 coins at once.
    const Case cases[] = {
        {"Blaster", 2000, 0, true, 0, 0, 1, 0},  {"Blaster", 1999, 0, false, 1999, 0, 5, 0},
        {"Scuzi", 0, 3, true, 0, 0, 3, 0},       {"Scuzi", 10000, 2, true, 5500, 2, 3, 0},
        {"Rambow", 1200, 5, true, 300, 5, 0, 1}, {"MP3", 0, 3, false, 0, 3, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gun + " coins " + std::to_string(c.coins) + " golden " + std::to_string(c.golden));
        coins = c.coins;
        golden = c.golden;
        // Each row needs a fresh player, or guns and coins from the row before would carry over.
        // The purse is written first because Profile reads it during SetUp.
        TearDown();
        SetUp();
        GoToOffice();
        notEnough = 0;
        OfficeGunContainer* slot = Gun(c.gun);
        ASSERT_NE(slot, nullptr);
        const bool unlockShown = TextOf(slot->_textPrice) == "UNLOCK";
        // The key offer appears only with enough keys. Rambow with 5 golden keys still shows a
        // price, as it is not sold for keys.
        EXPECT_EQ(unlockShown, c.gun == "Scuzi" && c.golden >= 3);
        EXPECT_EQ(Shown(slot->_coinGameObject), !unlockShown) << "a gun opened with keys shows no coin";
        // Two taps in one frame: the second finds the gun owned and pays nothing.
        Press(slot->_buttonBuy);
        // After a purchase the button may be gone already, so the second tap is made only if it is
        // still there. After a refusal it stays, which is why the refused cases count two requests
        // for the coin window.
        if (ShownButton(slot->_buttonBuy)) Press(slot->_buttonBuy);
        Frame();
        EXPECT_EQ(Progress::Player().boughtGuns.Get(c.gun), c.bought);
        EXPECT_EQ(Progress::game().currency, c.coinsAfter);
        EXPECT_EQ(Progress::game().goldenKeys, c.goldenAfter);
        EXPECT_EQ(Progress::Player().activeGun, c.activeGun);
        // The active gun is saved twice, as a number and as a name, and a purchase equips the gun
        // in both.
        EXPECT_EQ(Progress::Player().activeBobGun, c.bought ? c.gun : "Oneshot");
        EXPECT_EQ(Progress::achievements().Archer.currentCount, c.archer);
        EXPECT_EQ(notEnough, c.bought ? 0 : 2) << "each refused tap opens the coin window";
        EXPECT_EQ(Shown(slot->_coinGameObject), !c.bought) << "the price coin goes with the price";
        EXPECT_EQ(Shown(slot->_boughtGunPanel), c.bought);
        if (!c.bought) {
            EXPECT_TRUE(ShownButton(slot->_buttonBuy));
            EXPECT_EQ(guns()->notice->lastKey(), "NOT ENOUGH COINS");
        } else {
            EXPECT_FALSE(ShownButton(slot->_buttonBuy));
            EXPECT_TRUE(ShownButton(slot->_buttonUnequip));
            EXPECT_EQ(guns()->_bob->currentGun(), c.gun);
        }
    }
}

// A gun opened with keys says UNLOCK in the player's language, and a gun sold for coins keeps its
// price through a change of language.
TEST_F(OfficeTest, AGunOpenedWithKeysSaysUnlockInThePlayersLanguage) {
    golden = 3;  // Scuzi opens with keys
    TearDown();
    SetUp();
    GoToOffice();
    for (const LanguageInfo& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
        // Runs after the language is saved, so that texts already on screen take their words from
        // the new one. The price must come through it as a plain number.
        engine::Text::RelocalizeAll();
        OfficeGunContainer* scuzi = Gun("Scuzi");
        OfficeGunContainer* blaster = Gun("Blaster");
        ASSERT_TRUE(scuzi && blaster);
        // The question mark stands in for a missing translation, so a language without this word
        // fails here.
        EXPECT_EQ(TextOf(scuzi->_textPrice), LocalizationManagerDrovik::LookUp("UNLOCK").value_or("?"));
        EXPECT_EQ(TextOf(blaster->_textPrice), "2000");
    }
    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage("en-US");
    engine::Text::RelocalizeAll();
}

// Measured with the game's fonts in every language: the buy button's word stays right of its
// coin while the coin shows (ACHETER ran under it), and a gun opened with keys, whose button has
// no coin, centres the word on the whole button again.
TEST_F(OfficeTest, TheBuyButtonsWordKeepsClearOfItsCoinInEveryLanguage) {
    golden = 3;  // Scuzi opens with keys
    TearDown();
    SetUp();
    world->AddSystem<engine::RenderSystem>();
    GoToOffice();
    for (const LanguageInfo& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
        engine::Text::RelocalizeAll();
        for (const char* gun : {"Blaster", "Scuzi"}) {
            SCOPED_TRACE(gun);
            OfficeGunContainer* slot = Gun(gun);
            ASSERT_NE(slot, nullptr);
            // The frame gives the label time to take its place for the gun now in view before
            // anything is measured.
            Frame();
            const bool coinShown = std::string(gun) == "Blaster";
            // This is the coin on the buy button. The coin beside the price is another object,
            // _coinGameObject.
            ASSERT_EQ(Shown(slot->_coinBuyGameObject), coinShown);
            auto* face = slot->_buttonBuy->gameObject().GetComponent<engine::RectTransform>();
            auto* label = slot->_buttonBuy->gameObject().Find("Label")->GetComponent<engine::Text>();
            const engine::Rect button = face->ScreenRect(), box = label->rectTransform().ScreenRect();
            // The layout gives its size in canvas units while the rectangles are in screen pixels.
            // A button 150 pixels wide that measures 100 units gives 1.5.
            const float unit = button.width / face->rect().width;  // screen pixels per canvas unit
            // The word is centred in its box, so half the free width lies to its left. A 60 unit
            // word at 1.5 is 90 pixels wide. In a box of 110 pixels starting at 200 it begins at
            // 200 + 20 / 2 = 210.
            const float wordLeft = box.x + (box.width - label->ComputeLayout().size.x * unit) / 2;
            if (coinShown) {
                const engine::Rect coin =
                    slot->_coinBuyGameObject->GetComponent<engine::RectTransform>()->ScreenRect();
                EXPECT_GE(wordLeft, coin.xMax()) << "the word runs under the coin";
            } else {
                // Compares the middle of the label's box with the middle of the button, so a box
                // still pushed aside for a coin would fail.
                EXPECT_NEAR(box.x + box.width / 2, button.x + button.width / 2, 0.5f)
                    << "without its coin the word is centred on the button";
            }
            EXPECT_LE(box.xMax(), button.xMax());
            // Beside its coin the word stays about as large as the garage's buy buttons' words.
            EXPECT_GE(label->ComputeLayout().fontSize, 27) << label->text();
        }
        // A gun opened with keys says UNLOCK where the price stands, across the whole price row.
        const engine::Text* unlock = Gun("Scuzi")->_textPrice.Get();
        EXPECT_GE(unlock->ComputeLayout().fontSize, 24) << unlock->text();
    }
}

// An open description's words, laid out with the game's fonts, stay clear of the info button in
// the card's corner (a long German line ran under it) for every gun and suit in every language.
TEST_F(OfficeTest, ADescriptionsWordsStayClearOfTheInfoButtonInEveryLanguage) {
    world->AddSystem<engine::RenderSystem>();
    GoToOffice();
    // Makes the step that pages a row back to its first item. It is needed because SlotOf searches
    // forward only, so after the last item the first ones would be out of reach. The limit of
    // eight taps ends the loop even if the arrow stays. The view is held by pointer, so the step
    // is good for this scene only.
    auto firstPage = [&](auto* view) {
        return [this, view] {
            for (int i = 0; i < 8 && ShownButton(view->_buttonPrevious); ++i) Press(view->_buttonPrevious);
        };
    };
    ExpectEveryDescriptionClearInEveryLanguage(
        ShopManager::instance().guns, [&](const std::string& name) { return Gun(name); }, firstPage(guns()));
    // Opened after the guns are finished, since the suit slots are tapped in their own panel.
    OpenSuits();
    ExpectEveryDescriptionClearInEveryLanguage(
        ShopManager::instance().suits, [&](const std::string& name) { return Suit(name); },
        firstPage(suits()));
}

TEST_F(OfficeTest, EquipAndUnequipFollowTheOneGunList) {
    GoToOffice();
    // Written straight into the save, past the model, so the slots do not know about it yet. The
    // ChangeIndexes call that follows makes them show the gun as owned without moving the row.
    Progress::Player().boughtGuns.Set("MP3", true);
    guns()->_model->ChangeIndexes(0);
    OfficeGunContainer* mp3 = Gun("MP3");
    ASSERT_NE(mp3, nullptr);
    ASSERT_TRUE(ShownButton(mp3->_buttonEquip));
    Press(mp3->_buttonEquip);
    EXPECT_EQ(Progress::Player().activeGun, 4);
    EXPECT_EQ(Progress::Player().activeBobGun, "MP3");
    ASSERT_TRUE(ShownButton(mp3->_buttonUnequip));
    Press(mp3->_buttonUnequip);
    // Putting a gun away leaves three different marks: the number becomes -1, the name goes back
    // to the starting gun, and the figure shows the bare hand.
    EXPECT_EQ(Progress::Player().activeGun, -1);
    EXPECT_EQ(Progress::Player().activeBobGun, ShopManager::instance().startingGun);
    EXPECT_EQ(guns()->_bob->currentGun(), "Hand");
}

TEST_F(OfficeTest, ClicksDuringAHubMoveAreIgnoredButDescriptionsOpen) {
    GoToOffice();
    OfficeGunContainer* blaster = Gun("Blaster");
    ASSERT_NE(blaster, nullptr);
    // Set by hand in place of a real move, so both taps surely fall inside it. The flag is static
    // and has to be cleared again, or later purchase taps would be ignored too.
    InterfacesScroller::swipeIsInProcess = true;
    Press(blaster->_buttonBuy);
    Press(blaster->_buttonInfo);
    InterfacesScroller::swipeIsInProcess = false;
    EXPECT_FALSE(Progress::Player().boughtGuns.Get("Blaster"));
    // The purse is still the fixture's 20000, so the tap was dropped and not merely left without a
    // gun.
    EXPECT_EQ(Progress::game().currency, 20000);
    EXPECT_TRUE(Shown(blaster->descriptionPanel));
    // An open description puts the gun in Bob's hand as a preview, although it is not bought.
    EXPECT_EQ(guns()->_bob->currentGun(), "Blaster");
    EXPECT_TRUE(guns()->_bob->gunHighlighted());
    // Another hub button closes it and Bob carries his own gun again.
    OfficeView::OnSomethingClicked();
    EXPECT_FALSE(Shown(blaster->descriptionPanel));
    EXPECT_EQ(guns()->_bob->currentGun(), "Oneshot");
}

// Adds nothing to its base. It gives the key tests a suite name of their own.
struct SuitKeysTest : OfficeTest {};

TEST_F(SuitKeysTest, SuitsOpenWithOneKindOfKeyOnceAndAreWorn) {
    // Each suit takes one kind of key and the other kind does not help: BoyScout with 2 silver and
    // 9 golden keys is refused and keeps them all. Amigo takes its 2 golden keys and leaves the 5
    // silver ones alone.
    struct Case {
        std::string suit;
        int silver, golden;
        bool bought;
        int silverAfter, goldenAfter;
    };
    // BoyScout opens with 3 silver keys, Amigo with 2 golden.
    const Case cases[] = {
        {"BoyScout", 3, 0, true, 0, 0},
        {"BoyScout", 2, 9, false, 2, 9},
        {"Amigo", 5, 2, true, 5, 0},
        {"Amigo", 0, 1, false, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suit + " silver " + std::to_string(c.silver) + " golden " + std::to_string(c.golden));
        silver = c.silver;
        golden = c.golden;
        TearDown();
        SetUp();
        GoToOffice();
        OpenSuits();
        ASSERT_TRUE(suits()->IsOpened());
        OfficeSuitContainer* slot = Suit(c.suit);
        ASSERT_NE(slot, nullptr);
        const bool silverSuit = c.suit == "BoyScout";
        // References to the slot's own handles, picked by the kind of key, so the checks below
        // read the same for both suits.
        auto& unlock = silverSuit ? slot->_buttonUnlockSilver : slot->_buttonUnlockGold;
        auto& disabled = silverSuit ? slot->_buttonUnlockSilverDisabled : slot->_buttonUnlockGoldDisabled;
        EXPECT_EQ(ShownButton(unlock), c.bought);
        EXPECT_EQ(Shown(disabled), !c.bought);
        if (!c.bought) {
            // The disabled label names the keys needed and not the keys owned: 3 silver or 2
            // golden.
            EXPECT_EQ(TextOf(silverSuit ? slot->_textSilverKeysDisabled : slot->_textGoldenKeysDisabled),
                      silverSuit ? "3" : "2");
            // The disabled picture takes no tap; the model refuses all the same and says why.
            suits()->_model->OnButtonBuySuitClick(*slot, c.suit);
            EXPECT_EQ(suits()->notice->lastKey(), "NOT ENOUGH KEYS");
        } else {
            Press(unlock);
            suits()->_model->OnButtonBuySuitClick(*slot, c.suit);  // a stale second tap
        }
        EXPECT_EQ(Progress::Player().boughtSuits.Get(c.suit), c.bought);
        EXPECT_EQ(Progress::game().silverKeys, c.silverAfter);
        EXPECT_EQ(Progress::game().goldenKeys, c.goldenAfter);
        // The keys are spent down to 0, so the purse alone would not show a repeated purchase. The
        // count staying at 1 does.
        EXPECT_EQ(Progress::statistics().boughtClothes, c.bought ? 1 : 0);
        EXPECT_EQ(Progress::achievements().Stylish.currentCount, c.bought ? 1 : 0);
        // A refused suit leaves Bob in Vektar, both in the save and on the figure.
        EXPECT_EQ(Progress::Player().activeBobSuit, c.bought ? c.suit : "Vektar");
        EXPECT_EQ(suits()->_bob->currentSuit(), c.bought ? c.suit : "Vektar");
    }
}

TEST_F(SuitKeysTest, KeysWonElsewhereSetTheSlotsUpAgainAndUnequipPutsOnBobsOwnSuit) {
    silver = 2;
    TearDown();
    SetUp();
    GoToOffice();
    OpenSuits();
    OfficeSuitContainer* scout = Suit("BoyScout");
    ASSERT_NE(scout, nullptr);
    EXPECT_TRUE(Shown(scout->_buttonUnlockSilverDisabled));
    Progress::game().silverKeys = 3;
    // Writing the key count into Progress tells nobody. This signal makes the slots look at it
    // again, and the third key turns the disabled picture into a live button.
    OfficeSuitsModel::OnKeyBankChangedAct.Raise();
    EXPECT_TRUE(ShownButton(scout->_buttonUnlockSilver));
    Press(scout->_buttonUnlockSilver);
    ASSERT_TRUE(ShownButton(scout->_buttonUnequip));
    Press(scout->_buttonUnequip);
    EXPECT_EQ(Progress::Player().activeBobSuit, "Vektar");
    // Taking a suit off does not give it back: it stays bought, so the slot offers to equip it
    // again.
    EXPECT_TRUE(ShownButton(scout->_buttonEquip));
}

TEST_F(OfficeTest, ASuitDescriptionDressesBobAndOpensHisThoughtCloud) {
    GoToOffice();
    OpenSuits();
    OfficeBobThoughts* cloud = suits()->_bobThoughts.Get();
    ASSERT_NE(cloud, nullptr);
    OfficeSuitContainer* punk = Suit("Punk");
    ASSERT_NE(punk, nullptr);
    Press(punk->_buttonInfo);
    EXPECT_EQ(suits()->_bob->currentSuit(), "Punk");
    // The cloud opens with a delay after the tap, so time has to pass before its clip and state
    // are read.
    Seconds(0.5);
    EXPECT_EQ(cloud->lastClip(), OfficeBobThoughts::SHOW_ANIM);
    EXPECT_EQ(cloud->currentThought, "Punk");
    EXPECT_TRUE(cloud->_isOpened);
    Press(punk->_buttonInfo);
    // No wait here: the hiding clip starts with the tap that closes the description, and Bob is
    // back in the suit he wears.
    EXPECT_EQ(cloud->lastClip(), OfficeBobThoughts::HIDE_ANIM);
    EXPECT_EQ(suits()->_bob->currentSuit(), "Vektar");
    OfficeSuitContainer* vektar = Suit("Vektar");
    ASSERT_NE(vektar, nullptr);
    Press(vektar->_buttonInfo);
    Seconds(0.5);
    EXPECT_FALSE(cloud->_isOpened) << "Bob's own suit has no skill to think of";
}

// Gives the player BoyScout from the start, because the cooldown tests read the slot of an owned
// suit.
struct CooldownTest : OfficeTest {
    void Profile() override {
        // The base has to run as well, since it is what puts the coins and keys into Progress.
        OfficeTest::Profile();
        Progress::Player().boughtSuits.Set("BoyScout", true);
    }
};

TEST_F(CooldownTest, AnOwnedSuitShowsItsCooldownOnTheInjectedClock) {
    GoToOffice();
    OpenSuits();
    OfficeSuitContainer* scout = Suit("BoyScout");
    ASSERT_NE(scout, nullptr);
    auto* times = scout->timeManager.Get();
    ASSERT_NE(times, nullptr);
    // Replaces the cooldown table with one entry of 120 seconds, so the numbers below do not
    // depend on the game's own data.
    times->_playerData.suits = {{"BoyScout", 120}};
    // The clock goes back 30 seconds, the use is stamped, and the clock returns. The suit then
    // counts as used 30 seconds ago: 120 - 30 = 90 seconds are left, shown as 01:30, and the bar
    // stands at 30 / 120 = 0.25.
    Advance(-30);
    times->SaveTimeForSuitSkill("BoyScout");
    Advance(30);
    Frame();
    EXPECT_EQ(TextOf(scout->_textTimer), "01:30");
    EXPECT_NEAR(scout->_progressBar->fillAmount, 0.25f, 0.01f);
    // The equip button is locked, not hidden, while the time runs, and its caption makes way for
    // the timer.
    EXPECT_FALSE(scout->_buttonEquip->interactable());
    EXPECT_FALSE(Shown(scout->_useCaption));
    // Together with the first 30 seconds this makes exactly 120, so the cooldown counts as over at
    // the very end and not a moment later.
    Advance(90);
    Frame();
    EXPECT_TRUE(scout->_buttonEquip->interactable());
    EXPECT_TRUE(Shown(scout->_useCaption));
    EXPECT_FLOAT_EQ(scout->_progressBar->fillAmount, 1.0f);
}

TEST_F(CooldownTest, NumberKeysStartCooldownsOnlyInDevelopmentMode) {
    GoToOffice();
    OpenSuits();
    auto* input = world->GetSystem<engine::Input>();
    ASSERT_NE(input, nullptr);
    // The order matters: a started cooldown leaves its time in the save, so the run that expects
    // none has to come first.
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        world->SetDevMode(dev);
        input->Queue({engine::PlatformEvent::Type::KeyDown, 0, 0, 0, "1"});
        Frame();
        // The release comes a frame after the press, so the key is up again before the second
        // round presses it.
        input->Queue({engine::PlatformEvent::Type::KeyUp, 0, 0, 0, "1"});
        Frame();
        // An empty entry means that no cooldown was ever stamped for the suit.
        EXPECT_EQ(Progress::Player().suitsTimes.Get("BoyScout").empty(), !dev);
    }
}
