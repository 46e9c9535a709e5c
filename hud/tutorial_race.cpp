/*
 * Runs the first race's tutorial as a small state machine, with two hint cards beside it. Markers
 * from GUILogic move tutorialPhase on, presses and rearm values advance the step inside a phase,
 * and the listen flags decide which of those inputs count at the moment. Start must set running_
 * before a marker has any effect. Finish and EndWithRace both clear it, but only Finish records
 * isRaceShown, which makes both components switch themselves off in a later Start.
 */
#include "hud/tutorial_race.h"

#include <cmath>

#include "core/progress/progress.h"
#include "engine/app/trace.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "hud/gui_controls.h"
#include "hud/gui_logic.h"
#include "hud/hud_race.h"

using engine::GameObject;
using engine::Handle;

namespace {
void Active(const Handle<GameObject>& h, bool on) {
    if (auto* o = h.Get()) o->SetActive(on);
}
}  // namespace

// Presses arrive in every phase while the component is enabled, so the listen flags filter them
// here. The markers need no flag because their handlers check running_ and tutorialPhase
// themselves.
void TutorialRace::OnEnable() {
    SubscribeWhileEnabled(GUILogic::OnJumpTriggerAct(), [this] { OnJumpMarker(); });
    SubscribeWhileEnabled(GUILogic::OnShootTriggerAct(), [this] { OnShootMarker(); });
    if (auto* c = controls.Get()) {
        SubscribeWhileEnabled(c->OnJumpButtonClicked, [this] {
            if (listenJump_) OnJump();
        });
        SubscribeWhileEnabled(c->OnFireButtonClicked, [this] {
            if (listenShot_) OnShot();
        });
    }
    SubscribeWhileEnabled(IGUIControllsMessenger::OnWeaponRearmChangedAct(), [this](float v) {
        if (listenRearm_) OnRearm(v);
    });
}

void TutorialRace::OnDisable() {}

void TutorialRace::Start() {
    auto& t = Progress::tutorial();
    // Any one of the three flags ends it here: running_ and locked_ stay false, so the markers do
    // nothing and the gun is not held.
    if (t.isRaceShown || t.isJump || t.isShoot) {
        gameObject().SetActive(false);
        return;
    }
    running_ = true;
    locked_ = true;
    countOfShoots_ = 0;
    tutorialPhase = Phase::None;
    for (auto* h : {&jumpAnim, &jumpSingle, &jumpDouble, &shootAnimLoaded, &shootAnimRecharge})
        Active(*h, false);
}

void TutorialRace::LateUpdate() {
    // Bob's enable, his leaving the car and a shock's end all switch his gun back on: the lock holds.
    if (locked_) HudRace::Current().SetBobCanShoot(false);
}

void TutorialRace::OnJumpMarker() {
    if (!running_ || tutorialPhase != Phase::None) return;
    tutorialPhase = Phase::JumpSingle;
    engine::Trace::Line("hud", "tutorial: single jump");
    Active(jumpAnim, true);
    Active(jumpSingle, true);
    listenJump_ = true;
    HudRace::Current().SetCurrentPattern(kJumpPattern, true);
}

// In JumpSingle one press closes listening and a 0.8 s pause leads to JumpDouble. There the first
// press opens a 1 s window: a second press at 0.6 s completes the lesson, while one at 1.3 s finds
// timerRunning_ false and opens a new window.
void TutorialRace::OnJump() {
    if (tutorialPhase == Phase::JumpSingle) {
        Active(jumpAnim, false);
        if (timerRunning_) return;
        listenJump_ = false;
        timer_ = StartRoutine(JumpTimer(0.8, true));
    } else if (tutorialPhase == Phase::JumpDouble) {
        if (!timerRunning_) {
            timer_ = StartRoutine(JumpTimer(1.0, false));
            return;
        }
        // The second press within a second: the double jump is learnt.
        listenJump_ = false;
        StopRoutine(timer_);
        // A stopped routine never gets past its wait to clear this itself.
        timerRunning_ = false;
        Active(jumpAnim, false);
        Active(jumpDouble, false);
        HudRace::Current().SetCurrentPattern(kShootPattern, true);
    }
}

// Serves both as the pause after the single jump and as the window for the double one. With single
// false the window has run out: the phase stays, listening is still on and the hints are put back
// for another try.
engine::Routine TutorialRace::JumpTimer(double seconds, bool single) {
    timerRunning_ = true;
    co_await engine::WaitRealSeconds(seconds);
    timerRunning_ = false;
    Active(jumpSingle, false);
    Active(jumpDouble, true);
    Active(jumpAnim, true);
    if (single) {
        engine::Trace::Line("hud", "tutorial: double jump");
        tutorialPhase = Phase::JumpDouble;
        listenJump_ = true;
    }
}

void TutorialRace::OnShootMarker() {
    // Accepted from None and from either jump phase, so an unfinished jump lesson does not hold
    // this one up.
    if (!running_ || tutorialPhase == Phase::Shoot) return;
    tutorialPhase = Phase::Shoot;
    engine::Trace::Line("hud", "tutorial: shoot");
    listenJump_ = false;
    // Left running, the timer would show the jump hints over this lesson and, after a single jump,
    // set the phase back to JumpDouble.
    if (timerRunning_) {
        StopRoutine(timer_);
        timerRunning_ = false;
    }
    for (auto* h : {&jumpAnim, &jumpSingle, &jumpDouble}) Active(*h, false);
    // The lesson is the rockets: the lock on Bob's gun ends here, so the car's shots leave.
    locked_ = false;
    HudRace::Current().SetBobCanShoot(true);
    Active(shootAnimLoaded, true);
    listenShot_ = true;
}

// The first shot closes listening, so presses during the reload are not counted. The second can
// come only after OnRearm opens it again.
void TutorialRace::OnShot() {
    ++countOfShoots_;
    Active(shootAnimLoaded, false);
    if (countOfShoots_ == 1) {
        listenShot_ = false;
        Active(shootAnimRecharge, true);
        listenRearm_ = true;
        return;
    }
    Finish();
}

void TutorialRace::OnRearm(float value) {
    // A partial reload such as 0.4 is skipped; 1 brings the loaded hint back.
    if (value < 1) return;
    listenRearm_ = false;
    Active(shootAnimRecharge, false);
    Active(shootAnimLoaded, true);
    listenShot_ = true;
}

void TutorialRace::Finish() {
    if (finished_) return;
    finished_ = true;
    engine::Trace::Line("hud", "tutorial: done");
    running_ = false;
    locked_ = false;
    listenShot_ = listenRearm_ = false;
    for (auto* h : {&shootAnimLoaded, &shootAnimRecharge}) Active(*h, false);
    Progress::tutorial().isRaceShown = true;
    Progress::Save();
    HudRace::Current().SetBobCanShoot(true);
    HudRace::Current().SetLoopPattern(false);
}

void TutorialRace::EndWithRace() {
    if (!running_) return;
    running_ = false;
    locked_ = false;
    listenJump_ = listenShot_ = listenRearm_ = false;
    if (timerRunning_) {
        StopRoutine(timer_);
        timerRunning_ = false;
    }
    for (auto* h : {&jumpAnim, &jumpSingle, &jumpDouble, &shootAnimLoaded, &shootAnimRecharge})
        Active(*h, false);
    engine::Trace::Line("hud", "tutorial: ended with the race");
    HudRace::Current().SetLoopPattern(false);
    gameObject().SetActive(false);
}

// ---- hint cards ----

void TutorialGUI::EndWithRace() {
    if (!gameObject().activeSelf()) return;
    for (auto* h : {&jump, &shoot}) Active(*h, false);
    HudRace::Current().SetLoopPattern(false);
    gameObject().SetActive(false);  // its slides stop with it
}

void TutorialGUI::Start() {
    if (Progress::tutorial().isRaceShown) {
        gameObject().SetActive(false);
        return;
    }
    auto* c = controls.Get();
    if (!c) return;
    jumpToken_ = c->OnJumpButtonClicked.Add([this] {
        // One press per card: a second would raise countShown again and reach 2 with the other
        // card still up.
        if (!jumpListened_) return;
        jumpListened_ = false;
        StartRoutine(Slide(jump, false));
    });
    shootToken_ = c->OnFireButtonClicked.Add([this] {
        if (!shootListened_) return;
        shootListened_ = false;
        StartRoutine(Slide(shoot, false));
    });
    jumpListened_ = shootListened_ = true;
    StartRoutine(Slide(jump, true));
    StartRoutine(Slide(shoot, true));
}

void TutorialGUI::OnDisable() {
    if (auto* c = controls.Get()) {
        c->OnJumpButtonClicked.Remove(jumpToken_);
        c->OnFireButtonClicked.Remove(shootToken_);
    }
}

engine::Routine TutorialGUI::Slide(Handle<GameObject> hint, bool in) {
    auto* h = hint.Get();
    if (!h) co_return;
    auto* rect = h->GetComponent<engine::RectTransform>();
    if (in) h->SetActive(true);
    engine::Vec2 p0 = rect ? rect->anchoredPosition() : engine::Vec2{};
    float t = 0;
    while (t < 1) {
        // The step is per frame, not per second: 0.06 a frame reaches 1 on the 17th. Sliding in,
        // the first curve is 1 - 0.94 * 0.94 = 0.1164, which puts y about 177 below p0.y.
        t = std::min(1.0f, t + 0.015f * 4);
        float curve = in ? 1 - (1 - t) * (1 - t) : t * t;
        if (rect) rect->SetAnchoredPosition({p0.x, in ? p0.y + curve * 200 - 200 : p0.y - curve * 200});
        co_await engine::WaitFrame();
    }
    if (!in) {
        if ((h = hint.Get())) h->SetActive(false);
        if (rect) rect->SetAnchoredPosition(p0);
        // Counts the cards that have left, not those that came in.
        if (++countShown == 2) {
            HudRace::Current().SetLoopPattern(false);
            gameObject().SetActive(false);
        }
    }
}
