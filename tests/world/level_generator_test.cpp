/*
 * Checks how LevelGenerator picks pattern names from a location's list and lays the patterns end
 * to end. Recording sinks take the place of the ground and enemy generators, so the tests read the
 * exact batches and positions sent to them. A test fills allPatterns and the name lists, calls
 * BuildLevel, which places the first pattern, and then calls Update by hand, which adds one
 * pattern at most. The same levelPatterns list then gives the counted distance, which leaves out
 * loops and other skipped stretches.
 */
#include "world/level/level_generator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/data/preference_store.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "world/level/pattern_builder.h"
#include "world/location/change_location_effects.h"

using namespace GameNode;
using engine::Vec2;

namespace {

// Keeps each AddObjects call as a batch of its own, empty ones included, so batches[i] belongs to
// the i-th placed pattern. DropFrom only notes the x it was given.
template <class Node>
struct RecordingSink : IRecordSink<Node> {
    std::vector<std::vector<Node>> batches;
    std::vector<float> droppedFrom;
    void AddObjects(const std::vector<Node>& list) override { batches.push_back(list); }
    void DropFrom(float x) override { droppedFrom.push_back(x); }
};

// A pattern of one flat strip of `length`, with one enemy in its middle.
PatternNode Flat(const std::string& name, float length) {
    return PatternBuilder(name).Flat(length).Enemy("Dcr_Enemy_01", length / 2).Build();
}

// Several tests run SetUp again halfway. This adds a second camera and generator to the same
// world, and the pointers then refer to the new pair.
class LevelGeneratorTest : public ::testing::Test {
protected:
    engine::World world;
    engine::Camera* camera = nullptr;
    LevelGenerator* gen = nullptr;
    RecordingSink<GroundNode> grounds;
    RecordingSink<EnemyNode> enemies;

    void SetUp() override {
        engine::Camera::SetScreenSize(1500, 1000);  // aspect 1.5
        camera = &world.CreateObject("Main Camera").AddComponent<engine::Camera>();
        camera->orthographicSize = 10;
        gen = &world.CreateObject("LevelGenerator").AddComponent<LevelGenerator>();
        // The tests call Update themselves, so that they can count exactly how many patterns each
        // call adds.
        gen->SetEnabled(false);
        gen->followCamera = camera;
        gen->ground = &grounds;
        gen->enemies = &enemies;
        // A fixed seed makes the shuffled endless order the same on every run.
        gen->randomSeed = 7;
        // Needed when SetUp runs again within a test: batches from the round before would shift
        // the indices.
        grounds.batches.clear();
        enemies.batches.clear();
    }
    void TearDown() override { engine::Camera::SetScreenSize(1280, 720); }
    void SetList(int level, std::vector<std::string> names) {
        // Locations count from 1, the list from 0.
        gen->levelNodes[level - 1].patternNames = std::move(names);
    }
    std::vector<std::string> Placed() const {
        std::vector<std::string> out;
        for (const auto& p : gen->levelPatterns) out.push_back(p.name);
        return out;
    }
    void CameraAt(float x) { camera->transform().SetPosition(engine::Vec3(x, 0, 0)); }
};

}  // namespace

TEST_F(LevelGeneratorTest, RunsStartAtTheirWorldStart) {
    gen->allPatterns = {Flat("Pattern_A", 100)};
    SetList(1, {"Pattern_A"});
    gen->BuildLevel(Game::Scene::Trip, 1);
    EXPECT_FLOAT_EQ(grounds.batches.at(0).at(0).position.x, -80);
    EXPECT_EQ(LevelGenerator::instance(), gen);

    LevelGeneratorTest::TearDown();
    LevelGeneratorTest::SetUp();
    Progress::tutorial().isRaceShown = false;  // a profile that has not seen the tutorial yet
    gen->allPatterns = {Flat("Pattern_A", 100), Flat("Pattern_B", 50)};
    gen->endlessLevelNode.patternNames = {"Pattern_A", "Pattern_B"};
    gen->BuildLevel(Game::Scene::TripEndless, 1);
    // An endless run starts 15000 further on than the first location: -80 + 15000 = 14920.
    EXPECT_FLOAT_EQ(grounds.batches.at(0).at(0).position.x, 14920);
}

TEST_F(LevelGeneratorTest, NextPatternWhenTheTrackEndsLessThan100PastTheView) {
    // Camera at 0, aspect 1.5, size 10: the view's right edge is at 15, so a pattern is added while
    // the track ends before 115.
    struct Case {
        float firstLength;  // the track then ends at -80 + firstLength
        bool added;
    };
    // A length of 194.9 ends the track at 114.9, still short of 115, so a pattern is added. With
    // 195 it ends exactly at 115 and nothing is added.
    for (const Case c : {Case{194, true}, Case{194.9f, true}, Case{195, false}, Case{300, false}}) {
        LevelGeneratorTest::TearDown();
        LevelGeneratorTest::SetUp();
        gen->allPatterns = {Flat("Pattern_A", c.firstLength), Flat("Pattern_B", 40)};
        SetList(1, {"Pattern_A", "Pattern_B"});
        gen->BuildLevel(Game::Scene::Trip, 1);
        CameraAt(0);
        gen->Update();
        EXPECT_EQ(gen->levelPatterns.size(), c.added ? 2u : 1u) << c.firstLength;
    }
}

TEST_F(LevelGeneratorTest, PatternsLieEndToEndAndOnePerFrame) {
    PatternNode up = PatternBuilder("Pattern_Up").Slope(50, 5).Build();
    gen->allPatterns = {up, Flat("Pattern_B", 30)};
    // The slope runs from -80 to -30 and climbs to 5, the flat piece from -30 to 0 stays at 5, and
    // the second slope ends at (50, 10).
    SetList(1, {"Pattern_Up", "Pattern_B", "Pattern_Up"});
    gen->BuildLevel(Game::Scene::Trip, 1);
    CameraAt(0);
    gen->Update();
    ASSERT_EQ(gen->levelPatterns.size(), 2u);  // one per frame, although the track is still short
    EXPECT_EQ(grounds.batches[1][0].position, (Vec2{-30, 5}));
    gen->Update();
    EXPECT_EQ(grounds.batches[2][0].position, (Vec2{0, 5}));
    EXPECT_EQ(gen->lastPosition, (Vec2{50, 10}));
    // The stored bounds are world positions, not lengths; the distance counting relies on them.
    EXPECT_EQ(gen->levelPatterns[2].minX, 0);
    EXPECT_EQ(gen->levelPatterns[2].maxX, 50);
}

TEST_F(LevelGeneratorTest, MainBossPatternIsSkippedForEveryBeatenPhase) {
    // Two beaten phases mean that the first two boss names in the list are passed over and the
    // third is placed.
    Progress::game().bossLevel = 2;
    const std::string boss = LevelGenerator::kMainBossPattern;
    gen->allPatterns = {Flat("Pattern_A", 10), Flat("Pattern_B", 10), Flat("Pattern_C", 10),
                        Flat("Pattern_D", 10), Flat(boss, 20)};
    SetList(1, {"Pattern_A", boss, "Pattern_B", boss, "Pattern_C", boss, "Pattern_D"});
    gen->BuildLevel(Game::Scene::Trip, 1);
    // Four updates are enough for four more patterns, since a skipped boss name does not use up an
    // update: the next name is taken at once.
    for (int i = 0; i < 4; ++i) gen->Update();
    EXPECT_EQ(Placed(), (std::vector<std::string>{"Pattern_A", "Pattern_B", "Pattern_C", boss, "Pattern_D"}));
    // Two skipped patterns of 20 each.
    EXPECT_FLOAT_EQ(gen->skippedBossesDistance, 40);
    // The counter stands at 3 although only two were left out, because the meeting that was placed
    // is counted as well.
    EXPECT_EQ(gen->bossesSkipped, 3);
}

// Each location holds one main-boss pattern; a run started at a later location has passed the
// earlier ones, so the beaten phases are counted from the first location, not from the run's start.
TEST_F(LevelGeneratorTest, ARunStartedFurtherOnMeetsTheMainBossWhereARunFromTheStartWould) {
    const std::string boss = LevelGenerator::kMainBossPattern;
    struct Case {
        int beatenPhases;
        int startLocation;
        bool bossPlaced;
    };
    // The boss appears when the locations already passed (start - 1) are at least as many as the
    // beaten phases. Start 2 with one beaten phase gives 1 >= 1, so it is placed; with two beaten
    // phases 1 >= 2 fails and it is left out.
    const Case cases[] = {
        {0, 1, true}, {1, 1, false}, {1, 2, true}, {2, 2, false}, {2, 3, true}, {3, 4, true}, {3, 3, false},
    };
    for (const Case& c : cases) {
        SetUp();  // a fresh generator and camera for each case
        Progress::game().bossLevel = c.beatenPhases;
        gen->allPatterns = {Flat("Pattern_A", 10), Flat("Pattern_B", 10), Flat(boss, 20)};
        SetList(c.startLocation, {"Pattern_A", boss, "Pattern_B"});
        gen->BuildLevel(Game::Scene::Trip, c.startLocation);
        // Later locations start further along the track. The camera has to be there, or the end of
        // the track would not be close enough for Update to add anything.
        CameraAt(gen->startDX.x);
        for (int i = 0; i < 3; ++i) gen->Update();
        const std::vector<std::string> placed = Placed();
        const bool bossPlaced = std::find(placed.begin(), placed.end(), boss) != placed.end();
        EXPECT_EQ(bossPlaced, c.bossPlaced) << "phases " << c.beatenPhases << ", start " << c.startLocation;
    }
}

TEST_F(LevelGeneratorTest, TutorialPatternsAreSkippedOnceShownAndRepeatedBefore) {
    gen->allPatterns = {Flat("Pattern_A", 10), Flat("Pattern_Tutorial_01", 20), Flat("Pattern_B", 10)};
    Progress::tutorial().isRaceShown = true;
    SetList(1, {"Pattern_A", "Pattern_Tutorial_01", "Pattern_B"});
    gen->BuildLevel(Game::Scene::Trip, 1);
    gen->Update();
    EXPECT_EQ(Placed(), (std::vector<std::string>{"Pattern_A", "Pattern_B"}));

    LevelGeneratorTest::TearDown();
    LevelGeneratorTest::SetUp();
    Progress::tutorial().isRaceShown = false;  // a profile that has not seen the tutorial yet
    gen->allPatterns = {Flat("Pattern_A", 10), Flat("Pattern_Tutorial_01", 20), Flat("Pattern_B", 10)};
    SetList(1, {"Pattern_A", "Pattern_Tutorial_01", "Pattern_B"});
    gen->BuildLevel(Game::Scene::Trip, 1);
    int paused = 0, resumed = 0;
    auto p = LevelGenerator::OnDistancePaused.Add([&] { ++paused; });
    auto r = LevelGenerator::OnDistanceResumed.Add([&] { ++resumed; });
    // Until the loop is switched off, each update places the tutorial pattern again instead of
    // moving on in the list.
    for (int i = 0; i < 3; ++i) gen->Update();
    EXPECT_EQ(Placed(), (std::vector<std::string>{"Pattern_A", "Pattern_Tutorial_01", "Pattern_Tutorial_01",
                                                  "Pattern_Tutorial_01"}));
    // The looped copies are marked as skipped so that the distance driven on them does not count;
    // index 0 is the normal pattern before them.
    for (size_t i = 1; i < gen->levelPatterns.size(); ++i) EXPECT_TRUE(gen->levelPatterns[i].isSkipped);
    // Ending the loop lets the next update go on with the list, and the distance is reported as
    // resumed exactly once.
    LevelGenerator::SetLoopPattern(false);
    gen->Update();
    EXPECT_EQ(Placed().back(), "Pattern_B");
    EXPECT_FALSE(gen->levelPatterns.back().isSkipped);
    EXPECT_EQ(resumed, 1);
    EXPECT_EQ(paused, 0);
    // Both events are static, while the handlers write to locals of this test, so they have to be
    // removed before it ends.
    LevelGenerator::OnDistancePaused.Remove(p);
    LevelGenerator::OnDistanceResumed.Remove(r);
}

TEST_F(LevelGeneratorTest, LoopedPatternsBringEnemiesOnlyForFirstTask) {
    struct Case {
        const char* name;
        size_t enemyBatches;  // after the first placement and two repeats
    };
    for (const Case c : {Case{"Pattern_first_task_jump", 3}, Case{"Pattern_tutorial_jump", 1}}) {
        LevelGeneratorTest::TearDown();
        LevelGeneratorTest::SetUp();
        gen->allPatterns = {Flat("Pattern_A", 10), Flat(c.name, 20)};
        SetList(1, {"Pattern_A", c.name});
        gen->BuildLevel(Game::Scene::Trip, 1);
        // Drops the batch of Pattern_A, which carries an enemy of its own and would spoil the
        // count.
        enemies.batches.clear();
        for (int i = 0; i < 3; ++i) gen->Update();
        size_t withEnemies = 0;
        // A pattern placed without its enemies may still send an empty batch, so only batches with
        // something in them are counted.
        for (const auto& b : enemies.batches) withEnemies += b.empty() ? 0 : 1;
        // The tutorial's first placement already runs in the loop it switched on.
        EXPECT_EQ(withEnemies, std::string(c.name).find("first") != std::string::npos ? 3u : 0u) << c.name;
        (void)c.enemyBatches;
    }
}

TEST_F(LevelGeneratorTest, CountedDistanceLeavesSkippedPatternsOut) {
    EXPECT_FLOAT_EQ(LevelGenerator::DistanceWithoutBonusAndLoop(1234), 1234);  // no live generator yet
    gen->SetEnabled(true);
    // Each entry gives the name, the start, the end and whether the stretch is skipped. The loop
    // from 1000 to 1400 is the one that must not count.
    gen->levelPatterns = {
        {"Pattern_A", 0, 1000, false}, {"Pattern_Loop", 1000, 1400, true}, {"Pattern_B", 1400, 2000, false}};
    struct Case {
        float x, counted;
    };
    // Inside the loop the distance stands still at 1000. Past it the whole 400 is taken off: 1600
    // - 400 = 1200.
    for (const Case c :
         {Case{500, 500}, Case{1000, 1000}, Case{1200, 1000}, Case{1399, 1000}, Case{1600, 1200}}) {
        EXPECT_FLOAT_EQ(LevelGenerator::DistanceWithoutBonusAndLoop(c.x), c.counted) << c.x;
    }
    gen->skippedBossesDistance = 50;
    // Skipped boss patterns were never laid out, so their length is added back: 500 + 50 = 550.
    EXPECT_FLOAT_EQ(LevelGenerator::DistanceWithoutBonusAndLoop(500), 550);
    gen->skippedBossesDistance = 0;

    // The list follows every change made through it: placing, skipping, unskipping, taking back.
    gen->levelPatterns.Add({"Pattern_Loop", 2000, 2300, true});
    gen->levelPatterns.Add({"Pattern_C", 2300, 2500, false});
    EXPECT_FLOAT_EQ(gen->CountedDistance(2400), 2400 - 400 - 300);
    gen->levelPatterns.SetSkipped(0, true);
    EXPECT_FLOAT_EQ(gen->CountedDistance(2400), 2400 - 1000 - 400 - 300);
    // 600 lies within the first pattern, which is now skipped, so nothing driven so far counts.
    EXPECT_FLOAT_EQ(gen->CountedDistance(600), 0);
    gen->levelPatterns.SetSkipped(1, false);
    EXPECT_FLOAT_EQ(gen->CountedDistance(2400), 2400 - 1000 - 300);
    // Removes the entries at index 3 and 4, the second loop and Pattern_C, and their 300 must no
    // longer be subtracted.
    gen->levelPatterns.EraseFrom(3);
    EXPECT_FLOAT_EQ(gen->CountedDistance(2400), 2400 - 1000);
    gen->levelPatterns.Add({"Pattern_D", 2000, 2300, true});
    // Only the part of a skipped pattern already driven is taken off: 100 of its 300, next to the
    // 1000 of the first one.
    EXPECT_FLOAT_EQ(gen->CountedDistance(2100), 2100 - 1000 - 100);
}

TEST_F(LevelGeneratorTest, LevelDistanceCountsWhatIsLeftOfTheList) {
    gen->allPatterns = {Flat("Pattern_A", 300), Flat("Pattern_B", 500), Flat("Pattern_long_C", 1000),
                        Flat("Pattern_tutorial_D", 70), Flat("Pattern_x_t_E", 40)};
    SetList(1, {"Pattern_A", "Pattern_B"});
    SetList(2, {"Pattern_A", "Pattern_long_C", "Pattern_tutorial_D", "Pattern_x_t_E"});
    gen->currentLevel = 1;
    // The first location starts at -80, so its length is -80 + 300 + 500 = 720.
    EXPECT_FLOAT_EQ(gen->GetLevelDistance(), 720);
    gen->currentLevel = 2;
    // The long and the tutorial pattern are left out of the sum, while a name with a bare _t_ in
    // it still counts.
    EXPECT_FLOAT_EQ(gen->GetLevelDistance(), -80 + 300 + 40);

    Progress::game().gameLevels.list.resize(2);
    gen->CalculateTotalDistancesOnLevels();
    EXPECT_FLOAT_EQ(Progress::game().fullDistancesOnLevels[0], 720);
    EXPECT_FLOAT_EQ(Progress::game().fullDistancesOnLevels[1], 260);
    // The calculation goes through the locations one by one and has to leave the current one as it
    // found it.
    EXPECT_EQ(gen->currentLevel, 2);

    // A race that starts at location 2 starts where location 1 ends.
    EXPECT_FLOAT_EQ(gen->BuildLevel(Game::Scene::Trip, 2), 260);
    EXPECT_FLOAT_EQ(grounds.batches[0][0].position.x, -80 + 720);
}

TEST_F(LevelGeneratorTest, UsedUpListMovesOnToTheNextLocationAndTheStreamEndsAfterTheLast) {
    gen->allPatterns = {Flat("Pattern_A", 10), Flat("Pattern_B", 10), Flat("Pattern_Tutorial_C", 10)};
    SetList(4, {"Pattern_A"});
    // The tutorial comes first on purpose: being the first name of a new list, it is placed
    // without the usual check and must not start a loop either.
    SetList(5, {"Pattern_Tutorial_C", "Pattern_B"});
    gen->BuildLevel(Game::Scene::Trip, 4);
    gen->Update();
    EXPECT_EQ(gen->currentLevel, 5);
    EXPECT_EQ(Placed().back(), "Pattern_Tutorial_C");  // the first name of a new list is used unchecked
    EXPECT_FALSE(gen->patternIsLooped);
    gen->Update();
    engine::LogCapture log;
    gen->Update();
    gen->Update();
    EXPECT_EQ(Placed(), (std::vector<std::string>{"Pattern_A", "Pattern_Tutorial_C", "Pattern_B"}));
    // Two updates find the end of the last list, but the message is written only once.
    EXPECT_EQ(log.Count("used up"), 1);
}

TEST_F(LevelGeneratorTest, UnknownPatternNameIsSkippedWithoutMovingTheTrack) {
    gen->allPatterns = {Flat("Pattern_A", 10), Flat("Pattern_B", 10)};
    SetList(1, {"Pattern_A", "Pattern_Missing", "Pattern_B"});
    gen->BuildLevel(Game::Scene::Trip, 1);
    engine::LogCapture log;
    // The missing name costs this update, and the track still ends at -80 + 10 = -70. Pattern_B
    // follows on the next one without a gap.
    gen->Update();
    EXPECT_EQ(gen->lastPosition, (Vec2{-70, 0}));
    EXPECT_TRUE(log.Contains("Pattern_Missing"));
    gen->Update();
    EXPECT_EQ(Placed(), (std::vector<std::string>{"Pattern_A", "Pattern_B"}));
}

TEST_F(LevelGeneratorTest, EndOfTestDriveFinishesTheLevelOnce) {
    gen->allPatterns = {Flat("Pattern_A", 10)};
    gen->isTestDrive = true;
    SetList(5, {"Pattern_A"});
    int finished = 0;
    auto token = ChangeLocationEffects::OnLevelFinished.Add([&] { ++finished; });
    // Location 2 is asked for, but a test drive uses the list of location 5.
    gen->BuildLevel(Game::Scene::Trip, 2);
    EXPECT_EQ(gen->currentLevel, 5);
    for (int i = 0; i < 3; ++i) gen->Update();
    // The single pattern is placed by BuildLevel and then repeated by each of the three updates,
    // while the finish is reported only once.
    EXPECT_EQ(Placed(), (std::vector<std::string>(4, "Pattern_A")));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ChangeLocationEffects::OnChangeLocationAnimationStarted.Count(), 1u);
    ChangeLocationEffects::OnLevelFinished.Remove(token);
    // The generator listens to a static event, so its handler has to go when it is destroyed.
    world.DestroyImmediate(&gen->gameObject());
    EXPECT_EQ(ChangeLocationEffects::OnChangeLocationAnimationStarted.Count(), 0u);
}

TEST_F(LevelGeneratorTest, EndlessRotationNeverPlacesTheFirstPatternAgain) {
    gen->allPatterns = {Flat("Pattern_First", 10), Flat("Pattern_B", 10), Flat("Pattern_C", 10),
                        Flat("Pattern_D", 10)};
    gen->endlessLevelNode.patternNames = {"Pattern_First", "Pattern_B", "Pattern_C", "Pattern_D"};
    gen->BuildLevel(Game::Scene::TripEndless, 1);
    // Places patterns directly, without the distance check in Update, so the camera can stay where
    // it is. The first pattern plus nine more give three full rounds of the other three names.
    for (int i = 0; i < 9; ++i) gen->AddPatternToLevel(gen->NextPatternName());
    auto placed = Placed();
    EXPECT_EQ(placed[0], "Pattern_First");
    EXPECT_EQ(std::count(placed.begin(), placed.end(), "Pattern_First"), 1);
    // The shuffled order repeats.
    for (size_t i = 4; i < placed.size(); ++i) EXPECT_EQ(placed[i], placed[i - 3]);
}

TEST_F(LevelGeneratorTest, PatternsTakenBackAtALocationChangeGiveWayToTheNextList) {
    gen->allPatterns = {PatternBuilder("Pattern_Up").Slope(50, 5).Build(), Flat("Pattern_B", 30),
                        Flat("Pattern_Next", 40)};
    SetList(1, {"Pattern_Up", "Pattern_B", "Pattern_Up", "Pattern_B"});
    SetList(2, {"Pattern_Next"});
    gen->BuildLevel(Game::Scene::Trip, 1);  // Up from -80, B from (-30, 5), Up from (0, 5)
    CameraAt(0);
    gen->Update();
    gen->Update();
    ASSERT_EQ(Placed(), (std::vector<std::string>{"Pattern_Up", "Pattern_B", "Pattern_Up"}));
    // The mark covers 0 to 50. If it outlived its pattern, the counted distance at 40 would come
    // out as 0 and not as 40.
    gen->levelPatterns.SetSkipped(2, true);  // a taken-back pattern no longer counts either

    // The list is switched before the patterns are taken back, so the next update fills the gap
    // from location 2.
    gen->SetNewPatternsPack();
    gen->TakeBackPatternsFrom(-20);  // the runner is on B: B stays, what starts past it goes
    EXPECT_EQ(Placed(), (std::vector<std::string>{"Pattern_Up", "Pattern_B"}));
    EXPECT_EQ(gen->lastPosition, (Vec2{0, 5})) << "the track goes on where the first taken back began";
    // Each sink is told once, with the x where the first removed pattern began, so it can drop the
    // records waiting from there on.
    EXPECT_EQ(grounds.droppedFrom, (std::vector<float>{0}));
    EXPECT_EQ(enemies.droppedFrom, (std::vector<float>{0}));
    EXPECT_FLOAT_EQ(gen->CountedDistance(40), 40);
    gen->Update();
    EXPECT_EQ(Placed().back(), "Pattern_Next");
    EXPECT_EQ(grounds.batches.back().at(0).position, (Vec2{0, 5}));

    gen->TakeBackPatternsFrom(500);  // nothing starts past the runner: nothing is taken back
    EXPECT_EQ(Placed().size(), 3u);
    // With nothing to take back the sinks are not called again, so the one entry from before is
    // still alone.
    EXPECT_EQ(grounds.droppedFrom.size(), 1u);
}
