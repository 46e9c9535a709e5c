/*
 * Runs CheckTrack on a small hand-built track that gives no messages, then on copies each spoiled
 * in one way, and looks for the expected text in the result. Track() and Rules() build fresh
 * values on each call, so a spoiled copy never reaches the next case. The other tests check which
 * names may become file names and how PatternBuilder turns authored lengths into world units.
 */
#include "world/level/pattern_checks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "world/level/pattern_builder.h"
#include "world/level/pattern_files.h"

using GameNode::LevelNode;
using GameNode::PatternNode;

namespace {

// Matches a substring of any one line, so a case still passes when its fault brings further
// messages; an empty list gives false.
bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

PatternCheckRules Rules() {
    PatternCheckRules r;
    r.enemies = {"Dcr_Enemy_01", "Dcr_Sentinel_01"};
    r.bosses = {"Dcr_Sentinel_01"};
    r.actions = {"OnRevive", "OffRevive"};
    return r;
}

// The cases reach into this by index: patterns[0] is P_run, patterns[1] is P_boss. Changing the
// order here changes what they spoil.
PatternTrack Track() {
    PatternTrack t;
    t.patterns.push_back(PatternBuilder("P_run").Flat(60).Enemy("Dcr_Enemy_01", 30).Barrel(45).Build());
    t.patterns.push_back(PatternBuilder("P_boss").Flat(80).Enemy("Dcr_Sentinel_01", 40).Build());
    t.patterns.push_back(PatternBuilder("P_open").Flat(60).Trigger("OnRevive", 2).Build());
    LevelNode first, second;
    first.patternNames = {"P_run", "P_boss"};
    // A later level opens with the revive and has ground after its last boss; the first level
    // passes without either, which is why those cases spoil levels[1].
    second.patternNames = {"P_open", "P_run", "P_boss", "P_run"};
    t.levels = {first, second};
    t.endless.patternNames = {"P_run"};
    return t;
}

}  // namespace

TEST(PatternChecks, ASoundTrackPassesAndEachFaultIsNamed) {
    EXPECT_TRUE(CheckTrack(Track(), Rules()).empty());
    struct Case {
        const char* fault;
        void (*spoil)(PatternTrack&);
        const char* expect;
    };
    const Case cases[] = {
        {"unknown name", [](PatternTrack& t) { t.levels[0].patternNames.push_back("P_none"); },
         "no pattern \"P_none\""},
        {"wide gap",
         [](PatternTrack& t) { t.patterns[0] = PatternBuilder("P_run").Flat(20).Gap(40).Flat(20).Build(); },
         "wider than a car jumps"},
        {"boss outside",
         [](PatternTrack& t) {
             // Keeps the name P_run, so the level lists still resolve and only the pattern's
             // content changes.
             t.patterns[0] = PatternBuilder("P_run").Flat(60).Enemy("Dcr_Sentinel_01", 9).Build();
         },
         "outside a boss pattern"},
        {"no closing boss", [](PatternTrack& t) { t.levels[0].patternNames = {"P_run"}; }, "no closing boss"},
        {"ground ends at the boss", [](PatternTrack& t) { t.levels[1].patternNames.pop_back(); },
         "ground ends at the last boss"},
        {"a later location opens without the revive",
         [](PatternTrack& t) { t.levels[1].patternNames.front() = "P_run"; },
         "Level_2: opens without allowing the revive"},
        {"boss in endless", [](PatternTrack& t) { t.endless.patternNames.push_back("P_boss"); },
         "Level_Endless: boss"},
        {"unknown enemy",
         [](PatternTrack& t) { t.patterns[0] = PatternBuilder("P_run").Flat(60).Enemy("Nobody", 9).Build(); },
         "unknown enemy"},
        {"unknown action",
         [](PatternTrack& t) {
             t.patterns[0] = PatternBuilder("P_run").Flat(60).Trigger("Dance", 9).Build();
         },
         "unknown trigger action"},
        {"revive in an arena",
         [](PatternTrack& t) {
             // Still an arena with its boss at 40; the added trigger at 70 lies within the same 80
             // units.
             t.patterns[1] = PatternBuilder("P_boss")
                                 .Flat(80)
                                 .Enemy("Dcr_Sentinel_01", 40)
                                 .Trigger("OnRevive", 70)
                                 .Build();
         },
         "allows the revive inside a boss arena"},
        {"unsafe name",
         [](PatternTrack& t) { t.patterns.push_back(PatternBuilder("../x").Flat(10).Build()); },
         "not a safe file name"},
        {"no width", [](PatternTrack& t) { t.patterns.push_back(PatternNode{.name = "P_empty"}); },
         "needs a length"},
        {"an object breaking into the rocket's endless smoke trail",
         [](PatternTrack& t) {
             t.patterns[0] = PatternBuilder("P_run").Flat(60).Barrel(30).Build();
             t.patterns[0].objects[0].particle = 1;
         },
         "\"Barrel\" breaks into effect 1, which never ends"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        PatternTrack t = Track();
        c.spoil(t);
        EXPECT_TRUE(Mentions(CheckTrack(t, Rules()), c.expect));
    }
}

TEST(PatternChecks, NamesWithPathSeparatorsAreNeitherSafeNorWritten) {
    for (const char* bad : {"", "..", "a/b", "a\\b", "../up", "c:x"})
        EXPECT_FALSE(IsSafePatternName(bad)) << bad;
    EXPECT_TRUE(IsSafePatternName("Pattern_Loc1_flat_01"));
    const auto dir = std::filesystem::temp_directory_path() / "drovik_pattern_names";
    std::filesystem::create_directories(dir);
    PatternExporter exporter(dir);
    EXPECT_FALSE(exporter.SavePattern(PatternBuilder("../escape").Flat(10).Build()));
    // Joined to dir, "../escape" would land one level up, so that is where a stray file is looked
    // for.
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "escape.xml"));
    // The same exporter accepts a plain name, which ties the refusal above to the name and not to
    // the folder.
    EXPECT_TRUE(exporter.SavePattern(PatternBuilder("Pattern_ok").Flat(10).Build()));
    std::filesystem::remove_all(dir);
}

TEST(PatternChecks, TheBuilderLaysOutAtTheWorldScale) {
    // At scale 3 the flat covers 0 to 30, the gap 15 more, and the hill runs from 45 for 60 units
    // to end at 105. The gap adds no strip, so there are two grounds.
    PatternNode p = PatternBuilder("P", 3).Flat(10).Gap(5).Hill(20, 2).Build();
    ASSERT_EQ(p.grounds.size(), 2u);
    EXPECT_FLOAT_EQ(p.grounds[0].P3.x, 30);
    EXPECT_FLOAT_EQ(p.grounds[1].position.x, 45);
    EXPECT_FLOAT_EQ(p.Length(), 105);
    PatternBuilder b("Q", 3);
    b.Flat(10).Slope(10, 2);
    EXPECT_NEAR(b.GroundY(20), 2, 0.01f);  // authored units in, authored units out
    // The builder's Length() is 10 + 10 authored units, while the built node's Length() above is
    // in world units.
    EXPECT_FLOAT_EQ(b.Length(), 20);
}
