/*
 * Damages sound level data a few values at a time and checks what comes back: a number is clamped
 * or replaced, or the record holding it is dropped while its neighbours stay as they were.
 * Patterns and level lists travel through their XML text and the PatternFiles parser, which does
 * the repair and logs it. The endless enemy table, the debris list and the ground settings are
 * repaired by an explicit BringIntoRange call, which changes them in place and returns the paths
 * of what it changed. The last two tests load whole sets, first from a temporary folder set as the
 * resource root, then from the packed resources.
 */
#include "world/level/level_ranges.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "core/config/xml.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "world/level/pattern_builder.h"
#include "world/level/pattern_files.h"
#include "world/world_templates.h"

using namespace GameNode;

namespace {

// NaN compares unequal to everything, itself included, so the cases check the replaced value or
// the untouched neighbours and never look for the NaN itself.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A sound pattern with one record of every kind, each second in its list after a sound one.
PatternNode Sound() {
    PatternBuilder b("Pattern_Ranges");
    b.Flat(30).Flat(30);
    b.CoinLine(5, 2, 2).Crate(12).Crate(20).Enemy("Dcr_Enemy_01", 40).Enemy("Dcr_Enemy_01", 45);
    b.Decor("decor_loc1", 3, 8).Decor("decor_loc1", 4, 9).Prefab("gun", 25).Prefab("gun", 26);
    b.Trigger("ShowTutorial", 10).Trigger("ShowTutorial", 15);
    PatternNode p = b.Build();
    // The second object gets two copies of a decor, so a case can spoil one of them and still see
    // others kept on the same object.
    p.objects[1].decors.push_back(p.decors[0]);
    p.objects[1].decors.push_back(p.decors[0]);
    return p;
}

// Writes the pattern as its file holds it and reads it back, the way the game reads one.
PatternNode ReadBack(const PatternNode& p, engine::LogCapture& log) {
    // One capture serves every case, so it is emptied first; the counts made after this call then
    // cover this read alone.
    log.Clear();
    // The name passed here is the one the tests later look for in the log line.
    auto read = PatternFiles::ParsePattern(PatternFiles::PatternXml(p), "Pattern_Ranges.xml");
    EXPECT_TRUE(read.has_value());
    // ASSERT can't be used in a function that returns a value, so a failed parse is recorded above
    // and the caller goes on with an empty pattern.
    return read.value_or(PatternNode{});
}

}  // namespace

TEST(LevelRanges, PatternNumbersThatMakeNoSenseAreBroughtIntoRangeOrTheirRecordDropped) {
    // Each case damages its own copy of the sound pattern through spoil; expect then gets what was
    // read back beside the undamaged pattern to compare with.
    struct Case {
        const char* what;
        std::function<void(PatternNode&)> spoil;
        std::function<void(const PatternNode& read, const PatternNode& sound)> expect;
    };
    const Case cases[] = {
        {"a ground point that is not a number drops its strip",
         [](PatternNode& p) { p.grounds[1].P2.y = kNaN; },
         [](const PatternNode& r, const PatternNode& s) {
             // The size is asserted before anything is indexed. ASSERT leaves only this lambda, so
             // the loop still runs its remaining checks and the cases after it.
             ASSERT_EQ(r.grounds.size(), s.grounds.size() - 1);
             EXPECT_EQ(r.grounds[0], s.grounds[0]);
         }},
        {"a strip a billion units away is dropped", [](PatternNode& p) { p.grounds[1].position.x = 1e9f; },
         [](const PatternNode& r, const PatternNode& s) {
             // 1e9 is a finite number, so this holds only if positions have a limit on distance as
             // well as a check for NaN and infinity.
             EXPECT_EQ(r.grounds.size(), s.grounds.size() - 1);
         }},
        {"an infinite decor position drops that decor only",
         [](PatternNode& p) { p.decors[1].position.x = kInf; },
         [](const PatternNode& r, const PatternNode& s) {
             ASSERT_EQ(r.decors.size(), s.decors.size() - 1);
             EXPECT_EQ(r.decors[0], s.decors[0]);
         }},
        {"decor colours are clamped and a scale that isn't a number is 1",
         [](PatternNode& p) {
             // Each channel takes a different path: 2 comes down to 1, -1 comes up to 0, NaN
             // becomes 1 and 0.5 is left alone.
             p.decors[0].sprite.color = {2, -1, kNaN, 0.5f};
             // The two axes are judged apart: the infinite x becomes 1, while the negative y is a
             // valid mirror and must not be clamped.
             p.decors[0].sprite.scale = {kInf, -1};
         },
         [](const PatternNode& r, const PatternNode&) {
             EXPECT_EQ(r.decors[0].sprite.color, (Color{1, 0, 1, 0.5f}));
             EXPECT_EQ(r.decors[0].sprite.scale, (Vec2{1, -1})) << "a mirrored decor stays mirrored";
         }},
        {"object numbers: mass above 0, no negative damage, health, force or effect",
         [](PatternNode& p) {
             ObjectNode& o = p.objects[0];
             o.rigidBodyMass = -3;
             o.damage = -1;
             o.health = kNaN;
             // A finite number that is merely too big is brought down to the limit, unlike the
             // infinite radius below, which becomes 0.
             o.explosionForce = 1e30f;
             o.explosionRadius = -kInf;
             o.particle = -2;
         },
         [](const PatternNode& r, const PatternNode&) {
             const ObjectNode& o = r.objects[0];
             // A mass of -3 becomes 1 and not 0, because mass has to stay above zero; the other
             // numbers here may rest at 0.
             EXPECT_FLOAT_EQ(o.rigidBodyMass, 1);
             EXPECT_FLOAT_EQ(o.damage, 0);
             EXPECT_FLOAT_EQ(o.health, 0);
             EXPECT_FLOAT_EQ(o.explosionForce, 1e6f) << "a force past a million is brought down to it";
             EXPECT_FLOAT_EQ(o.explosionRadius, 0);
             EXPECT_EQ(o.particle, 0);
         }},
        {"an object's outline that isn't finite drops the object",
         [](PatternNode& p) { p.objects[1].collider.vertices[1].x = kNaN; },
         [](const PatternNode& r, const PatternNode& s) {
             // One bad vertex costs the whole object, since the outline is not patched point by
             // point.
             ASSERT_EQ(r.objects.size(), s.objects.size() - 1);
             EXPECT_EQ(r.objects[0], s.objects[0]);
         }},
        {"an object's own decor out of reach is dropped, the object kept",
         [](PatternNode& p) { p.objects[1].decors[0].rotation = kInf; },
         [](const PatternNode& r, const PatternNode& s) {
             ASSERT_EQ(r.objects.size(), s.objects.size());
             // Only the rotation was spoiled, so a decor is dropped for a bad angle even when its
             // position is fine. The loss stays inside the object's own list.
             EXPECT_EQ(r.objects[1].decors.size(), s.objects[1].decors.size() - 1);
         }},
        {"a pickup never takes coins away", [](PatternNode& p) { p.collectibles[0].amount = -500; },
         [](const PatternNode& r, const PatternNode&) { EXPECT_EQ(r.collectibles[0].amount, 0); }},
        {"a pickup at a NaN height is dropped", [](PatternNode& p) { p.collectibles[1].position.y = kNaN; },
         [](const PatternNode& r, const PatternNode& s) {
             EXPECT_EQ(r.collectibles.size(), s.collectibles.size() - 1);
         }},
        {"enemy multipliers that are negative or not numbers are 1",
         [](PatternNode& p) {
             // Neither value is clamped to the nearest bound: -2 becomes 1, not 0, so the enemy
             // keeps its plain strength.
             p.enemies[0].healthMultipl = -2;
             p.enemies[0].damageMultipl = kNaN;
         },
         [](const PatternNode& r, const PatternNode&) {
             EXPECT_FLOAT_EQ(r.enemies[0].healthMultipl, 1);
             EXPECT_FLOAT_EQ(r.enemies[0].damageMultipl, 1);
         }},
        {"an enemy without a name is dropped", [](PatternNode& p) { p.enemies[1].name.clear(); },
         [](const PatternNode& r, const PatternNode& s) {
             ASSERT_EQ(r.enemies.size(), s.enemies.size() - 1);
             EXPECT_EQ(r.enemies[0], s.enemies[0]);
         }},
        {"a trigger at an infinite x is dropped", [](PatternNode& p) { p.triggers[0].position.x = -kInf; },
         [](const PatternNode& r, const PatternNode& s) {
             ASSERT_EQ(r.triggers.size(), s.triggers.size() - 1);
             // The first trigger was the spoiled one, so the sound second trigger moves to the
             // front: index 0 of the read list matches index 1 of the original.
             EXPECT_EQ(r.triggers[0], s.triggers[1]);
         }},
        {"a placed template without a name is dropped",
         [](PatternNode& p) { p.otherPrefabs[0].name.clear(); },
         [](const PatternNode& r, const PatternNode& s) {
             ASSERT_EQ(r.otherPrefabs.size(), s.otherPrefabs.size() - 1);
             // The same shift as with the triggers: the first entry is gone and the second takes
             // its place.
             EXPECT_EQ(r.otherPrefabs[0], s.otherPrefabs[1]);
         }},
        {"empty names leave a random pattern's list",
         [](PatternNode& p) {
             p.randomNames = {"Pattern_A", "", "Pattern_B"};
         },
         [](const PatternNode& r, const PatternNode&) {
             // The names around the gap keep their order.
             EXPECT_EQ(r.randomNames, (std::vector<std::string>{"Pattern_A", "Pattern_B"}));
         }},
    };
    engine::LogCapture log;
    const PatternNode sound = Sound();
    // This control has to hold before the cases mean anything: if a sound pattern changed on its
    // way through XML, comparing survivors with the original would prove nothing.
    EXPECT_EQ(ReadBack(sound, log), sound);
    EXPECT_FALSE(log.Contains("no sense")) << "a sound pattern reads as it is";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case keeps the damage from adding up across cases.
        PatternNode spoiled = sound;
        c.spoil(spoiled);
        const PatternNode read = ReadBack(spoiled, log);
        c.expect(read, sound);
        // The count is for the file, not for each value: the object case spoils six numbers and
        // must still log a single line.
        EXPECT_EQ(log.Count("no sense for the game"), 1) << "one line for the file";
        EXPECT_TRUE(log.Contains("Pattern_Ranges.xml"));
        // What was read is what is placed and what the editor saves: reading it again changes nothing.
        const PatternNode again = ReadBack(read, log);
        EXPECT_EQ(again, read);
        EXPECT_FALSE(log.Contains("no sense"));
    }
}

TEST(LevelRanges, ASoundCueNumberIsReadOnlyWhenItNamesACue) {
    PatternNode p = Sound();
    std::string text = PatternFiles::PatternXml(p);
    // The cue is written to XML by name, so this is the exact element that the loop below swaps
    // for one holding a number.
    const std::string cue = "<destroySound>" + AudioCueName(p.objects[0].destroySound) + "</destroySound>";
    // Without this check a missing element would make find return npos, and the replace below
    // would throw instead of failing with a clear message.
    ASSERT_NE(text.find(cue), std::string::npos);
    // 132 is the number of a real cue and is accepted; 99999 and -4 name none and leave None.
    for (auto [number, expected] : {std::pair{"132", AudioCue::OnDestroyWood},
                                    std::pair{"99999", AudioCue::None}, std::pair{"-4", AudioCue::None}}) {
        SCOPED_TRACE(number);
        std::string t = text;
        // Works on a copy of the text, so each number replaces the original cue name and not the
        // number before it.
        t.replace(t.find(cue), cue.size(), std::string("<destroySound>") + number + "</destroySound>");
        auto read = PatternFiles::ParsePattern(t, "cues");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->objects[0].destroySound, expected) << "a number naming no cue keeps the default";
        // A digit in the name would mean that a bare number was kept and would be written back to
        // the file.
        EXPECT_EQ(AudioCueName(read->objects[0].destroySound).find_first_of("0123456789"), std::string::npos)
            << "what is saved back is a cue's name";
    }
}

TEST(LevelRanges, LevelListsDropEmptyNamesAndKeepRepeats) {
    engine::LogCapture log;
    LevelNode level;
    // Holds two empty names and one repeated name, to tell dropping empties apart from removing
    // duplicates.
    level.patternNames = {"Pattern_A", "", "Pattern_A", "", "Pattern_boss"};
    auto read = PatternFiles::ParseLevel(PatternFiles::LevelXml(level), "Level_1.xml");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->patternNames, (std::vector<std::string>{"Pattern_A", "Pattern_A", "Pattern_boss"}));
    // Two names were dropped, yet the file gets one line, as with patterns.
    EXPECT_EQ(log.Count("no sense for the game"), 1);
    EXPECT_TRUE(log.Contains("patternNames[1] (dropped)"));
}

TEST(LevelRanges, EndlessEnemyTableEntriesAreBroughtIntoRangeOrDropped) {
    struct Case {
        const char* what;
        std::function<void(EndlessAIs&)> spoil;
        std::function<void(const EndlessAIs&)> expect;
    };
    // Builds a new table on each call, with two equal entries in both lists, so one can be dropped
    // and the other remain.
    auto sound = [] {
        EndlessAIs t;
        EndlessAISettings a;
        a.AIName = "Dcr_Enemy_01";
        a.Area = {-1, 1000};
        t.settings = {a, a};
        EndlessAIMaxPerDistance m;
        m.Area = {0, 3};
        m.MaxCount = 80;
        t.maxPerDistance = {m, m};
        return t;
    };
    const Case cases[] = {
        {"no enemy name", [](EndlessAIs& t) { t.settings[0].AIName.clear(); },
         [](const EndlessAIs& t) { EXPECT_EQ(t.settings.size(), 1u); }},
        {"a range that isn't finite", [](EndlessAIs& t) { t.settings[1].Area.y = kNaN; },
         [](const EndlessAIs& t) { EXPECT_EQ(t.settings.size(), 1u); }},
        {"multipliers and probability",
         [](EndlessAIs& t) {
             t.settings[0].HealthMultiplier = -1;
             t.settings[0].DamageMultiplier = kInf;
             // Probability is clamped and not reset: 7 comes down to the upper bound 1, whereas a
             // new record starts at 0.5.
             t.settings[0].AppearenceProbability = 7;
         },
         [](const EndlessAIs& t) {
             EXPECT_FLOAT_EQ(t.settings[0].HealthMultiplier, 1);
             EXPECT_FLOAT_EQ(t.settings[0].DamageMultiplier, 1);
             EXPECT_FLOAT_EQ(t.settings[0].AppearenceProbability, 1);
         }},
        {"a spacing of 0 or less", [](EndlessAIs& t) { t.maxPerDistance[0].MaxCount = -5; },
         [](const EndlessAIs& t) {
             ASSERT_EQ(t.maxPerDistance.size(), 2u) << "kept: it still ends its range";
             // A spacing of -5 is replaced in place. Dropping the entry would also lose the range
             // it ends, so the list must still hold two.
             EXPECT_EQ(t.maxPerDistance[0].MaxCount, EndlessAIMaxPerDistance::kDefaultSpacing);
         }},
        {"a spacing range that isn't finite", [](EndlessAIs& t) { t.maxPerDistance[1].Area.y = -kInf; },
         [](const EndlessAIs& t) { EXPECT_EQ(t.maxPerDistance.size(), 1u); }},
    };
    {
        // A table with nothing wrong must report no changes, or the non-empty results expected
        // below would say nothing about the spoiled values.
        EndlessAIs t = sound();
        EXPECT_TRUE(level_ranges::BringIntoRange(t).empty());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EndlessAIs t = sound();
        c.spoil(t);
        // Deserialize leaves the bad values as they are; the BringIntoRange call below is what
        // repairs them, so both steps are needed when a table is read.
        auto read = XML::Deserialize<EndlessAIs>(XML::Serialize(t));
        ASSERT_TRUE(read);
        EXPECT_FALSE(level_ranges::BringIntoRange(*read).empty());
        c.expect(*read);
        // Replacement values must themselves be in range, or each load would report the same table
        // again.
        EXPECT_TRUE(level_ranges::BringIntoRange(*read).empty()) << "a second pass changes nothing";
    }
}

TEST(LevelRanges, DebrisShapesWithoutANameOrAFiniteOutlineAreDropped) {
    ScrapsDynamicSettings s;
    ScrapDynamic good;
    good.name = "wood_1";
    good.collider = Collider::Box({0, 0}, {1, 1});
    ScrapDynamic unnamed = good;
    unnamed.name.clear();
    ScrapDynamic far = good;
    far.name = "wood_2";
    far.collider.vertices[1].x = kInf;
    ScrapDynamic tinted = good;
    tinted.name = "wood_3";
    // An alpha of 3 is out of range but does not cost the shape; it is only clamped to 1.
    tinted.sprite.color.a = 3;
    s.list = {good, unnamed, far, tinted};
    const auto changed = level_ranges::BringIntoRange(s);
    ASSERT_EQ(s.list.size(), 2u);
    EXPECT_EQ(s.list[0].name, "wood_1");
    EXPECT_EQ(s.list[1].name, "wood_3");
    EXPECT_FLOAT_EQ(s.list[1].sprite.color.a, 1);
    // Paths use the positions from before anything was dropped: the tinted shape is reported as
    // list[3] although it now sits at index 1.
    EXPECT_EQ(changed,
              (std::vector<std::string>{"list[1] (dropped)", "list[2] (dropped)", "list[3].sprite.color.a"}));
}

TEST(LevelRanges, GroundSettingsThatBreakTheTextureGetTheirDefaults) {
    const WorldTemplates defaults;
    WorldTemplates t;
    t.groundTextureRepeatWidth = 0;
    t.groundTextureRepeatHeight = -4;
    t.decoDepth = kNaN;
    // A sound value among the bad ones: it must keep its 3 and stay out of the list of changes.
    t.decoOffsetY = 3;
    auto read = XML::Deserialize<WorldTemplates>(XML::Serialize(t));
    ASSERT_TRUE(read);
    // The comparison depends on order, so changes must be reported width first, then height, then
    // depth.
    EXPECT_EQ(read->BringIntoRange(), (std::vector<std::string>{"groundTextureRepeatWidth",
                                                                "groundTextureRepeatHeight", "decoDepth"}));
    EXPECT_FLOAT_EQ(read->groundTextureRepeatWidth, defaults.groundTextureRepeatWidth);
    EXPECT_FLOAT_EQ(read->groundTextureRepeatHeight, defaults.groundTextureRepeatHeight);
    EXPECT_FLOAT_EQ(read->decoDepth, defaults.decoDepth);
    EXPECT_FLOAT_EQ(read->decoOffsetY, 3);
}

TEST(LevelRanges, TheLibraryLeavesOutPatternsWithoutANameOrNamedTwice) {
    // The packed library holds no such pattern; a folder of its own does.
    const auto dir =
        std::filesystem::temp_directory_path() / ("drovik_level_ranges_" + std::to_string(::getpid()));
    // The library is read from the levels folder under the resource root, so the files have to go
    // there.
    std::filesystem::create_directories(dir / "levels");
    // The file name and the pattern's own name are given apart, so the two can disagree. The
    // stream is a temporary and closes at the end of its statement, so each file is complete
    // before the library loads.
    auto put = [&](const std::string& file, const std::string& name) {
        PatternNode p = PatternBuilder(name).Flat(30).Build();
        std::ofstream(dir / "levels" / (file + ".xml")) << PatternFiles::PatternXml(p);
    };
    put("Pattern_a", "Pattern_a");
    // This file repeats the name inside Pattern_a, so it is the second of the pair and the one
    // left out.
    put("Pattern_b", "Pattern_a");
    put("Pattern_c", "");
    put("Pattern_d", "Pattern_d");
    // The root is shared by the whole process. It is put back before the first ASSERT, because an
    // early return would leave later tests reading from a folder that has been deleted.
    const auto previous = engine::Resources::Root();
    engine::Resources::SetRoot(dir);
    engine::LogCapture log;
    const auto library = PatternFiles::LoadLibrary();
    engine::Resources::SetRoot(previous);
    std::filesystem::remove_all(dir);
    ASSERT_EQ(library.size(), 2u);
    EXPECT_EQ(library[0].name, "Pattern_a");
    EXPECT_EQ(library[1].name, "Pattern_d");
    // No pattern is called Pattern_b, so finding it shows that the log names the file, which is
    // what someone needs to find the culprit.
    EXPECT_TRUE(log.Contains("Pattern_b"));
    EXPECT_TRUE(log.Contains("Pattern_c"));
}

TEST(LevelRanges, ThePackedLevelsNeedNoChange) {
    // Capturing starts before the first load so that the messages of every load below are checked
    // together at the end.
    engine::LogCapture log;
    const auto library = PatternFiles::LoadLibrary();
    EXPECT_FALSE(library.empty());
    // Levels are numbered from 1, and the last number is included.
    for (int n = 1; n <= PatternFiles::kNumOfLevels; ++n)
        EXPECT_FALSE(PatternFiles::LoadLevel(n).patternNames.empty());
    EXPECT_FALSE(EndlessAIs::Load().settings.empty());
    EXPECT_FALSE(ScrapsDynamicSettings::Load().list.empty());
    // Called only for what it logs; the loop below does the checking.
    WorldTemplates::Load();
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("no sense"), std::string::npos) << line;
        EXPECT_EQ(line.find("left out"), std::string::npos) << line;
    }
}
