// The race world's sprite collections: every sprite the level files, the debris settings and the
// pattern builder ask for is drawn, and drawn to the size of the collider it stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/render/sprite_library.h"
#include "world/level/pattern_builder.h"
#include "world/level/scraps_dynamic_settings.h"
#include "world/pickups/collectible_type.h"

namespace fs = std::filesystem;
using engine::SpriteLibrary;

namespace {

// These tests check the art against the data that uses it. ScanContent gathers the sprite and clip
// references from the content's XML, and the tests look them up in SpriteLibrary.
// ExpectSpriteCoversCollider compares a sprite's scaled bounds with the bounds ColliderBounds
// works out, for built patterns and for scraps. The library is shared state, so the fixture sets
// the resource root and clears the library before each test and clears it again after. Some tests
// also hold a LogCapture during the lookups, so a logged line fails them even when a sprite comes
// back.
const char* const kCollections[] = {"pickups",    "objects",    "scraps",    "decor_loc1",
                                    "decor_loc2", "decor_loc3", "decor_loc4"};

struct SpriteRef {
    std::string collection;
    int id;
    std::string where;
};

// Every <sprite><collection/><id/></sprite> and every pickup clip in the content's level and world files.
struct ContentRefs {
    std::vector<SpriteRef> sprites;
    std::vector<SpriteRef> clips;  // id unused; where holds the clip name
};

// Goes through the .xml files directly inside content/levels and content/world, not their
// subfolders. A file that fails to parse fails the running test, but the scan goes on to the next
// one.
ContentRefs ScanContent() {
    ContentRefs refs;
    const fs::path content = fs::path(DROVIK_SOURCE_DIR) / "content";
    for (const char* folder : {"levels", "world"}) {
        for (const auto& entry : fs::directory_iterator(content / folder)) {
            if (entry.path().extension() != ".xml") continue;
            pugi::xml_document doc;
            EXPECT_TRUE(doc.load_file(entry.path().c_str())) << entry.path();
            const std::string file = entry.path().filename().string();
            // Matches only sprite elements with a collection child. A missing id becomes -1, so it
            // stays in the list and is looked up like the others.
            for (const pugi::xpath_node& n : doc.select_nodes("//sprite[collection]")) {
                pugi::xml_node s = n.node();
                refs.sprites.push_back({s.child_value("collection"), s.child("id").text().as_int(-1), file});
            }
            // Matches an element of any name that has clipName as a direct child. The clip's
            // collection comes from the sprite child of that same element.
            for (const pugi::xpath_node& n : doc.select_nodes("//*[clipName]")) {
                pugi::xml_node c = n.node();
                refs.clips.push_back(
                    {c.child("sprite").child_value("collection"), 0, c.child_value("clipName")});
            }
        }
    }
    return refs;
}

// The collider's extent around its object's origin, in world units.
engine::Rect ColliderBounds(const GameNode::Collider& c) {
    // The meaning of the vertices depends on the collider type. A box holds its centre, then its
    // full size: centre (0, 1) and size (2, 2) give {-1, 0, 2, 2}. A circle holds its centre, then
    // its radius in x: centre (0, 0) and radius 0.5 give {-0.5, -0.5, 1, 1}.
    const auto& v = c.vertices;
    if (c.colliderType == GameNode::Collider::kBox && v.size() >= 2)
        return {v[0].x - v[1].x / 2, v[0].y - v[1].y / 2, v[1].x, v[1].y};
    if (c.colliderType == GameNode::Collider::kCircle && v.size() >= 2)
        return {v[0].x - v[1].x, v[0].y - v[1].x, 2 * v[1].x, 2 * v[1].x};
    // Other shapes take the smallest rectangle around their points. The start values lie far
    // outside any level, so the first point replaces all four.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const auto& p : v) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void ExpectSpriteCoversCollider(const GameNode::Sprite& ref, const GameNode::Collider& collider,
                                const std::string& what) {
    SCOPED_TRACE(what + " (" + ref.collection + " " + std::to_string(ref.id) + ")");
    const engine::Sprite* s = SpriteLibrary::Find(ref.collection, ref.id);
    // A failed ASSERT leaves only this helper, so the calling loop still checks its remaining
    // items.
    ASSERT_NE(s, nullptr);
    const engine::Rect drawn = s->LocalBounds();
    const engine::Rect body = ColliderBounds(collider);
    const float tolerance = 0.03f;  // metres
    // The sprite's bounds are scaled before they are compared, so the tolerance applies to the
    // size as placed. A sprite 1.0 wide at scale 2 against a body 2.02 wide is off by 0.02 and
    // passes. Checking x and y as well as the size catches art of the right size with a shifted
    // pivot.
    EXPECT_NEAR(drawn.x * ref.scale.x, body.x, tolerance);
    EXPECT_NEAR(drawn.y * ref.scale.y, body.y, tolerance);
    EXPECT_NEAR(drawn.width * ref.scale.x, body.width, tolerance);
    EXPECT_NEAR(drawn.height * ref.scale.y, body.height, tolerance);
}

class SpriteCollectionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(fs::path(DROVIK_SOURCE_DIR) / "content");
        SpriteLibrary::Clear();
    }
    void TearDown() override { SpriteLibrary::Clear(); }
};

}  // namespace

TEST_F(SpriteCollectionsTest, EveryCollectionLoadsCleanlyWithRealImages) {
    for (const char* name : kCollections) {
        SCOPED_TRACE(name);
        // The capture has to exist before the collection is asked for, or messages from loading
        // would be missed. A new one for each name keeps one collection's messages out of the next
        // one's result.
        engine::LogCapture log;
        const std::vector<const engine::Sprite*> sprites = SpriteLibrary::Collection(name);
        // The streamed part runs only when the check fails, so front() is never called on an empty
        // list.
        EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
        ASSERT_FALSE(sprites.empty());
        std::set<std::string> names;
        for (const engine::Sprite* s : sprites) {
            SCOPED_TRACE(s->name);
            EXPECT_FALSE(s->placeholder);
            EXPECT_TRUE(fs::exists(s->file));
            EXPECT_GT(s->rect.width, 0);
            EXPECT_GT(s->rect.height, 0);
            // The set is made anew for each collection, so names must be unique within a
            // collection but may repeat across two of them.
            EXPECT_TRUE(names.insert(s->name).second) << "two sprites named alike";
        }
    }
}

TEST_F(SpriteCollectionsTest, EverySpriteAndClipTheContentNamesResolves) {
    const ContentRefs refs = ScanContent();
    // Without this, a scan that found nothing would skip the lookups below.
    ASSERT_FALSE(refs.sprites.empty());
    std::set<std::string> seen;
    engine::LogCapture log;
    for (const SpriteRef& r : refs.sprites) {
        const engine::Sprite* s = SpriteLibrary::Find(r.collection, r.id);
        EXPECT_TRUE(s && !s->placeholder) << r.where << ": " << r.collection << " " << r.id;
        // Recorded even when the lookup failed, so a missing sprite isn't reported a second time
        // as an unused collection.
        seen.insert(r.collection);
    }
    // The opposite direction: each listed collection must be named by at least one sprite
    // reference. Clip references don't count here.
    for (const char* name : kCollections)
        EXPECT_TRUE(seen.count(name)) << name << " is named by no content file";
    for (const SpriteRef& c : refs.clips) {
        const engine::SpriteFrameClip* clip = SpriteLibrary::FindFrameClip(c.collection, c.where);
        ASSERT_NE(clip, nullptr) << c.collection << " " << c.where;
        EXPECT_FALSE(clip->frames.empty());
        for (const engine::Sprite* f : clip->frames) {
            ASSERT_NE(f, nullptr);
            EXPECT_FALSE(f->placeholder) << c.where;
        }
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

// What the pattern builder makes: every pickup kind, crates, barrels and rocks, each drawn to its collider.
TEST_F(SpriteCollectionsTest, BuiltPatternsDrawEveryPickupAndObjectToItsCollider) {
    PatternBuilder b("Pattern_Sprites");
    b.Flat(200);
    // x grows before each use, so the pickups stand at 5, 8, 11 and so on, and the objects follow
    // after the last one.
    float x = 2;
    for (const auto& [type, typeName] : xml::EnumInfo<CollectibleItemType>::members) b.Pickup(type, x += 3);
    b.Crate(x + 4, 2).Barrel(x + 8).Rock(x + 12);
    const GameNode::PatternNode p = b.Build();
    ASSERT_EQ(p.collectibles.size(), std::size(xml::EnumInfo<CollectibleItemType>::members));
    for (const auto& c : p.collectibles) {
        ExpectSpriteCoversCollider(c.sprite, c.collider, c.prefabName);
        // The clip is optional. Where there is one, each frame must have exactly the width of the
        // pickup's still sprite, with no tolerance.
        if (c.clipName) {
            const engine::SpriteFrameClip* clip =
                SpriteLibrary::FindFrameClip(c.sprite.collection, *c.clipName);
            ASSERT_NE(clip, nullptr) << *c.clipName;
            for (const engine::Sprite* f : clip->frames)  // the coin keeps its size while it spins
                EXPECT_EQ(f->worldSize().x,
                          SpriteLibrary::Get(c.sprite.collection, c.sprite.id).worldSize().x);
        }
    }
    // Two crates from the stack, one barrel and one rock.
    ASSERT_EQ(p.objects.size(), 4u);
    for (const auto& o : p.objects) {
        ASSERT_FALSE(o.decors.empty());
        // Only the first decor is measured against the collider.
        ExpectSpriteCoversCollider(o.decors.front().sprite, o.collider, o.prefabName);
    }
}

TEST_F(SpriteCollectionsTest, EveryScrapIsDrawnToItsColliderSize) {
    // Starts before Load, so messages from reading the settings count as well as those from the
    // sprite lookups.
    engine::LogCapture log;
    const ScrapsDynamicSettings settings = ScrapsDynamicSettings::Load();
    ASSERT_FALSE(settings.list.empty());
    for (const auto& scrap : settings.list)
        ExpectSpriteCoversCollider(scrap.sprite, scrap.collider, scrap.name);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
}

// Decor is placed at ground height, so each piece stands on its pivot at the bottom edge.
TEST_F(SpriteCollectionsTest, DecorStandsOnTheGround) {
    for (const char* name : {"decor_loc1", "decor_loc2", "decor_loc3", "decor_loc4"}) {
        // An empty collection would pass this loop unnoticed;
        // EveryCollectionLoadsCleanlyWithRealImages is the test that rejects one.
        for (const engine::Sprite* s : SpriteLibrary::Collection(name)) {
            SCOPED_TRACE(s->name);
            // The pivot is a fraction of the image: y near 0 is the bottom edge and x 0.5 the
            // middle.
            EXPECT_LT(s->pivot.y, 0.1f);
            EXPECT_NEAR(s->pivot.x, 0.5f, 0.01f);
            EXPECT_GT(s->worldSize().y, 0.3f);
            EXPECT_LT(s->worldSize().y, 6.0f);
        }
    }
}
