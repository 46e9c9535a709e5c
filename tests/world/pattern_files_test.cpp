/*
 * Checks how patterns and levels go to XML files and come back, and that the packed ones can be
 * driven. PatternExporter saves to and scans a temporary folder, and PatternFiles parses the text
 * it wrote, so writer and reader are held against each other. Normalize is tested in memory. The
 * last test collects the library's names first, then looks up each level's list in them.
 */
#include "world/level/pattern_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "world/level/pattern_builder.h"

using namespace GameNode;
namespace fs = std::filesystem;

namespace {

struct TempFolder {
    fs::path path;
    TempFolder() {
        // Process id plus test name keep tests running at the same time in separate folders;
        // whatever an earlier run left under the same name is deleted first.
        path = fs::temp_directory_path() / ("drovik_patterns_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() { fs::remove_all(path); }
    void Put(const std::string& name, const std::string& text) const { std::ofstream(path / name) << text; }
};

}  // namespace

TEST(PatternExporter, LeftmostStripGoesToTheOriginAndEverythingMovesWithIt) {
    // The leftmost strip at world x 100 under a pattern object at x 40: 60 relative to the pattern.
    PatternNode p;
    p.name = "Pattern_Shift";
    GroundNode second, first;
    // Strips and enemies start out of order, so the test covers sorting by x as well as the shift.
    // The left strip ends at 60 + 30 = 90, where this one begins.
    second.position = {90, 3};
    second.P3 = {20, 0};
    first.position = {60, 3};
    first.P3 = {30, 0};
    p.grounds = {second, first};
    EnemyNode late, early;
    late.position = {100, 5};
    early.position = {70, 4};
    p.enemies = {late, early};
    ObjectNode o;
    o.position = {80, 4};
    DecorNode d;
    d.position = {81, 5};
    o.decors = {d};
    p.objects = {o};
    PatternExporter::Normalize(p);
    EXPECT_EQ(p.grounds[0].position, (Vec2{0, 0}));
    EXPECT_EQ(p.grounds[1].position, (Vec2{30, 0}));
    // (60, 3) is taken from each position: the enemy at (70, 4) lands on (10, 1), the one at (100,
    // 5) on (40, 2).
    EXPECT_EQ(p.enemies[0].position, (Vec2{10, 1}));
    EXPECT_EQ(p.enemies[1].position, (Vec2{40, 2}));
    EXPECT_EQ(p.objects[0].position, (Vec2{20, 1}));
    // An object's decors hold positions relative to the pattern, not to the object, so they need
    // the same shift: (81, 5) becomes (21, 2).
    EXPECT_EQ(p.objects[0].decors[0].position, (Vec2{21, 2}));
}

TEST(PatternExporter, PatternWithoutGroundKeepsItsPositions) {
    PatternNode p;
    p.name = "Pattern_NoGround";
    OtherPrefabNode a;
    a.position = {7, 2};
    p.otherPrefabs = {a};
    // With no strip there is no origin to subtract.
    PatternExporter::Normalize(p);
    EXPECT_EQ(p.otherPrefabs[0].position, (Vec2{7, 2}));
}

TEST(PatternExporter, SavesPatternsAndLevelsThatReadBack) {
    TempFolder dir;
    PatternExporter exporter(dir.path);
    PatternNode p = PatternBuilder("Pattern_Round").Flat(40).Hill(30, 3).CoinLine(5, 3, 2).Build();
    ASSERT_TRUE(exporter.SavePattern(p));
    // levelNode counts from 0 and SaveLevel from 1, so index 1 is level 2. The repeated name must
    // survive the round trip.
    exporter.levelNode[1].patternNames = {"Pattern_Round", "Pattern_Round"};
    ASSERT_TRUE(exporter.SaveLevel(2));
    EXPECT_FALSE(exporter.SaveLevel(0));
    EXPECT_FALSE(exporter.SaveLevel(6));

    auto text = engine::ReadFile(dir.path / "Pattern_Round.xml");
    ASSERT_TRUE(text);
    EXPECT_EQ(PatternFiles::ParsePattern(*text, "Pattern_Round"), p);

    PatternExporter reader(dir.path);
    reader.GetAllXMLs();
    EXPECT_EQ(reader.levelNode[1].patternNames, exporter.levelNode[1].patternNames);
    EXPECT_TRUE(reader.levelNode[0].patternNames.empty());
}

TEST(PatternExporter, RandomPatternWithoutNamesIsLoggedAndStillWritten) {
    TempFolder dir;
    PatternExporter exporter(dir.path);
    PatternNode p;
    p.name = "Pattern_Random";
    p.isRandom = true;
    // Has to exist before the save to catch its message; an empty name list is logged but does not
    // make SavePattern fail.
    engine::LogCapture log;
    EXPECT_TRUE(exporter.SavePattern(p));
    EXPECT_TRUE(log.Contains("Random pattern Pattern_Random list is empty."));
    auto back = PatternFiles::ParsePattern(*engine::ReadFile(dir.path / "Pattern_Random.xml"), "x");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->isRandom);
    EXPECT_TRUE(back->grounds.empty());
}

TEST(PatternExporter, ListsPatternFilesAndCreatesMissingLevelFiles) {
    TempFolder dir;
    dir.Put("my_PATTERN_hill.xml", "<PatternNode/>");
    dir.Put("Pattern_a.xml", "<PatternNode/>");
    dir.Put("notes.xml", "<x/>");
    dir.Put("Pattern_b.txt", "x");
    dir.Put("Level_3.xml", "<LevelNode><patternNames>");  // broken: kept as it is
    PatternExporter exporter(dir.path);
    engine::LogCapture log;
    exporter.GetAllXMLs();
    // The word matches in either case and the extension is dropped; notes.xml lacks the word,
    // Pattern_b.txt the extension. Capital P comes before small m in byte order.
    EXPECT_EQ(exporter.allXmls(), (std::vector<std::string>{"Pattern_a", "my_PATTERN_hill"}));
    EXPECT_EQ(log.Count("Document cannot be deserialized : "), 1);
    EXPECT_EQ(*engine::ReadFile(dir.path / "Level_3.xml"), "<LevelNode><patternNames>");
    // Level 3 is left out because its broken file stays; the absent ones are created as empty
    // levels.
    for (int n : {1, 2, 4, 5}) {
        auto text = engine::ReadFile(dir.path / ("Level_" + std::to_string(n) + ".xml"));
        ASSERT_TRUE(text) << n;
        EXPECT_EQ(PatternFiles::ParseLevel(*text, "x"), LevelNode{});
    }
}

// The packed track: every listed pattern exists, starts at the origin, runs left to right and is
// drivable: no strip overlaps the one before, gaps stay jumpable, heights stay near the start.
TEST(PackedLevels, EveryListedPatternIsInTheLibraryAndDrivable) {
    const auto library = PatternFiles::LoadLibrary();
    ASSERT_FALSE(library.empty());
    std::set<std::string> names;
    for (const auto& p : library) {
        names.insert(p.name);
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(p.HasExtent());
        EXPECT_EQ(p.grounds[0].position, (Vec2{0, 0}));
        for (size_t i = 0; i < p.grounds.size(); ++i) {
            const GroundNode& g = p.grounds[i];
            EXPECT_GT(g.P3.x, 0);
            EXPECT_LT(std::abs(g.position.y), 60);  // world units: a car is about 14 long
            if (i > 0) {
                const float gap = g.MinX() - p.grounds[i - 1].MaxX();
                // Strips that meet may differ by float rounding, hence the small negative
                // allowance. A strip ending at 30 and the next starting at 45 give a gap of 15.
                EXPECT_GE(gap, -0.001f);
                EXPECT_LE(gap, 30.0f);
            }
        }
        auto sorted = [](const auto& list) {
            // Compares neighbours from index 1, so empty and single-item lists pass and equal x
            // values are allowed.
            for (size_t i = 1; i < list.size(); ++i)
                if (list[i - 1].position.x > list[i].position.x) return false;
            return true;
        };
        EXPECT_TRUE(sorted(p.collectibles) && sorted(p.enemies) && sorted(p.objects) && sorted(p.decors));
        for (const auto& c : p.collectibles) {
            EXPECT_GE(c.position.x, p.MinX());
            EXPECT_LE(c.position.x, p.MaxX());
        }
    }
    // Level numbers start at 1 and include kNumOfLevels.
    for (int n = 1; n <= PatternFiles::kNumOfLevels; ++n) {
        LevelNode level = PatternFiles::LoadLevel(n);
        EXPECT_FALSE(level.patternNames.empty()) << n;
        for (const auto& name : level.patternNames) EXPECT_TRUE(names.count(name)) << n << " " << name;
    }
    LevelNode endless = PatternFiles::LoadEndlessLevel();
    // Counts entries, so repeated names count too.
    EXPECT_GE(endless.patternNames.size(), 5u);
    for (const auto& name : endless.patternNames) EXPECT_TRUE(names.count(name)) << name;
}
