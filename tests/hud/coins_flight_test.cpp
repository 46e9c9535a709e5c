/*
 * Flies the coin swarm to the counter and checks how many pictures carry an amount and that their
 * shares add up to all of it.
 */
#include <gtest/gtest.h>

#include "hud/coins_animation_gui.h"
#include "tests/hud/support/hud_fixture.h"

namespace {

TEST(CoinsAnimationGUITable, PicturesPerAmount) {
    // The picture count isn't tied to the amount's size: a single coin still flies as 15 pictures.
    const std::pair<int, int> cases[] = {{100, 20},  {200, 20}, {1000, 20}, {250, 25}, {2500, 25},
                                         {7000, 35}, {10, 10},  {1001, 15}, {1, 15}};
    for (auto [amount, pictures] : cases)
        EXPECT_EQ(CoinsAnimationGUI::PicturesFor(amount), pictures) << amount;
}

// Every flight lands and credits exactly its amount, whatever the frame rate.
TEST_F(HudFixture, CoinFlightsCreditTheirWholeAmountAtAnyFrameRate) {
    Progress::statistics().days = 1;
    StartRace();
    auto* flight = view()->coinsAnimationGUI.Get();
    ASSERT_NE(flight, nullptr);
    for (int fps : {60, 30, 20}) {
        // 100 over 20 pictures is 5 each and 7000 over 35 is 200 each, but 1001 over 15 leaves 11
        // coins that must still be credited.
        for (int amount : {100, 1001, 7000}) {
            SCOPED_TRACE(std::to_string(amount) + " coins at " + std::to_string(fps) + " fps");
            race->collected = 0;
            bool finished = false;
            flight->SetShake(false);
            flight->SetStartPoint({0, 0});
            flight->Setup(
                amount, true, [&finished] { finished = true; }, false);
            // The limit of ten simulated seconds makes a flight that never ends fail instead of
            // hang.
            for (int i = 0; i < fps * 10 && !finished; ++i) world->Step(1.0 / fps);
            EXPECT_TRUE(finished);
            EXPECT_EQ(race->collected, amount);
            EXPECT_EQ(flight->countOfCoinsFlying(), 0);
        }
    }
}

TEST_F(HudFixture, WithShakeTheCounterTextCountsUpByTheAmount) {
    Progress::statistics().days = 1;
    StartRace();
    GUILink::Current().SetCurrencyValue(50);
    auto* flight = view()->coinsAnimationGUI.Get();
    flight->SetShake(true);
    flight->Setup(250, true, nullptr, true);
    Frames(600);
    EXPECT_EQ(view()->_currencyText->text(), "300");
    // Only the text has counted up, 50 + 250 = 300; the race itself is credited nothing.
    EXPECT_EQ(race->collected, 0);
}

}  // namespace
