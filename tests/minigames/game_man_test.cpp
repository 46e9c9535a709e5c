/*
 * Exercises the GameMan minigame, a 5x5 board of closed cells hiding item shapes and coin prizes,
 * from its static draw functions up to whole games played through button presses. The first tests
 * need no world. The rest run on GameManTest, whose Open loads the scene, finds the view and the
 * logic, and puts in a seeded random source before the setup routine runs. Helpers then press
 * cells, spend attempts and step frames until a window shows, and the tests read phases, panels
 * and Progress. Progress and the coin flight counters are shared state, so SetUp and TearDown set
 * them.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/localization/language_library.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/progress/progress.h"
#include "core/quit/quit_game.h"
#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "menus/interface_controllers_view.h"
#include "minigames/coins_animation.h"
#include "minigames/gameman/game_man_scene.h"
#include "minigames/gameman/game_man_tutorial.h"
#include "minigames/gameman/game_man_view.h"
#include "minigames/gameman/game_man_windows.h"
#include "minigames/mini_games_timer_manager.h"
#include "tests/game/support/game_fixture.h"

namespace {

using Item = GameManSlot::Item;
using Phase = GameManLogic::GamePhase;
using Element = GameManPatternManager::PatternElement;

// Reads six characters row by row: the first three are the top row, the last three the bottom row.
// "010111" sets the middle of the top row and the whole bottom row. The string must hold at least
// six characters.
Element Shape(const char* rows, float weight, Item item) {
    Element e;
    for (int i = 0; i < 6; ++i) e.matrix[i] = rows[i] == '1';
    e.percentOfAppear = weight;
    e.currentItem = item;
    return e;
}

// PickByPercent turns weights into shares of their sum, so they need not add up to 100. With {30,
// 20} the first share is 30 / 50 = 60 percent: 59 picks index 0 and 61 picks index 1. With {50,
// 30, 20} the bounds are 50 and 80, and a roll equal to a bound still belongs to the lower entry.
TEST(GameManDraw, PercentRanges) {
    struct Case {
        std::vector<float> weights;
        int r;
        int pick;
    };
    // A weight of 0 is skipped even for a roll of 0. With no weight above 0, or with no entries,
    // the result is -1 instead of an index.
    const Case cases[] = {
        {{50, 30, 20}, 0, 0},  {{50, 30, 20}, 50, 0}, {{50, 30, 20}, 51, 1}, {{50, 30, 20}, 80, 1},
        {{50, 30, 20}, 81, 2}, {{50, 30, 20}, 99, 2}, {{30, 20}, 59, 0},     {{30, 20}, 61, 1},
        {{0, 10}, 0, 1},       {{0, 0}, 40, -1},      {{}, 10, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        EXPECT_EQ(GameManLogic::PickByPercent(c.weights, c.r), c.pick);
    }
}

// PointsOf cuts the 2x3 matrix down to the box around the set cells and returns a point for each
// cell of that box, set or not. "010111" spans two rows and three columns, so it gives 6 points;
// points 0 and 2 lie outside the shape, and ShapeCells counts the other 4.
TEST(GameManDraw, TemplateBoxes) {
    auto points = GameManPattern::PointsOf(Shape("010111", 1, Item::Turbo));
    ASSERT_EQ(points.size(), 6u);
    EXPECT_FALSE(points[0].shape);
    EXPECT_TRUE(points[1].shape);
    EXPECT_FALSE(points[2].shape);
    GameManPattern p(Item::Turbo, nullptr);
    p.patternPointsList = points;
    EXPECT_EQ(p.ShapeCells(), 4);
    EXPECT_EQ(p.MaxRow(), 1);
    EXPECT_EQ(p.MaxCol(), 2);
    auto top = GameManPattern::PointsOf(Shape("111000", 1, Item::Magnet));
    EXPECT_EQ(top.size(), 3u);  // a one-row box
    auto corner = GameManPattern::PointsOf(Shape("100000", 1, Item::Magnet));
    EXPECT_EQ(corner.size(), 1u);
}

TEST(GameManDraw, BoardFileAndBrokenFiles) {
    GameManPatternManager shipped = GameManPatternManager::Load();
    EXPECT_GE(shipped.patternElements.size(), 6u);
    EXPECT_EQ(shipped.countOfPatterns, 2);
    EXPECT_EQ(shipped.attempts, 10);
    std::string error;
    // The inputs break in turn: unclosed markup, a wrong root element, an item not accepted for a
    // shape, a row of two characters instead of three, a shape without a set cell, and a coin
    // entry whose item is no coin.
    for (const char* bad :
         {"<GameMan", "<Board/>",
          "<GameMan><shapes><shape item=\"Car\" top=\"111\" bottom=\"000\"/></shapes></GameMan>",
          "<GameMan><shapes><shape item=\"Magnet\" top=\"11\" bottom=\"000\"/></shapes></GameMan>",
          "<GameMan><shapes><shape item=\"Magnet\" top=\"000\" bottom=\"000\"/></shapes></GameMan>",
          "<GameMan><coins><coin item=\"Magnet\" count=\"1\"/></coins></GameMan>"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(GameManPatternManager::Parse(bad, &error));
        EXPECT_FALSE(error.empty());
    }
}

// Draw returns min(10, count - 1) different indices, and none for a count of 0 or 1. A count of 5
// gives 4 indices from 0 to 3, while 11 and 14 both give 10.
TEST(GameManDecorations, DrawTakesAtMostCountMinusOneDistinct) {
    engine::Random random(5);
    for (int count : {0, 1, 2, 5, 11, 14}) {
        SCOPED_TRACE(count);
        for (int round = 0; round < 20; ++round) {
            auto drawn = GameManAnimation::Draw(count, random);
            EXPECT_EQ(static_cast<int>(drawn.size()), std::max(0, std::min(10, count - 1)));
            std::set<int> distinct(drawn.begin(), drawn.end());
            EXPECT_EQ(distinct.size(), drawn.size());
            for (int i : drawn) {
                EXPECT_GE(i, 0);
                EXPECT_LT(i, count - 1);  // the last decoration is never drawn
            }
        }
    }
}

// The scene "GameMan" loaded over an empty menu, with a seeded random source.
struct GameManTest : GameFixture {
    // The fixture owns the generator and logic only points to it, so a test can call rng.Seed
    // between boards.
    engine::Random rng{99};
    // These pointers into the loaded scene are filled by Open. They stay good while the window is
    // merely deactivated, which Reopen relies on, but unloading the scene ends them and Open must
    // run again.
    GameManView* view = nullptr;
    GameManLogic* logic = nullptr;
    engine::GameObject* root = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        world->RegisterScene(kGameManScene, BuildGameManScene);
        world->RegisterScene("Menu", [](engine::Scene& s) { s.CreateObject("Hub"); });
        // A held revive takes the Revive shape out of the draw, so the count starts at 0.
        Progress::game().boostRevive = 0;
        Progress::game().minigamesTimeReseted = true;  // only the games stamp the cooldown here
    }
    // The flight counters are static and outlive the world, so a test that ends with coins in the
    // air would hand them on to the next one.
    void TearDown() override {
        CoinsAnimation::countOfCoinsFlying = 0;
        CoinsAnimation::countOfCoinsFlyingTotal = 0;
        GameFixture::TearDown();
    }
    // The tutorial flag is written before the scene loads, because the view decides from it
    // whether this try is the tutorial. The ASSERT lines leave only this helper; the calling test
    // goes on after them.
    void Open(bool tutorialDone = true) {
        Progress::tutorial().isGameMan = tutorialDone;
        world->LoadScene("Menu");
        Frame();
        world->LoadScene(kGameManScene, engine::LoadSceneMode::Additive);
        Frame();
        root = world->Find(GameManView::kRootName);
        ASSERT_NE(root, nullptr);
        view = world->FindObjectOfType<GameManView>(true);
        ASSERT_NE(view, nullptr);
        logic = view->_gameManLogic.Get();
        ASSERT_NE(logic, nullptr);
        logic->random = &rng;
        Frames(3);  // the setup routine
    }
    // Setting the root active starts the setup routine again on the same objects, so no scene is
    // loaded and the pointers stay as they are.
    void Reopen() {
        root->SetActive(true);
        Frames(3);
    }
    bool IsOpen() const { return root->activeSelf(); }
    // The matrix is stored row first, so x and y swap places here.
    GameManSlot* Cell(int x, int y) { return view->slotsMatrix[y][x].Get(); }
    void Tap(int x, int y) { Cell(x, y)->_slotButton->Press(); }
    void Play() {
        if (GameManPreGameWindow* w = view->_gameManPreGameWindow.Get())
            if (w->gameObject().activeSelf()) w->_playButton->Press();
    }
    // Taps closed cells, those that hold no prize first, until `left` attempts are left.
    void SpendAttempts(int left) {
        // The first pass takes cells without an owner, the second any closed cell, so prizes are
        // touched once the blank cells have run out. Both loops test the attempts, so the scan
        // stops on the very tap that reaches `left`.
        for (bool anyCell : {false, true})
            for (int y = 0; y < 5 && logic->_attempts > left; ++y)
                for (int x = 0; x < 5 && logic->_attempts > left; ++x) {
                    GameManSlot* c = Cell(x, y);
                    if (!c->_isOpened && (anyCell || !c->owner)) Tap(x, y);
                }
    }
    void OpenShape(GameManPattern& p) {
        for (auto& s : p.slots)
            if (!s->_isOpened) s->_slotButton->Press();
    }
    // Lists the item shapes in the order of _activePatterns, with coin prizes left out. Logic
    // holds the patterns, so take the list anew after RefreshGame.
    std::vector<GameManPattern*> Shapes() {
        std::vector<GameManPattern*> out;
        for (auto& p : logic->_activePatterns)
            if (!p->IsCoin()) out.push_back(p.get());
        return out;
    }
    GameManFinishWindow* Finish() { return view->_gameManFinishWindow.Get(); }
    // The panel's own flag may be set while its window is hidden, so both are tested. An empty
    // handle counts as not shown.
    bool FinishShows(const engine::Handle<engine::GameObject>& panel) {
        return Finish()->gameObject().activeSelf() && panel && panel->activeSelf();
    }
    // Steps 60 frames for each second allowed, so the default of 6 means at most 360. The
    // condition is looked at before each frame and once more after the last, so one that already
    // holds costs no frame.
    bool RunUntil(const std::function<bool()>& done, double seconds = 6) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
};

// Counts how often an item comes up in 4000 draws and compares that with its share of the weights.
// Four weights of 50 make 200, so the plain share is 50 / 200 = 0.25. A suit that halves a key's
// weight gives 25 / 175, about 0.143. UltraForce with a revive held halves GoldenKey and drops
// Revive, leaving 25 / 125 = 0.2.
TEST_F(GameManTest, DrawHonoursTheRevivesHeldAndTheKeySuits) {
    Open();
    logic->patternManager.patternElements = {
        Shape("110110", 50, Item::SilverKey), Shape("111000", 50, Item::Magnet),
        Shape("111111", 50, Item::GoldenKey), Shape("111101", 50, Item::Revive)};
    // With one template per draw, chosen[0] is the whole result and the share measured is that of
    // a single weighted pick.
    logic->patternManager.countOfPatterns = 1;
    auto share = [&](Item item) {
        int hits = 0;
        for (int i = 0; i < 4000; ++i) {
            auto chosen = logic->DrawTemplates();
            if (!chosen.empty() && chosen[0].currentItem == item) ++hits;
        }
        return hits / 4000.0;
    };
    struct Case {
        const char* suit;
        int revives;
        Item item;
        double expected;
    };
    const Case cases[] = {
        {nullptr, 0, Item::SilverKey, 0.25},
        {"Tank", 0, Item::SilverKey, 25.0 / 175},
        {"BoyScout", 0, Item::SilverKey, 25.0 / 175},
        {"Rasta", 0, Item::GoldenKey, 25.0 / 175},
        {"UltraForce", 1, Item::GoldenKey, 25.0 / 125},
        {nullptr, 1, Item::Revive, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suit ? c.suit : "no suit");
        Progress::Player().boughtSuits.list.clear();
        if (c.suit) Progress::Player().boughtSuits.list.push_back({c.suit, true});
        Progress::game().boostRevive = c.revives;
        EXPECT_NEAR(share(c.item), c.expected, 0.03);
        EXPECT_NEAR(share(c.item), c.expected, 0.03);  // a second board: no further halving
    }
    // The halving has to work on a copy of the weight: the template itself still reads 50 after
    // all the draws.
    EXPECT_FLOAT_EQ(logic->patternManager.patternElements[0].percentOfAppear, 50);
}

// Different shapes never touch, not even at a corner, and every shape is whole on the board.
TEST_F(GameManTest, ShapesNeverTouchOverManyBoards) {
    Open();
    for (int seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding right before RefreshGame ties the board to the seed in the trace, so a failing
        // board can be drawn again by itself.
        rng.Seed(seed);
        logic->RefreshGame();
        auto shapes = Shapes();
        ASSERT_EQ(shapes.size(), 2u);
        // A shape cut off by the board's edge or by another shape would hold fewer slots than its
        // template has set cells.
        for (GameManPattern* p : shapes) EXPECT_EQ(static_cast<int>(p->slots.size()), p->ShapeCells());
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x) {
                GameManSlot* c = Cell(x, y);
                ASSERT_NE(c->_currentItem, Item::Undefined);
                if (!c->owner || c->owner->IsCoin()) continue;
                // Looks at the 3x3 block around the cell, diagonals included, and skips places off
                // the board. The cell itself passes, as it has its own owner.
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy) {
                        if (x + dx < 0 || x + dx > 4 || y + dy < 0 || y + dy > 4) continue;
                        GameManSlot* n = Cell(x + dx, y + dy);
                        if (n->owner && !n->owner->IsCoin()) {
                            // Neighbours with the same item pass even under another owner, so the
                            // rule checked here is for shapes of different items.
                            EXPECT_TRUE(n->owner == c->owner.Get() || n->_currentItem == c->_currentItem);
                        }
                    }
            }
        int coins = 0;
        for (auto& p : logic->_activePatterns)
            if (p->IsCoin() && !p->slots.empty()) ++coins;
        EXPECT_EQ(coins, 4);
    }
}

// Data that can't be placed: re-rolls start afresh a bounded number of times, then the shape is left out.
TEST_F(GameManTest, UnplaceableBoardEndsAfterTheBound) {
    Open();
    struct Case {
        std::vector<Element> shapes;
        int countOfPatterns;
        bool reroll;
        int dropped;
    };
    // With a free line between them, two full 2x3 boxes fit on a 5x5 board and a third does not.
    // Asking for three therefore drops 1 and asking for four drops 2. A single cell fits at once,
    // without a re-roll.
    const Case cases[] = {
        {{Shape("100000", 1, Item::Magnet)}, 1, false, 0},
        {{Shape("111111", 1, Item::Magnet), Shape("111111", 1, Item::Turbo),
          Shape("111111", 1, Item::Revive)},
         3,
         true,
         1},
        {{Shape("111111", 1, Item::Magnet), Shape("111111", 1, Item::Turbo),
          Shape("111111", 1, Item::SilverKey), Shape("111111", 1, Item::GoldenKey)},
         4,
         true,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countOfPatterns);
        logic->patternManager.patternElements = c.shapes;
        logic->patternManager.countOfPatterns = c.countOfPatterns;
        logic->RefreshGame();
        EXPECT_EQ(logic->rerollsOfLastBoard > 0, c.reroll);
        // Without this bound, a board that can't be completed would be drawn again without end.
        if (c.reroll) EXPECT_EQ(logic->rerollsOfLastBoard, GameManLogic::kMaxRerolls);
        EXPECT_EQ(logic->droppedShapes, c.dropped);
        EXPECT_EQ(static_cast<int>(Shapes().size()), c.countOfPatterns - c.dropped);
        for (GameManPattern* p : Shapes()) EXPECT_EQ(static_cast<int>(p->slots.size()), p->ShapeCells());
    }
}

TEST_F(GameManTest, TenthAttemptRerollsTheBoard) {
    Open();
    // Two full boxes fit only far apart: most placements of the second fail, and after nine
    // attempts the board is drawn again.
    logic->patternManager.patternElements = {Shape("111111", 1, Item::Magnet),
                                             Shape("111111", 1, Item::Turbo)};
    logic->patternManager.countOfPatterns = 2;
    // Coin prizes are left out, so a re-roll here can come from the two boxes alone.
    logic->patternManager.countsOfCoins = {0, 0, 0, 0};
    bool sawReroll = false;
    for (int seed = 0; seed < 60; ++seed) {
        rng.Seed(seed);
        logic->RefreshGame();
        // Reaching the bound would mean a dropped shape, while two boxes do fit and must both be
        // there in the end.
        ASSERT_LT(logic->rerollsOfLastBoard, GameManLogic::kMaxRerolls);
        sawReroll |= logic->rerollsOfLastBoard > 0;
        EXPECT_LE(logic->_countOfRecursionsCalled, GameManLogic::kPlacementAttempts - 1);
        EXPECT_EQ(Shapes().size(), 2u);
    }
    // A given seed may place both boxes without trouble, so a re-roll is asked of at least one
    // seed out of 60.
    EXPECT_TRUE(sawReroll);
}

TEST_F(GameManTest, CoinPrizesPayThroughTheirFlight) {
    struct Case {
        Item item;
        int icons;
    };
    // The rows fit one icon per ten coins, held between 10 and 25: 50 coins give 10 icons rather
    // than 5, and 350 give 25 rather than 35.
    for (Case c : {Case{Item::Coin50, 10}, Case{Item::Coin150, 15}, Case{Item::Coin250, 25},
                   Case{Item::Coin350, 25}}) {
        SCOPED_TRACE(GameManSlot::ItemName(c.item));
        EXPECT_EQ(CoinsAnimation::IconCount(GameManSlot::CoinAmount(c.item), false, true), c.icons);
    }
    Open();
    Play();
    GameManSlot* coin = nullptr;
    // Opening one cell finds a coin prize, so slots[0] is enough. A prize with no slots is not on
    // the board and is passed over.
    for (auto& p : logic->_activePatterns)
        if (p->_currentItem == Item::Coin250 && !p->slots.empty()) coin = p->slots[0].Get();
    ASSERT_NE(coin, nullptr);
    int before = Progress::game().currency;
    coin->_slotButton->Press();
    Seconds(1.0);
    EXPECT_EQ(Progress::game().currency, before);  // the flight starts 1.2 s after the find
    // Together 1.3 seconds have now passed since the find, which is beyond the delay, so one
    // flight is in the air.
    Seconds(0.3);
    EXPECT_EQ(view->coinsAnimation->flightsRunning(), 1);
    EXPECT_TRUE(RunUntil([&] { return view->coinsAnimation->flightsRunning() == 0; }));
    EXPECT_EQ(Progress::game().currency, before + 250);
    EXPECT_EQ(view->_countOfCoins->text(), std::to_string(before + 250));
    EXPECT_EQ(logic->_attempts, 9);
}

TEST_F(GameManTest, OpenCellsAndSpentAttemptsIgnoreTaps) {
    Open();
    Play();
    Tap(0, 0);
    EXPECT_EQ(logic->_attempts, 9);
    Tap(0, 0);
    EXPECT_EQ(logic->_attempts, 9);
    EXPECT_EQ(view->_attemptsCountText->text(), "9");
}

// Uses up the ten attempts with none, one or both shapes found. While a shape is still missing,
// more attempts are offered first; with both found there is nothing left to look for and the game
// goes straight to Finish.
TEST_F(GameManTest, RunningOutWithAndWithoutTheOffer) {
    struct Case {
        int shapesFound;
        bool offer;
    };
    for (Case c : {Case{0, true}, Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.shapesFound);
        Open();
        Play();
        // Shapes() is read anew for each i, so index 1 means the second shape only because a found
        // shape keeps its place in the list.
        for (int i = 0; i < c.shapesFound; ++i) OpenShape(*Shapes()[i]);
        SpendAttempts(0);
        ASSERT_EQ(logic->_attempts, 0);
        Frames(2);
        if (c.offer) {
            EXPECT_EQ(logic->_currentGamePhase, Phase::OutOfAttempts);
            ASSERT_TRUE(RunUntil([&] { return FinishShows(Finish()->_outOfAttempts); }));
            // No video on this platform: the offer still leads to the rewards.
            Finish()->_moreAttemptsButton->Press();
            Frames(2);
        }
        EXPECT_EQ(logic->_currentGamePhase, Phase::Finish);
        auto& panel = c.shapesFound == 0 ? Finish()->_nothing : Finish()->_items;
        ASSERT_TRUE(RunUntil([&] { return FinishShows(panel); }));
        // The panel has a picture of its own, not one of the board's empty cells (a blank square).
        std::vector<std::string> pictures;
        // An image counts when its sprite is the very object the library holds under that name.
        // Images without a sprite, and sprites from elsewhere, are passed over.
        for (engine::Image* image : panel->GetComponentsInChildren<engine::Image>())
            if (image->sprite() && image->sprite() == engine::SpriteLibrary::Find(image->sprite()->name))
                pictures.push_back(image->sprite()->name);
        EXPECT_FALSE(pictures.empty());
        for (const std::string& name : pictures) {
            EXPECT_NE(name, "gameman/cell_open");
            EXPECT_NE(name, "gameman/cell_empty");
        }
        EXPECT_EQ(logic->_rewards.size(), static_cast<size_t>(c.shapesFound));
        // The next case calls Open again, which needs a fresh scene and fills view, logic and root
        // with new objects.
        world->UnloadScene(kGameManScene);
        Frame();
    }
}

TEST_F(GameManTest, BoughtAttemptsRunOutIntoTheFinish) {
    Open();
    Play();
    SpendAttempts(0);
    ASSERT_TRUE(RunUntil([&] { return FinishShows(Finish()->_outOfAttempts); }));
    Finish()->OnVideoAnswer(true);  // as a watched video would
    EXPECT_EQ(logic->_attempts, 5);
    EXPECT_EQ(logic->_currentGamePhase, Phase::Play);
    EXPECT_FALSE(Finish()->gameObject().activeSelf());
    // These 5 taps make 15 with the first 10, so blank cells may run out and prize cells get
    // opened. The _nothing panel below needs a board on which no shape becomes whole that way,
    // which the fixture's fixed seed settles.
    SpendAttempts(0);
    Frames(2);
    EXPECT_EQ(logic->_currentGamePhase, Phase::Finish);  // no second offer
    ASSERT_TRUE(RunUntil([&] { return FinishShows(Finish()->_nothing); }));
}

// The tutorial try skips the pre-game window and lays out a fixed board, so cells can be named by
// position. Its five button presses find Turbo and mark the tutorial as done, and the game then
// goes on like a normal one.
TEST_F(GameManTest, TutorialToCollectedRewardsAndTheCooldown) {
    Open(false);
    ASSERT_TRUE(view->thisTryTutorial);
    auto* tutorial = view->gameObject().root().GetComponentsInChildren<TutorialGamaMan>(true).front();
    ASSERT_TRUE(tutorial->gameObject().activeInHierarchy());
    EXPECT_FALSE(view->_gameManPreGameWindow->gameObject().activeSelf());
    EXPECT_EQ(Cell(1, 3)->_currentItem, Item::Turbo);
    EXPECT_EQ(Cell(0, 2)->_currentItem, Item::TripleRockets);
    for (int k = 0; k < 5; ++k) tutorial->buttons[k]->Press();
    EXPECT_TRUE(Progress::tutorial().isGameMan);
    EXPECT_EQ(logic->_currentGamePhase, Phase::Play);
    EXPECT_FALSE(tutorial->gameObject().activeInHierarchy());
    EXPECT_EQ(logic->_rewards, std::vector<Item>{Item::Turbo});
    // These taps and the spent attempts after them have to uncover TripleRockets, the second
    // reward, since the wait that follows is for the panel with two items.
    for (auto [x, y] : {std::pair{0, 0}, {1, 1}, {1, 2}, {0, 2}}) Tap(x, y);
    SpendAttempts(0);
    ASSERT_TRUE(RunUntil([&] { return FinishShows(Finish()->_doubleItems); }));
    // Read before collecting, because the game is already counted by the time the finish panel
    // shows.
    float gameboy = Progress::achievements().Gameboy.currentCount;
    Finish()->_collectRewardsButton->Press();
    Finish()->_collectRewardsButton->Press();  // a second tap pays nothing more
    Frames(3);
    EXPECT_EQ(Progress::game().boostTurbo, 1);
    EXPECT_EQ(Progress::game().boostTripleRockets, 1);
    EXPECT_FLOAT_EQ(gameboy, 1);
    EXPECT_FALSE(Progress::game().lastGameManPlayedDate.empty());
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(InterfaceControllersView::MinigameIsOpened);
    // The next opening is a drawn board behind the wait of the cooldown.
    Reopen();
    EXPECT_FALSE(view->thisTryTutorial);
    EXPECT_EQ(Shapes().size(), 2u);
    EXPECT_TRUE(view->_gameManPreGameWindow->_waitTransform->activeSelf());
    // The cooldown is 30 minutes, the same 1800 seconds that WaitPanelCountsDown lets pass.
    EXPECT_EQ(view->_gameManPreGameWindow->_timerMinutesText->text(), "30");
}

// Each tutorial bubble's words, laid out with the game's fonts, keep an inner margin from the
// bubble's sides and sit between the mascot and the step's button.
TEST_F(GameManTest, TutorialWordsKeepClearOfTheBubblesEdgesTheMascotAndTheButton) {
    world->AddSystem<engine::RenderSystem>();
    Open(false);
    auto* tutorial = view->gameObject().root().GetComponentsInChildren<TutorialGamaMan>(true).front();
    ASSERT_EQ(tutorial->tutorials.size(), static_cast<size_t>(TutorialGamaMan::kSteps));
    constexpr float kMargin = 36;  // canvas units, as the map's and the race's bubbles keep
    for (int k = 0; k < TutorialGamaMan::kSteps; ++k) {
        SCOPED_TRACE("step " + std::to_string(k + 1));
        engine::GameObject* speech = tutorial->tutorials[k]->Find("Speech");
        ASSERT_NE(speech, nullptr);
        auto* bubbleRect = speech->GetComponent<engine::RectTransform>();
        const engine::Rect bubble = bubbleRect->ScreenRect();
        // The layout size and the margin are in canvas units while ScreenRect is in pixels, so
        // both are multiplied by this ratio. A bubble 800 units wide and drawn 400 pixels wide
        // would give 0.5, and the margin of 36 units would become 18 pixels.
        const float unit = bubble.width / bubbleRect->rect().width;  // screen pixels per canvas unit
        engine::Text* words = speech->Find("Text")->GetComponent<engine::Text>();
        const engine::Rect box = words->rectTransform().ScreenRect();
        const engine::Text::Layout layout = words->ComputeLayout();
        // The words are taken as centred in their box, so their edges lie half the layout size
        // from its centre. Screen y grows upwards: top is the larger value, and the y of a rect is
        // its lower edge.
        const float centreX = box.x + box.width / 2, centreY = box.y + box.height / 2;
        const float left = centreX - layout.size.x * unit / 2, right = centreX + layout.size.x * unit / 2;
        const float top = centreY + layout.size.y * unit / 2, bottom = centreY - layout.size.y * unit / 2;
        EXPECT_GE(box.x, bubble.x + kMargin * unit) << "the words' box nears the bubble's left side";
        EXPECT_LE(box.xMax(), bubble.xMax() - kMargin * unit)
            << "the words' box nears the bubble's right side";
        EXPECT_GE(left, box.x - 0.5f);
        EXPECT_LE(right, box.xMax() + 0.5f);
        EXPECT_LE(top, speech->Find("Mascot")->GetComponent<engine::RectTransform>()->ScreenRect().y)
            << "the words run into the mascot";
        // A step without a Next button has the bubble's lower edge as its limit, with the same
        // margin as at the sides.
        if (engine::GameObject* next = speech->Find("Next"))
            EXPECT_GE(bottom, next->GetComponent<engine::RectTransform>()->ScreenRect().yMax())
                << "the words run into the button";
        else
            EXPECT_GE(bottom, bubble.y + kMargin * unit);
    }
}

// The top bar's close button, title ribbon, counters and "+" lie on a 1280x720 screen and none
// covers another (the ribbon's tails included).
TEST_F(GameManTest, TheTopBarsPiecesStayApartOnTheScreen) {
    world->AddSystem<engine::UiSystem>(1280, 720).Layout();
    Open();
    engine::GameObject* screen = root->Find("GameMan");
    ASSERT_NE(screen, nullptr);
    const char* names[] = {"Close", "TitleRibbon", "Coins", "BuyCoins", "SilverKeys", "GoldenKeys"};
    std::vector<engine::Rect> rects;
    for (const char* name : names) {
        engine::GameObject* o = screen->Find(name);
        ASSERT_NE(o, nullptr) << name;
        const engine::Rect r = o->GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.xMax() <= 1280 && r.yMax() <= 720)
            << name << " reaches " << r.x << ".." << r.xMax();
        rects.push_back(r);
    }
    // Since b starts behind a, each of the 15 pairs among the six pieces is compared once, and no
    // piece with itself.
    for (size_t a = 0; a < rects.size(); ++a)
        for (size_t b = a + 1; b < rects.size(); ++b)
            EXPECT_FALSE(rects[a].Overlaps(rects[b])) << names[a] << " covers " << names[b];
}

// Measured with the game's fonts in every language: the finish window's buttons keep their words
// large (MORE ATTEMPTS shrank to a third of its size beside its play mark).
TEST_F(GameManTest, TheFinishWindowsButtonsKeepTheirWordsLargeInEveryLanguage) {
    world->AddSystem<engine::RenderSystem>();
    Open();
    GameManFinishWindow* finish = Finish();
    ASSERT_NE(finish, nullptr);
    const std::pair<engine::Button*, int> buttons[] = {{finish->_moreAttemptsButton.Get(), 36},
                                                       {finish->_doneButton.Get(), 36},
                                                       {finish->_collectRewardsButton.Get(), 36}};
    for (const LanguageInfo& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
        engine::Text::RelocalizeAll();
        for (const auto& [button, smallest] : buttons) {
            ASSERT_NE(button, nullptr);
            engine::Text* words = button->gameObject().Find("Label")->GetComponent<engine::Text>();
            words->ApplyLocalization();  // as when the window opens
            const engine::Text::Layout layout = words->ComputeLayout();
            // A long translation shows up either as a smaller font or as a second line, so both
            // are checked: a label could keep its 36 by wrapping.
            EXPECT_GE(layout.fontSize, smallest) << words->text();
            EXPECT_EQ(layout.lines.size(), 1u) << words->text();
        }
    }
    // The language manager is a single shared instance, so the last language tried would otherwise
    // stay set for the tests that follow.
    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage("en-US");
}

TEST_F(GameManTest, LeavingConfirmsOnlyAGameInProgress) {
    Open();
    // In the pre-game window: no question, no cooldown.
    view->_closeButton->Press();
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(Progress::game().lastGameManPlayedDate.empty());
    Reopen();
    Play();
    Tap(0, 0);
    QuitGame::OnQuitAction.Raise();
    EXPECT_TRUE(view->ConfirmWindowOpen());
    view->_gameManCloseConfirmWindow->_noButton->Press();
    EXPECT_TRUE(IsOpen());
    view->_closeButton->Press();
    ASSERT_TRUE(view->ConfirmWindowOpen());
    QuitGame::OnQuitAction.Raise();  // the back key with the question open is its yes
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(Progress::game().lastGameManPlayedDate.empty());
}

// TimerTexts splits a time into minutes and seconds of two digits each: 125 is 2 * 60 + 5, giving
// 02 and 05. A negative time reads 00 and 00.
TEST_F(GameManTest, WaitPanelCountsDown) {
    EXPECT_EQ(GameManPreGameWindow::TimerTexts(125), std::make_pair(std::string("02"), std::string("05")));
    EXPECT_EQ(GameManPreGameWindow::TimerTexts(600), std::make_pair(std::string("10"), std::string("00")));
    EXPECT_EQ(GameManPreGameWindow::TimerTexts(-3), std::make_pair(std::string("00"), std::string("00")));
    // SetUp marks the timers as already reset. Taking that back lets the timer manager stamp the
    // cooldown on its first use, so no game has to be played here to get the wait.
    Progress::game().minigamesTimeReseted = false;
    MiniGamesTimerManager::Instance();
    Open();
    // The first use stamped the cooldown: the wait panel shows until it has passed.
    auto* pre = view->_gameManPreGameWindow.Get();
    ASSERT_TRUE(pre->_waitTransform->activeSelf());
    EXPECT_FALSE(pre->_playTransform->activeSelf());
    // This covers the whole cooldown, and the 1.1 seconds of frames after it give the panel time
    // to notice and swap the wait for the play button.
    Advance(1800);
    Seconds(1.1);
    EXPECT_FALSE(pre->_waitTransform->activeSelf());
    EXPECT_TRUE(pre->_playTransform->activeSelf());
}

TEST_F(GameManTest, TutorialResetKeyNeedsDevelopmentMode) {
    Open(false);
    auto* input = world->GetSystem<engine::Input>();
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        world->SetDevMode(dev);
        // Open left the flag false, so it is set here to give the key something to clear. The P
        // key clears it in development mode and is ignored otherwise, which is why the expected
        // value is !dev.
        Progress::tutorial().isGameMan = true;
        engine::PlatformEvent down;
        down.type = engine::PlatformEvent::Type::KeyDown;
        down.key = "P";
        input->Queue(down);
        Frames(2);
        EXPECT_EQ(Progress::tutorial().isGameMan, !dev);
        // The key comes up again before the next round; otherwise the second KeyDown would arrive
        // for a key still held.
        engine::PlatformEvent up = down;
        up.type = engine::PlatformEvent::Type::KeyUp;
        input->Queue(up);
        Frame();
    }
}

}  // namespace
