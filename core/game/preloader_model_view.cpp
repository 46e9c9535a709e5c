/*
 * Runs the tap screen and its gift box. A tap leaves unless a sign-in request or the opening
 * animation holds the screen through _canLeavePreloader. The sign-in answer comes back through
 * BoxOpen, which either starts the opening cycle or makes the box tappable again. The cycle gives
 * the bonus and then leaves by itself.
 */
#include "core/game/preloader_model_view.h"

#include <cmath>
#include <string>

#include "core/energy/game_energy.h"
#include "core/game/menu_link.h"
#include "core/progress/progress.h"
#include "engine/anim/animation_player.h"
#include "engine/app/trace.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

void PreloaderModelView::OnEnable() {
    _timeCounter = 0;
    _isActive = true;
    _canLeavePreloader = true;
    _leaving = false;
    if (auto* a = _aliensBlock.Get()) a->SetActive(true);
    if (auto* b = _buttonBox.Get()) b->onClick.AddListener(this, [this] { OnFacebookConnectClick(); });
    if (auto* b = _buttonFacebookConnect.Get())
        b->onClick.AddListener(this, [this] { OnFacebookConnectClick(); });
    if (auto* b = _buttonLeaveScene.Get()) b->onClick.AddListener(this, [this] { OnSceneTap(); });
}

void PreloaderModelView::OnDisable() {
    for (auto* b : {_buttonBox.Get(), _buttonFacebookConnect.Get(), _buttonLeaveScene.Get()})
        if (b) b->onClick.RemoveAllListeners();
}

void PreloaderModelView::OnSceneTap() { TryToLeavePreloader(); }

void PreloaderModelView::TryToLeavePreloader() {
    if (!_canLeavePreloader) return;
    LeaveTo();
}

void PreloaderModelView::LeaveTo() {
    if (_leaving) return;  // one scene request, however many taps come before it loads
    _leaving = true;
    // Loads directly through the World, so neither the preloader scene nor Game::CurrentScene is
    // involved.
    world().LoadScene(Progress::game().isComicsShowed ? "Map" : "Comics");
}

// Until BoxOpen brings the answer, the box does not listen and the screen can't be left. Whatever
// is set as requestSignIn must therefore call BoxOpen in the end, also on failure.
void PreloaderModelView::OnFacebookConnectClick() {
    if (auto* b = _buttonBox.Get()) b->onClick.RemoveAllListeners();
    _canLeavePreloader = false;
    if (auto* box = _boxAnimation.Get()) box->Play(clipPrefix + BOX_REMIND);
    if (requestSignIn)
        requestSignIn(*this);
    else
        AnswerNotSignedIn(*this);
}

void PreloaderModelView::AnswerNotSignedIn(PreloaderModelView& view) {
    view.StartRoutine(view.AnswerNextFrame(false));
}

engine::Routine PreloaderModelView::AnswerNextFrame(bool isLogged) {
    co_await engine::WaitFrame();
    BoxOpen(isLogged);
}

// Signed in with an unopened box starts the cycle; not signed in gives the box its listener back.
// Signed in with the box already opened only allows leaving.
void PreloaderModelView::BoxOpen(bool isLogged) {
    _canLeavePreloader = true;
    if (isLogged && !Progress::game().isOpenBox) {
        StartRoutine(OpenFacebookBoxCycle());
    } else if (!isLogged) {
        if (auto* b = _buttonBox.Get()) b->onClick.AddListener(this, [this] { OnFacebookConnectClick(); });
    }
}

void PreloaderModelView::UpdateProgressBar(float percent) {
    if (auto* bar = _preloaderBar.Get()) bar->fillAmount = percent;
    // Truncated, not rounded: 0.456 shows "45%", and 0.999 still shows "99%".
    if (auto* text = _preloaderText.Get())
        text->SetText(std::to_string(static_cast<int>(std::trunc(percent * 100))) + "%");
}

engine::Routine PreloaderModelView::OnPreloaderFinish() {
    co_await engine::WaitSeconds(_delayAfterFullLoad);
    LeaveTo();
}

engine::Routine PreloaderModelView::ShakeBoxSometimes() {
    while (true) {
        if (auto* box = _boxAnimation.Get()) box->Play(clipPrefix + BOX_REMIND);
        co_await engine::WaitSeconds(world().random().Range(2.0f, 3.0f));
    }
}

engine::Routine PreloaderModelView::OpenFacebookBoxCycle() {
    if (_shakeBox) StopRoutine(_shakeBox);
    // BoxOpen has just allowed leaving; it is barred again so that a tap can't change the scene
    // halfway through the animations.
    _canLeavePreloader = false;
    if (auto* move = _boxMovementAnimation.Get()) {
        move->Play(clipPrefix + BOX_GOTO_CENTER);
        // The handle is tested again after each wait, as the animation's object may go away
        // between frames.
        while (_boxMovementAnimation && _boxMovementAnimation->IsPlaying(clipPrefix + BOX_GOTO_CENTER))
            co_await engine::WaitFrame();
    }
    if (auto* box = _boxAnimation.Get()) {
        box->Play(clipPrefix + BOX_OPEN);
        while (_boxAnimation && _boxAnimation->IsPlaying(clipPrefix + BOX_OPEN)) co_await engine::WaitFrame();
    }
    if (auto* move = _boxMovementAnimation.Get()) {
        move->Play(clipPrefix + BOX_OFF);
        while (_boxMovementAnimation && _boxMovementAnimation->IsPlaying(clipPrefix + BOX_OFF))
            co_await engine::WaitFrame();
    }
    auto& game = Progress::game();
    // Two guards against a second gift: isOpenBox belongs to the player's progress,
    // firstLoginBonusGiven to this run.
    if (!game.isOpenBox && !MenuLink::firstLoginBonusGiven) {
        game.isOpenBox = true;
        GameEnergy::AddFuel(3);
        GameEnergy::Reset();
        MenuLink::firstLoginBonusGiven = true;
    }
    co_await engine::WaitSeconds(0.1);
    _canLeavePreloader = true;
    TryToLeavePreloader();
}
