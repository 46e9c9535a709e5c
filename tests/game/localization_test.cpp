/*
 * Checks how the game chooses, saves and switches its language, and how labels get their text from
 * it. A choice saved under "currentlyLanguageCode" wins over the device culture, which the fixture
 * redirects to g_culture. The manager takes these in when it is made or told to Refrash, so a test
 * sets them first. Label text then flows from the language table through
 * LocalizationObjectReferences, which locRefrash updates when asked or when the settings raise
 * changeLanguage.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/localization/language_library.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/localization/localization_object_references.h"
#include "engine/ui/text.h"
#include "menus/settings_window_model.h"
#include "support/game_fixture.h"

namespace {

// FakeCulture returns whatever the running test put here. The value stays from one test to the
// next, so a test that depends on the culture must set it itself.
std::string g_culture;
std::string FakeCulture() { return g_culture; }

struct LocalizationTest : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        LocalizationManagerDrovik::deviceCulture = &FakeCulture;
    }
    void TearDown() override {
        // deviceCulture is static and would otherwise keep pointing at FakeCulture in tests that
        // run later in the same program.
        LocalizationManagerDrovik::deviceCulture = &LanguageLibrary::DeviceCulture;
        GameFixture::TearDown();
    }
};

// The order matters, not just the set: it is compared with the library index by index, and
// stepping to the next language wraps from the last entry, pt-BR, to the first, uk-UA.
const char* const kSettingsOrder[] = {"uk-UA", "de-DE", "es",    "en-US", "it-IT", "pl-PL", "fr-FR",
                                      "tr-TR", "nl-NL", "sv-SE", "en-GB", "ru-RU", "pt-BR"};

}  // namespace

TEST_F(LocalizationTest, LanguageChoiceTable) {
    struct Case {
        const char* name;
        const char* saved;  // nullptr: nothing saved
        const char* culture;
        const char* chosen;
    };
    // The English cases show the order at work: en-AU matches no code exactly, en-US (index 3) and
    // en-GB (index 10) share its language, and the later one wins. Where not even the language
    // matches, or there is no culture, en-US is the result.
    const Case cases[] = {
        {"saved choice wins", "ru-RU", "de-DE", "ru-RU"},
        {"supported device culture", nullptr, "de-DE", "de-DE"},
        {"culture case does not matter", nullptr, "pt-br", "pt-BR"},
        {"Spanish by its language alone", nullptr, "es-MX", "es"},
        {"plain Spanish", nullptr, "es", "es"},
        {"English elsewhere: the later English", nullptr, "en-AU", "en-GB"},
        {"Portuguese elsewhere by name", nullptr, "pt-PT", "pt-BR"},
        {"unknown language", nullptr, "ja-JP", "en-US"},
        {"no culture", nullptr, "", "en-US"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the "ru-RU" saved by the first case would win in all the cases after it.
        engine::Prefs().DeleteAll();
        if (c.saved) engine::Prefs().SetString("currentlyLanguageCode", c.saved);
        g_culture = c.culture;
        auto& m = LocalizationManagerDrovik::instance();
        EXPECT_EQ(m.LoadLanguageCode(), c.chosen);
        // The manager may have been made in an earlier case, so it has to read the new preferences
        // and culture again before its current code is checked.
        m.Refrash();
        EXPECT_EQ(m.currentlyLanguageCode(), c.chosen);
        EXPECT_FALSE(m.GetWord("LOADING *").empty());
        // Picking a language at start saves nothing.
        EXPECT_EQ(engine::Prefs().HasKey("currentlyLanguageCode"), c.saved != nullptr);
    }
}

TEST_F(LocalizationTest, CultureFromTheEnvironmentLocale) {
    // The underscore becomes a hyphen and anything from "." or "@" on is cut off. "C" and "POSIX"
    // name no language and give an empty culture, which the table above turns into en-US.
    EXPECT_EQ(LanguageLibrary::CultureFromLocale("de_DE.UTF-8"), "de-DE");
    EXPECT_EQ(LanguageLibrary::CultureFromLocale("sv_SE@euro"), "sv-SE");
    EXPECT_EQ(LanguageLibrary::CultureFromLocale("C"), "");
    EXPECT_EQ(LanguageLibrary::CultureFromLocale("POSIX"), "");
    EXPECT_EQ(LanguageLibrary::CultureFromLocale("C.UTF-8"), "");
}

TEST_F(LocalizationTest, UnsupportedSavedCodeFallsBackToEnglish) {
    engine::LogCapture log;
    engine::Prefs().SetString("currentlyLanguageCode", "xx-YY");
    auto& m = LocalizationManagerDrovik::instance();
    EXPECT_EQ(m.currentlyLanguageCode(), "en-US");
    EXPECT_EQ(m.GetWord("LOADING *"), "LOADING *");
    // The fallback is not written back: the preference keeps the code it had.
    EXPECT_EQ(engine::Prefs().GetString("currentlyLanguageCode"), "xx-YY");
    EXPECT_TRUE(log.Contains("not supported"));
}

TEST_F(LocalizationTest, SwitchingLanguages) {
    g_culture = "";
    auto& m = LocalizationManagerDrovik::instance();
    // The explicit std::string matters: a bare literal is a pointer, converts to bool more readily
    // than to std::string, and would pick the bool overload.
    m.SaveNextAvailableLanguage(std::string("fr-FR"));
    EXPECT_EQ(m.currentlyLanguageCode(), "fr-FR");
    EXPECT_EQ(engine::Prefs().GetString("currentlyLanguageCode"), "fr-FR");
    EXPECT_EQ(m.GetWord("LOADING *"), "CHARGEMENT *");
    // An unknown code changes neither the language in use nor the saved one.
    m.SaveNextAvailableLanguage(std::string("klingon"));
    EXPECT_EQ(m.currentlyLanguageCode(), "fr-FR");
    EXPECT_EQ(engine::Prefs().GetString("currentlyLanguageCode"), "fr-FR");
    m.SaveNextAvailableLanguage(std::string("pt-BR"));  // the last one
    m.SaveNextAvailableLanguage(true);
    EXPECT_EQ(m.currentlyLanguageCode(), "uk-UA");
    // With false the next language is saved but not switched to: uk-UA stays in use while the
    // preference moves on to de-DE. With true, just above, the switch happens at once.
    m.SaveNextAvailableLanguage(false);
    EXPECT_EQ(m.currentlyLanguageCode(), "uk-UA");
    EXPECT_EQ(engine::Prefs().GetString("currentlyLanguageCode"), "de-DE");
    EXPECT_EQ(m.GetWord("NO SUCH KEY"), "NO SUCH KEY") << "a key no language has shows itself, never a blank";
}

TEST_F(LocalizationTest, LabelsOfAKeyNoLanguageHasShowTheKey) {
    g_culture = "";
    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(std::string("de-DE"));
    EXPECT_EQ(LocalizationManagerDrovik::LookUp("A KEY NOBODY HAS"), "A KEY NOBODY HAS");
    EXPECT_EQ(LocalizationManagerDrovik::LookUp("LOADING *"),
              LocalizationManagerDrovik::instance().currentlyLanguageDatabase()["LOADING *"]);
}

TEST_F(LocalizationTest, EveryLanguageOfTheSettingsHasEveryKeyTranslated) {
    const LanguageLibrary& lib = LanguageLibrary::Get();
    ASSERT_EQ(lib.languages().size(), std::size(kSettingsOrder));
    for (size_t i = 0; i < lib.languages().size(); ++i) EXPECT_EQ(lib.languages()[i].code, kSettingsOrder[i]);
    LanguageTable english = lib.LoadTable("en-US");
    ASSERT_FALSE(english.empty());
    for (const char* code : kSettingsOrder) {
        SCOPED_TRACE(code);
        LanguageTable t = lib.LoadTable(code);
        for (const auto& [key, text] : english) {
            auto it = t.find(key);
            // Has to be an ASSERT, since the iterator is dereferenced right after it.
            ASSERT_NE(it, t.end()) << key;
            EXPECT_FALSE(it->second.empty()) << key;
            // A translation keeps the placeholder the code fills in.
            EXPECT_EQ(key.find('*') != std::string::npos, it->second.find('*') != std::string::npos) << key;
            EXPECT_EQ(key.find("{X}") != std::string::npos, it->second.find("{X}") != std::string::npos)
                << key;
            // Words some languages share with English.
            static const std::set<std::string> kShared = {"MAP",        "RACE",  "GARAGE",
                                                          "TEST DRIVE", "TURBO", "OK"};
            // Both English tables are exempt because their texts may equal each other, and so are
            // the words in kShared. Any other text identical to the English counts as not
            // translated.
            if (std::string(code).rfind("en", 0) != 0 && !kShared.count(key)) {
                EXPECT_NE(it->second, text) << key << " is not translated";
            }
        }
        // Each English key was found above, so equal sizes also mean that the table has no extra
        // keys.
        EXPECT_EQ(t.size(), english.size());
    }
}

TEST_F(LocalizationTest, ManagerIsMadeAgainAfterASceneChange) {
    world->RegisterScene("A", [](engine::Scene&) {});
    auto* first = &LocalizationManagerDrovik::instance();
    world->LoadScene("A");
    Frames(2);
    // The manager's object does not survive the scene change, so instance() must notice that and
    // make another instead of returning the dead one.
    EXPECT_EQ(world->Find("_localizationManager"), nullptr);
    // Comparing the two addresses would prove nothing, as a new object may land where the old one
    // was; finding the named object does.
    auto* second = &LocalizationManagerDrovik::instance();
    EXPECT_NE(world->Find("_localizationManager"), nullptr);
    (void)first;
    (void)second;
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageAndMissingOnesAreLogged) {
    engine::Prefs().SetString("currentlyLanguageCode", "it-IT");
    auto& root = world->CreateObject("labels");
    auto& known = root.CreateChild("Known").AddComponent<engine::Text>();
    auto& unknown = root.CreateChild("Unknown").AddComponent<engine::Text>();
    unknown.SetText("as it was");
    auto& refs = root.AddComponent<LocalizationObjectReferences>();
    // One good pair, one key that no table has and one null label. The bad ones are logged and
    // skipped, and must not stop the good one from being updated.
    refs.Pairs = {{"TAP TO PLAY", &known}, {"NO SUCH KEY", &unknown}, {"MAP", nullptr}};
    auto& refresher = root.AddComponent<locRefrash>();
    refresher.localizationObjects = {&refs};
    engine::LogCapture log;
    refresher.refreshLanguege();
    EXPECT_EQ(known.text(), "TOCCA PER GIOCARE");
    EXPECT_EQ(unknown.text(), "as it was");
    EXPECT_TRUE(log.Contains("Localization data base isn't contains key \"NO SUCH KEY\""));
    EXPECT_TRUE(log.Contains("Text label is null. Please check it"));

    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(std::string("pl-PL"));
    // refreshLanguege is not called a second time here; the event alone has to bring the label up
    // to date.
    SettingsWindowModel::changeLanguage.Raise();
    EXPECT_EQ(known.text(), "DOTKNIJ, ABY GRAĆ");
}
