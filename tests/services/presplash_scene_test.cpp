/*
 * Plays the start-up scene as a player would, from the age wheel through the consent window to the
 * request for the Splash scene, and checks its wording and layout in several languages. Start
 * builds a World on the preferences of the previous one and loads the scene. Run then feeds a text
 * script to the input while stepping the World, and the tests look objects up by name to see what
 * is on screen. Pointers into the scene belong to one World, so they must be fetched again after
 * another Start.
 */
#include <gtest/gtest.h>

#include "core/localization/language_library.h"
#include "core/progress/progress.h"
#include "engine/app/input_script.h"
#include "engine/data/preference_store.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "services/ads/advert_wrapper.h"
#include "services/ads/no_video_available.h"
#include "services/consent/age_controller.h"
#include "services/consent/age_wheel.h"
#include "services/consent/gdpr_controller.h"
#include "services/service_scenes.h"
#include "tests/services/support/service_test_support.h"

using namespace engine;

namespace {

// The real start-up scene with the UI system, driven by scripted taps and drags on a 1280×720 screen.
struct PreSplashSceneTest : ::testing::Test {
    std::unique_ptr<World> world;
    Input* input = nullptr;
    std::unique_ptr<SceneLoadLog> loads;

    void SetUp() override { Start(); }
    void TearDown() override {
        loads.reset();
        world.reset();
    }
    void Start() {
        loads.reset();
        // On the first call world is null and the store is empty. On later calls the old World is
        // saved, destroyed and replaced here, and its preferences carry over.
        world = RestartOnSameStore(std::move(world));
        input = &world->AddSystem<Input>(1280, 720);
        world->AddSystem<UiSystem>(1280, 720);
        RegisterServiceScenes(*world);
        world->LoadScene("PreSplash");
        // The log is attached after PreSplash has been loaded, so it holds what the scene itself
        // asks for. It has to be in place before the first frames, because a returning player is
        // sent to Splash during them.
        loads = std::make_unique<SceneLoadLog>(*world);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0 / 60);
    }
    // Times in the script count from this call, not from the World's start. A parse error ends
    // this helper but not the test that called it, as a fatal assertion returns from its own
    // function.
    void Run(const std::string& text, double seconds) {
        std::string error;
        auto script = InputScript::Parse(text, "test", error);
        ASSERT_TRUE(script) << error;
        double start = world->clock().realtimeSinceStartup;
        // Adding 0.5 rounds to the nearest frame: 0.2 seconds gives 12.5, cut to 12 frames.
        int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            // The extra sixtieth hands over the events due by the end of the frame about to run,
            // so that the step below already sees them.
            script->Feed(world->clock().realtimeSinceStartup - start + 1.0 / 60, *input);
            world->Step(1.0 / 60);
        }
    }
    // The script's top-left pixel coordinates of an object's centre.
    std::string At(const std::string& name) {
        GameObject* o = world->Find(name);
        EXPECT_NE(o, nullptr) << name;
        // The failure is already recorded; a valid position keeps the script text readable for the
        // caller.
        if (!o) return "0 0";
        auto* rt = o->GetComponent<RectTransform>();
        rt->EnsureLayout();
        Vec2 c = rt->ScreenRect().Center();
        // The screen rect measures y from the bottom and the script from the top, so y is flipped:
        // a centre at (640, 200) becomes "640 520". Fractions of a pixel are cut off.
        return std::to_string(static_cast<int>(c.x)) + " " + std::to_string(static_cast<int>(720 - c.y));
    }
    // The run goes on for 12 frames, well past the tap at 0.02 seconds, so its effects are in
    // place when this returns.
    void Tap(const std::string& name) { Run("0.02 tap " + At(name) + "\n", 0.2); }
    AgeController* Age() { return world->FindObjectOfType<AgeController>(true); }
    // Goes through the controller's own reference, which reaches the window while it is still
    // hidden. Null if there is no controller.
    GameObject* Window() {
        auto* g = world->FindObjectOfType<GDPR_Controller>(true);
        return g ? g->_GdprWindow.Get() : nullptr;
    }
    int SplashLoads() const {
        return static_cast<int>(std::count(loads->names.begin(), loads->names.end(), "Splash"));
    }
    // Drags the wheel down by pixels over the given seconds, starting near its top edge (the drag
    // goes on below the wheel), then lets it settle.
    void DragWheel(int pixels, double seconds) {
        std::string at = At("Wheel");
        int x = std::stoi(at.substr(0, at.find(' ')));
        int y = std::stoi(at.substr(at.find(' ') + 1));
        // The drag starts 80 pixels above the wheel's centre, so one of 300 pixels ends 220 below
        // it. The 2.5 seconds added to the run leave time for gliding and snapping.
        Run("0.02 drag " + std::to_string(x) + " " + std::to_string(y - 80) + " " + std::to_string(x) + " " +
                std::to_string(y - 80 + pixels) + " " + std::to_string(seconds) + "\n",
            seconds + 2.5);
    }
};

}  // namespace

TEST_F(PreSplashSceneTest, AFirstStartAsksTheAgeOnTheWheelThenTheConsentAndGoesOnToSplash) {
    AgeController* age = Age();
    ASSERT_NE(age, nullptr);
    EXPECT_TRUE(world->Find("AgePanel") != nullptr);
    EXPECT_FALSE(Window()->activeSelf());
    EXPECT_EQ(world->Find("Ok"), nullptr) << "the OK button waits for an age";
    EXPECT_NE(world->Find("OkInactive"), nullptr);

    // Slow drags down the wheel move it panel by panel towards the younger ages.
    for (int i = 0; i < 4; ++i) DragWheel(300, 1.0);
    int position = age->selectedPanID();
    EXPECT_GT(position, 3);
    // At rest the chosen panel sits on its snap position, within one unit.
    EXPECT_NEAR(age->wheel().pansPos()[position].y, AgeWheel::SnapY(position), 1.0f);
    int shownAge = AgeWheel::AgeAt(position);
    // The steps below expect the consent window and a saved age, so an age under 16 stops the test
    // here.
    ASSERT_GE(shownAge, 16) << "the drags stop on an adult age";
    ASSERT_NE(world->Find("Ok"), nullptr);

    Tap("Ok");
    EXPECT_EQ(Progress::settings().yourAge, shownAge);
    EXPECT_TRUE(Progress::settings().showAge);
    EXPECT_EQ(world->Find("AgePanel"), nullptr);
    ASSERT_TRUE(Window()->activeInHierarchy());
    // Confirming the age brings up the consent window but does not leave the scene; that waits for
    // the answer.
    EXPECT_EQ(SplashLoads(), 0);

    Tap("Yes");
    EXPECT_EQ(Progress::settings().GDPRads, "1");
    EXPECT_TRUE(Progress::settings().showGDPRads);
    EXPECT_EQ(SplashLoads(), 1);

    // The restart saves the progress first, so both answers are found again. The load log is new
    // as well, so the 1 below counts this run alone. The age pointer from above is no longer
    // valid.
    Start();  // the next start of the same profile
    EXPECT_EQ(SplashLoads(), 1) << "passes at once";
}

TEST_F(PreSplashSceneTest, AFastFlingGlidesFarAndTheWheelNeverRestsOffItsEnds) {
    AgeController* age = Age();
    // 500 pixels in 0.08 seconds is about 6250 pixels a second, spread over some five frames.
    DragWheel(500, 0.08);  // a flick: the wheel glides on after the finger has left
    int position = age->selectedPanID();
    EXPECT_GT(position, 20);
    EXPECT_LE(position, 102);
    EXPECT_NEAR(age->wheel().pansPos()[position].y, AgeWheel::SnapY(position), 1.0f);
    // Six more flicks would carry the wheel far beyond its last panel, number 102, if nothing held
    // it there.
    for (int i = 0; i < 6; ++i) DragWheel(500, 0.08);
    EXPECT_EQ(age->selectedPanID(), 102) << "pulled past the end it springs back to the last panel";
    EXPECT_EQ(world->Find("Ok"), nullptr) << "\"-\" can't be confirmed";
}

TEST_F(PreSplashSceneTest, TheNoVideoPanelShowsAfterAnUnansweredVideoAndClosesOnItsButton) {
    int answers = 0;
    // The callback writes to a local, so the frames that deliver the answer must run before the
    // test ends. It is called exactly once, also when no video could be shown.
    AdvertWrapper::instance().ShowVarnetVideo(
        true, "GetFuel", [&](bool) { ++answers; }, nullptr, nullptr);
    Frames(3);
    EXPECT_EQ(answers, 1);
    ASSERT_NE(world->Find(NoVideoAvailable::kPanelName), nullptr);
    EXPECT_TRUE(NoVideoAvailable::IsActive);
    Tap("NoVideoCanvas/NoVideoPanel/Panel/Close");
    EXPECT_EQ(world->Find(NoVideoAvailable::kPanelName), nullptr);
    EXPECT_FALSE(NoVideoAvailable::IsActive);
}

// A first start in a saved (or the device's) language asks the age and the consent in it.
TEST_F(PreSplashSceneTest, TheAgeGateAndTheConsentSpeakThePlayersLanguage) {
    for (const char* code : {"de-DE", "ru-RU", "en-US"}) {
        SCOPED_TRACE(code);
        // The code goes into the store of the running World, which Start hands to the next one.
        // Set after Start, it would come too late for the texts made while the scene loads.
        Prefs().SetString("currentlyLanguageCode", code);
        Start();
        // The expected words come from the language's own table, so a changed translation needs no
        // change here. A key missing from the table throws and fails the test.
        const LanguageTable table = LanguageLibrary::Get().LoadTable(code);
        // The consent window waits hidden behind the age gate.
        auto textIn = [&](GameObject* parent, const std::string& name) {
            std::vector<GameObject*> open{parent};
            while (!open.empty()) {
                GameObject* o = open.back();
                open.pop_back();
                if (!o) continue;
                if (o->name() == name)
                    if (const Text* t = o->GetComponentInChildren<Text>(true)) return t->text();
                for (const auto& child : o->children()) open.push_back(child.get());
            }
            return std::string("(none)");
        };
        GameObject* age = world->Find("AgePanel");
        EXPECT_EQ(textIn(age, "Title"), table.at("HOW OLD ARE YOU?"));
        EXPECT_EQ(textIn(age, "Hint"), table.at("Scroll the wheel to your age"));
        EXPECT_EQ(textIn(Window(), "Title"), table.at("YOUR PRIVACY"));
        EXPECT_EQ(textIn(Window(), "Yes"), table.at("YES, SUIT ME"));
        EXPECT_EQ(textIn(Window(), "No"), table.at("NO, THANKS"));
    }
}

// Laid out with the game's fonts in every language: the consent window's words stay in their
// places, the link's left of its icon and each answer on one line.
TEST_F(PreSplashSceneTest, TheConsentWindowsWordsKeepTheirPlacesInEveryLanguage) {
    // A copy: each start makes the game, and its language list, anew.
    const std::vector<LanguageInfo> languages = LanguageLibrary::Get().languages();
    for (const LanguageInfo& language : languages) {
        SCOPED_TRACE(language.code);
        Prefs().SetString("currentlyLanguageCode", language.code);
        Start();
        world->AddSystem<RenderSystem>();
        GameObject* window = Window();
        ASSERT_NE(window, nullptr);
        // Shows the window directly instead of playing through the age gate. The frame after it
        // gives the layout a chance to settle before anything is measured.
        window->SetActive(true);
        Frames(1);
        // Looks at direct children alone, so the path to a part is spelled out level by level. If
        // the name is missing, the failure is recorded and the parent returned, since a reference
        // must refer to something.
        auto find = [&](GameObject& parent, const std::string& name) -> GameObject& {
            for (const auto& child : parent.children())
                if (child->name() == name) return *child;
            ADD_FAILURE() << name;
            return parent;
        };
        GameObject& panel = find(*window, "GdprWindow");
        auto rectOf = [](GameObject& o) { return o.GetComponent<RectTransform>()->ScreenRect(); };
        auto textOf = [](GameObject& o) { return o.GetComponentInChildren<Text>(true); };

        GameObject& body = find(panel, "Body");
        GameObject& link = find(panel, "PrivacyLink");
        const Text::Layout words = textOf(body)->ComputeLayout();
        EXPECT_LE(words.size.y, textOf(body)->rectTransform().rect().height);
        // y grows upwards here, so the body's lower edge must not be below the link's upper edge.
        EXPECT_GE(rectOf(body).y, rectOf(link).yMax()) << "the text runs onto the link";

        const Text& linkWords = *textOf(link);
        EXPECT_EQ(linkWords.ComputeLayout().lines.size(), 1u) << linkWords.text();
        // The least size keeps a long translation from fitting on one line by shrinking until it
        // is hard to read. The answers below have the same rule with 30.
        EXPECT_GE(linkWords.ComputeLayout().fontSize, 26) << linkWords.text();
        EXPECT_LE(linkWords.rectTransform().ScreenRect().xMax(), rectOf(find(link, "Icon")).x)
            << "the link's words run under its icon";
        for (const char* answer : {"Yes", "No"}) {
            const Text& label = *textOf(find(panel, answer));
            EXPECT_EQ(label.ComputeLayout().lines.size(), 1u) << label.text();
            EXPECT_GE(label.ComputeLayout().fontSize, 30) << label.text();
        }
    }
}
