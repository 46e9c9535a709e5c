/*
 * Runs the HUD without a real race and watches both of its sides. Reports go in through GUILink,
 * and what the HUD asks for comes back in two ways: calls on IHudRace land in RecordingRace, while
 * fire, jump and skill actions raise counters on the fixture. SetUp registers the scenes and
 * installs the recorder, and a test then calls StartRace, which loads the race scene and starts
 * the HUD over it. The lookup helpers find the HUD's objects only after that.
 */
#pragma once
// The game fixture with the HUD scene over a stand-in race scene, a recording race behind the HUD
// and helpers to press the HUD's buttons.
#include <memory>
#include <string>

#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "hud/booster_panel.h"
#include "hud/gui_container.h"
#include "hud/gui_controls.h"
#include "hud/gui_logic.h"
#include "hud/gui_model.h"
#include "hud/gui_view.h"
#include "hud/hud_race.h"
#include "hud/hud_scenes.h"
#include "hud/result_view.h"
#include "menus/menu_window_scenes.h"
#include "race/gui_link.h"
#include "tests/game/support/game_fixture.h"

// Records what the HUD asks of the race.
struct RecordingRace : IHudRace {
    // The HUD's calls raise these counts. The plain values below work the other way too: a test
    // sets them to choose what the HUD is told, such as hasCar or finished.
    int banks = 0, revives = 0, magnets = 0, turbos = 0, tripleRockets = 0, tracked = 0;
    int coins = 0, collected = 0;
    bool pausesNotNeedRevive = false, testLevel = false, completed = false, finished = false, hasCar = true;
    bool bobEnabled = true, bobCanShoot = true;
    std::string pattern;
    bool looped = false;
    int loopStops = 0;

    bool Exists() const override { return true; }
    void SendMoneyToBank() override { ++banks; }
    // Follows the HUD's own calls: false until the first SendMoneyToBank, true from then on.
    bool IsBanked() const override { return banks > 0; }
    void SetRevive() override { ++revives; }
    int allCoins() const override { return coins; }
    bool PausesNotNeedREVIVE() const override { return pausesNotNeedRevive; }
    void SetPausesNotNeedREVIVE(bool v) override { pausesNotNeedRevive = v; }
    bool isGameCompleted() const override { return completed; }
    bool RaceIsFinished() const override { return finished; }
    void TrackLevelComplete() override { ++tracked; }
    void CollectEnemyCoins(int amount) override { collected += amount; }
    bool isTestLevel() const override { return testLevel; }
    bool HasCar() const override { return hasCar; }
    void SetMagnet() override { ++magnets; }
    void TurboBonus() override { ++turbos; }
    void SetTripleRockets() override { ++tripleRockets; }
    void SetBobEnabled(bool on) override { bobEnabled = on; }
    void SetBobCanShoot(bool on) override { bobCanShoot = on; }
    // Every request to stop is counted, even with no loop running, so tests compare loopStops with
    // an earlier value. SetCurrentPattern with loop false clears looped but adds nothing here.
    void SetLoopPattern(bool loop) override {
        looped = loop;
        if (!loop) ++loopStops;
    }
    void SetCurrentPattern(const std::string& name, bool loop) override {
        pattern = name;
        looped = loop;
    }
};

struct HudFixture : GameFixture {
    // Not owned: HudRace holds the recorder, and this pointer is good only until another one is
    // installed.
    RecordingRace* race = nullptr;
    std::vector<std::string> requested;
    int jumps = 0, fires = 0, fireOffs = 0, skills = 0;

    void SetUp() override {
        GameFixture::SetUp();
        RegisterMenuWindowScenes(*world);
        RegisterHudScenes(*world);
        world->RegisterScene("Map", [](engine::Scene& s) { s.CreateObject("MapStandIn"); });
        world->RegisterScene("Trip", [](engine::Scene& s) { s.CreateObject("TripStandIn"); });
        world->RegisterScene("FinalComics", [](engine::Scene& s) { s.CreateObject("ComicStandIn"); });
        world->sceneLoadRequested.Add([this](const std::string& name) { requested.push_back(name); });
        auto r = std::make_unique<RecordingRace>();
        // Taken before the move below, which leaves r empty.
        race = r.get();
        HudRace::Install(std::move(r));
        Progress::game().activeLevel = "Level1";
        auto& levels = Progress::game().gameLevels.list;
        // Emptied first, so the list is exactly these four levels whatever the profile held; only
        // Level1's flag is then set.
        levels.clear();
        for (const char* name : {"Level1", "Level2", "Level3", "Level4"}) levels.push_back({name, false});
        Progress::game().gameLevels.Set("Level1", true);
    }

    // The race scene, then the HUD over it as the race starts it.
    void StartRace(int currentLevel = 1) {
        world->LoadScene("Trip");
        // Lets the race scene load before the HUD is started over it.
        Frame();
        GUILink::Start({.finishPosition = 1000,
                        .actions = {.onFire = [this] { ++fires; },
                                    .offFire = [this] { ++fireOffs; },
                                    .onJump = [this] { ++jumps; },
                                    .onSkill = [this] { ++skills; }},
                        .currentLevel = currentLevel});
        Frames(2);
    }

    // Searched for on every call, so a test that changes worlds or leaves the race doesn't hold on
    // to an old HUD. The result is null when there is none.
    GUILogic* logic() const { return world->FindObjectOfType<GUILogic>(true); }
    GUIView* view() const { return world->FindObjectOfType<GUIView>(true); }
    IGUIBoosterPanel* boosters() const { return world->FindObjectOfType<IGUIBoosterPanel>(true); }
    IGUIControllsMessenger* controls() const { return world->FindObjectOfType<IGUIControllsMessenger>(true); }
    GUIResultView* result() const { return world->FindObjectOfType<GUIResultView>(true); }

    static void Press(engine::Button* b) {
        // A fatal assert returns from Press alone: the test is marked failed but goes on after the
        // call.
        ASSERT_NE(b, nullptr);
        b->Press();
    }
    template <class H>
    static void Press(const H& handle) {
        Press(handle.Get());
    }
    // A missing object counts as not shown, and so does an active one under a hidden parent.
    static bool Shown(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
    static bool Shown(engine::GameObject& o) { return o.activeInHierarchy(); }
    static bool Shown(const engine::Handle<engine::GameObject>& h) { return Shown(h.Get()); }
    // Rounded to the nearest frame at 60 a second: 2.5 s is 150 frames and 1.0 / 60 is one.
    // Without the 0.5, a product just under a whole number would lose a frame.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    static Game::gameState State() { return Game::p_currentState; }
};
