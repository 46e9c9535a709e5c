/*
 * Checks a prize wheel from its weighted pick to the paid reward and the closing. The first tests
 * take parts alone: the choice of a sector, the settings file and the curve a booster flies along.
 * FortuneTest loads the wheel's scene over a small menu and gives the wheel a seeded random
 * source, so a test can work out the winning sector beforehand. A spin goes from FakeSpin through
 * OnSpinEnded to the display of the prize, and RunUntilIdle waits for the end of that. A spin
 * costs one candy, so tests that spin put candy in the progress first.
 */
#include "minigames/fortune/fortune.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/game/game.h"
#include "core/progress/progress.h"
#include "core/quit/quit_game.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/text.h"
#include "menus/interface_controllers_view.h"
#include "minigames/coins_animation.h"
#include "minigames/fortune/fortune_booster_anim.h"
#include "minigames/fortune/fortune_effect.h"
#include "minigames/fortune/fortune_scene.h"
#include "minigames/fortune/fortune_settings.h"
#include "minigames/fortune/fortune_view.h"
#include "tests/game/support/game_fixture.h"

namespace {

using Type = FortuneSector::SectorType;

TEST(FortunePick, WeightTable) {
    struct Case {
        std::vector<uint8_t> weights;
        float r;
        int sector;
    };
    // The pick is the first sector whose running share of the weights reaches r. For 1, 1, 2, 0
    // the shares end at 0.25, 0.5, 1 and 1, so 0.25 still gives sector 0, 0.2501 gives sector 1,
    // and the last sector is not reached even at 1. An r of exactly 0 gives sector 0 even when its
    // weight is 0. With no weight at all, the r values above 0 give the last sector.
    const Case cases[] = {
        {{1, 1, 2, 0}, 0.0f, 0}, {{1, 1, 2, 0}, 0.25f, 0}, {{1, 1, 2, 0}, 0.2501f, 1},
        {{1, 1, 2, 0}, 0.5f, 1}, {{1, 1, 2, 0}, 0.51f, 2}, {{1, 1, 2, 0}, 1.0f, 2},
        {{0, 0, 0}, 0.0f, 0},    {{0, 0, 0}, 0.3f, 2},     {{0, 0, 0}, 1.0f, 2},
        {{5}, 0.7f, 0},          {{0, 3}, 0.0f, 0},        {{0, 3}, 0.01f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(FortuneBase::SectorFor(c.weights, c.r), c.sector);
    }
}

TEST(FortuneSettingsFile, ShippedWheelAndBrokenFiles) {
    std::string error;
    FortuneSettings shipped = FortuneSettings::Load();
    EXPECT_EQ(shipped.sectors.size(), 8u);
    int weight = 0;
    for (const auto& s : shipped.sectors) weight += s.weight;
    // With a total of zero the pick would no longer follow the weights at all, as the all-zero
    // rows of the table above show.
    EXPECT_GT(weight, 0);
    EXPECT_FLOAT_EQ(shipped.spinCurve.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(shipped.spinCurve.Evaluate(0), 0);
    // In order: text that is not well-formed, a wrong root element, a sector of an unknown type
    // next to one without a type, and a wheel with a single sector.
    for (const char* bad :
         {"<Fortune", "<Wheel/>", "<Fortune><sectors><sector type=\"Gold\"/><sector/></sectors></Fortune>",
          "<Fortune><sectors><sector type=\"Coins\"/></sectors></Fortune>"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(FortuneSettings::Parse(bad, &error));
        EXPECT_FALSE(error.empty());
    }
    auto weights = FortuneSettings::Parse(
        "<Fortune><sectors><sector type=\"Coins\" amount=\"5\" weight=\"900\"/><sector type=\"Revive\" "
        "weight=\"-3\"/></sectors></Fortune>",
        &error);
    ASSERT_TRUE(weights);
    // Weights are held in one byte and clamped to it. Plain wrapping would turn 900 into 132 and
    // -3 into 253, making an unwanted sector one of the likeliest.
    EXPECT_EQ(weights->sectors[0].weight, 255);
    EXPECT_EQ(weights->sectors[1].weight, 0);
}

TEST(FortuneBoosterFlight, BentPathFromStartToBank) {
    auto path = FortuneBoosterAnim::BezierQuad::Make({0, 0, 0}, {100, 0, 0}, 40);
    // The middle control point is the midpoint of the line, moved sideways by the bend: (50, 40).
    EXPECT_NEAR(path.coordinates[1].x, 50, 1e-4);
    EXPECT_NEAR(path.coordinates[1].y, 40, 1e-4);
    EXPECT_NEAR(path.At(0).x, 0, 1e-4);
    EXPECT_NEAR(path.At(1).x, 100, 1e-4);
    // The curve does not pass through its control point. Halfway along, that point counts for one
    // half, so the path rises to 20 and not to 40.
    EXPECT_NEAR(path.At(0.5f).y, 20, 1e-4);
}

// The scene "Fortune" loaded over an empty menu, with a seeded random source.
struct FortuneTest : GameFixture {
    engine::Random rng{1234};
    Fortune* fortune = nullptr;
    FortuneView* view = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        world->RegisterScene(kFortuneScene, BuildFortuneScene);
        world->RegisterScene("Menu", [](engine::Scene& s) { s.CreateObject("Hub"); });
        world->LoadScene("Menu");
        Frame();
        // Additive loading keeps the menu scene, which the wheel lies over and returns to.
        world->LoadScene(kFortuneScene, engine::LoadSceneMode::Additive);
        Frame();
        // The search has to include inactive objects, because the view is switched off until it is
        // shown.
        view = world->FindObjectOfType<FortuneView>(true);
        ASSERT_NE(view, nullptr);
        fortune = view->fortune.Get();
        ASSERT_NE(fortune, nullptr);
        fortune->random = &rng;
        ASSERT_FALSE(view->gameObject().activeSelf());  // closed until the playroom shows it
        Game::OnStateChange(Game::gameState::Menu);
    }
    void TearDown() override {
        // The counters are static and outlive the world. A test that ends with coins in the air
        // would otherwise leave them above zero, and RunUntilIdle in the next test would never see
        // an idle wheel.
        CoinsAnimation::countOfCoinsFlying = 0;
        CoinsAnimation::countOfCoinsFlyingTotal = 0;
        GameFixture::TearDown();
    }
    void Open() {
        view->Show({});
        Frame();
    }
    // Frames until the wheel is idle again (spin and reward display over), at most `seconds`.
    bool RunUntilIdle(double seconds = 20) {
        for (int i = 0; i < seconds * 60; ++i) {
            Frame();
            // canSpin is compared with the candy left because it stays false during the prize
            // display and comes back only if another spin can be paid. The first eleven frames do
            // not count, so a wheel that has not yet started to turn is not taken for one that has
            // finished.
            if (!view->isSpinning && !fortune->isSpinning() && CoinsAnimation::countOfCoinsFlying == 0 &&
                fortune->canSpin == (Progress::game().candy > 0) && !BoosterFlying() && i > 10) {
                Frames(2);  // the reward display's last step
                return true;
            }
        }
        return false;
    }
    bool BoosterFlying() const {
        for (auto* win :
             {&view->animWinMagnet, &view->animWinTurbo, &view->animWinTripleRockets, &view->animWinRevive})
            if (*win && (*win)->gameObject().activeSelf()) return true;
        return view->animWinShowSector && view->animWinShowSector->IsPlaying();
    }
    // Reads the counter that this sector pays into, so a test can compare it before and after a
    // spin without knowing the prize.
    int Prize(const FortuneSector& s) const {
        const auto& g = Progress::game();
        switch (s.sectorType) {
            case Type::Coins: return g.currency;
            case Type::Magnet: return g.boostMagnet;
            case Type::Turbo: return g.boostTurbo;
            case Type::TripleRockets: return g.boostTripleRockets;
            case Type::Revive: return g.boostRevive;
        }
        return 0;
    }
};

TEST_F(FortuneTest, OpeningTakesTheBackKeyAndTheGameState) {
    Open();
    EXPECT_TRUE(InterfaceControllersView::MinigameIsOpened);
    EXPECT_EQ(Game::currentState(), Game::gameState::Fortune);
    EXPECT_FALSE(fortune->canSpin);  // no candy
}

TEST_F(FortuneTest, SpinPaysForOneCandyAndLandsOnTheSeededSector) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Two candies rather than one: the single candy left afterwards shows that exactly one was
        // taken, and that the rest was not wiped.
        Progress::game().candy = 2;
        // Later rounds go on in the open wheel. Their candy is written straight into the progress,
        // so canSpin is set by hand to match.
        if (round == 0)
            Open();
        else
            fortune->canSpin = true;
        // The same seed gives the same pick: draw it ahead on a copy of the source.
        engine::Random copy = rng;
        // The copy leaves the wheel's own source where it was. The forecast holds as long as the
        // pick is the first value drawn after this point, so a new random draw earlier in the spin
        // would break it.
        int expected = FortuneBase::SectorFor(fortune->weight, copy.Value());
        FortuneSector* sector = fortune->sectors[expected].Get();
        ASSERT_NE(sector, nullptr);
        int before = Prize(*sector);
        float venturous = Progress::achievements().Venturous.currentCount;
        int won = -1;
        auto token = fortune->OnSpinEnded.Add([&](int s) { won = s; });
        view->FakeSpin();
        EXPECT_TRUE(view->isSpinning);
        ASSERT_TRUE(RunUntilIdle());
        // The listener refers to `won`, which ends with this round, so it must not stay
        // registered.
        fortune->OnSpinEnded.Remove(token);
        EXPECT_EQ(won, expected);
        EXPECT_EQ(Progress::game().candy, 1);
        // A coin sector pays its amount, a booster sector one piece.
        EXPECT_EQ(Prize(*sector) - before, sector->sectorType == Type::Coins ? sector->amount : 1);
        EXPECT_FLOAT_EQ(Progress::achievements().Venturous.currentCount, venturous + 1);
        // The wheel stands within the won sector, under the pointer.
        float n = static_cast<float>(fortune->weight.size());
        // The middle of the won sector. With eight sectors of 45 degrees, sector 2 has its middle
        // at 1.5 * 45 = 67.5 degrees from the zero angle.
        float stop = fortune->ZeroSectorAngle + (expected - 0.5f) * 360 / n;
        float off = std::fmod(std::fabs(fortune->CurrentAngle() - stop) + 720.0f, 360.0f);
        // Folds the difference into the shorter way round, so 350 degrees counts as 10.
        off = std::min(off, 360 - off);
        // Half a sector, plus half a degree of tolerance: 23 degrees for eight sectors.
        EXPECT_LE(off, 180 / n + 0.5f);
        Progress::game().candy = 0;
        Progress::game().currency = 0;
    }
}

TEST_F(FortuneTest, BoosterPrizeFliesToItsCounter) {
    Progress::game().candy = 1;
    Open();
    int magnet = -1;
    for (size_t i = 0; i < fortune->sectors.size(); ++i) {
        bool isMagnet = fortune->sectors[i]->sectorType == Type::Magnet;
        // With weight on the magnet sectors alone, the spin ends on one of them whatever else the
        // wheel offers.
        fortune->weight[i] = isMagnet ? 10 : 0;
        if (isMagnet && magnet < 0) magnet = static_cast<int>(i);
    }
    ASSERT_GE(magnet, 0);
    int before = Progress::game().boostMagnet;
    view->FakeSpin();
    bool flew = false;
    for (int i = 0; i < 60 * 12 && !flew; ++i) {
        Frame();
        flew = view->animWinMagnet && view->animWinMagnet->gameObject().activeSelf();
    }
    ASSERT_TRUE(flew);
    // The booster is already in the saved progress while its icon is still in the air, so closing
    // the wheel early cannot lose it. The text on the counter is compared after the flight.
    EXPECT_EQ(Progress::game().boostMagnet, before + 1);
    EXPECT_TRUE(view->isSpinning == false);
    Fortune* f = fortune;
    EXPECT_FALSE(f->canSpin);  // until the reward display ends
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_FALSE(view->animWinMagnet->gameObject().activeSelf());
    EXPECT_EQ(view->txtMagnet->text(), std::to_string(before + 1));
    EXPECT_EQ(view->txtCandies->text(), "0");
}

TEST_F(FortuneTest, ButtonSpinTurnsFiveTimesToTheTarget) {
    Open();
    // Equal weights, a zero angle of 0 and no omission leave plain numbers: 45 degrees per sector,
    // with the middle of sector 2 at 67.5.
    fortune->weight.assign(8, 1);
    fortune->ZeroSectorAngle = 0;
    fortune->omission = 0;
    fortune->CurrentAngle(0);
    // Five whole turns backwards and then the target: -1800 + 67.5.
    EXPECT_NEAR(fortune->ButtonTurn(2, 0), -1732.5f, 1e-3);
    // The sign of the last argument sets the direction of the five turns. The target angle, 90 -
    // 22.5 = 67.5, is added the same way for both directions.
    EXPECT_NEAR(fortune->SwipeTurn(2, 0, 5), 1800 + 90 - 22.5f, 1e-3);
    EXPECT_NEAR(fortune->SwipeTurn(2, 0, -5), -1800 + 90 - 22.5f, 1e-3);
}

TEST_F(FortuneTest, WithoutCandyNothingSpinsAndNothingIsPaid) {
    Open();
    int coins = Progress::game().currency;
    view->FakeSpin();
    EXPECT_FALSE(view->isSpinning);
    // The player is told why nothing happens, and the hint goes by itself.
    ASSERT_TRUE(view->noCandyHint);
    EXPECT_TRUE(view->noCandyHint->activeSelf());
    Seconds(FortuneView::kNoCandyHintSeconds + 0.5);
    EXPECT_FALSE(view->noCandyHint->activeSelf());
    // Waits long enough for a spin that started late, after the hint, to show itself.
    Seconds(8);
    EXPECT_FALSE(fortune->isSpinning());
    EXPECT_EQ(Progress::game().candy, 0);
    EXPECT_EQ(Progress::game().currency, coins);
    EXPECT_FLOAT_EQ(Progress::achievements().Venturous.currentCount, 0);
    // A swipe is refused too.
    engine::PointerEventData e;
    // 200 to the right of the centre is a place where a press does start a drag once there is
    // candy, as the release test shows, so the refusal here comes from the missing candy.
    e.position = engine::Vec2(fortune->wheelTransform->transform().position().x + 200,
                              fortune->wheelTransform->transform().position().y);
    fortune->TouchBegin(e);
    EXPECT_FALSE(fortune->isDraging());
}

TEST_F(FortuneTest, SecondRequestDuringTheStartTakesNoSecondCandy) {
    Progress::game().candy = 3;
    Open();
    view->FakeSpin();
    // Ten frames in, the first request is under way but the wheel is not yet done, which is when a
    // repeated request could be charged again.
    Frames(10);
    view->FakeSpin();
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Progress::game().candy, 2);
    EXPECT_FLOAT_EQ(Progress::achievements().Venturous.currentCount, 1);
}

TEST_F(FortuneTest, ReleaseWithoutMovementDoesNotSpin) {
    Progress::game().candy = 1;
    Open();
    engine::Vec3 c = fortune->wheelTransform->transform().position();
    engine::PointerEventData e;
    e.position = engine::Vec2(c.x + 200, c.y + 10);
    fortune->TouchBegin(e);
    EXPECT_TRUE(fortune->isDraging());
    // Moves the finger from about 3 to 45 degrees around the centre, so the wheel has turned with
    // it before the release.
    e.position = engine::Vec2(c.x + 150, c.y + 150);
    fortune->TouchMove(e);
    float dragged = fortune->CurrentAngle();
    // A spin needs movement at the release. Without it the wheel must stay at the dragged angle
    // and keep the candy.
    fortune->TouchEnd(e);  // released where the last drag step was
    Seconds(6);
    EXPECT_FALSE(fortune->isSpinning());
    EXPECT_EQ(Progress::game().candy, 1);
    EXPECT_FLOAT_EQ(fortune->CurrentAngle(), dragged);
    // A drag into the middle ends as a release there.
    fortune->TouchBegin(e);
    // Almost at the centre, where the smallest movement would swing the angle wildly, so the drag
    // is ended there without a TouchEnd.
    e.position = engine::Vec2(c.x + 1, c.y + 1);
    fortune->TouchMove(e);
    EXPECT_FALSE(fortune->isDraging());
}

TEST_F(FortuneTest, BackKeyDuringASpinIsDroppedAndClosesAfterIt) {
    Progress::game().candy = 1;
    Open();
    int closed = 0;
    view->callbackClose = [&] { ++closed; };
    view->FakeSpin();
    Seconds(3);
    ASSERT_TRUE(fortune->isSpinning());
    QuitGame::OnQuitAction.Raise();
    // Hide is the other way to close, and during a spin it must be refused just like the back key.
    fortune->Hide();
    Frames(3);
    EXPECT_TRUE(view->gameObject().activeSelf());
    // The request is dropped and not kept for later; otherwise the wheel would close by itself as
    // soon as the spin ended, before the second back key.
    EXPECT_FALSE(fortune->closePending());
    ASSERT_TRUE(RunUntilIdle());
    QuitGame::OnQuitAction.Raise();
    Frames(2);
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(InterfaceControllersView::MinigameIsOpened);
    EXPECT_EQ(Game::currentState(), Game::gameState::Menu);
    // Closed, the wheel no longer listens to the back key; it opens again where it stopped.
    float angle = fortune->CurrentAngle();
    QuitGame::OnQuitAction.Raise();
    view->Show({});
    Frame();
    EXPECT_TRUE(view->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fortune->CurrentAngle(), angle);
}

// Taps on the sectors while a prize shows are refused without locking the wheel: it still closes.
TEST_F(FortuneTest, SectorTapDuringThePrizeLeavesTheWheelClosable) {
    Progress::game().candy = 2;
    Open();
    // All the weight goes to the revive sectors, so the test knows which prize icon to wait for.
    for (size_t i = 0; i < fortune->sectors.size(); ++i)
        fortune->weight[i] = fortune->sectors[i]->sectorType == Type::Revive ? 10 : 0;
    view->FakeSpin();
    bool showing = false;
    for (int i = 0; i < 60 * 12 && !showing; ++i) {
        Frame();
        showing = view->animWinRevive && view->animWinRevive->gameObject().activeSelf();
    }
    ASSERT_TRUE(showing);
    ASSERT_FALSE(fortune->canSpin);
    for (auto& sector : fortune->sectors) sector->OnPress();
    EXPECT_FALSE(view->isSpinning);
    // Unlike during a spin, closing is allowed while a prize shows. A tap that had marked the
    // wheel as spinning would block it here.
    fortune->Hide();
    Frames(2);
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(Progress::game().candy, 1);  // the refused taps took nothing
    view->Show({});
    Frame();
    // One candy is left, so opening again must allow a spin although the last prize display was
    // cut short.
    EXPECT_TRUE(fortune->canSpin);
}

TEST_F(FortuneTest, SpinRunsWhileTimeIsStopped) {
    Progress::game().candy = 1;
    Open();
    int ended = 0;
    auto token = fortune->OnSpinEnded.Add([&](int) { ++ended; });
    // Stopped before the request, so the whole spin, from its start to OnSpinEnded, has to run on
    // unscaled time.
    engine::Time::SetTimeScale(0);
    view->FakeSpin();
    for (int i = 0; i < 60 * 10 && ended == 0; ++i) Frame();
    fortune->OnSpinEnded.Remove(token);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Progress::game().candy, 0);
    EXPECT_FLOAT_EQ(Progress::achievements().Venturous.currentCount, 1);
    // The reward flights run in game time: they finish once time runs again.
    engine::Time::SetTimeScale(1);
    EXPECT_TRUE(RunUntilIdle());
}

}  // namespace
