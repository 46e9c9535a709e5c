#include <gtest/gtest.h>

#include <string>

#include "core/game/start_up_loader.h"
#include "core/localization/language_library.h"
#include "core/shop/starting_catalogue_source.h"
#include "engine/object/game_object.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "menus/shop/shop_scenes.h"
#include "support/game_fixture.h"

namespace {

// A program run that opens one shop scene first, with no start-up screens before it: nothing has
// looked a word up yet in this run.
struct DirectStartTest : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        engine::Text::SetLocalizer(nullptr);
        InstallShopStartingCatalogue();
        world->AddSystem<engine::UiSystem>(1280, 720);
        RegisterShopScenes(*world);
        engine::Prefs().SetString("currentlyLanguageCode", "de-DE");
    }
    // The labels on screen that show a key the language has a word for.
    std::vector<std::string> RawKeysShown() const {
        const LanguageTable german = LanguageLibrary::Get().LoadTable("de-DE");
        std::vector<std::string> raw;
        for (engine::Text* t : world->FindObjectsOfType<engine::Text>()) {
            const std::string& key = t->localizationKey();
            auto word = german.find(key);
            if (key.empty() || word == german.end() || word->second == key) continue;
            if (t->text() == key) raw.push_back(key);
        }
        return raw;
    }
};

}  // namespace

TEST_F(DirectStartTest, AShopSceneOpenedFirstShowsTheSavedLanguagesWords) {
    for (const char* scene : {"Garage", "Office", "Playroom"}) {
        SCOPED_TRACE(scene);
        PrepareDirectStart();
        world->LoadScene(scene);
        Frames(2);
        ASSERT_FALSE(world->FindObjectsOfType<engine::Text>().empty());
        const std::vector<std::string> raw = RawKeysShown();
        EXPECT_TRUE(raw.empty()) << raw.size() << " labels show their key, the first \"" << raw.front()
                                 << "\"";
    }
}
