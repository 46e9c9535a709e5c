// The pictures the race loads where the player doesn't see it: behind its loading overlay, every
// decor picture a location's level patterns name, the HUD's hints and the portals; under a
// location change's flash, everything the next location draws of its own (sky, parallax layers,
// the ground it wears, its decor, its progress icons).
#include "race/loader/race_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/data/resources.h"
#include "engine/object/game_object.h"
#include "engine/platform/null/null_render_backend.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "race/loader/entrance.h"
#include "world/parallax/parallax_system.h"

namespace fs = std::filesystem;

namespace {

// Fixture that runs the tests on the real content folder of the source tree. The resource root and
// the sprite library are static state shared with the other tests in the process, so both are set
// up before each test and the root is put back after it.
class RacePicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::Resources::Root();
        engine::Resources::SetRoot(fs::path(DROVIK_SOURCE_DIR) / "content");
        // Cleared after the root is switched, so no sprite looked up under the earlier root
        // answers for this one.
        engine::SpriteLibrary::Clear();
    }
    void TearDown() override {
        engine::SpriteLibrary::Clear();
        engine::Resources::SetRoot(previous_);
    }
    // Compares addresses, not names: the tests rely on the library handing out the same Sprite
    // object that the race's lists hold.
    static bool Has(const std::vector<const engine::Sprite*>& list, const engine::Sprite* s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    }
    fs::path previous_;
};

TEST_F(RacePicturesTest, EveryDecorALocationsPatternsNameIsLoadedForThatLocation) {
    const fs::path levels = fs::path(DROVIK_SOURCE_DIR) / "content" / "levels";
    for (int location = 1; location <= 4; ++location) {
        const auto list = race_pictures::ForLocation(location);
        // The closing underscore keeps the number whole: "Pattern_Loc1_" would not match a file
        // starting "Pattern_Loc12_".
        const std::string prefix = "Pattern_Loc" + std::to_string(location) + "_";
        int checked = 0;
        for (const auto& entry : fs::directory_iterator(levels)) {
            const std::string file = entry.path().filename().string();
            // rfind from position 0 can match only at the start, so this is a starts-with test;
            // other locations' patterns are skipped.
            if (file.rfind(prefix, 0) != 0) continue;
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_file(entry.path().c_str())) << file;
            // Takes sprite elements at any depth, but only those with a collection child, since
            // the lookup below needs a collection and an id.
            for (const pugi::xpath_node& n : doc.select_nodes("//sprite[collection]")) {
                const std::string collection = n.node().child_value("collection");
                if (collection.rfind("decor", 0) != 0) continue;
                // A missing or unreadable id becomes -1, so it isn't mistaken for picture 0.
                const int id = n.node().child("id").text().as_int(-1);
                const engine::Sprite* s = engine::SpriteLibrary::Find(collection, id);
                ASSERT_NE(s, nullptr) << file << ": " << collection << " " << id;
                EXPECT_TRUE(Has(list, s))
                    << file << " names " << s->name << ", not loaded for location " << location;
                ++checked;
            }
        }
        // Without this count, a renamed folder or file prefix would leave the loops with nothing
        // to check and the test would still pass.
        EXPECT_GT(checked, 0) << "no decor found in location " << location << "'s patterns";
    }
}

// Counting exactly one catches both a hint left out and a hint listed twice, which Has could not
// tell apart.
TEST_F(RacePicturesTest, HudHintsAreLoadedOnceAndOtherLocationsDecorIsNot) {
    const auto list = race_pictures::ForLocation(1);
    for (const char* name : {"hud/bubble", "hud/hand"}) {
        const engine::Sprite* s = engine::SpriteLibrary::Find(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_EQ(std::count(list.begin(), list.end(), s), 1) << name;
    }
    for (const engine::Sprite* s : engine::SpriteLibrary::Collection("decor_loc2"))
        EXPECT_FALSE(Has(list, s)) << s->name;
}

TEST_F(RacePicturesTest, ALocationChangeLoadsWhatTheNextLocationDrawsOfItsOwn) {
    engine::World world;
    // The parallax objects are instantiated by name below, so their templates must be registered
    // in this new world first.
    ParallaxSystem::RegisterTemplates(world);
    for (int location = 1; location <= 4; ++location) {
        SCOPED_TRACE("to location " + std::to_string(location));
        const auto list = race_pictures::ForLocationChange(location);
        // Names are gathered from what the location really builds, then looked up in the list. A
        // name gathered twice is harmless, as the count is taken in the list and not here.
        std::vector<std::string> drawn;
        // The parallax the location builds.
        engine::GameObject* parallax = world.Instantiate("decor_" + std::to_string(location));
        ASSERT_NE(parallax, nullptr);
        for (const auto* r : parallax->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (r->sprite()) drawn.push_back(r->sprite()->name);
        // The ground it wears.
        ASSERT_TRUE(Entrance::SetupGroundForLocation(location));
        // The shared materials are read only after the ground setup for this location, which
        // decides the textures they name.
        drawn.push_back(engine::Material::Shared("Ground1").mainTexture);
        drawn.push_back(engine::Material::Shared("Ground1Deco").mainTexture);
        // Its decor, and the progress bar's icons of it and the one after it.
        for (const engine::Sprite* s :
             engine::SpriteLibrary::Collection("decor_loc" + std::to_string(location)))
            drawn.push_back(s->name);
        drawn.push_back("hud/location_" + std::to_string(location));
        // For location 4 this asks for "hud/location_5", so that icon has to exist and be loaded
        // as well.
        drawn.push_back("hud/location_" + std::to_string(location + 1));
        for (const std::string& name : drawn) {
            const engine::Sprite* s = engine::SpriteLibrary::Find(name);
            ASSERT_NE(s, nullptr) << name;
            // One entry per picture: a sprite that is both decor and a parallax layer, say, must
            // not appear twice.
            EXPECT_EQ(std::count(list.begin(), list.end(), s), 1) << name;
        }
        // Another location's sky is not loaded on the way.
        const int other = location % 4 + 1;
        // The other location is the next one, wrapping round: 1 gives 2, and 4 gives 4 % 4 + 1 =
        // 1.
        EXPECT_FALSE(Has(list, engine::SpriteLibrary::Find("location_" + std::to_string(other) + "/sky")));
    }
}

// Both ways into a location must prepare exactly the textures its parallax draws, no more and no
// fewer. The expected ids come from the same backend that records the prepared ones, so the two
// lists can be compared directly.
TEST_F(RacePicturesTest, TheLocationsParallaxLayersArePreparedForScaling) {
    engine::World world;
    ParallaxSystem::RegisterTemplates(world);
    for (int location = 1; location <= 4; ++location) {
        SCOPED_TRACE("location " + std::to_string(location));
        engine::NullRenderBackend backend;
        std::vector<engine::TextureId> layers;
        engine::GameObject* parallax = world.Instantiate("decor_" + std::to_string(location));
        ASSERT_NE(parallax, nullptr);
        for (const auto* r : parallax->GetComponentsInChildren<engine::SpriteRenderer>(true))
            if (r->sprite()) layers.push_back(backend.SpriteTexture(*r->sprite()));
        ASSERT_FALSE(layers.empty());
        std::sort(layers.begin(), layers.end());
        for (bool change : {false, true}) {
            // The backend serves both passes, so the race start's record is dropped before the
            // location change is measured.
            backend.prepared.clear();
            if (change) {
                // The location change loads and prepares in this one call, while the race start
                // below needs a separate preparing step for each scaled sprite.
                race_pictures::LoadForLocationChange(backend, location);
            } else {
                // Behind the loading overlay, as the race's entrance does it.
                race_pictures::Load(backend, location);
                for (const engine::Sprite* s : race_pictures::ScaledIn(location))
                    race_pictures::PrepareScaled(backend, *s);
            }
            auto prepared = backend.prepared;
            // Sorting both sides leaves the order of preparation free, yet repeats still count: a
            // texture prepared twice but drawn by one layer fails.
            std::sort(prepared.begin(), prepared.end());
            EXPECT_EQ(prepared, layers) << (change ? "location change" : "race start");
            // A picture that could not be loaded might show up as the placeholder on both sides
            // and still compare equal, so it is ruled out separately.
            EXPECT_EQ(std::count(prepared.begin(), prepared.end(), backend.PlaceholderTexture()), 0);
        }
    }
}

TEST_F(RacePicturesTest, ThePortalsAreLoadedBehindTheOverlay) {
    const auto list = race_pictures::ForLocation(2);
    // A name the library doesn't find gives null, which fails here as long as the list holds no
    // null entry.
    for (const char* name : {"objects/portal_in", "objects/portal_out", "objects/portal_spark"})
        EXPECT_TRUE(Has(list, engine::SpriteLibrary::Find(name))) << name;
}

}  // namespace
