/*
 * Drives the start-up age wheel and the consent window behind it, with fake scroll and click views
 * in place of real input. The plain tests check the wheel's arithmetic; the fixture tests load a
 * PreSplash scene, turn the wheel, press a button and read the outcome from the saved settings,
 * the panels' active flags and a log of scene loads. Confirming an age stores it and then either
 * goes on to Splash or enables the consent component, whose answer is stored in turn. NewStart has
 * to run before a view is touched, because it builds the scene that GateParts points into.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "services/consent/age_controller.h"
#include "services/consent/age_wheel.h"
#include "services/consent/consent_backend.h"
#include "services/consent/gdpr_controller.h"
#include "tests/services/support/service_test_support.h"

using namespace engine;

namespace {

// The pieces of a start-up scene laid out with fake views.
struct GateParts {
    // The scene's components own these views, so the raw pointers hold only as long as that scene
    // does. Loading PreSplash again runs BuildGate, which overwrites them.
    FakeScroll* scroll = nullptr;
    FakeClick* ok = nullptr;
    FakeClick* yes = nullptr;
    FakeClick* no = nullptr;
    AgeController* age = nullptr;
    GDPR_Controller* gdpr = nullptr;
    Handle<GameObject> agePanel, okObject, okInactive, window, cam;
};

// The consent half is built first because the age half needs a pointer to its controller.
void BuildGate(Scene& scene, GateParts& parts) {
    GameObject& consentRoot = scene.CreateObject("Consent");
    GameObject& window = consentRoot.CreateChild("GdprWindow");
    window.SetActive(false);
    GameObject& cam = consentRoot.CreateChild("Camera");
    auto& gdpr = consentRoot.AddComponent<GDPR_Controller>();
    // Stays off until an adult age is confirmed; the AgeController then enables it. If it were
    // left on, the consent step could start beside the age wheel.
    gdpr.SetEnabled(false);
    auto yes = std::make_unique<FakeClick>();
    auto no = std::make_unique<FakeClick>();
    // Taken before the moves below, which leave the local pointers empty.
    parts.yes = yes.get();
    parts.no = no.get();
    gdpr._yesGdprBtn = std::move(yes);
    gdpr._noGdprBtn = std::move(no);
    gdpr._GdprWindow = &window;
    gdpr.cam = &cam;
    gdpr.URL = "https://example.org/privacy";

    GameObject& ageRoot = scene.CreateObject("AgeGate");
    GameObject& panel = ageRoot.CreateChild("AgePanel");
    GameObject& okObj = panel.CreateChild("Ok");
    GameObject& okOff = panel.CreateChild("OkInactive");
    auto& age = ageRoot.AddComponent<AgeController>();
    auto scroll = std::make_unique<FakeScroll>();
    auto ok = std::make_unique<FakeClick>();
    parts.scroll = scroll.get();
    parts.ok = ok.get();
    age.scrollRect = std::move(scroll);
    age.btnOk = std::move(ok);
    age.btnOkObject = &okObj;
    age.btnOkInactive = &okOff;
    age.obj = &panel;
    age.gdprController = &gdpr;
    age.snapSpeed = 10;

    parts.age = &age;
    parts.gdpr = &gdpr;
    parts.agePanel = &panel;
    parts.okObject = &okObj;
    parts.okInactive = &okOff;
    parts.window = &window;
    parts.cam = &cam;
}

struct ConsentTest : ::testing::Test {
    std::unique_ptr<World> world;
    GateParts parts;
    std::unique_ptr<SceneLoadLog> loads;

    void SetUp() override { NewStart(); }
    void TearDown() override {
        // The log was made on the world, so it goes first.
        loads.reset();
        world.reset();
    }
    // A new run of the program on the same profile: the saved state is read back from the store.
    void NewStart() {
        loads.reset();
        // The old world is handed over rather than just dropped, so that its store can serve the
        // next run. In SetUp the pointer is null and there is no earlier run to continue.
        world = RestartOnSameStore(std::move(world));
        world->RegisterScene("PreSplash", [this](Scene& s) { BuildGate(s, parts); });
        world->RegisterScene("Map", [](Scene&) {});
        world->LoadScene("PreSplash");
        // Made before the first frame, so a jump to Splash in that frame is counted, and made anew
        // for each start, so counts don't carry over.
        loads = std::make_unique<SceneLoadLog>(*world);
        Frame();
    }
    void Frame() { world->Step(1.0 / 60.0); }
    // Rests the wheel on a position and lets it settle.
    void Pick(int position) {
        // Snap points lie 50 apart, so 7 is well under half a gap: position 90 snaps at -4500, and
        // -4493 is still nearest to it. The 90 frames below give the easing 1.5 seconds.
        parts.scroll->y = AgeWheel::SnapY(position) + 7;  // a little off the snap point
        parts.scroll->velocity = 0;
        for (int i = 0; i < 90; ++i) Frame();
    }
    int SplashLoads() const {
        return static_cast<int>(std::count(loads->names.begin(), loads->names.end(), "Splash"));
    }
};

}  // namespace

// An age is 102 minus the position, so position 90 is 102 - 90 = 12. Positions 0 to 2 are blank,
// and 102 would be age 0: it has an image and a dash but can't be confirmed, which is why image
// and confirm are separate columns.
TEST(AgeWheelTest, PanelsShowTheAgesDownFrom99WithBlankEndsAndOnlyAgesCanBeConfirmed) {
    struct Case {
        int position;
        std::string label;
        bool image;
        bool confirm;
    };
    const Case cases[] = {{0, "", false, false},  {1, "", false, false},  {2, "", false, false},
                          {3, "99", true, true},  {90, "12", true, true}, {72, "30", true, true},
                          {101, "1", true, true}, {102, "-", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(AgeWheel::LabelOf(c.position), c.label);
        EXPECT_EQ(AgeWheel::ShowsImage(c.position), c.image);
        EXPECT_EQ(AgeWheel::CanConfirm(c.position), c.confirm);
    }
    EXPECT_EQ(AgeWheel::AgeAt(90), 12);
}

TEST(AgeWheelTest, TheWheelEasesOntoTheNearestPanelOnceItIsSlowAndLetGo) {
    AgeWheel wheel;
    std::array<float, AgeWheel::kPanelCount> xs{};
    xs[5] = 3;
    wheel.Build(xs);
    // The stored x is the panel's x negated, and y is -50 for each position: 5 * -50 = -250.
    EXPECT_EQ(wheel.pansPos()[5].x, -3);
    EXPECT_EQ(wheel.pansPos()[5].y, -250);
    // -25 lies halfway between 0 and -50 and goes to the lower index; -26 is 24 from panel 1 and
    // 26 from panel 0. Values beyond either end give the end panel.
    EXPECT_EQ(wheel.Nearest(-25), 0) << "the first of equals";
    EXPECT_EQ(wheel.Nearest(-26), 1);
    EXPECT_EQ(wheel.Nearest(999), 0);
    EXPECT_EQ(wheel.Nearest(-99999), 102);

    FakeScroll view;
    view.y = -1480;  // between 29 and 30
    // Two conditions hold the snapping back, and each is tried alone: first speed without a
    // finger, then a finger at a low speed.
    view.velocity = 1000;
    wheel.FixedStep(view, false, 1 / 60.f, 10);
    EXPECT_EQ(view.y, -1480) << "still flying: no snapping";
    EXPECT_TRUE(view.inertia);
    view.velocity = 100;
    wheel.FixedStep(view, true, 1 / 60.f, 10);
    EXPECT_EQ(view.y, -1480) << "held by the finger: no snapping";
    // With t = 10 / 60, a step closes t * t * (3 - 2t), about 0.074 of the gap. After 120 steps
    // the 20 units from -1480 to -1500 have shrunk far below the 0.5 allowed.
    for (int i = 0; i < 120; ++i) wheel.FixedStep(view, false, 1 / 60.f, 10);
    EXPECT_FALSE(view.inertia);
    EXPECT_EQ(wheel.selectedPanID(), 30);
    EXPECT_NEAR(view.y, -1500, 0.5);

    // One step follows the smoothstep of snapSpeed * dt.
    view.y = -1510;
    wheel.FixedStep(view, false, 0.05f, 10);  // t = 0.5, s = 0.5
    EXPECT_NEAR(view.y, -1505, 1e-3);

    view.y = 20;  // pulled past the top
    view.velocity = 1000;
    // The easing above switched inertia off, so it is set again; otherwise the check below would
    // pass without the step doing anything.
    view.inertia = true;
    wheel.FixedStep(view, false, 1 / 60.f, 10);
    EXPECT_FALSE(view.inertia) << "inertia stops past either end";
}

TEST_F(ConsentTest, TheOkButtonStaysInactiveOnTheBlankStartPosition) {
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(parts.age->selectedPanID(), 0);
    EXPECT_FALSE(parts.okObject->activeSelf());
    EXPECT_TRUE(parts.okInactive->activeSelf());
    // The fake click arrives although the button's object is inactive, so this tests the confirm
    // step's own check and not just the hidden button.
    parts.ok->Click();
    EXPECT_FALSE(Progress::settings().showAge) << "a blank panel can't be confirmed";
    Pick(90);
    EXPECT_TRUE(parts.okObject->activeSelf());
    EXPECT_FALSE(parts.okInactive->activeSelf());
}

TEST_F(ConsentTest, Age12IsStoredRefusesPersonalisedAdvertsAndGoesOnToSplash) {
    Pick(90);
    ASSERT_EQ(parts.age->selectedPanID(), 90);
    parts.ok->Click();
    // One click on a child's age fills in both answers: the age itself and a consent of "0", so
    // the consent question counts as answered.
    const auto& s = Progress::settings();
    EXPECT_TRUE(s.showAge);
    EXPECT_EQ(s.yourAge, 12);
    EXPECT_TRUE(s.showGDPRads);
    EXPECT_EQ(s.GDPRads, "0");
    EXPECT_EQ(SplashLoads(), 1);
    EXPECT_FALSE(parts.gdpr->enabled()) << "no consent window for a child";

    NewStart();  // that one answer is enough for every later start
    Frame();
    // The log belongs to the new run, so this 1 is a second jump to Splash and not the one counted
    // above.
    EXPECT_EQ(SplashLoads(), 1);
    EXPECT_FALSE(parts.window->activeSelf());
    EXPECT_FALSE(parts.agePanel->activeSelf());
}

TEST_F(ConsentTest, Age30OpensTheConsentWindowWhateverTheConsentServiceSays) {
    for (ConsentStatus status :
         {ConsentStatus::NotRequired, ConsentStatus::Required, ConsentStatus::Unknown}) {
        SCOPED_TRACE(ConsentStatusName(status));
        // Dropping the world first means SetUp starts from a null world, as at the beginning of a
        // test, and not from the age confirmed in the previous round.
        TearDown();
        SetUp();
        struct Fixed : IConsentBackend {
            explicit Fixed(ConsentStatus s) : s(s) {}
            ConsentStatus GetConsentStatus() override { return s; }
            ConsentStatus s;
        };
        // Set before the click, so the status is in place when the age step hands over to the
        // consent step.
        ConsentService::SetBackend(std::make_unique<Fixed>(status));
        Pick(72);
        parts.ok->Click();
        EXPECT_EQ(Progress::settings().yourAge, 30);
        EXPECT_FALSE(Progress::settings().showGDPRads);
        EXPECT_FALSE(parts.agePanel->activeSelf());
        EXPECT_TRUE(parts.gdpr->enabled());
        // With the region check on, the window is looked for after a frame; with NeedCheckRegion
        // off, a later test finds it right after SetEnabled.
        Frame();
        EXPECT_TRUE(parts.window->activeSelf()) << "the region check shows the unanswered window";
        EXPECT_EQ(SplashLoads(), 0);
        EXPECT_TRUE(parts.yes->Bound());
    }
}

TEST_F(ConsentTest, AConsentAnswerIsStoredAndMovesOnAndASecondStartPassesWithoutAsking) {
    Pick(72);
    parts.ok->Click();
    Frame();
    {
        LogCapture log;
        parts.no->Click();
        EXPECT_TRUE(log.Contains("posle Progress.game.GDPRads ====> 0"));
    }
    EXPECT_EQ(Progress::settings().GDPRads, "0");
    EXPECT_TRUE(Progress::settings().showGDPRads);
    EXPECT_FALSE(parts.window->activeSelf());
    EXPECT_FALSE(parts.cam->activeSelf());
    EXPECT_EQ(SplashLoads(), 1);

    NewStart();  // the same profile, started again
    for (int i = 0; i < 3; ++i) Frame();
    // More than one load over these frames is accepted; what matters is that no window holds the
    // start up.
    EXPECT_GE(SplashLoads(), 1) << "the answers were kept: straight on to Splash";
    EXPECT_FALSE(parts.window->activeSelf());
    EXPECT_EQ(Progress::settings().yourAge, 30);
}

TEST_F(ConsentTest, AStartAfterTheAgeButBeforeTheConsentAsksOnlyTheConsentAndThenMovesOn) {
    Pick(72);
    parts.ok->Click();
    // The age was stored by the click itself, so the new run finds showAge set and showGDPRads
    // unset and resumes at the second question.
    NewStart();  // quit before answering the consent window
    Frame();
    EXPECT_FALSE(parts.agePanel->activeSelf()) << "the age is not asked twice";
    EXPECT_TRUE(parts.window->activeSelf());
    EXPECT_EQ(SplashLoads(), 0);
    parts.yes->Click();
    EXPECT_EQ(Progress::settings().GDPRads, "1");
    EXPECT_EQ(SplashLoads(), 1);
}

TEST_F(ConsentTest, AnAnswerGivenAgainInTheStartUpSceneStillMovesOn) {
    // These answers are written after the scene's first frame, and no further frame runs before
    // the click, so the jump to Splash can't come from a frame's update.
    Progress::settings().showAge = true;
    Progress::settings().yourAge = 40;
    Progress::settings().showGDPRads = true;
    // A window shown without the region check (as an older layout had it) must not be a dead end.
    parts.gdpr->NeedCheckRegion = false;
    parts.agePanel->SetActive(false);
    parts.gdpr->SetEnabled(true);
    EXPECT_TRUE(parts.window->activeSelf());
    parts.yes->Click();
    EXPECT_EQ(SplashLoads(), 1);
    EXPECT_FALSE(GDPR_Controller::cahs.Get() == nullptr) << "the window is kept for the reopen button";
}

TEST_F(ConsentTest, OverTheMenuAnAnswerChangesTheChoiceButLoadsNothing) {
    Progress::settings().showAge = true;
    Progress::settings().yourAge = 40;
    Progress::settings().showGDPRads = true;
    Progress::settings().GDPRads = "1";
    world->LoadScene("Map");
    Frame();
    world->LoadScene("PreSplash", LoadSceneMode::Additive);  // the settings window's reopen button
    Frame();
    // The loads made by the test itself are cleared, so whatever appears from here on comes from
    // the answer.
    loads->names.clear();
    EXPECT_EQ(world->activeSceneName(), "Map");
    EXPECT_FALSE(parts.agePanel->activeSelf());
    EXPECT_TRUE(parts.window->activeSelf());
    parts.no->Click();
    EXPECT_EQ(Progress::settings().GDPRads, "0");
    EXPECT_TRUE(loads->names.empty());
    EXPECT_FALSE(parts.window->activeSelf());
    // The reopen button now shows the kept window again.
    GDPR_Controller reopen;
    reopen.ShowWindow();
    EXPECT_TRUE(parts.window->activeSelf());
    EXPECT_TRUE(loads->names.empty());
}

TEST_F(ConsentTest, ThePrivacyLinkOpensOnlyAnHttpsPageAndNotHeadless) {
    LogCapture log;
    parts.gdpr->Link();  // no application here: treated as headless
    EXPECT_TRUE(log.Contains("not opened without a window"));
    parts.gdpr->URL = "file:///etc/passwd";
    // Still headless, yet the message is a different one: the address is refused whether or not a
    // window exists.
    parts.gdpr->Link();
    EXPECT_TRUE(log.Contains("refused"));
}

TEST_F(ConsentTest, TheSettingsReopenButtonLoadsTheConsentSceneOnceOverTheMenu) {
    Progress::settings().showAge = true;
    Progress::settings().showGDPRads = true;
    world->LoadScene("Map");
    Frame();
    auto& settingsCopy = world->CreateObject("SettingsConsent").AddComponent<GDPR_Controller>();
    auto reopen = std::make_unique<FakeClick>();
    FakeClick* button = reopen.get();
    settingsCopy._showGdprBtn = std::move(reopen);
    // The button was assigned after AddComponent, so the component is switched off and on to bind
    // it.
    settingsCopy.SetEnabled(false);
    settingsCopy.SetEnabled(true);  // bound when enabled
    loads->names.clear();
    // Two clicks come before the frame and one after it, covering both a load just asked for and a
    // scene already there.
    button->Click();
    button->Click();
    Frame();
    button->Click();
    EXPECT_EQ(std::count(loads->names.begin(), loads->names.end(), "PreSplash"), 1);
    EXPECT_TRUE(world->IsSceneLoaded("PreSplash"));
    EXPECT_EQ(world->activeSceneName(), "Map");
    // The additive load ran BuildGate again, so this is the new scene's window.
    EXPECT_TRUE(parts.window->activeSelf());
}
