#include <gtest/gtest.h>

#include <functional>

#include "core/localization/language_library.h"
#include "core/localization/localization_manager_drovik.h"
#include "engine/render/render_system.h"
#include "engine/ui/rect_transform.h"
#include "hud/tutorial_race.h"
#include "tests/hud/support/hud_fixture.h"

namespace {

using Phase = TutorialRace::Phase;

struct FirstRace : HudFixture {
    TutorialRace* tutorial = nullptr;
    void SetUp() override {
        HudFixture::SetUp();
        Progress::statistics().days = 1;
        Progress::tutorial().isRaceShown = false;
        StartRace();
        tutorial = world->FindObjectOfType<TutorialRace>(true);
        ASSERT_NE(tutorial, nullptr);
    }
    void Jump() {
        controls()->Jump();
        Frames(5);
    }
};

TEST_F(FirstRace, TheTutorialPhasesOnANewProfile) {
    EXPECT_EQ(tutorial->tutorialPhase, Phase::None);
    EXPECT_FALSE(race->bobCanShoot);  // Bob's gun is locked from the start
    GUILink::Current().OnShootTrigger();
    GUILink::Current().OnJumpTrigger();
    EXPECT_EQ(tutorial->tutorialPhase, Phase::Shoot);  // a shoot marker first goes straight to shooting
}

TEST_F(FirstRace, SingleJumpThenDoubleJumpThenTwoShotsWithAReload) {
    GUILink::Current().OnJumpTrigger();
    EXPECT_EQ(tutorial->tutorialPhase, Phase::JumpSingle);
    EXPECT_EQ(race->pattern, TutorialRace::kJumpPattern);
    EXPECT_TRUE(race->looped);
    Jump();
    Jump();  // a press during the 0.8 s wait does not count
    Seconds(0.9);
    EXPECT_EQ(tutorial->tutorialPhase, Phase::JumpDouble);
    Jump();
    Seconds(1.2);  // too slow for a double jump: try again
    EXPECT_EQ(race->pattern, TutorialRace::kJumpPattern);
    Jump();
    Seconds(0.3);
    Jump();
    EXPECT_EQ(race->pattern, TutorialRace::kShootPattern);

    GUILink::Current().OnShootTrigger();
    EXPECT_EQ(tutorial->tutorialPhase, Phase::Shoot);
    controls()->Fire();
    EXPECT_EQ(tutorial->countOfShoots(), 1);
    controls()->Fire();  // before the reload: not counted
    EXPECT_EQ(tutorial->countOfShoots(), 1);
    GUILink::Current().OnRearmChanged(0.5f);
    controls()->Fire();
    EXPECT_EQ(tutorial->countOfShoots(), 1);
    GUILink::Current().OnRearmChanged(1);
    controls()->Fire();
    EXPECT_TRUE(tutorial->finished());
    EXPECT_TRUE(Progress::tutorial().isRaceShown);
    EXPECT_TRUE(race->bobCanShoot);
    EXPECT_GE(race->loopStops, 1);
}

// Bob's enable, his leaving the car and a shock's end switch his gun back on; the lock holds.
TEST_F(FirstRace, TheGunLockSurvivesBobsEnable) {
    GUILink::Current().OnJumpTrigger();
    race->bobCanShoot = true;
    Frame();
    EXPECT_FALSE(race->bobCanShoot);
}

// A race that ends during the lesson ends the lesson (the race reports every end, death, finish or
// the main boss, as Bob's death to the HUD; leaving is the HUD's own): nothing of it stays over the result
// window or the leaving animation, its pending jump timer does not bring the hand back, the pattern loop
// stops, and the lesson is not marked learnt.
TEST_F(FirstRace, TheLessonEndsWithTheRace) {
    struct Case {
        const char* name;
        std::function<void(HudFixture&)> end;
    } cases[] = {
        {"Bob dies",
         [](HudFixture&) {
             GUILink::Current().SetPlayerDie(true);
             GUILink::Current().SetGameResultWindow(10, 20, 30, false, 2.5f);
         }},
        {"the player restarts from the pause", [](HudFixture& f) { f.logic()->model()->OnRestartClick(); }},
        {"the player goes home from the pause", [](HudFixture& f) { f.logic()->model()->OnHomeClick(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRace();
        // Handles: leaving the race may take the HUD away.
        engine::Handle<TutorialRace> lesson = world->FindObjectOfType<TutorialRace>(true);
        engine::Handle<TutorialGUI> hints = world->FindObjectOfType<TutorialGUI>(true);
        ASSERT_TRUE(lesson && hints);
        Seconds(0.5);
        ASSERT_TRUE(Shown(hints->jump));
        GUILink::Current().OnJumpTrigger();
        ASSERT_TRUE(Shown(lesson->jumpAnim));
        ASSERT_TRUE(race->looped);
        Jump();  // the 0.8 s timer that shows the hand again is running
        const int loopStops = race->loopStops;

        c.end(*this);
        EXPECT_FALSE(race->looped);
        EXPECT_GT(race->loopStops, loopStops);
        for (double wait : {1.0 / 60, 1.0}) {
            Seconds(wait);
            if (auto* t = lesson.Get()) {
                for (auto* h : {&t->jumpAnim, &t->jumpSingle, &t->jumpDouble, &t->shootAnimLoaded,
                                &t->shootAnimRecharge})
                    EXPECT_FALSE(Shown(*h)) << h->Get()->name();
                EXPECT_EQ(t->tutorialPhase, Phase::JumpSingle);  // the timer never moved it on
            }
            if (auto* g = hints.Get()) EXPECT_FALSE(Shown(g->jump) || Shown(g->shoot));
        }
        EXPECT_FALSE(Progress::tutorial().isRaceShown);
    }
}

// The two hint cards over the controls: in every language the words stay on the card and clear
// of its icon, and in English each card reads on one line, as the pair is meant to look.
TEST_F(FirstRace, TheHintCardsKeepTheirWordsOnTheCardClearOfTheIcon) {
    auto* hints = world->FindObjectOfType<TutorialGUI>(true);
    ASSERT_NE(hints, nullptr);
    world->AddSystem<engine::RenderSystem>();  // the null backend measures with the game's fonts
    auto box = [](engine::GameObject& o) {
        auto* r = o.GetComponent<engine::RectTransform>();
        return std::pair{r->anchoredPosition().x, r->sizeDelta().x};
    };
    for (const LanguageInfo& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
        engine::Text::RelocalizeAll();
        for (engine::GameObject* card : {hints->jump.Get(), hints->shoot.Get()}) {
            ASSERT_NE(card, nullptr);
            SCOPED_TRACE(card->name());
            auto* text = card->Find("Text")->GetComponent<engine::Text>();
            const auto [x, width] = box(text->gameObject());
            const auto [iconX, iconWidth] = box(*card->Find("Icon"));
            const float cardWidth = box(*card).second;
            const engine::Text::Layout layout = text->ComputeLayout();
            ASSERT_FALSE(layout.lines.empty());
            EXPECT_GE(x - layout.size.x / 2, iconX + iconWidth / 2 + 8) << "the words run into the icon";
            EXPECT_LE(x + layout.size.x / 2, cardWidth / 2 - 16) << "the words run to the card's edge";
            if (language.code == "en-US") EXPECT_EQ(layout.lines.size(), 1u) << text->text();
        }
    }
    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage("en-US");
}

TEST_F(HudFixture, AShownTutorialNeverRunsAgain) {
    for (auto flag :
         {&Progress::Tutorial::isRaceShown, &Progress::Tutorial::isJump, &Progress::Tutorial::isShoot}) {
        NewWorld();
        RegisterMenuWindowScenes(*world);
        RegisterHudScenes(*world);
        world->RegisterScene("Trip", [](engine::Scene& s) { s.CreateObject("TripStandIn"); });
        auto r = std::make_unique<RecordingRace>();
        race = r.get();
        HudRace::Install(std::move(r));
        Progress::tutorial() = {};
        Progress::tutorial().*flag = true;
        Progress::statistics().days = 1;
        StartRace();
        auto* t = world->FindObjectOfType<TutorialRace>(true);
        ASSERT_NE(t, nullptr);
        GUILink::Current().OnJumpTrigger();
        EXPECT_EQ(t->tutorialPhase, Phase::None);
        EXPECT_TRUE(race->bobCanShoot);
    }
}

}  // namespace
