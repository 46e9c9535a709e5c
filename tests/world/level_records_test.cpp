/*
 * Checks the level records on their own: copying and moving, sorting by position, default values,
 * and the way to XML and back. SmallPattern builds the same pattern anew on each call, so tests
 * can compare against a fresh one to notice unwanted changes. The XML tests cover a golden file in
 * both directions, missing elements, an optional field and text that can't be read. One test also
 * loads the packed configuration.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/config/xml.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "world/level/endless_ais.h"
#include "world/level/pattern_builder.h"
#include "world/level/pattern_files.h"
#include "world/level/scraps_dynamic_settings.h"

using namespace GameNode;

namespace {

// A small pattern with one of every record kind.
PatternNode SmallPattern() {
    PatternBuilder b("Pattern_Test_small");
    b.Flat(30).Hill(20, 2);
    b.CoinLine(5, 2, 2).Crate(12).Enemy("Dcr_Enemy_01", 40).Decor("decor_loc1", 3, 8).Prefab("gun", 25);
    PatternNode p = b.Build();
    // Filled in by hand so that the trigger also carries an explicit collider and a list of
    // parameters. Any change here alters the XML and so needs a new golden file.
    TriggerNode t;
    t.position = {20, 1};
    t.collider = Collider::Box({}, {2, 4}, true);
    t.method = "ShowTutorial";
    t.parameters = {"jump", "2"};
    p.triggers.push_back(t);
    return p;
}

std::string ReadAll(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are, which an exact comparison needs. A file that
    // can't be opened gives an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST(LevelRecords, CloneAndMoveLeaveTheLibraryPatternAlone) {
    const PatternNode library = SmallPattern();
    PatternNode clone = library.Clone();
    clone.Move({1000, 5});
    // Compares with a newly built pattern, so a clone that shared data with its source would be
    // caught here.
    EXPECT_EQ(library, SmallPattern());
    EXPECT_FLOAT_EQ(clone.grounds[0].position.x, 1000);
    // The decors of an object hold positions in the pattern's space, not relative to the object,
    // so Move has to shift them as well.
    EXPECT_FLOAT_EQ(clone.objects[0].decors[0].position.x, library.objects[0].decors[0].position.x + 1000);
    EXPECT_FLOAT_EQ(clone.triggers[0].position.y, library.triggers[0].position.y + 5);
    EXPECT_FLOAT_EQ(clone.otherPrefabs[0].position.x, library.otherPrefabs[0].position.x + 1000);
    EXPECT_FLOAT_EQ(clone.MinX(), 1000);
    // The flat 30 and the hill 20 make a pattern 50 wide, so moved by 1000 it ends at 1050.
    EXPECT_FLOAT_EQ(clone.MaxX(), 1050);
}

TEST(LevelRecords, PositionReadsAndWritesThePlanePosition) {
    EnemyNode e;
    // Records live in the plane: the depth of 9 is discarded and reads back as 0.
    e.SetPosition({3, 4, 9});
    EXPECT_EQ(e.position, (Vec2{3, 4}));
    EXPECT_EQ(e.Position(), (Vec3{3, 4, 0}));
}

TEST(LevelRecords, PositionComparerSortsLeftToRight) {
    std::vector<EnemyNode> enemies(4);
    // 12 and 12.5 are less than one apart, so a comparer that cut the difference to a whole number
    // would take them for equal.
    const float xs[] = {30, -5, 12, 12.5f};
    for (size_t i = 0; i < 4; ++i) enemies[i].position.x = xs[i];
    std::sort(enemies.begin(), enemies.end(), PositionComparer::Less{});
    for (size_t i = 1; i < enemies.size(); ++i) EXPECT_LE(enemies[i - 1].position.x, enemies[i].position.x);
    // After sorting, the first two are -5 and 12, so the three-way result must be negative.
    EXPECT_LT(PositionComparer{}(enemies[0], enemies[1]), 0);
    EXPECT_EQ(PositionComparer{}(enemies[1], enemies[1]), 0);
}

TEST(LevelRecords, NewRecordsHaveTheirDefaults) {
    PatternNode p;
    EXPECT_TRUE(p.name.empty());
    EXPECT_TRUE(p.grounds.empty() && p.enemies.empty() && p.randomNames.empty());
    // Without any content there are no bounds to speak of, so HasExtent has to be false here.
    EXPECT_FALSE(p.HasExtent());
    ObjectNode o;
    EXPECT_EQ(o.tag, "Untagged");
    EXPECT_EQ(o.layer, "Default");
    EnemyNode e;
    EXPECT_FLOAT_EQ(e.healthMultipl, 1);
    EXPECT_FLOAT_EQ(e.damageMultipl, 1);
    Sprite s;
    EXPECT_EQ(s.scale, (Vec2{1, 1}));
    EndlessAISettings a;
    EXPECT_EQ(a.AIName, "Name");
    EXPECT_FLOAT_EQ(a.AppearenceProbability, 0.5f);
    EXPECT_EQ(EndlessAIMaxPerDistance{}.MaxCount, 1);
}

TEST(LevelRecords, EndlessTableWithMissingElementsKeepsDefaults) {
    // Leaves out the probability, the multipliers and the whole maxPerDistance list, while the
    // name and the area are given.
    const char* text = R"(<?xml version="1.0"?><EndlessAIs><settings><EndlessAISettings>
        <AIName>Dcr_Enemy_01</AIName><Area><x>0.5</x><y>2</y></Area></EndlessAISettings></settings></EndlessAIs>)";
    auto ais = XML::Deserialize<EndlessAIs>(text);
    ASSERT_TRUE(ais);
    // An absent list reads as an empty one and does not make the parse fail.
    EXPECT_TRUE(ais->maxPerDistance.empty());
    ASSERT_EQ(ais->settings.size(), 1u);
    EXPECT_FLOAT_EQ(ais->settings[0].AppearenceProbability, 0.5f);
    EXPECT_FLOAT_EQ(ais->settings[0].HealthMultiplier, 1);
    EXPECT_EQ(ais->settings[0].Area, (Vec2{0.5f, 2}));
}

TEST(LevelRecords, PackedConfigurationRecordsLoad) {
    EndlessAIs ais = EndlessAIs::Load();
    EXPECT_FALSE(ais.settings.empty());
    EXPECT_FALSE(ais.maxPerDistance.empty());
    for (const auto& m : ais.maxPerDistance) EXPECT_GT(m.MaxCount, 0);
    ScrapsDynamicSettings scraps = ScrapsDynamicSettings::Load();
    ASSERT_FALSE(scraps.list.empty());
    for (const auto& s : scraps.list) EXPECT_FALSE(s.collider.vertices.empty()) << s.name;
}

TEST(LevelRecords, PatternXmlMatchesTheGoldenFileBothWays) {
    const auto golden = std::filesystem::path(DROVIK_SOURCE_DIR) / "tests/world/golden/pattern_small.xml";
    const std::string text = PatternFiles::PatternXml(SmallPattern());
    // With the variable set, the golden file is rewritten first, so the text comparison below then
    // passes by itself; look over the changed file before keeping it.
    if (std::getenv("DROVIK_UPDATE_GOLDEN")) std::ofstream(golden, std::ios::binary) << text;
    EXPECT_EQ(text, ReadAll(golden));
    // Parses the file and not the text just made, so old files are shown to stay readable.
    auto back = PatternFiles::ParsePattern(ReadAll(golden), golden.string());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, SmallPattern());
    // The coin's clip name must survive as a present value, the counterpart of the test below.
    EXPECT_FALSE(back->collectibles.front().clipName == std::nullopt);
}

TEST(LevelRecords, AbsentClipNameStaysAbsent) {
    PatternNode p;
    p.name = "Pattern_x";
    CollectibleNode c;
    c.collectibleType = CollectibleItemType::Candy;
    p.collectibles.push_back(c);
    const std::string text = PatternFiles::PatternXml(p);
    // An unset clip name must leave no element at all, since even an empty one could read back as
    // a present, empty name.
    EXPECT_EQ(text.find("clipName"), std::string::npos);
    auto back = PatternFiles::ParsePattern(text, "test");
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->collectibles[0].clipName.has_value());
    EXPECT_EQ(back->collectibles[0].collectibleType, CollectibleItemType::Candy);
}

TEST(LevelRecords, UnreadablePatternTextIsLoggedAndGivesNothing) {
    engine::LogCapture log;
    // Two ways to fail: text that breaks off, and well-formed XML with the wrong root. Both give
    // no pattern and log the same message, hence the count of 2.
    EXPECT_FALSE(PatternFiles::ParsePattern("<PatternNode><name>x", "broken.xml"));
    EXPECT_FALSE(PatternFiles::ParsePattern("<LevelNode/>", "wrongroot.xml"));
    EXPECT_EQ(log.Count("Document cannot be deserialized : "), 2);
}
