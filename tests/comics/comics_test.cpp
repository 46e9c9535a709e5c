/*
 * Plays the intro and final comics frame by frame and checks their fades, buttons, back key and
 * the scenes they lead to. ComicsTest registers the startup, placeholder, comics and hub scenes in
 * the world of GameFixture, then drives them through queued input events and counted frames. Most
 * waits are worked out from kPanelFrames, so they depend on the fade speed of the shipped layouts.
 * The last tests turn to the data: broken layout texts, the size of translated words, and the
 * pictures and texts that the content must hold.
 */
#include "menus/comics/comics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/game/startup_scenes.h"
#include "core/localization/language_library.h"
#include "core/localization/localization_manager_drovik.h"
#include "engine/platform/null/null_render_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_library.h"
#include "engine/time/frame_clock.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "menus/comics/comics_layout.h"
#include "menus/comics/comics_scenes.h"
#include "menus/comics/final_comix.h"
#include "menus/hub/hub_scene.h"
#include "tests/game/support/game_fixture.h"

namespace {

// Frames one panel takes to come in at the default speed (alpha 0.02 a frame, clamped at 1).
constexpr int kPanelFrames = 50;

// Remembers every picture file asked for, in order.
struct PictureLog : engine::NullRenderBackend {
    std::vector<std::string> asked;
    // Notes the name before passing it on, so the log shows what was requested whatever the base
    // makes of it. A file asked for twice appears twice.
    engine::TextureId Texture(const std::string& file) override {
        asked.push_back(file);
        return NullRenderBackend::Texture(file);
    }
};

struct ComicsTest : GameFixture {
    // The base goes first because AddScenes() needs its world. tutorialPlayClick is static and
    // would carry a handler over from one test to the next, so it is cleared here and again in
    // TearDown().
    void SetUp() override {
        GameFixture::SetUp();
        AddScenes();
        Comics::tutorialPlayClick = nullptr;
    }
    // Kept apart from SetUp() because a test that calls NewWorld() must register everything again.
    // The height of 720 is the one TapOn() uses to flip its coordinates.
    void AddScenes() {
        world->AddSystem<engine::UiSystem>(1280, 720);
        RegisterStartupScenes(*world);
        RegisterPlaceholderScenes(*world);
        RegisterComicsScenes(*world);
        RegisterHubScene(*world);
    }
    void TearDown() override {
        Comics::tutorialPlayClick = nullptr;
        GameFixture::TearDown();
    }
    // Press and release go into separate frames. Each call therefore moves the comic on by two
    // frames, which counts in tests that time a fade.
    void Key(const char* key) {
        auto* input = world->GetSystem<engine::Input>();
        input->Queue({engine::PlatformEvent::Type::KeyDown, 0, 0, 0, key});
        Frame();
        input->Queue({engine::PlatformEvent::Type::KeyUp, 0, 0, 0, key});
        Frame();
    }
    // A tap on a button where the player sees it (screen pixels from the top left).
    void TapOn(engine::Button& button) {
        engine::Rect r = button.gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        // ScreenRect() measures y upwards from the bottom, pointer events downwards from the top.
        // A button with y 100 and height 40 has its centre at 120, so the tap goes to 720 - 120 =
        // 600.
        float x = r.x + r.width / 2, y = 720 - (r.y + r.height / 2);
        auto* input = world->GetSystem<engine::Input>();
        input->Queue({engine::PlatformEvent::Type::PointerDown, x, y, 0, ""});
        Frame();
        input->Queue({engine::PlatformEvent::Type::PointerUp, x, y, 0, ""});
        Frame();
    }
    // Runs at most seconds * 60 frames and stops as soon as the scene is active. The name is
    // compared once more after the loop, so arriving on the very last frame still counts.
    bool RunUntilScene(const std::string& name, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && world->activeSceneName() != name; ++i) Frame();
        return world->activeSceneName() == name;
    }
    Comics* Intro() { return world->FindObjectOfType<Comics>(); }
    std::unique_ptr<PictureLog> pictures;  // outlives the world (see TearDown)
    FinalComix* Final() { return world->FindObjectOfType<FinalComix>(true); }
    // Loads the intro and runs it until its play button is up.
    Comics& IntroPlayedThrough() {
        world->LoadScene("Comics");
        Frame();
        Comics* c = Intro();
        // ASSERT macros need a function that returns void, so only EXPECT can be used in this one.
        EXPECT_NE(c, nullptr);
        // The limit of 1200 frames, 20 seconds, turns a comic that never finishes into a failed
        // test instead of an endless loop.
        for (int i = 0; i < 60 * 20 && !c->playButtonShown(); ++i) Frame();
        EXPECT_TRUE(c->playButtonShown());
        return *c;
    }
};

// The picture files of a page's panels (their art and balloons).
std::vector<std::string> PanelFiles(const ComicsPack& pack) {
    // The cast drops graphics that are not images, such as the words of a balloon. Images without
    // an active sprite have no file and are left out as well.
    std::vector<std::string> files;
    for (const auto& panel : pack.items)
        for (const auto& g : panel.items)
            if (const auto* image = dynamic_cast<const engine::Image*>(g.Get()))
                if (image->activeSprite()) files.push_back(image->activeSprite()->file);
    return files;
}

// One value stands for a whole panel. That is enough because its graphics share their alpha, which
// the first test below checks.
std::vector<float> Alphas(const ComicsPack& pack) {
    std::vector<float> out;
    for (const auto& panel : pack.items) out.push_back(panel.Alpha());
    return out;
}

TEST_F(ComicsTest, IntroPanelsComeInOneAfterAnotherThenThePlayButton) {
    world->LoadScene("Comics");
    Frame();
    Comics* comics = Intro();
    ASSERT_NE(comics, nullptr);
    // The checks below read the alphas of the first three panels by index.
    ASSERT_GE(comics->pack.items.size(), 3u);
    for (const auto& panel : comics->pack.items) {
        ASSERT_GE(panel.items.size(), 2u);  // a picture and its words
        for (const auto& g : panel.items) EXPECT_EQ(g->color.a, 0.0f);
    }
    EXPECT_FALSE(comics->playButtonShown());

    // Half a second passes before the first panel starts. Then 25 frames at 0.02 bring it to about
    // 0.5; the bounds of 0.3 and 0.7 leave room for some ten frames either way.
    Seconds(0.5);
    Frames(kPanelFrames / 2);
    auto a = Alphas(comics->pack);
    EXPECT_GT(a[0], 0.3f);
    EXPECT_LT(a[0], 0.7f);
    EXPECT_EQ(a[1], 0.0f);
    // Every graphic of a panel fades together.
    for (const auto& g : comics->pack.items[0].items) EXPECT_FLOAT_EQ(g->color.a, a[0]);

    // Now 75 frames into the fades: the first panel has used its 50 and the second is near the
    // middle, so the third must still be at 0.
    Frames(kPanelFrames);
    a = Alphas(comics->pack);
    EXPECT_EQ(a[0], 1.0f);
    EXPECT_GT(a[1], 0.0f);
    EXPECT_EQ(a[2], 0.0f);

    // The back key does nothing while the panels come in.
    Key("Escape");
    EXPECT_EQ(world->activeSceneName(), "Comics");
    EXPECT_FALSE(Progress::game().isComicsShowed);

    // Enough frames for every panel from the start, though two have already begun. Running too
    // long does no harm, as alpha stops at 1.
    Frames(kPanelFrames * static_cast<int>(comics->pack.items.size()));
    for (float alpha : Alphas(comics->pack)) EXPECT_EQ(alpha, 1.0f);
    EXPECT_TRUE(comics->playButtonShown());
    // Seen, but not played through: the next start shows it again.
    EXPECT_FALSE(Progress::game().isComicsShowed);
    EXPECT_EQ(Progress::statistics().days, 0);
}

TEST_F(ComicsTest, EveryPictureIsLoadedBeforeTheFirstPanelShows) {
    // Loading a picture takes longer than a frame: one loaded when its panel comes in stalls the fade.
    struct Case {
        const char* scene;
        std::function<std::vector<std::string>(engine::World&)> files;  // what must be loaded
    };
    const Case cases[] = {
        {"Comics",
         [](engine::World& w) {
             Comics* c = w.FindObjectOfType<Comics>();
             auto files = PanelFiles(c->pack);
             // The play button's picture is not part of the pack, so it is added by hand.
             files.push_back(c->_playBtn->gameObject().GetComponent<engine::Image>()->activeSprite()->file);
             return files;
         }},
        {"FinalComics",
         [](engine::World& w) {
             FinalComix* c = w.FindObjectOfType<FinalComix>(true);
             auto files = PanelFiles(c->firstPack);
             for (const auto& f : PanelFiles(c->secondPack)) files.push_back(f);
             files.push_back(c->firstButtonImage->activeSprite()->file);
             files.push_back(c->secondButtonImage->activeSprite()->file);
             return files;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // The render system gets only a raw pointer to this log. The old log may be replaced here
        // because the pass before ended with NewWorld().
        pictures = std::make_unique<PictureLog>();
        // Must be in place before the scene is loaded, or pictures requested during loading would
        // be missing from the log.
        world->AddSystem<engine::RenderSystem>(pictures.get());
        world->LoadScene(c.scene);
        // A single frame is the whole allowance: a picture first asked for later is not in the log
        // when it is searched.
        Frame();
        const std::vector<std::string> files = c.files(*world);
        // An empty list would let the loop below pass without checking a thing.
        EXPECT_GT(files.size(), 3u);
        for (const std::string& file : files) {
            EXPECT_FALSE(file.empty());
            EXPECT_NE(std::find(pictures->asked.begin(), pictures->asked.end(), file), pictures->asked.end())
                << file << " is left to be loaded when its panel comes in";
        }
        NewWorld();
        AddScenes();
    }
}

TEST_F(ComicsTest, PlayStartsTheFirstRaceAndCountsTheDayOnce) {
    enum class Way { Tap, BackKey, TapAndBackKeyTogether };
    struct Case {
        const char* name;
        Way way;
        int tutorial;  // 0: no tutorial controller; 1: it starts the race; 2: it declines
    };
    const Case cases[] = {
        {"tap", Way::Tap, 0},
        {"back key", Way::BackKey, 0},
        {"tap and back key in one frame", Way::TapAndBackKeyTogether, 0},
        {"tutorial starts the race", Way::Tap, 1},
        {"tutorial declines", Way::Tap, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Progress and Game keep static state, so each row resets both. Starting at 4 days makes
        // the expected 5 mean exactly one day counted, whichever side counted it.
        Progress::DropInstance();
        Game::ResetStatics();
        Progress::statistics().days = 4;
        int tutorialCalls = 0;
        if (c.tutorial == 1) {
            // This handler does the whole job, day and scene load, and returns true. If the comic
            // then added its own start, days would be 6 and more scenes would be loaded.
            Comics::tutorialPlayClick = [&] {
                ++tutorialCalls;
                Progress::statistics().days += 1;
                Game::LoadLevel(Game::Scene::Trip);
                return true;
            };
        } else if (c.tutorial == 2) {
            // The comma counts the call and then yields false, which leaves the day and the race
            // to the comic.
            Comics::tutorialPlayClick = [&] { return ++tutorialCalls, false; };
        } else {
            // A handler from an earlier row would hold a reference to that row's counter, which is
            // gone by now. Clearing it lets the rows stand in any order.
            Comics::tutorialPlayClick = nullptr;
        }
        Comics& comics = IntroPlayedThrough();
        // Forgets the loading of the intro, so the list compared below holds only what the play
        // button or key caused.
        loadedScenes.clear();
        auto* input = world->GetSystem<engine::Input>();
        switch (c.way) {
            case Way::Tap: TapOn(*comics._playBtn); break;
            case Way::BackKey: Key("Escape"); break;
            case Way::TapAndBackKeyTogether:
                // Queued by hand because Key() would run a frame at once. Here the key event waits
                // while the button is pressed, and the next frame has to deal with both and still
                // start one race.
                input->Queue({engine::PlatformEvent::Type::KeyDown, 0, 0, 0, "Escape"});
                comics._playBtn->Press();
                Frame();
                break;
        }
        ASSERT_TRUE(RunUntilScene("Trip", 2));
        EXPECT_TRUE(Progress::game().isComicsShowed);
        EXPECT_EQ(Progress::statistics().days, 5);
        EXPECT_EQ(Game::CurrentScene, Game::Scene::Trip);
        // The exact list also catches a double start, which would add a second pair of loads.
        EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Preloader", "Trip"}));
        EXPECT_EQ(tutorialCalls, c.tutorial ? 1 : 0);
    }
}

TEST_F(ComicsTest, FinalComicTurnsItsPageAndLeadsToTheMap) {
    world->LoadScene("FinalComics");
    Frame();
    FinalComix* comix = Final();
    ASSERT_NE(comix, nullptr);
    ASSERT_FALSE(comix->firstPack.items.empty());
    ASSERT_FALSE(comix->secondPack.items.empty());
    EXPECT_TRUE(comix->_isFirstPart);
    // While the first page shows, the second button must be both invisible and unable to take a
    // press.
    EXPECT_EQ(comix->secondButtonImage->color.a, 0.0f);
    EXPECT_FALSE(comix->secondButton->IsInteractable());

    const int first = static_cast<int>(comix->firstPack.items.size());
    Seconds(0.5);
    // Fifty frames for each panel of the first page, plus two to spare. The second page must not
    // have begun by then.
    Frames(kPanelFrames * first + 2);
    for (float a : Alphas(comix->firstPack)) EXPECT_EQ(a, 1.0f);
    for (float a : Alphas(comix->secondPack)) EXPECT_EQ(a, 0.0f);

    // Another half second passes before the page turns. The turn fades at 0.04 a frame and so
    // needs 25 frames; two more are slack.
    Seconds(0.5);
    Frames(kPanelFrames / 2 + 2);  // the page turns at twice the speed
    EXPECT_FALSE(comix->_isFirstPart);
    for (float a : Alphas(comix->firstPack)) EXPECT_EQ(a, 0.0f);
    Key("Escape");  // nothing yet
    EXPECT_EQ(world->activeSceneName(), "FinalComics");

    for (int i = 0; i < 60 * 20 && !comix->_animFinished; ++i) Frame();
    ASSERT_TRUE(comix->_animFinished);
    for (float a : Alphas(comix->secondPack)) EXPECT_EQ(a, 1.0f);
    // The button fades in only after the last panel, so it gets a panel's length of its own.
    Frames(kPanelFrames + 2);
    EXPECT_EQ(comix->secondButtonImage->color.a, 1.0f);
    EXPECT_EQ(comix->secondButtonText->color.a, 1.0f);
    EXPECT_FALSE(comix->firstButton->gameObject().activeSelf());

    loadedScenes.clear();
    // No frame runs between this call and the checks after it: hiding both blocks, dropping the
    // listeners and choosing the map all have to happen within the press.
    comix->secondButton->Press();
    EXPECT_FALSE(comix->firstBlock->activeSelf());
    EXPECT_FALSE(comix->secondBlock->activeSelf());
    // With no listener left, a second press cannot start the way to the map again.
    EXPECT_EQ(comix->secondButton->onClick.listenerCount(), 0u);
    EXPECT_EQ(Game::CurrentScene, Game::Scene::Map);
    ASSERT_TRUE(RunUntilScene("Map", 2));
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Preloader", "Map"}));
}

TEST_F(ComicsTest, FinalComicOverAStoppedRaceRunsTimeAgainAndTakesTheTap) {
    world->LoadScene("Trip");
    Frames(2);
    // Stops the game's time, as the scale of 0 shows. The comic is then loaded on top of the race
    // and has to set the scale back to 1 itself.
    Game::OnStateChange(Game::gameState::FinalComics);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    world->LoadScene("FinalComics", engine::LoadSceneMode::Additive);
    Frames(2);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    FinalComix* comix = Final();
    ASSERT_NE(comix, nullptr);
    // Before the last panel the button is invisible and a tap on it does nothing.
    Frames(60);
    TapOn(*comix->secondButton);
    EXPECT_EQ(Game::CurrentScene, Game::Scene::None);
    // Waits for the button's own alpha instead of _animFinished, so the flag checked next must
    // have been set no later than the button became fully visible.
    for (int i = 0; i < 60 * 20 && comix->secondButtonImage->color.a < 1; ++i) Frame();
    ASSERT_TRUE(comix->_animFinished);
    Key("Escape");
    EXPECT_EQ(Game::CurrentScene, Game::Scene::Map);
    ASSERT_TRUE(RunUntilScene("Map", 2));
}

// Runs the panel fade and notes when it is over.
struct FadeRunner : engine::Component {
    ComicsPack pack;
    float speed = 0;
    bool done = false;
    // The flag is set only when PanelsIn() comes back, so a fade that waits forever on some panel
    // leaves it false.
    engine::Routine Run() {
        co_await comics_fade::PanelsIn(pack, speed);
        done = true;
    }
    void Start() override { StartRoutine(Run()); }
};

TEST_F(ComicsTest, PanelsWithoutSpeedOrGraphicsDoNotHoldTheComic) {
    ComicsLayout layout =
        ParseComicsLayout(R"({"speed": 0, "pages": [{"panels": [{"art": "comics/intro_1"}, 5]}]})", "t");
    ASSERT_EQ(layout.pages.size(), 1u);
    // The 5 in the panel list is not an object. It is dropped without taking the valid panel
    // beside it along.
    EXPECT_EQ(layout.pages[0].size(), 1u);  // the bad entry is skipped
    EXPECT_EQ(layout.speed, 0.0f);

    auto& holder = world->CreateObject("Holder");
    auto& graphicObject = holder.CreateChild("Picture");
    graphicObject.AddComponent<engine::RectTransform>();
    auto& picture = graphicObject.AddComponent<engine::Image>();
    picture.color.a = 0;
    auto& gone = holder.CreateChild("Gone");
    gone.AddComponent<engine::RectTransform>();
    engine::Handle<engine::Graphic> lost(&gone.AddComponent<engine::Image>());
    engine::Component::Destroy(&gone);
    // The handle is checked only after a frame, which gives the destruction time to go through.
    Frame();
    ASSERT_FALSE(lost.Alive());
    // The pack is filled after the component is added. This relies on Start() running in a later
    // frame, when all three panels are in place.
    auto& runner = holder.AddComponent<FadeRunner>();
    runner.pack.items.resize(3);  // an empty panel, a real one, a panel whose picture is gone
    runner.pack.items[1].items.emplace_back(&picture);
    runner.pack.items[2].items.push_back(lost);
    // Three frames are far fewer than the 50 of one normal fade, so done can be true only if none
    // of the panels held the routine up.
    Frames(3);
    EXPECT_TRUE(runner.done);
    EXPECT_EQ(picture.color.a, 1.0f);  // no speed: shown at once
}

TEST_F(ComicsTest, UnreadableLayoutsAreLoggedAndLeaveAnEmptyComic) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // Each text breaks one level deeper: no JSON at all, an object without pages, then a page
    // whose panels are a number.
    const Case cases[] = {
        {"not json", "not a JSON object"},
        {R"({"speed": 0.05})", "no \"pages\" list"},
        {R"({"pages": [{"panels": 3}]})", "has no \"panels\" list"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each row, so a message from the row before cannot satisfy the checks.
        engine::LogCapture log;
        ComicsLayout layout = ParseComicsLayout(c.text, "comics/broken");
        size_t panels = 0;
        // Counts panels, not pages, so a page that was kept but is empty also passes as an empty
        // comic.
        for (const auto& p : layout.pages) panels += p.size();
        EXPECT_EQ(panels, 0u);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_TRUE(log.Contains("comics/broken"));
    }
    engine::LogCapture log;
    EXPECT_TRUE(LoadComicsLayout("comics/no_such_comic").pages.empty());
    EXPECT_TRUE(log.Contains("missing"));
}

// Every picture of both comics exists and every word is in every language.
// Every caption and balloon of the intro reads at most of its size in every language: the third
// panel's caption, a list of the four places, shrank to about half the others' size.
TEST_F(ComicsTest, EveryIntroTextKeepsMostOfItsSizeInEveryLanguage) {
    world->AddSystem<engine::RenderSystem>();  // the null backend measures with the game's fonts
    IntroPlayedThrough();
    std::vector<engine::Text*> texts;
    for (engine::Text* t : world->FindObjectsOfType<engine::Text>(true))
        if (t->localizationKey().rfind("COMIC INTRO", 0) == 0) texts.push_back(t);
    // Fixes the number of texts found by their key prefix. If the keys were renamed, the loops
    // below would otherwise have nothing to measure.
    ASSERT_EQ(texts.size(), 7u);
    for (const LanguageInfo& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        // The language changes first and the texts are refreshed after it, so the layout below
        // measures the new words.
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
        engine::Text::RelocalizeAll();
        for (engine::Text* t : texts) {
            const int size = t->ComputeLayout().fontSize;
            // Integer arithmetic rounds the limit down: a size of 36 gives 288 / 10 = 28, so 28
            // passes and 27 fails.
            EXPECT_GE(size, t->fontSize * 8 / 10) << t->localizationKey() << ": " << t->text();
        }
    }
    // Without this the last language of the list would stay selected in the shared manager.
    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage("en-US");
}

TEST_F(ComicsTest, ContentHasEveryPictureAndEveryText) {
    namespace fs = std::filesystem;
    std::vector<nlohmann::json> tables;
    for (const auto& entry : fs::directory_iterator(fs::path(DROVIK_SOURCE_DIR) / "content/localization")) {
        // This file lies in the same folder but is not one of the text tables.
        if (entry.path().filename() == "languages.json") continue;
        std::ifstream in(entry.path());
        tables.push_back(nlohmann::json::parse(in));
    }
    // Catches a missing or extra table; with none at all, the text checks below would pass unseen.
    EXPECT_EQ(tables.size(), 13u);
    for (const char* name : {"comics/intro", "comics/final"}) {
        SCOPED_TRACE(name);
        engine::LogCapture log;
        ComicsLayout layout = LoadComicsLayout(name);
        // Messages about a layout carry its name, as the test of the unreadable ones shows, so no
        // line with the name means that nothing was reported for it.
        EXPECT_FALSE(log.Contains(name));
        std::vector<std::string> keys{layout.button.labelKey};
        std::vector<std::string> sprites{layout.backdrop, layout.button.sprite};
        for (const auto& page : layout.pages) {
            EXPECT_FALSE(page.empty());
            for (const auto& panel : page) {
                sprites.push_back(panel.art);
                for (const auto& b : panel.bubbles) {
                    // A balloon may be words alone, without a picture, but its text key is
                    // required in any case.
                    if (!b.sprite.empty()) sprites.push_back(b.sprite);
                    keys.push_back(b.key);
                }
            }
        }
        for (const auto& s : sprites) EXPECT_NE(engine::SpriteLibrary::Find(s), nullptr) << s;
        for (const auto& table : tables)
            for (const auto& k : keys) {
                // Separates a balloon or button without a key from a key that a table lacks.
                ASSERT_FALSE(k.empty());
                EXPECT_TRUE(table["texts"].contains(k)) << table["code"] << ": " << k;
            }
    }
}

}  // namespace
