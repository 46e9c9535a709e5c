/*
 * Turns fingers and keys into jump, fire and skill actions. Each control polls the input every
 * frame and, through PressStep and ReleaseStep, calls its on and off callbacks only when its state
 * changes. The panel sets those callbacks in Start: a jump press acts at once, while a fire press
 * only raises a flag that the panel's Update turns into one shot a frame. InitControlls supplies
 * the race's actions; until then presses still raise the click events but reach no race. The
 * weapon pictures follow two static events, heard while the panel is enabled.
 */
#include "hud/gui_controls.h"

#include "core/game/game.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

using engine::Vec2;

// ---- one control ----

void IGUIControllsButton::Set(Type btype) {
    switch (btype) {
        case Type::Disabled:
            // Disabling a held control is put off: the first request is only noted, and
            // ReleaseStep then ends in Disabled instead of Normal. A second request during the
            // same press disables it at once.
            if (type == Type::Pressed && !isLateDisable_) {
                isLateDisable_ = true;
                return;
            }
            type = Type::Disabled;
            if (off) off();
            break;
        case Type::Pressed:
            type = Type::Pressed;
            if (on) on();
            break;
        case Type::Normal:
            isLateDisable_ = false;
            type = Type::Normal;
            if (off) off();
            break;
    }
}

void IGUIControllsButton::PressStep() {
    if (type == Type::Pressed || type == Type::Disabled) return;
    type = Type::Pressed;
    if (on) on();
}

void IGUIControllsButton::ReleaseStep() {
    if (type == Type::Normal || type == Type::Disabled) return;
    type = isLateDisable_ ? Type::Disabled : Type::Normal;
    isLateDisable_ = false;
    if (off) off();
}

void IGUIControllsButton::Show() { gameObject().SetActive(true); }
void IGUIControllsButton::Hide() { gameObject().SetActive(false); }

// On a 1000 by 800 screen, y must be at least 0 and below 600. Jump takes x from 0 up to but not
// including 500, fire takes x above 500 up to 1000, so a touch at exactly 500 counts for neither.
bool IGUIControllsButton::TouchCounts(bool jumpControl, Vec2 p, Vec2 screen) {
    if (p.y < 0 || p.y >= 0.75f * screen.y) return false;
    if (jumpControl) return p.x >= 0 && p.x < screen.x / 2;
    return p.x > screen.x / 2 && p.x <= screen.x;
}

void IGUIControllsButton::OnEnable() { StartRoutine(ResetNextFrame()); }

// Calls off without a preceding press, so an off callback must tolerate being called when nothing
// was on.
engine::Routine IGUIControllsButton::ResetNextFrame() {
    co_await engine::WaitFrame();
    isLateDisable_ = false;
    type = Type::Normal;
    if (off) off();
    if (off) off();
}

void IGUIControllsButton::Update() {
    // Fingers act only while the race runs: the booster menu, the pause panel and the result
    // window take their own taps.
    if (Game::p_currentState != Game::gameState::Race) {
        // Leaving the race state counts as lifting the finger, so fire held at that moment gets
        // its off call.
        ReleaseStep();
        return;
    }
    auto* input = world().GetSystem<engine::Input>();
    if (!input) return;
    Vec2 screen{static_cast<float>(input->screenWidth()), static_cast<float>(input->screenHeight())};
    bool pressed = false;
    for (const auto& t : input->touches()) {
        if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled) continue;
        if (TouchCounts(isButtonJump, t.position, screen)) pressed = true;
    }
    for (const std::string& key : keys)
        if (!key.empty() && input->GetKey(key)) pressed = true;
    if (pressed)
        PressStep();
    else
        ReleaseStep();
}

// ---- the panel ----

engine::Event<float>& IGUIControllsMessenger::OnWeaponRearmChangedAct() {
    static engine::Event<float> event;
    return event;
}

engine::Event<bool>& IGUIControllsMessenger::OnWeaponChangedAct() {
    static engine::Event<bool> event;
    return event;
}

// The first caller wins: later actions are ignored for the life of the panel.
void IGUIControllsMessenger::InitControlls(GUIControlActions actions) {
    if (init_) return;
    actions_ = std::move(actions);
    init_ = true;
    canJump_ = true;
}

// A press while canJump_ is false is dropped, not queued. JumpDelay opens the gate again after
// 0.0625 seconds, just under four frames at 60 a second.
void IGUIControllsMessenger::Jump() {
    if (!canJump_) return;
    StartRoutine(JumpDelay());
    if (actions_.onJump) actions_.onJump();
    OnJumpButtonClicked.Raise();
}

engine::Routine IGUIControllsMessenger::JumpDelay() {
    canJump_ = false;
    co_await engine::WaitSeconds(delayJump);
    canJump_ = true;
}

void IGUIControllsMessenger::Fire() {
    if (actions_.onFire) actions_.onFire();
    OnFireButtonClicked.Raise();
}

void IGUIControllsMessenger::Skill() {
    if (actions_.onSkill) actions_.onSkill();
    OnSkillButtonClicked.Raise();
}

void IGUIControllsMessenger::Show() {
    if (auto* b = buttonFire.Get()) b->Show();
    if (auto* b = buttonJump.Get()) b->Show();
}

void IGUIControllsMessenger::Hide() {
    if (auto* b = buttonFire.Get()) b->Hide();
    if (auto* b = buttonJump.Get()) b->Hide();
}

void IGUIControllsMessenger::Start() {
    if (startedUp_) return;
    startedUp_ = true;
    if (auto* jump = buttonJump.Get()) {
        jump->onlyClick = true;
        jump->on = [this] { Jump(); };
    }
    if (auto* fire = buttonFire.Get()) {
        fire->onlyClick = false;
        fire->on = [this] { isFire_ = true; };
        // The button's reset after enabling also lands here, so offFire may reach the race with no
        // shot before it.
        fire->off = [this] {
            isFire_ = false;
            if (actions_.offFire) actions_.offFire();
        };
    }
}

void IGUIControllsMessenger::OnEnable() {
    isFire_ = false;
    SubscribeWhileEnabled(OnWeaponRearmChangedAct(), [this](float v) { OnRearm(v); });
    SubscribeWhileEnabled(OnWeaponChangedAct(), [this](bool car) { OnWeaponChanged(car); });
    if (auto* o = readyGun.Get()) o->SetActive(false);
    if (auto* o = reloadGun.Get()) o->SetActive(false);
    StartRoutine(CancelHeldFire());
}

void IGUIControllsMessenger::OnDisable() {}

// For 60 frames any fire press is cancelled. The button calls on only when a press begins, so a
// finger held through this time does not start firing afterwards; it must lift and press again.
engine::Routine IGUIControllsMessenger::CancelHeldFire() {
    for (int i = 0; i < 60; ++i) {
        isFire_ = false;
        co_await engine::WaitFrame();
    }
}

void IGUIControllsMessenger::Update() {
    if (isFire_) Fire();
}

void IGUIControllsMessenger::OnDestroy() { actions_ = {}; }

// Shows the rocket pair in the car and the gun pair on foot, always hiding the other pair.
void IGUIControllsMessenger::OnWeaponChanged(bool car) {
    auto show = [](const engine::Handle<engine::GameObject>& h, bool on) {
        if (auto* o = h.Get()) o->SetActive(on);
    };
    show(reloadGun, !car);
    show(readyGun, !car);
    show(reloadRocket, car);
    show(readyRocket, car);
}

void IGUIControllsMessenger::OnRearm(float value) {
    auto* rearmed = rearmedButtonFire.Get();
    auto* reloading = reloadingButtonFire.Get();
    // A value of 0.4 shows the reloading picture with rearmFill at 0.4 and rearmFillGun full. From
    // 1 upwards only the pictures swap, and the fills keep their last amounts.
    if (value < 1) {
        if (rearmed && rearmed->activeSelf()) rearmed->SetActive(false);
        if (reloading && !reloading->activeSelf()) reloading->SetActive(true);
        if (auto* f = rearmFill.Get()) f->fillAmount = value;
        if (auto* f = rearmFillGun.Get()) f->fillAmount = 1;
    } else {
        if (rearmed && !rearmed->activeSelf()) rearmed->SetActive(true);
        if (reloading && reloading->activeSelf()) reloading->SetActive(false);
    }
}
