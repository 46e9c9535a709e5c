#pragma once
// What the race, the car, Bob and (through their own links) the world and combat call of the race
// HUD, so the race builds before the HUD exists. The HUD's facade lives in the additive scene "GUI";
// it registers itself here when that scene comes alive. Until then (and in races without a HUD)
// every call lands in a null HUD that does nothing and answers "none".
//
// Start of a race: the race controller calls GUILink::Start(...) once; that loads "GUI" additively
// and the HUD picks the start arguments up when it comes alive (the frame after). Reports made before
// the HUD is up are dropped.
//
// The world-space value bar (object template / pool entry "Bar") is driven by named messages, so
// floors below the race can use it without this header:
//   "Value" (float 0..1), "_Color" (engine::Color), "MovePoint" (engine::GameObject*, followed every
//   frame; the bar switches itself off when that object is inactive), "Distance" (engine::Vec3 offset).
#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"

// The four control actions the race hands the HUD's buttons (and their desktop keys).
struct GUIControlActions {
    std::function<void()> onFire;   // fire pressed
    std::function<void()> offFire;  // fire released
    std::function<void()> onJump;
    std::function<void()> onSkill;
};

// What GUILogic.Init takes.
struct GUIStartArgs {
    engine::Handle<engine::GameObject> target;  // Bob (absent in a race without a hero)
    float finishPosition = 1000;                // the location's length
    GUIControlActions actions;
    int currentLevel = 1;  // location number 1..4 (last character of the active level)
};

// Bob's speech-bubble events.
enum class ShoutEvent {
    Start = 0,
    KillEnemy,
    KillSentinel,
    Berserk,
    Turbo,
    Repair,
    Drones,
    Storm,
    AirStrike
};

// The HUD's coin fly effect (boss rewards).
class ICoinsFlight {
public:
    virtual ~ICoinsFlight() = default;
    // Flies coin sprites from the start point to the coin counter; each arriving coin credits its
    // share (all shares add up to coinsGot). isCoin false: the amount goes to the fuel instead.
    virtual void Setup(int coinsGot, bool isCoin, std::function<void()> onAnimFinished, bool doubleSpeed) = 0;
    // true: arriving coins only add to the HUD's coin text; false: they are collected as enemy coins.
    virtual void SetShake(bool shake) = 0;
    // Where the flight starts, a world position (converted to the screen by the HUD).
    virtual void SetStartPoint(engine::Vec2 worldPosition) = 0;
};

// Everything subsystems 1-4 call of the HUD. Default bodies are the null HUD.
class IGUILogic {
public:
    virtual ~IGUILogic() = default;

    // ---- race state ----
    virtual void SetPlayerDie(bool /*dead*/) {}  // GUILogic.IsPlayerDie: set at every end of a race
    virtual void SetDistanceValue(int /*metres*/) {}
    virtual void SetGameProgressValue(float /*fraction*/) {}
    virtual void SetCurrencyValue(int /*raceCoins*/) {}
    virtual void SetFinishPoint(float /*x*/) {}
    virtual void SetOldPosition(float /*x*/) {}
    virtual void SetBestProgressMarker(int /*level; -1 does nothing*/) {}
    virtual void SetProgressBarPoints() {}
    virtual void ShowNewWaveBar() {}
    virtual void ShowAnimBoss() {}
    virtual void SetPauseBtnDisable() {}

    // ---- car and Bob ----
    virtual void SetHealthValue(float /*fraction*/, bool /*car*/) {}
    virtual void SetRefreshValue(float /*f*/) {}
    virtual void SetBerserkerValue(float /*f*/, bool /*firstTime*/) {}
    virtual void SetTurboValue(float /*f*/, bool /*firstTime*/) {}
    virtual void SetRepairValue(float /*f*/, bool /*firstTime*/) {}
    // Rearm of the car's or Bob's weapon as a fraction 0..1 (1 = ready).
    virtual void OnRearmChanged(float /*fraction*/) {}
    // Bob got into the car (true) or out (false): rocket or gun icons on the fire button.
    virtual void OnWeaponChanged(bool /*inCar*/) {}
    // The car fired a rocket (GuiSkillBarController.OnFireAct).
    virtual void OnFire() {}

    // ---- pickups (world positions) ----
    virtual void SetCoin(engine::Vec2 /*position*/, const std::string& /*candyColor*/) {}
    virtual void SetBerserk(engine::Vec2 /*position*/) {}
    virtual void SetTurbo(engine::Vec2 /*position*/) {}
    virtual void SetRepair(engine::Vec3 /*position*/) {}

    // ---- revive and end ----
    // Opens the revive offer when a revive is stored or the race's coins are above 0, else closes it.
    virtual void SetReviveMenu(int /*price*/) {}
    virtual void SetReviveMenu(bool /*show*/, int /*price*/) {}
    virtual void ResetRevive() {}
    // Opens the result window after timeToShow seconds with the race's three coin amounts.
    virtual void SetGameResultWindow(int /*enemy*/, int /*distance*/, int /*collected*/, bool /*isEndless*/,
                                     float /*timeToShow*/) {}

    // ---- skills ----
    // fraction 1 = a skill started (full); 1 - elapsed/duration while it runs; -1 (<= 0) when it ends.
    virtual void SetSkillBar(float /*fraction*/, const std::string& /*skill*/, bool /*firstTime*/) {}

    // ---- coin flights (bosses) ----
    // The HUD's coin fly effect, or nullptr when the HUD isn't up.
    virtual ICoinsFlight* GetCoinsAnimationGUI() { return nullptr; }

    // ---- Bob's speech bubbles ----
    virtual void ShowShout(ShoutEvent /*event*/) {}
    virtual void ShowShout(int /*index*/) {}

    // ---- first-race tutorial (raised by the level's JumpTutorial / ShootTutorial triggers) ----
    virtual void OnJumpTrigger() {}
    virtual void OnShootTrigger() {}
};

class GUILink {
public:
    // The registered HUD, or the null HUD (never nullptr).
    static IGUILogic& Current();
    static bool IsUp();

    // The race controller at race start (GUILogic.Init): stores the arguments and loads the scene
    // "GUI" additively when the program has one. Returns whether the HUD was requested.
    static bool Start(GUIStartArgs args);

    // The HUD's facade (a component implementing IGUILogic) when "GUI" comes alive.
    template <class T>
    static void Register(T& hud) {
        Register(static_cast<engine::Component&>(hud), static_cast<IGUILogic&>(hud));
    }
    static void Register(engine::Component& hud, IGUILogic& logic);
    static void Unregister(const engine::Component* hud);
    // The arguments of the last Start, taken once by the HUD (empty optional-like: false when none).
    static bool TakeStartArgs(GUIStartArgs& out);
};
