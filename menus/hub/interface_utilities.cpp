/*
 * Runs on engine callbacks and per-frame routines, and the components share no state with one
 * another. The screen scale and the text box are worked out anew as frames pass, so they follow a
 * changed screen or text. The button keeps one base scale, and its pulse and pointer handlers both
 * write multiples of it, with a flag by which the pointer holds the pulse off. The colour fade is
 * one routine that chains its phases before it calls back.
 */
#include "menus/hub/interface_utilities.h"

#include <algorithm>
#include <cmath>

#include "core/game/game.h"
#include "engine/anim/animation_player.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

using namespace engine;

void AspectContentScale::Update() {
    const UiSystem* ui = world().GetSystem<UiSystem>();
    const Vec2 screen = ui ? ui->screenSize() : Vec2{1280, 720};
    const float w = screen.x, h = screen.y;
    const float s = ScaleFor(k, w, h);
    transform().SetLocalScale({s, s, s});
}

void BestFitWithoutCutting::OnEnable() {
    if (!text.Get()) text = gameObject().GetComponent<Text>();
    StartRoutine(FitLater());
}

Routine BestFitWithoutCutting::FitLater() {
    co_await WaitFrame();
    while (true) {
        Fit();
        co_await WaitFrame();
    }
}

void BestFitWithoutCutting::Fit() {
    Text* t = text.Get();
    if (!t) return;
    RectTransform& r = t->rectTransform();
    const int chosen = t->ResolvedFontSize();
    // With a chosen size of 40, a height of 80 becomes 40, while 79 stays. The new height is under
    // the threshold, so later frames leave it alone until the chosen size drops to half.
    if (chosen > 0 && r.rect().height >= 2.0f * chosen)
        r.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, chosen);
}

void ButtonAnimatorController::OnEnable() {
    const Vec3 s = transform().localScale();
    _basicScale = {s.x, s.y};
    if (isAnimation) StartRoutine(Pulse());
}

void ButtonAnimatorController::SetScale(float factor) {
    transform().SetLocalScale({_basicScale.x * factor, _basicScale.y * factor, 1});
}

void ButtonAnimatorController::OnPointerEnter(PointerEventData&) {
    if (isAnimation) flag = false;
    SetScale(scaleCoofOver);
}
void ButtonAnimatorController::OnPointerDown(PointerEventData&) {
    if (isAnimation) flag = false;
    SetScale(scaleCoofClick);
}
void ButtonAnimatorController::OnPointerUp(PointerEventData&) {
    if (isAnimation) flag = true;
    SetScale(1);
}
void ButtonAnimatorController::OnPointerExit(PointerEventData&) {
    if (isAnimation) flag = true;
    SetScale(1);
}

Routine ButtonAnimatorController::Pulse() {
    while (true) {
        float t = 0;
        // A pointer event that clears the flag ends the swell early; the outer loop then looks
        // again every 0.1 s and restarts from t = 0 once the flag is back.
        while (flag && t < timeAnimation) {
            t += world().clock().deltaTime;
            SetScale(Curve ? Curve(t) : 1.0f);
            co_await WaitFrame();
        }
        co_await WaitSeconds(0.1);
    }
}

void AlphaActor::Start() {
    if (startAutomaticaly) Run();
}

void AlphaActor::Run() {
    world().clock().timeScale = 1;
    StartRoutine(Fade());
}

Routine AlphaActor::Fade() {
    auto mix = [](Color a, Color b, float f) {
        return Color{a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f,
                     a.a + (b.a - a.a) * f};
    };
    // The closure must outlive the routine it starts, because its captures are read after each
    // wait; as a local of Fade it does.
    auto run = [this, mix](Color from, Color to, float length) -> Routine {
        float elapsed = 0;
        // A zero length jumps straight to the end colour.
        while (length > 0 && elapsed < length) {
            elapsed += world().clock().deltaTime;
            if (Graphic* g = target.Get())
                g->SetColor(mix(from, to, std::clamp(elapsed / length, 0.0f, 1.0f)));
            co_await WaitFrame();
        }
        if (Graphic* g = target.Get()) g->SetColor(to);
    };
    if (startDelay > 0) co_await WaitSeconds(startDelay);
    co_await run(startColor, finishColor, inTime);
    if (stayTime > 0) co_await WaitSeconds(stayTime);
    // An outTime of 0 still runs and snaps back to startColor; a negative one leaves finishColor
    // on the target.
    if (outTime >= 0) co_await run(finishColor, startColor, outTime);
    if (callback) callback();
}

void LoopAnim::OnEnable() {
    if (AnimationPlayer* a = animator.Get()) a->SetEnabled(Game::p_currentState != Game::gameState::Map);
}
