/*
 * Plays the settings window over the map: its switches, languages, panels, credits, progress
 * reset, links and consent button, and the opener through which a hub loads it. Clicks go from the
 * view to the model, which stores the choice in Progress and raises static events that the tests
 * count. Some effects come at once, such as the close callback, and others after a delay, such as
 * the return to Map, so several tests look both before and after letting time run. Three tests add
 * a RenderSystem to measure the texts in each language. Listeners on the static events capture
 * local variables and are removed at the end of the test.
 */
#include <gtest/gtest.h>

#include "core/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/render_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/interface_controllers_view.h"
#include "menus/settings_language_container.h"
#include "menus/settings_window_model.h"
#include "menus/settings_window_opener.h"
#include "menus/settings_window_view.h"
#include "services/consent/gdpr_controller.h"
#include "support/menu_fixture.h"

namespace {

struct SettingsTest : MenuFixture {
    SettingsWindowView* view = nullptr;
    SettingsWindowModel* model = nullptr;
    int closed = 0;
    void SetUp() override {
        MenuFixture::SetUp();
        LoadOver("settings");
        view = Find<SettingsWindowView>();
        model = Find<SettingsWindowModel>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(model, nullptr);
        // The callback counts the closings, which tells stepping out of an inner panel from
        // closing the whole window.
        view->OpenRoot([this] { ++closed; });
    }
    // Gives null when no button has this language, so callers have to check the result.
    SettingsLanguageContainer* Container(const std::string& code) {
        for (auto& h : view->_languageContainers)
            if (h->currentLanguage == code) return h.Get();
        return nullptr;
    }
};

}  // namespace

TEST_F(SettingsTest, OpensInTheSettingsStateAndClosesBackToTheMap) {
    EXPECT_EQ(Game::p_currentState, Game::gameState::Settings);
    EXPECT_TRUE(Shown(view->settings.Get()));
    Press(view->_buttonClose);
    EXPECT_EQ(closed, 1) << "the close callback runs at once";
    // The window is still hiding at this point, so the state stays at Settings although the
    // callback has already run.
    EXPECT_EQ(Game::p_currentState, Game::gameState::Settings);
    Seconds(0.5);
    EXPECT_EQ(Game::p_currentState, Game::gameState::Map);
    EXPECT_FALSE(Shown(view->settings.Get()));
    // Shut, the window leaves the back key alone.
    QuitGame::OnQuitAction.Raise();
    EXPECT_EQ(closed, 1);
}

TEST_F(SettingsTest, MusicAndSoundSwitchesPersistAcrossAReload) {
    Press(view->_buttonMusic);
    // Three presses go off, on and off again, so the final state shows that the button toggles
    // rather than just switching off.
    Press(view->_buttonSound);
    Press(view->_buttonSound);
    Press(view->_buttonSound);
    EXPECT_FALSE(Progress::settings().isMusic);
    EXPECT_FALSE(Progress::settings().isSound);
    EXPECT_FALSE(Audio::musicEnabled());
    EXPECT_FALSE(Audio::soundEnabled());
    EXPECT_FALSE(view->_musicIcoOn->activeSelf());
    EXPECT_TRUE(view->_musicIcoOff->activeSelf());
    // Dropping the instance makes the next access read the saved file. Without a successful save
    // the checks after it would say nothing about persistence.
    ASSERT_TRUE(Progress::Save());
    Progress::DropInstance();
    EXPECT_FALSE(Progress::settings().isMusic);
    EXPECT_FALSE(Progress::settings().isSound);
    // The window was opened before the reload, yet its button must act on the newly loaded
    // settings and not on the dropped ones.
    Press(view->_buttonMusic);
    EXPECT_TRUE(Progress::settings().isMusic);
    EXPECT_TRUE(view->_musicIcoOn->activeSelf());
}

TEST_F(SettingsTest, PickingALanguageSwitchesTheTextsAndTheSelection) {
    // The order of the rows matters: "xx-XX" leaves the language of the row before it, uk-UA, in
    // use, while the stored choice still becomes "xx-XX".
    struct Case {
        const char* pick;
        const char* loaded;  // the language in use afterwards
        const char* settingsWord;
    } cases[] = {
        {"de-DE", "de-DE", "EINSTELLUNGEN"},
        {"uk-UA", "uk-UA", "НАЛАШТУВАННЯ"},
        {"xx-XX", "uk-UA", "НАЛАШТУВАННЯ"},  // not supported: stored, not loaded
        {"en-US", "en-US", "SETTINGS"},
    };
    int raised = 0;
    auto token = SettingsWindowModel::changeLanguage.Add([&] { ++raised; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick);
        raised = 0;
        model->OnLanguageClick(c.pick);
        EXPECT_EQ(Progress::game().currentLanguage, c.pick);
        EXPECT_EQ(SettingsWindowModel::currentLanguage, c.pick);
        EXPECT_EQ(LocalizationManagerDrovik::instance().currentlyLanguageCode(), c.loaded);
        // One pick raises the event twice, even for an unsupported language, so listeners must
        // cope with being called again for the same choice.
        EXPECT_EQ(raised, 2);
        // The selection follows the language in use and not the stored one. After "xx-XX" the
        // button of uk-UA is still the selected one.
        for (auto& h : view->_languageContainers)
            EXPECT_EQ(h->isSelected(), h->currentLanguage == c.loaded) << h->currentLanguage;
        auto* title = view->_panelSettings->Find("Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->GetComponent<engine::Text>()->text(), c.settingsWord);
        EXPECT_EQ(view->_languageOnButtonText->text(), LanguageLibrary::Get().Find(c.loaded)->nativeName);
    }
    SettingsWindowModel::changeLanguage.Remove(token);
}

TEST_F(SettingsTest, ALanguageButtonClickGoesThroughTheModel) {
    SettingsLanguageContainer* fr = Container("fr-FR");
    ASSERT_NE(fr, nullptr);
    Press(view->_buttonChooseLanguages);
    // The press goes through the container's own button, which shows that the button is wired to
    // the model with its own code.
    Press(fr->_buttonChooseLanguage);
    EXPECT_EQ(LocalizationManagerDrovik::instance().currentlyLanguageCode(), "fr-FR");
    EXPECT_TRUE(fr->isSelected());
}

TEST_F(SettingsTest, LanguageButtonsTakeTheOrderModuloThirteen) {
    std::vector<SettingsLanguageContainer*> buttons;
    // There is one button more than there are languages: index 13 gives 13 % 13 = 0 and starts
    // again with uk-UA.
    for (int i = 0; i < 14; ++i) {
        auto& c = world->CreateObject("Lang" + std::to_string(i)).AddComponent<SettingsLanguageContainer>();
        buttons.push_back(&c);
    }
    model->Init(view, buttons);
    EXPECT_EQ(buttons[0]->currentLanguage, "uk-UA");
    EXPECT_EQ(buttons[3]->currentLanguage, "en-US");
    EXPECT_EQ(buttons[12]->currentLanguage, "pt-BR");
    EXPECT_EQ(buttons[13]->currentLanguage, "uk-UA");
}

TEST_F(SettingsTest, EveryLanguageNameSitsOnItsButtonAtOneSizeClearOfTheFlagAndTheEdge) {
    world->AddSystem<engine::RenderSystem>();  // the null backend measures with the game's fonts
    Press(view->_buttonChooseLanguages);
    Frame();
    ASSERT_EQ(view->_languageContainers.size(), 13u);
    for (auto& h : view->_languageContainers) {
        SCOPED_TRACE(h->currentLanguage);
        // A button has one label for the selected look and one for the other, and the hidden one
        // is skipped.
        for (engine::Text* name : {h->_textLanguageDisabled.Get(), h->_textLanguageEnabled.Get()}) {
            ASSERT_NE(name, nullptr);
            if (!name->gameObject().activeInHierarchy()) continue;
            auto* face = name->gameObject().parent()->GetComponent<engine::RectTransform>();
            const engine::Rect button = face->ScreenRect();
            const float k = button.width / face->rect().width;  // screen pixels per canvas unit
            engine::Rect flag;
            // The container holds several flags, and the visible one is the neighbour the name
            // must stay clear of.
            for (auto& f : h->_flags)
                if (f->gameObject().activeInHierarchy()) flag = f->rectTransform().ScreenRect();
            const engine::Rect box = name->rectTransform().ScreenRect();
            // The layout's width is in canvas units, so it is scaled by k and laid out from the
            // middle of the box. With a box at 100 that is 200 wide, a layout of 120 and k = 0.5,
            // half is 30 and the word runs from 170 to 230.
            const float half = name->ComputeLayout().size.x * k / 2;
            const float left = box.x + box.width / 2 - half, right = box.x + box.width / 2 + half;
            // The margins of 8 and 12 are canvas units too, so they are scaled the same way before
            // being compared with screen pixels.
            EXPECT_GE(left, flag.xMax() + 8 * k) << "the name runs into the flag";
            EXPECT_LE(right, button.xMax() - 12 * k) << "the name runs to the button's edge";
            // A name too long for its box would be fitted at a smaller size, so one exact size
            // also proves that all the names look alike.
            EXPECT_EQ(name->ComputeLayout().fontSize, 28) << name->text() << " shrinks below the other names";
        }
    }
}

// The language list's closing button keeps its word large beside its tick in every language
// (VERSTANDEN and ЗРОЗУМІЛО shrank far below the English word).
TEST_F(SettingsTest, TheLanguageListsButtonKeepsItsWordLargeInEveryLanguage) {
    world->AddSystem<engine::RenderSystem>();  // the null backend measures with the game's fonts
    Press(view->_buttonChooseLanguages);
    Frame();
    engine::Text* words =
        view->_buttonCloseLanguages->gameObject().Find("Label")->GetComponent<engine::Text>();
    ASSERT_NE(words, nullptr);
    for (const auto& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        model->OnLanguageClick(language.code);
        Frame();
        const engine::Text::Layout layout = words->ComputeLayout();
        EXPECT_GE(layout.fontSize, 34) << words->text();
        // A word could keep its size by breaking into two lines, so the number of lines is checked
        // as well.
        EXPECT_EQ(layout.lines.size(), 1u) << words->text();
    }
    model->OnLanguageClick("en-US");
}

// The two small link buttons at the bottom keep their words at a readable size in every language
// (a long Russian word shrank to 19) and stay clear of each other and of the version label.
TEST_F(SettingsTest, TheLinkButtonsWordsStayReadableInEveryLanguage) {
    world->AddSystem<engine::RenderSystem>();  // the null backend measures with the game's fonts
    auto rectOf = [](engine::GameObject& o) { return o.GetComponent<engine::RectTransform>()->ScreenRect(); };
    // The buttons' boxes are compared once, before the loop, and the loop then looks at the words
    // inside them.
    const engine::Rect privacy = rectOf(view->_buttonPrivacy->gameObject());
    const engine::Rect terms = rectOf(view->_buttonTerms->gameObject());
    EXPECT_FALSE(privacy.Overlaps(terms));
    EXPECT_FALSE(privacy.Overlaps(rectOf(view->_txtVersion->gameObject())));
    for (const auto& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        model->OnLanguageClick(language.code);
        Frame();
        for (auto* button : {view->_buttonPrivacy.Get(), view->_buttonTerms.Get()}) {
            auto* label = button->gameObject().GetComponentInChildren<engine::Text>();
            ASSERT_NE(label, nullptr);
            const engine::Text::Layout layout = label->ComputeLayout();
            EXPECT_GE(layout.fontSize, 23) << label->text();
            EXPECT_EQ(layout.lines.size(), 1u) << label->text();
        }
    }
    // The chosen language lives in static data and in the language manager, so English is put back
    // for the tests that follow.
    model->OnLanguageClick("en-US");
}

TEST_F(SettingsTest, TheTenthTapOnTheHiddenSpotOpensTheDebugPanel) {
    int opened = 0;
    auto token = SettingsWindowView::OpenDebugPanelAct.Add([&] { ++opened; });
    // Nothing may happen up to the ninth tap. The tenth opens the debug panel and closes the
    // settings, and the eleventh must not do either again.
    for (int i = 1; i <= 11; ++i) {
        Press(view->CheatButton);
        EXPECT_EQ(opened, i >= 10 ? 1 : 0) << "tap " << i;
        EXPECT_EQ(closed, i >= 10 ? 1 : 0) << "tap " << i;
    }
    SettingsWindowView::OpenDebugPanelAct.Remove(token);
}

TEST_F(SettingsTest, TheConsentButtonNeedsAnAgeOfSixteen) {
    // The limit lies between 15 and 16, and 16 itself already counts as old enough.
    struct Case {
        int age;
        bool shown;
    } cases[] = {{0, false}, {15, false}, {16, true}, {40, true}};
    for (const Case& c : cases) {
        Progress::settings().yourAge = c.age;
        // The view is open already, so switching it off and on makes it look at the new age.
        view->gameObject().SetActive(false);
        view->gameObject().SetActive(true);
        Frames(2);
        EXPECT_EQ(view->btnGDPR->gameObject().activeSelf(), c.shown) << "age " << c.age;
    }
}

TEST_F(SettingsTest, TheBackKeyStepsOutOfTheOpenPanel) {
    Press(view->_buttonChooseLanguages);
    EXPECT_TRUE(view->IsLanguagesPanelOpened());
    QuitGame::OnQuitAction.Raise();
    EXPECT_FALSE(view->IsLanguagesPanelOpened());
    EXPECT_TRUE(view->_panelSettings->activeSelf());
    // The back key was used up by the language list, so the window itself has not closed.
    EXPECT_EQ(closed, 0);

    // The credits close by themselves at the end of their scroll; the back key then still
    // steps out of the credits once before it closes the window.
    view->_creditsScrollSpeed = 5;
    Press(view->_buttonCredits);
    EXPECT_TRUE(view->_panelCredits->activeSelf());
    Seconds(0.5);
    EXPECT_FALSE(view->_panelCredits->activeSelf());
    QuitGame::OnQuitAction.Raise();
    EXPECT_TRUE(view->_panelSettings->activeSelf());
    EXPECT_EQ(closed, 0);
    QuitGame::OnQuitAction.Raise();
    EXPECT_EQ(closed, 1);
}

TEST_F(SettingsTest, CreditsHeadingsFollowTheLanguage) {
    model->OnLanguageClick("de-DE");
    const std::string& text = view->_txtCredits->text();
    EXPECT_NE(text.find("PRODUZENTEN"), std::string::npos);
    EXPECT_NE(text.find("KOPRODUZENT"), std::string::npos);
    EXPECT_NE(text.find("GRAFIK"), std::string::npos);
    EXPECT_NE(text.find("Alle Rechte vorbehalten"), std::string::npos);
    // The English heading must be gone, not merely joined by its translation.
    EXPECT_EQ(text.find("ART!"), std::string::npos);
}

TEST_F(SettingsTest, ResetAsksFirstThenStartsANewProfileAndTheIntroComic) {
    // Both values differ from those of a new profile, so the reset can be seen, and a declined
    // reset can be seen to change nothing.
    Progress::game().currency = 777;
    Progress::game().isComicsShowed = true;
    ASSERT_TRUE(Progress::Save());
    Press(view->_buttonResetProgress);
    EXPECT_TRUE(view->_panelResetProgress->activeSelf());
    Press(view->_buttonDeclineResetProgress);
    EXPECT_FALSE(view->_panelResetProgress->activeSelf());
    EXPECT_EQ(Progress::game().currency, 777);

    int resets = 0, fuel = 0;
    auto t1 = InterfaceControllersView::OnReset.Add([&] { ++resets; });
    auto t2 = InterfaceControllersView::OnFuelChangedAct.Add([&] { ++fuel; });
    Press(view->_buttonResetProgress);
    Press(view->_buttonConfirmResetProgress);
    // The reset event and the new profile come with the press itself, before any time has passed.
    EXPECT_EQ(resets, 1);
    EXPECT_NE(Progress::game().currency, 777);
    EXPECT_FALSE(Progress::game().isComicsShowed);
    // The comic is loaded with a delay: not yet after 0.1 seconds, but within 0.4 in all. The fuel
    // event is looked for only after the whole wait.
    Seconds(0.1);
    EXPECT_TRUE(std::find(loadedScenes.begin(), loadedScenes.end(), "Comics") == loadedScenes.end());
    Seconds(0.3);
    EXPECT_GE(fuel, 1);
    EXPECT_EQ(loadedScenes.back(), "Comics");
    InterfaceControllersView::OnReset.Remove(t1);
    InterfaceControllersView::OnFuelChangedAct.Remove(t2);
}

TEST_F(SettingsTest, LinksOpenOnlyOverHttpsOrMail) {
    // Https and mailto pass, while plain http, other schemes and an empty address are refused.
    struct Case {
        const char* url;
        bool refused;
    } cases[] = {
        {"https://quillop.games/privacy-policy", false},
        {"mailto:help@quillop.games", false},
        {"http://quillop.games/privacy-policy", true},
        {"javascript:alert(1)", true},
        {"file:///etc/passwd", true},
        {"", true},
    };
    for (const Case& c : cases) {
        // OpenLink returns false for all these cases, so the log is what tells a refusal from a
        // missing window. A new capture for each case keeps an earlier message from counting.
        engine::LogCapture log;
        EXPECT_FALSE(SettingsWindowView::OpenLink(c.url)) << "no window in tests";
        EXPECT_EQ(log.Contains("Link refused"), c.refused) << c.url;
    }
}

namespace {
// The opener is a plain member and takes the component it works for as an argument, so a bare
// component is enough to play the hub.
struct Hub : engine::Component {
    SettingsWindowOpener settings;
};
}  // namespace

TEST_F(MenuFixture, TheHubLoadsTheSettingsOnceAndReopensThem) {
    auto& hub = world->CreateObject("Hub").AddComponent<Hub>();
    int shadesBack = 0;
    // This test uses MenuFixture directly, because SettingsTest would already have a settings
    // window open.
    hub.settings.Open(hub, [&] { ++shadesBack; });
    hub.settings.Open(hub, [&] { ++shadesBack; });  // a second tap while it loads
    Frames(2);
    ASSERT_NE(hub.settings.view(), nullptr);
    EXPECT_EQ(world->FindObjectsOfType<SettingsWindowView>(true).size(), 1u);
    EXPECT_EQ(Game::p_currentState, Game::gameState::Settings);
    QuitGame::OnQuitAction.Raise();
    Seconds(0.5);
    // Two taps asked for the window, but closing it runs a single callback, so the shade comes
    // back once.
    EXPECT_EQ(shadesBack, 1);
    EXPECT_EQ(Game::p_currentState, Game::gameState::Map);
    // The window from the first opening is kept and shown again: after one frame it is visible and
    // there is still one view.
    hub.settings.Open(hub, [&] { ++shadesBack; });
    Frame();
    EXPECT_EQ(world->FindObjectsOfType<SettingsWindowView>(true).size(), 1u);
    EXPECT_TRUE(Shown(hub.settings.view()->settings.Get()));
}

TEST_F(SettingsTest, TheConsentButtonShowsTheGamesOwnConsentWindow) {
    int loads = 0;
    // The registered scene counts its loads and creates no consent controller, so the window never
    // comes to life and the second tap falls into the time of waiting.
    world->RegisterScene("PreSplash", [&](engine::Scene& s) {
        ++loads;
        s.CreateObject("ConsentStandIn");
    });
    // An age above the limit makes the consent button appear once the view has been switched off
    // and on.
    Progress::settings().yourAge = 20;
    view->gameObject().SetActive(false);
    view->gameObject().SetActive(true);
    Frames(2);
    Press(view->btnGDPR);
    Press(view->btnGDPR);  // a second tap before it came alive loads no second copy
    Frames(2);
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(world->IsSceneLoaded("Map")) << "loaded over the menu";

    // A consent window already known is shown again instead.
    auto& kept = world->CreateObject("KeptConsent");
    kept.SetActive(false);
    // The static handle is how the view learns of an existing consent window. With it set, the
    // press switches that object on and the load count stays at 1.
    GDPR_Controller::cahs = &kept;
    Press(view->btnGDPR);
    EXPECT_TRUE(kept.activeSelf());
    EXPECT_EQ(loads, 1);
    // The handle is static and the object belongs to this test's world, so it is cleared for the
    // tests that follow.
    GDPR_Controller::cahs = {};
}
