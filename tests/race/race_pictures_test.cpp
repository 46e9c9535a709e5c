// The pictures the race loads behind its loading overlay: every decor picture a location's level
// patterns name, and the HUD's hint pictures that are first shown after the race has started.
#include "race/loader/race_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/data/resources.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"

namespace fs = std::filesystem;

namespace {

class RacePicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = engine::Resources::Root();
        engine::Resources::SetRoot(fs::path(DROVIK_SOURCE_DIR) / "content");
        engine::SpriteLibrary::Clear();
    }
    void TearDown() override {
        engine::SpriteLibrary::Clear();
        engine::Resources::SetRoot(previous_);
    }
    static bool Has(const std::vector<const engine::Sprite*>& list, const engine::Sprite* s) {
        return std::find(list.begin(), list.end(), s) != list.end();
    }
    fs::path previous_;
};

TEST_F(RacePicturesTest, EveryDecorALocationsPatternsNameIsLoadedForThatLocation) {
    const fs::path levels = fs::path(DROVIK_SOURCE_DIR) / "content" / "levels";
    for (int location = 1; location <= 4; ++location) {
        const auto list = race_pictures::ForLocation(location);
        const std::string prefix = "Pattern_Loc" + std::to_string(location) + "_";
        int checked = 0;
        for (const auto& entry : fs::directory_iterator(levels)) {
            const std::string file = entry.path().filename().string();
            if (file.rfind(prefix, 0) != 0) continue;
            pugi::xml_document doc;
            ASSERT_TRUE(doc.load_file(entry.path().c_str())) << file;
            for (const pugi::xpath_node& n : doc.select_nodes("//sprite[collection]")) {
                const std::string collection = n.node().child_value("collection");
                if (collection.rfind("decor", 0) != 0) continue;
                const int id = n.node().child("id").text().as_int(-1);
                const engine::Sprite* s = engine::SpriteLibrary::Find(collection, id);
                ASSERT_NE(s, nullptr) << file << ": " << collection << " " << id;
                EXPECT_TRUE(Has(list, s))
                    << file << " names " << s->name << ", not loaded for location " << location;
                ++checked;
            }
        }
        EXPECT_GT(checked, 0) << "no decor found in location " << location << "'s patterns";
    }
}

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

}  // namespace
