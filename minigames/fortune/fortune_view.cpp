/*
 * Runs the wheel's screen around a Fortune component that does the turning. A press goes through
 * FakeSpin, which locks the button and starts FakeSpinning; after the eating and push effects that
 * routine calls DoSpin, and the wheel answers through OnSpinStarted and OnSpinEnded, bound in
 * OnEnable and unbound in OnDisable. SpinStart takes the candy, SpinEnd picks a coin flight or a
 * booster effect, and both rewards end in FinishReward, which unlocks the button. Fortune's
 * canSpin is the lock these steps share, while isSpinning marks a request or spin in progress.
 */
#include "minigames/fortune/fortune_view.h"

#include <string>

#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "minigames/coins_animation.h"
#include "minigames/fortune/fortune.h"
#include "minigames/fortune/fortune_effect.h"
#include "minigames/free_candy/free_candy_model.h"
#include "minigames/free_candy/free_candy_view.h"

namespace {
void SetNumber(const engine::Handle<engine::Text>& text, int value) {
    if (engine::Text* t = text.Get()) t->SetText(std::to_string(value));
}
bool Playing(const engine::Handle<FortuneEffect>& anim) {
    FortuneEffect* a = anim.Get();
    return a && a->IsPlaying();
}
bool ObjectActive(const engine::Handle<FortuneEffect>& anim) {
    FortuneEffect* a = anim.Get();
    return a && a->gameObject().activeSelf();
}
}  // namespace

FortuneView::FortuneView() = default;
FortuneView::~FortuneView() = default;

void FortuneView::Show(std::function<void()> close) {
    // An empty close action becomes one that does nothing.
    callbackClose = close ? std::move(close) : [] {};
    gameObject().SetActive(true);
}

void FortuneView::OnEnable() {
    isSpinning = false;
    if (!fortune) fortune = gameObject().GetComponent<Fortune>();
    if (Fortune* f = fortune.Get()) {
        f->fortuneView = this;
        startToken_ = f->OnSpinStarted.Add([this] { SpinStart(); });
        endToken_ = f->OnSpinEnded.Add([this](int sector) { SpinEnd(sector); });
    }
    if (engine::Button* b = btnSpin.Get()) {
        // OnDisable leaves this button's listener in place, so the list is emptied here first;
        // otherwise a second opening would make one press call FakeSpin twice.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, [this] { FakeSpin(); });
    }
    if (engine::Button* b = btnClick.Get())
        clickListener_ = b->onClick.AddListener(this, [this] { PlayClick(); });
    if (engine::Button* b = btnCandy.Get())
        candyListener_ = b->onClick.AddListener(this, [this] { OnCandyBtnClick(); });
    listening_ = true;
    // Built at the first opening that has a panel and kept for later ones. Its callback refreshes
    // the counters and canSpin once a candy has been granted.
    if (!_freeCandyModel)
        if (FreeCandyView* panel = freeCandyView.Get())
            _freeCandyModel = std::make_unique<FreeCandyModel>(panel, [this] { UpdateValues(); });
    if (FortuneEffect* a = animEyesClip.Get()) a->Play();
    if (FortuneEffect* a = animSmile.Get()) a->Play();
    UpdateValues();
}

void FortuneView::OnDisable() {
    if (Fortune* f = fortune.Get()) {
        f->OnSpinStarted.Remove(startToken_);
        f->OnSpinEnded.Remove(endToken_);
    }
    // The listener ids mean something only after OnEnable has run, which listening_ records.
    if (listening_) {
        if (engine::Button* b = btnClick.Get()) b->onClick.RemoveListener(clickListener_);
        if (engine::Button* b = btnCandy.Get()) b->onClick.RemoveListener(candyListener_);
    }
    listening_ = false;
    if (engine::Button* b = btnGetCoins.Get()) b->onClick.RemoveAllListeners();
    // A request cut short by the close must not leave the next opening locked.
    isSpinning = false;
    // Runs last, when the wheel's events are already unbound and the flags are reset.
    if (callbackClose) callbackClose();
}

void FortuneView::UpdateValues() {
    const auto& game = Progress::game();
    SetNumber(txtCoins, game.currency);
    SetNumber(txtCandies, game.candy);
    SetNumber(txtMagnet, game.boostMagnet);
    SetNumber(txtTurbo, game.boostTurbo);
    SetNumber(txtTripleRockets, game.boostTripleRockets);
    SetNumber(txtRevive, game.boostRevive);
    if (Fortune* f = fortune.Get()) f->canSpin = game.candy > 0;
    // The button is armed even with no candy: the press must still reach FakeSpin, which answers
    // it with the hint.
    ArmSpinButton(true);
}

void FortuneView::ArmSpinButton(bool armed) {
    engine::Button* b = btnSpin.Get();
    if (!b) return;
    if (auto* image = b->gameObject().GetComponent<engine::Image>())
        image->SetColor(armed ? engine::Color{1, 1, 1, 1} : engine::Color{0.5f, 0.5f, 0.5f, 1});
    // The glows are effects on the button's children. One on the button's own object is skipped,
    // so arming neither disables nor restarts it.
    for (FortuneEffect* glow : b->gameObject().GetComponentsInChildren<FortuneEffect>(true)) {
        if (&glow->gameObject() == &b->gameObject()) continue;
        glow->SetEnabled(armed);
        if (armed) glow->Play();
    }
    // Disarming puts the scale back to 1, whatever size the button had at that moment.
    if (!armed) b->transform().SetLocalScale(engine::Vec3(1, 1, 1));
    b->SetInteractable(armed);
}

// Changes only the number on screen, so the counter can run ahead of the saved count.
void FortuneView::ShowCandy(int candy) {
    if (engine::Text* t = txtCandies.Get()) t->SetText(std::to_string(candy));
}

void FortuneView::FakeSpin() {
    Fortune* f = fortune.Get();
    if (!f) return;
    // Tested before canSpin, which UpdateValues sets to false at zero candy: in the other order
    // the press would be dropped without a hint.
    if (!f->isSpinning() && !f->isDraging() && Progress::game().candy <= 0) {
        ShowNoCandyHint();
        return;
    }
    // A request refused while a prize shows leaves the screen as it was, so it can still close.
    if (f->isSpinning() || f->isDraging() || !f->canSpin) return;
    isSpinning = true;
    // Refuses further presses during the eating and push effects, when the wheel itself does not
    // report a spin yet.
    f->canSpin = false;
    ArmSpinButton(false);
    StartRoutine(FakeSpinning());
}

void FortuneView::ShowNoCandyHint() {
    engine::GameObject* hint = noCandyHint.Get();
    // A hint already on screen is left alone, so repeated presses don't start a second timer.
    if (!hint || hint->activeSelf()) return;
    hint->SetActive(true);
    if (FortuneEffect* plus = animCandyPlus.Get()) plus->Play();
    StartRoutine(HideNoCandyHintLater());
}

engine::Routine FortuneView::HideNoCandyHintLater() {
    co_await engine::WaitRealSeconds(kNoCandyHintSeconds);
    if (engine::GameObject* hint = noCandyHint.Get()) hint->SetActive(false);
}

engine::Routine FortuneView::FakeSpinning() {
    Audio::PlayAction(Audio::Action::OnPressSpin);
    // With 3 candies the counter shows 2 from here on, while the saved count stays 3 until
    // SpinStart lowers it to 2.
    ShowCandy(Progress::game().candy - 1);
    if (FortuneEffect* eat = animEatCandy.Get()) {
        eat->Play();
        bool cuePlayed = false;
        // The handle is read again on each pass because the effect may be gone after a frame's
        // wait. cuePlayed limits the eating sound to one play, on the first frame past
        // kEatCandyCueAt.
        while (animEatCandy && animEatCandy->IsPlaying()) {
            if (!cuePlayed && animEatCandy->time() > kEatCandyCueAt) {
                cuePlayed = true;
                Audio::PlayAction(Audio::Action::OnFlaffyEatCandy);
            }
            co_await engine::WaitFrame();
        }
    }
    if (FortuneEffect* push = animSpinStart.Get()) {
        push->Play();
        // The wheel starts halfway through the push, so the two movements overlap.
        co_await engine::WaitRealSeconds(push->Length() / 2);
    }
    Fortune* f = fortune.Get();
    if (!f) co_return;
    // Lifts the lock set by FakeSpin just before the spin is asked for; SpinStart sets it again
    // when the wheel reports its start.
    f->canSpin = true;
    f->DoSpin();
    if (FortuneEffect* lamps = animLasVegas.Get()) lamps->Play("Lamp_rotation");
}

// The candy is paid here and not in FakeSpin, so a request that never becomes a spin costs
// nothing. The saved count doesn't go below zero.
void FortuneView::SpinStart() {
    isSpinning = true;
    if (Fortune* f = fortune.Get()) f->canSpin = false;
    auto& game = Progress::game();
    if (game.candy > 0) game.candy -= 1;
    ShowCandy(game.candy);
    ArmSpinButton(false);
    if (FortuneEffect* a = animEyesRotate.Get()) a->Play();
}

void FortuneView::SpinEnd(int sector) {
    if (FortuneEffect* a = animEyesRotate.Get()) a->Stop();
    if (FortuneEffect* a = animSpinStart.Get()) a->Stop();
    if (FortuneEffect* a = animWinShowSector.Get()) a->Play();
    if (FortuneEffect* a = animLasVegas.Get()) a->Play("Lamp_whill");
    Fortune* f = fortune.Get();
    FortuneSector* won = nullptr;
    if (f && sector >= 0 && sector < static_cast<int>(f->sectors.size())) won = f->sectors[sector].Get();
    // An index out of range or a sector that is gone takes the coin path with amount 0, which goes
    // on to FinishReward without a flight.
    if (!won || won->sectorType == FortuneSector::SectorType::Coins) {
        StartRoutine(SetupCoinsFly(won ? won->amount : 0));
    } else {
        engine::Handle<FortuneEffect> win;
        switch (won->sectorType) {
            case FortuneSector::SectorType::Magnet: win = animWinMagnet; break;
            case FortuneSector::SectorType::Turbo: win = animWinTurbo; break;
            case FortuneSector::SectorType::TripleRockets: win = animWinTripleRockets; break;
            default: win = animWinRevive; break;
        }
        if (FortuneEffect* a = win.Get()) {
            a->gameObject().SetActive(true);
            a->Play();
        }
        StartRoutine(WaitEndAnimation());
    }
    // Cleared while the reward is still showing; canSpin stays false until FinishReward, so a new
    // spin has to wait.
    isSpinning = false;
}

void FortuneView::FinishReward() {
    if (Fortune* f = fortune.Get()) f->canSpin = Progress::game().candy > 0;
    UpdateValues();
}

engine::Routine FortuneView::SetupCoinsFly(int amount) {
    co_await engine::WaitFrame();
    Audio::PlayAction(Audio::Action::OnFortuneCoins);
    Audio::PlayAction(Audio::Action::OnFortuneScore);
    CoinsAnimation* emitter = coinsEmitter.Get();
    // With nothing to fly, no animation would report its end, so the button is unlocked directly.
    if (!emitter || amount <= 0) {
        FinishReward();
        co_return;
    }
    // The prize is already in the saved state: the flight only shows it.
    emitter->creditSavedState = false;
    emitter->OnAnimationFinished = [this] { FinishReward(); };
    emitter->Setup(amount, false, true);
}

engine::Routine FortuneView::WaitEndAnimation() {
    Audio::PlayAction(Audio::Action::OnFlaffyResult);
    while (Playing(animWinShowSector)) co_await engine::WaitFrame();
    for (auto* win : {&animWinMagnet, &animWinTurbo, &animWinTripleRockets, &animWinRevive})
        while (ObjectActive(*win)) co_await engine::WaitFrame();
    FinishReward();
}

void FortuneView::Update() {
    FortuneEffect* start = animSpinStart.Get();
    FortuneEffect* show = animWinShowSector.Get();
    if (start && show) {
        // The push and the sector display take turns: each object is active only while the other's
        // effect is not playing.
        show->gameObject().SetActive(!start->IsPlaying());
        start->gameObject().SetActive(!show->IsPlaying());
    }
    // Read every frame, so a change of the balance shows without a call to UpdateValues.
    SetNumber(txtCoins, Progress::game().currency);
}

void FortuneView::PlayClick() {
    double now = world().clock().realtimeSinceStartup;
    // After a sound at 10.0 s, clicks up to and including 11.0 s are ignored, and an ignored click
    // doesn't extend the pause. The starting value of clickDt lies far in the past, so the first
    // click is heard.
    if (now - clickDt <= kClickCooldown) return;
    clickDt = now;
    Audio::PlayAction(Audio::Action::OnFlaffyClick);
}

void FortuneView::OnCandyBtnClick() {
    isSpinning = false;
    if (_freeCandyModel) _freeCandyModel->SetFreeCandyPanel(true);
}
