/*
 * Plays the race's part against the HUD: the tests send reports through GUILink::Current(), then
 * read the view back for active objects, slider fills and texts. RaceHud's SetUp has the HUD up
 * before a test body runs, so a test begins with its first report or button press. Some reports
 * take effect at once, while flying pickups, banners and speech bubbles need time, so those tests
 * step frames before they look. Pause, fuel and day tests also write to Progress, which the HUD
 * reads, and the last test walks through the languages.
 */
#include <gtest/gtest.h>

#include "core/energy/game_energy.h"
#include "core/localization/language_library.h"
#include "core/localization/localization_manager_drovik.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/rect_transform.h"
#include "hud/bob_shouts.h"
#include "tests/hud/support/hud_fixture.h"

namespace {

// The day is written between the base SetUp and StartRace, so the HUD comes up with day 1 already
// in the statistics.
struct RaceHud : HudFixture {
    void SetUp() override {
        HudFixture::SetUp();
        Progress::statistics().days = 1;
        StartRace();
    }
    bool PanelIn() { return view()->isBoosterPanelActive; }
};

// One booster timer shows at a time; the panel slides out when the newest booster ends.
TEST_F(RaceHud, BoosterBarSteps) {
    auto& hud = GUILink::Current();
    // The rows share one HUD, so each row starts from what the rows above left behind and the
    // order matters. The lambdas capture nothing, which lets them convert to plain function
    // pointers; that is why the HUD arrives as an argument.
    struct Step {
        const char* what;
        void (*report)(IGUILogic&);
        bool panelIn, turboShown, berserkShown;
    } steps[] = {
        {"a first report without firstTime opens nothing", [](IGUILogic& h) { h.SetTurboValue(0.9f, false); },
         false, false, false},
        {"a booster ending that never started changes nothing",
         [](IGUILogic& h) { h.SetBerserkerValue(0, false); }, false, false, false},
        {"turbo starts", [](IGUILogic& h) { h.SetTurboValue(1, true); }, true, true, false},
        {"berserk starts while turbo runs", [](IGUILogic& h) { h.SetBerserkerValue(1, true); }, true, false,
         true},
        {"turbo's later report only moves its hidden fill",
         [](IGUILogic& h) { h.SetTurboValue(0.4f, false); }, true, false, true},
        {"berserk ends: the panel slides out though turbo still runs",
         [](IGUILogic& h) { h.SetBerserkerValue(0, false); }, false, false, true},
    };
    // No frame runs between a report and its checks, so the panel flag and the icons have to
    // change inside the report itself. In the last row only the flag drops: the berserk icon stays
    // active, still on the panel that slides out.
    for (const auto& s : steps) {
        s.report(hud);
        EXPECT_EQ(PanelIn(), s.panelIn) << s.what;
        EXPECT_EQ(Shown(view()->TurboIco), s.turboShown) << s.what;
        EXPECT_EQ(Shown(view()->BerserkIco), s.berserkShown) << s.what;
    }
    // The 0.4 arrived while berserk's icon had replaced turbo's, so a hidden booster's fill has to
    // be kept up to date too.
    EXPECT_FLOAT_EQ(view()->_sliderTurbo->fillAmount, 0.4f);
}

TEST_F(RaceHud, HealthShowsTheCarsArmourThenBobsHealth) {
    auto& hud = GUILink::Current();
    // The flag picks the bar: true is the car's armour, false is Bob's health. The bar not picked
    // has to go away in the same call.
    hud.SetHealthValue(0.25f, true);
    EXPECT_TRUE(Shown(view()->_armorBar));
    EXPECT_FALSE(Shown(view()->_healthBar));
    EXPECT_FLOAT_EQ(view()->_armorSlider->fillAmount, 0.25f);
    // Bob's 100 has to come out as a fill of 1, where the car's 0.25 above went in as it was.
    hud.SetHealthValue(100, false);  // the car is gone: Bob's bar, full
    EXPECT_FALSE(Shown(view()->_armorBar));
    EXPECT_TRUE(Shown(view()->_healthBar));
    EXPECT_FLOAT_EQ(view()->_healthSlider->fillAmount, 1);
}

TEST_F(RaceHud, CandiesFillTheirSlotsAndMoreCandiesThanSlotsStayInTheLast) {
    auto& hud = GUILink::Current();
    hud.SetCoin({0, 0}, "green");
    hud.SetTurbo({0, 0});
    // Half a second at 60 frames a second, time for both icons to land. Only the candy takes a
    // slot: slot 1 is still hidden although two things flew.
    Frames(30);
    auto& slots = view()->CandyIcos;
    // Fatal on purpose, since the indexing below reaches slots[2].
    ASSERT_EQ(slots.size(), 3u);
    EXPECT_TRUE(Shown(slots[0]));
    EXPECT_FALSE(Shown(slots[1]));
    EXPECT_FALSE(Shown(view()->TurboFlyIco));  // a pickup's icon goes once it arrives
    // A slot holds a child for each look it can take, named by colour, and just the one matching
    // the candy is active.
    for (const auto& c : slots[0]->children()) EXPECT_EQ(c->activeSelf(), c->name() == "green") << c->name();
    // One green and five blue make six candies for three slots. candyNum goes on counting to 6, so
    // it can't serve as a slot index without being held to the last slot.
    for (int i = 0; i < 5; ++i) hud.SetCoin({0, 0}, "blue");
    Frames(30);
    EXPECT_TRUE(Shown(slots[2]));
    EXPECT_EQ(view()->candyNum, 6);
}

TEST_F(RaceHud, BannersShowAndHideThemselves) {
    auto& hud = GUILink::Current();
    hud.ShowAnimBoss();
    Frame();
    EXPECT_TRUE(Shown(view()->animBoss));
    Seconds(3);
    EXPECT_FALSE(Shown(view()->animBoss));
    hud.ShowNewWaveBar();
    // The wave banner comes late: still hidden 1 s after the call, showing at 2 s and gone at 4.5
    // s. A check right after the call would find nothing.
    Seconds(1);
    EXPECT_FALSE(Shown(view()->newWaveBanner));
    Seconds(1);
    EXPECT_TRUE(Shown(view()->newWaveBanner));
    Seconds(2.5);
    EXPECT_FALSE(Shown(view()->newWaveBanner));
}

TEST_F(RaceHud, PauseShowsTheDayAndTheLiveFuel) {
    // The race began on day 1, so "DAY 7" below proves the text is filled in when the pause opens,
    // not when the HUD is built.
    Progress::statistics().days = 7;
    Progress::gameEnergy().isInfinite = false;
    Press(view()->_pauseBtnOff);
    EXPECT_EQ(State(), Game::gameState::PausedRace);
    Frame();
    EXPECT_EQ(view()->_planText->text(), "DAY 7");
    EXPECT_EQ(view()->_pauseFuelText->text(), std::to_string(GameEnergy::GetEnergy()));
    EXPECT_FALSE(Shown(view()->_infinityFuelIcon));
    EXPECT_TRUE(Shown(&view()->_restartCostText->gameObject()))
        << "a restart's fuel cost shows while fuel is limited";
    // Changed while the pause window is open: one frame must be enough to swap the numbers for the
    // infinity sign.
    Progress::gameEnergy().isInfinite = true;
    Frame();
    EXPECT_TRUE(Shown(view()->_infinityFuelIcon));
    EXPECT_FALSE(Shown(view()->_pauseFuelText->gameObject()));
    EXPECT_FALSE(Shown(&view()->_restartCostText->gameObject())) << "no cost beside the infinity sign";
    // Compared with the value before the press, so the test doesn't depend on whether music starts
    // on or off.
    bool music = Progress::settings().isMusic;
    Press(view()->_musicBtn);
    EXPECT_NE(Progress::settings().isMusic, music);
    Press(view()->_resumeBtn);
    EXPECT_EQ(State(), Game::gameState::Race);
}

TEST_F(RaceHud, OneSpeechBubbleAtATimeAndNoneBeforeTheStart) {
    auto* shouts = world->FindObjectOfType<BobShouts>(true);
    ASSERT_NE(shouts, nullptr);
    ASSERT_GE(shouts->shouts.size(), 9u);
    GUILink::Current().ShowShout(ShoutEvent::Turbo);
    // Sent while Turbo's bubble is due, so it must not replace it. Nothing plays after the 3.5 s
    // below either, so Repair isn't left waiting for its turn.
    GUILink::Current().ShowShout(ShoutEvent::Repair);
    Frame();
    ASSERT_TRUE(shouts->isPlaying());
    // The assert on isPlaying has to come first: a negative index cast to size_t would reach far
    // outside the list.
    EXPECT_EQ(shouts->shouts[static_cast<size_t>(shouts->shownIndex())].eventName, ShoutEvent::Turbo);
    Seconds(3.5);
    EXPECT_FALSE(shouts->isPlaying());
    Game::OnStateChange(Game::gameState::PreRace);
    GUILink::Current().ShowShout(ShoutEvent::Start);
    Frame();
    EXPECT_FALSE(shouts->isPlaying());
    Game::OnStateChange(Game::gameState::Race);
    GUILink::Current().ShowShout(99);  // refused with a log line
    EXPECT_FALSE(shouts->isPlaying());
}

// Bob near a side of the screen (the portal's approach keeps him at the left edge): the bubble
// stays whole on the screen, from its pop-in to its full size, and keeps its place over him when
// there is room.
TEST_F(RaceHud, ASpeechBubbleStaysWholeOnTheScreenWhereverBobIs) {
    auto* shouts = world->FindObjectOfType<BobShouts>(true);
    ASSERT_NE(shouts, nullptr);
    engine::GameObject& bob = world->CreateObject("Bob");
    shouts->target = &bob;
    const float width = engine::Camera::ScreenSize().x;
    ASSERT_GT(width, 0);
    // A world point on the screen at the given share of its width, a third of the way up.
    auto placeAt = [&](float share) {
        engine::Vec2 screen{width * share, engine::Camera::ScreenSize().y / 3};
        engine::Vec3 at{screen.x, screen.y, 0};
        if (auto* cam = engine::Camera::main()) at = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        // The offset is taken off so that Bob's position plus the offset, the spot the bubble
        // hangs from, falls on the wanted point. Without a main camera the screen point itself
        // serves as the world point.
        bob.transform().SetPosition({at.x - shouts->offset.x, at.y - shouts->offset.y, 0});
    };
    // Both edges, a little inside them, and 0.3, where the bubble has room and must not be moved.
    for (float share : {0.0f, 0.02f, 0.3f, 0.98f, 1.0f}) {
        SCOPED_TRACE("Bob at " + std::to_string(share) + " of the screen's width");
        placeAt(share);
        GUILink::Current().ShowShout(ShoutEvent::Start);
        Frame();
        ASSERT_TRUE(shouts->isPlaying());
        auto* rect = shouts->cloud.Get()->GetComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        float widest = 0;
        // One second of frames, checked one by one, because the width changes during the pop-in.
        // Half a pixel is allowed for rounding.
        for (int frame = 0; frame < 60; ++frame) {
            const engine::Rect r = rect->ScreenRect();
            EXPECT_GE(r.x, -0.5f) << "frame " << frame;
            EXPECT_LE(r.xMax(), width + 0.5f) << "frame " << frame;
            // Kept so that a bubble stuck at no size, which would fit on any screen, can't pass.
            widest = std::max(widest, r.width);
            Frame();
        }
        EXPECT_GT(widest, 50) << "the bubble grew to its size";
        if (share == 0.3f) {
            // Room enough: the bubble is where it always is over Bob, not pushed aside.
            const engine::Rect r = rect->ScreenRect();
            EXPECT_LT(r.x, width * 0.3f);
            EXPECT_GT(r.xMax(), width * 0.3f);
        }
        // Lets the bubble finish before the next share, since a shout sent while one is playing is
        // dropped.
        Seconds(3.5);
        ASSERT_FALSE(shouts->isPlaying());
    }
}

}  // namespace

// The pause panel's buttons keep their words on one line, and at (nearly) their full size, in every
// language: ПРОДОЛЖИТЬ shrank and came to the button's edge, RICOMINCIA shrank to 33.
TEST_F(RaceHud, ThePauseButtonsKeepTheirWordsLargeInEveryLanguage) {
    world->AddSystem<engine::RenderSystem>();  // the null backend measures with the game's fonts
    Press(view()->_pauseBtnOff);
    Frames(2);
    // Pointers to members let one loop read the three handles from the live view; smallest is the
    // least font size accepted after the label has shrunk to fit.
    struct Case {
        engine::Handle<engine::Button> GUIView::*button;
        int smallest;
    } cases[] = {{&GUIView::_resumeBtn, 52}, {&GUIView::_homeBtn, 44}, {&GUIView::_restartBtn, 36}};
    for (const LanguageInfo& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
        // The labels already exist in the previous language, so they are translated again before
        // being measured.
        engine::Text::RelocalizeAll();
        for (const Case& c : cases) {
            engine::Button* button = (view()->*c.button).Get();
            ASSERT_NE(button, nullptr);
            auto* label = button->gameObject().Find("Label")->GetComponent<engine::Text>();
            const engine::Text::Layout layout = label->ComputeLayout();
            EXPECT_EQ(layout.lines.size(), 1u) << label->text();
            EXPECT_GE(layout.fontSize, c.smallest) << label->text();
        }
    }
    // The localization manager is a singleton that outlives this test's world, so English is put
    // back for the tests that follow.
    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage("en-US");
}
