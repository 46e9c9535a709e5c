/*
 * Presses the booster cards and the revive offer as a player would, and reads the outcome from the
 * race's counters, the stored progress and the looks that are shown. Stock, coins and the day are
 * set in Progress before StartRace, because the day decides whether the menu opens. The booster
 * tests run on day 3, where it does; the revive tests run on day 1, where the race begins at once.
 * The revive offer is opened and closed through GUILink, and its button is pressed on the panel.
 */
#include <gtest/gtest.h>

#include "core/localization/language_library.h"
#include "core/localization/localization_manager_drovik.h"
#include "engine/render/render_system.h"
#include "engine/ui/text.h"
#include "menus/get_coins_and_fuel_view.h"
#include "tests/hud/support/hud_fixture.h"

namespace {

using B = IGUIBoosterPanel::Booster;

struct BoosterMenu : HudFixture {
    void SetUp() override {
        HudFixture::SetUp();
        // On day 1 the race would start without the menu, and there would be no open cards to
        // press.
        Progress::statistics().days = 3;
    }
    // The enum's value is the card's index, so the order of the enum and of the cards must stay
    // the same: Magnet is card 0, Turbo card 1.
    void Take(B b) { Press(boosters()->boosters[static_cast<size_t>(b)].button); }
};

// A level without prices gives -1 for all three boosters, which can't be mistaken for a price of
// 0.
TEST(BoosterPrices, EachLocationHasItsPrices) {
    struct Case {
        const char* level;
        int magnet, turbo, rockets;
    } cases[] = {{"Level1", 400, 600, 1000},
                 {"Level2", 600, 800, 1500},
                 {"Level3", 1000, 1200, 2000},
                 {"Level4", 1300, 1500, 3000},
                 {"Level9", -1, -1, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(IGUIBoosterPanel::Price(B::Magnet, c.level), c.magnet) << c.level;
        EXPECT_EQ(IGUIBoosterPanel::Price(B::Turbo, c.level), c.turbo) << c.level;
        EXPECT_EQ(IGUIBoosterPanel::Price(B::TripleRockets, c.level), c.rockets) << c.level;
    }
}

TEST_F(BoosterMenu, StockIsUsedBeforeCoinsAndABoosterIsTakenOncePerRace) {
    Progress::game().boostMagnet = 2;
    Progress::game().currency = 5000;
    StartRace();
    auto* p = boosters();
    EXPECT_TRUE(Shown(p->boosters[0].stockLook));
    EXPECT_EQ(p->boosters[0].count->text(), "x2");
    EXPECT_TRUE(Shown(p->boosters[1].buyLook));
    EXPECT_EQ(p->boosters[1].price->text(), "600");
    EXPECT_FALSE(Shown(p->boosters[0].takenLook));
    Take(B::Magnet);
    // The second press must change nothing: the stock goes from 2 to 1, not to 0, and the race
    // gets one magnet.
    Take(B::Magnet);
    EXPECT_TRUE(Shown(p->boosters[0].takenLook)) << "a taken booster shows its tick";
    EXPECT_FALSE(Shown(p->boosters[0].stockLook));
    EXPECT_FALSE(Shown(p->boosters[0].buyLook));
    EXPECT_FALSE(Shown(p->boosters[1].takenLook));
    EXPECT_EQ(race->magnets, 1);
    EXPECT_EQ(Progress::game().boostMagnet, 1);
    EXPECT_EQ(Progress::game().currency, 5000);
    Take(B::Turbo);
    EXPECT_EQ(race->turbos, 1);
    // There is no turbo in stock, so coins pay for it: 5000 - 600 = 4400. The magnet before it
    // came from stock and left the coins alone.
    EXPECT_EQ(Progress::game().currency, 4400);
    EXPECT_TRUE(p->menuOpen());
}

TEST_F(BoosterMenu, TooFewCoinsOpensTheCoinsWindowAndChargesNothing) {
    Progress::game().currency = 100;
    StartRace();
    Take(B::TripleRockets);
    // The coins window is a scene of its own, so it gets a few frames to load before the check.
    Frames(3);
    EXPECT_EQ(race->tripleRockets, 0);
    EXPECT_EQ(Progress::game().currency, 100);
    EXPECT_TRUE(world->IsSceneLoaded("GetCoinsAndFuel"));
    Progress::game().currency = 1000;
    // The refused press didn't use the card up. Having exactly the price is enough: 1000 - 1000 =
    // 0.
    Take(B::TripleRockets);
    EXPECT_EQ(race->tripleRockets, 1);
    EXPECT_EQ(Progress::game().currency, 0);
}

TEST_F(BoosterMenu, TakingAllThreeStartsTheRace) {
    Progress::game().currency = 10000;
    StartRace();
    Take(B::Magnet);
    Take(B::Turbo);
    // Two taken cards still leave the menu waiting. The third starts the race without the Go
    // button.
    EXPECT_EQ(State(), Game::gameState::PreRace);
    Take(B::TripleRockets);
    EXPECT_EQ(State(), Game::gameState::Race);
    EXPECT_FALSE(boosters()->menuOpen());
    EXPECT_TRUE(Progress::tutorial().isBoosters);
}

// The revive offer: shown with a stored revive or race coins; a stored revive is spent at once; without
// one the video is asked for, and with no video the offer closes and Bob is never left switched off.
// Laid out with the game's fonts, each card's booster name stays large on one line in every
// language (DRIEDUBBELE RAKETTEN broke in two at 25).
TEST_F(BoosterMenu, TheCardsNamesStayLargeInEveryLanguage) {
    world->AddSystem<engine::RenderSystem>();
    StartRace();
    auto* p = boosters();
    for (const LanguageInfo& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
        // The cards are already built, so their texts must be switched to the new language before
        // they are measured.
        engine::Text::RelocalizeAll();
        for (const auto& card : p->boosters) {
            engine::GameObject* name = card.button->gameObject().Find("Name");
            ASSERT_NE(name, nullptr);
            const auto* text = name->GetComponent<engine::Text>();
            const engine::Text::Layout layout = text->ComputeLayout();
            // Both checks are needed: a long name could stay on one line by shrinking, or stay
            // large by wrapping.
            EXPECT_EQ(layout.lines.size(), 1u) << text->text();
            EXPECT_GE(layout.fontSize, 32) << text->text();
        }
    }
    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage("en-US");
}

TEST_F(HudFixture, TheReviveOfferCases) {
    struct Case {
        const char* what;
        int stored, raceCoins;
        bool opens;
        int revives, storedAfter;
    } cases[] = {
        {"stored revive", 1, 0, true, 1, 0},
        {"race coins only: no video", 0, 250, true, 0, 0},
        {"nothing to revive with", 0, 0, false, 0, 0},
    };
    Progress::statistics().days = 1;
    StartRace();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* p = boosters();
        // All cases share one race, so the offer, the counters and the stock are set again each
        // time. Without this reset, the revive used in the first case would block the later ones.
        p->ResetRevive();
        race->revives = 0;
        race->coins = c.raceCoins;
        race->bobEnabled = true;
        Progress::game().boostRevive = c.stored;
        GUILink::Current().SetReviveMenu(c.raceCoins);
        EXPECT_EQ(Shown(p->_revivePanel), c.opens);
        if (!c.opens) continue;
        Press(p->_buyReviveBtn);
        // A second press on the same offer must not revive again; with one stored revive the race
        // ends up with one and the stock with none.
        Press(p->_buyReviveBtn);
        Frames(30);
        EXPECT_EQ(race->revives, c.revives);
        EXPECT_EQ(Progress::game().boostRevive, c.storedAfter);
        EXPECT_TRUE(race->bobEnabled);
        EXPECT_FALSE(p->_reviveIsActive);
        EXPECT_FALSE(Shown(p->_revivePanel));
        GUILink::Current().SetReviveMenu(false, 0);  // a second close does nothing more
        EXPECT_FALSE(Shown(p->_revivePanel));
    }
}

// Three offers are made, but the second comes without a reset and its press is ignored. Two
// revives are used, so 3 - 2 = 1 stays in stock.
TEST_F(HudFixture, ASecondReviveNeedsTheDoubleReviveReset) {
    Progress::statistics().days = 1;
    Progress::game().boostRevive = 3;
    StartRace();
    GUILink::Current().SetReviveMenu(0);
    Press(boosters()->_buyReviveBtn);
    GUILink::Current().SetReviveMenu(0);
    Press(boosters()->_buyReviveBtn);
    EXPECT_EQ(race->revives, 1);
    GUILink::Current().ResetRevive();
    GUILink::Current().SetReviveMenu(0);
    Press(boosters()->_buyReviveBtn);
    EXPECT_EQ(race->revives, 2);
    EXPECT_EQ(Progress::game().boostRevive, 1);
}

}  // namespace
