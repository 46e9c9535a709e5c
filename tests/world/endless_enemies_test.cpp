/*
 * Places enemies on a fixed two-strip ground pattern and checks how many come, which kinds and
 * where. The settings give each kind a range and the pattern a spacing; the generator steps along
 * the pattern, picks a kind and puts it on a curve point of the strip below. The seed drives the
 * random picks, so tests of a limit repeat the placement over many seeds. The generator also
 * remembers a placed boss between calls, which makes the order of calls matter in the boss test.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "world/level/level_generator.h"

using namespace GameNode;
using engine::Vec2;

namespace {

// Two strips from x = 16000 to 16400 (a flat 200 and a hill 200).
std::vector<GroundNode> Ground() {
    // Curve points are relative to the strip's position, so the first strip ends at 16000 + 200 =
    // 16200, exactly where the second starts. The hill's middle rises 0.75 * 20 = 15 above its
    // ends.
    GroundNode a, b;
    a.position = {16000, 5};
    a.P1 = {66, 0};
    a.P2 = {133, 0};
    a.P3 = {200, 0};
    b.position = {16200, 5};
    b.P1 = {66, 20};
    b.P2 = {133, 20};
    b.P3 = {200, 0};
    return {a, b};
}

// The two multipliers differ, so a mix-up of health and damage would show.
EndlessAISettings Kind(const char* name, Vec2 area) {
    EndlessAISettings s;
    s.AIName = name;
    s.Area = area;
    s.HealthMultiplier = 1.5f;
    s.DamageMultiplier = 2;
    return s;
}

struct Placement : ::testing::Test {
    LevelGenerator gen;
    // A fixed seed makes the draws repeatable; tests that need other draws set it again before
    // Place().
    void SetUp() override { gen.randomSeed = 11; }
    std::vector<EnemyNode> Place() { return gen.GenerateEnemiesOnPattern(Ground()); }
};

}  // namespace

TEST_F(Placement, OneEnemyPerStepAtCurvePointsAboveTheGround) {
    // The pattern is 400 long and the spacing 100, hence 4 enemies.
    gen.endlessAis.maxPerDistance = {{{0, 2}, 100}};
    gen.endlessAis.settings = {Kind("Dcr_Enemy_01", {0.5f, 2})};
    auto placed = Place();
    ASSERT_EQ(placed.size(), 4u);
    const auto grounds = Ground();
    for (size_t i = 0; i < placed.size(); ++i) {
        const EnemyNode& e = placed[i];
        EXPECT_EQ(e.name, "Dcr_Enemy_01");
        EXPECT_FLOAT_EQ(e.healthMultipl, 1.5f);
        EXPECT_FLOAT_EQ(e.damageMultipl, 2);
        EXPECT_FLOAT_EQ(e.rotation, 0);
        // Several enemies take random points on the same strip, so the result has to come out
        // ordered by x for this to hold.
        if (i > 0) { EXPECT_LE(placed[i - 1].position.x, e.position.x); }
        // Drawn at x = 16000, 16100 (first strip), 16200 (a boundary: first strip), 16300 (second).
        const GroundNode& g = e.position.x < 16200 ? grounds[0] : grounds[1];
        // The enemy stands at a random curve point, not at the x of its step. Each hundredth from
        // 0.10 to 0.89 is tried, 10 units above the curve. Floats near 16000 lie about 0.001
        // apart, so the tolerance leaves room for hardly more than one rounding step.
        bool onCurve = false;
        for (int k = 10; k < 90; ++k) {
            Vec2 p = LevelGenerator::getBezierCoordinates({}, g.P1, g.P2, g.P3, k / 100.0f) + g.position +
                     Vec2{0, 10};
            if (std::abs(p.x - e.position.x) < 1e-3f && std::abs(p.y - e.position.y) < 1e-3f) onCurve = true;
        }
        EXPECT_TRUE(onCurve) << i;
    }
    // Curve points between 0.10 and 0.89 stay off the strip's ends, so comparing x with 16200
    // tells the strips apart, even for the enemy whose step fell on the boundary.
    int onFirst = 0;
    for (const auto& e : placed) onFirst += e.position.x < 16200 ? 1 : 0;
    EXPECT_EQ(onFirst, 3);
}

TEST_F(Placement, KindsAreTakenOnlyWhenTheirRangeHoldsTheWholePattern) {
    struct Case {
        Vec2 area;
        size_t count;
    };
    gen.endlessAis.maxPerDistance = {{{0, 2}, 100}};
    // In range units the pattern runs from 1 to 1.4. A range that only touches an end is refused
    // (1 or 1.4), while one reaching just past it is taken (0.99 or 1.41).
    for (const Case c :
         {Case{{1, 2}, 0}, Case{{0.99f, 2}, 4}, Case{{0.5f, 1.4f}, 0}, Case{{0.5f, 1.41f}, 4}}) {
        gen.endlessAis.settings = {Kind("Dcr_Enemy_01", c.area)};
        EXPECT_EQ(Place().size(), c.count) << c.area.x << " " << c.area.y;
    }
}

TEST_F(Placement, SpacingComesFromTheFirstEntryReachingThePatternEnd) {
    gen.endlessAis.settings = {Kind("Dcr_Enemy_01", {0, 5})};
    struct Case {
        std::vector<EndlessAIMaxPerDistance> spacing;
        size_t count;
    };
    // With no entry, or none reaching the end at 1.4, the count is that of a spacing of 100. In
    // the third case the entry ending at 1 is passed over and the one ending at 3 wins, so 400 /
    // 50 = 8; the later 200 is not looked at. A spacing of 0 also gives 4 instead of stepping on
    // the spot.
    for (const Case& c : {Case{{}, 4}, Case{{{{0, 1}, 10}}, 4},
                          Case{{{{0, 1}, 10}, {{0, 3}, 50}, {{0, 4}, 200}}, 8}, Case{{{{0, 2}, 0}}, 4}}) {
        gen.endlessAis.maxPerDistance = c.spacing;
        EXPECT_EQ(Place().size(), c.count);
    }
}

TEST_F(Placement, HigherKindsStandTenUnitsHigher) {
    gen.endlessAis.settings = {Kind("Dcr_Senti_01", {0, 5})};
    auto placed = Place();
    ASSERT_FALSE(placed.empty());
    // The first enemy stands on the flat strip, so its height is 5 + 20 = 25, against 15 for the
    // ordinary kind.
    const GroundNode g = Ground()[0];
    const Vec2 first = placed[0].position;
    bool found = false;
    for (int k = 10; k < 90; ++k) {
        Vec2 p =
            LevelGenerator::getBezierCoordinates({}, g.P1, g.P2, g.P3, k / 100.0f) + g.position + Vec2{0, 20};
        found |= std::abs(p.x - first.x) < 1e-3f && std::abs(p.y - first.y) < 1e-3f;
    }
    EXPECT_TRUE(found);
}

TEST_F(Placement, AtMostOneBossAndNoEndlessDrawWhenOnlyBossesAreLeft) {
    gen.bossesNames = {"Dcr_Sentinel_01"};
    gen.endlessAis.maxPerDistance = {{{0, 5}, 20}};
    gen.endlessAis.settings = {Kind("Dcr_Sentinel_01", {0, 5}), Kind("Dcr_Enemy_01", {0, 5})};
    for (uint64_t seed = 1; seed < 20; ++seed) {
        gen.randomSeed = seed;
        auto placed = Place();
        // 400 / 20 = 20, so a step where the boss is no longer allowed goes to the other kind and
        // isn't left empty.
        EXPECT_EQ(placed.size(), 20u);
        EXPECT_LE(
            std::count_if(placed.begin(), placed.end(), [](auto& e) { return e.name == "Dcr_Sentinel_01"; }),
            1);
    }
    gen.endlessAis.settings = {Kind("Dcr_Sentinel_01", {0, 5})};
    EXPECT_EQ(Place().size(), 1u);  // ends instead of drawing forever
}

TEST_F(Placement, NoBossJoinsWhileAnotherLivesOrIsStillAhead) {
    engine::World world;
    engine::GameObject& view = world.CreateObject("Main Camera");
    gen.followCamera = &view.AddComponent<engine::Camera>();
    gen.bossesNames = {"Dcr_Sentinel_01"};
    gen.endlessAis.maxPerDistance = {{{0, 5}, 100}};
    gen.endlessAis.settings = {Kind("Dcr_Sentinel_01", {0, 5}), Kind("Dcr_Enemy_01", {0, 5})};
    auto bosses = [](const std::vector<EnemyNode>& placed) {
        return std::count_if(placed.begin(), placed.end(),
                             [](auto& e) { return e.name == "Dcr_Sentinel_01"; });
    };
    // Draw until a pattern gets its boss, with the view well before the pattern.
    view.transform().SetPosition({15000, 0, 0});
    std::vector<EnemyNode> placed;
    // Whether a boss comes up depends on the seed, so seeds are tried until one appears. The
    // generator now remembers that boss for the cases below.
    for (uint64_t seed = 1; seed < 50 && bosses(placed) == 0; ++seed) {
        gen.randomSeed = seed;
        placed = Place();
    }
    ASSERT_EQ(bosses(placed), 1);
    const float bossX = std::find_if(placed.begin(), placed.end(), [](auto& e) {
                            return e.name == "Dcr_Sentinel_01";
                        })->position.x;
    struct Case {
        const char* when;
        float viewX;
        bool looped;  // a boss lives
        bool mayPlaceBoss;
    };
    // The cases build on the boss placed above and must stay in this order: the last one places a
    // new boss, which would then be the one ahead.
    const Case cases[] = {
        {"the boss is still ahead", bossX - 1, false, false},
        {"the view met it and it lives", bossX + 1, true, false},
        {"it died", bossX + 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        view.transform().SetPosition({c.viewX, 0, 0});
        gen.patternIsLooped = c.looped;
        long most = 0;
        for (uint64_t seed = 1; seed < 30; ++seed) {
            gen.randomSeed = seed;
            const auto next = Place();
            EXPECT_EQ(next.size(), 4u) << "the other kinds still come";
            // The highest count over all the seeds is kept, so a single boss in any draw fails the
            // cases that forbid one.
            most = std::max<long>(most, bosses(next));
            if (c.mayPlaceBoss && most) break;  // a boss again: it is the one ahead now
        }
        EXPECT_EQ(most, c.mayPlaceBoss ? 1 : 0);
    }
}

TEST_F(Placement, NearestGroundIsTheFirstHoldingTheXStrictly) {
    const auto grounds = Ground();
    struct Case {
        float x;
        float expectedStart;
    };
    // 16200 lies on the shared edge and is strictly inside neither strip, so it falls back to the
    // first strip, as do 15000 and 17000, which are off the ground altogether.
    for (const Case c :
         {Case{16100, 16000}, Case{16200, 16000}, Case{16250, 16200}, Case{17000, 16000}, Case{15000, 16000}})
        EXPECT_FLOAT_EQ(LevelGenerator::getNearestGround(grounds, c.x).position.x, c.expectedStart) << c.x;
}
