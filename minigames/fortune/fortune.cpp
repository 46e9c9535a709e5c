/*
 * Runs the wheel's session: opening, paying and closing. OnEnable hooks the quit action, the close
 * button and the spin events that FortuneBase raises, and OnDisable unhooks them. A finished spin
 * reaches SpinEnd through OnSpinEnded, which pays the sector and then tells the caller. Closing
 * takes two stages: Hide records the frame, and Update calls FinishClose on a later one.
 */
#include "minigames/fortune/fortune.h"

#include "core/achievements/achievement_item_actions.h"
#include "core/audio/audio.h"
#include "core/game/game.h"
#include "core/progress/progress.h"
#include "core/quit/quit_game.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "menus/interface_controllers_view.h"
#include "minigames/coins_animation.h"
#include "minigames/fortune/fortune_view.h"
#include "minigames/menu_bus.h"

Fortune* Fortune::instance() {
    auto& slot = engine::World::Current().Service<engine::SceneSlot<Fortune>>();
    // A wheel already in the slot is returned as it is; the view is refreshed only on the path
    // that has to search.
    if (Fortune* shown = slot.Get()) return shown;
    Fortune* found = slot.GetOrFind(true);
    if (found)
        if (FortuneView* view = found->gameObject().GetComponent<FortuneView>()) view->UpdateValues();
    return found;
}

void Fortune::Show(std::function<void()> callback) {
    Fortune* wheel = instance();
    if (!wheel) {
        engine::Log::Warning("Fortune: the scene \"Fortune\" is not loaded; the wheel can't open");
        return;
    }
    // The callback is stored before activation, so it is in place before any spin of this opening
    // can end. It replaces the previous one.
    wheel->callbackSpinEnded = std::move(callback);
    wheel->gameObject().SetActive(true);
}

void Fortune::OnEnable() {
    InterfaceControllersView::MinigameIsOpened = true;
    quitToken_ = QuitGame::OnQuitAction.Add([this] { Hide(); });
    endToken_ = OnSpinEnded.Add([this](int sector) { SpinEnd(sector); });
    startToken_ = OnSpinStarted.Add([this] { SpinStart(); });
    if (engine::Button* b = btnClose.Get()) {
        closeListener_ = b->onClick.AddListener(this, [this] { Hide(); });
        closeListening_ = true;
    }
    // A close request left from an earlier opening must not shut the wheel again.
    closeFrame_ = -1;
    Game::OnStateChange(Game::gameState::Fortune);
    // Without candy the wheel opens but can neither be spun nor dragged, because the base class
    // checks canSpin in both.
    canSpin = Progress::game().candy > 0;
}

void Fortune::OnDisable() {
    InterfaceControllersView::MinigameIsOpened = false;
    QuitGame::OnQuitAction.Remove(quitToken_);
    OnSpinEnded.Remove(endToken_);
    OnSpinStarted.Remove(startToken_);
    if (closeListening_)
        if (engine::Button* b = btnClose.Get()) b->onClick.RemoveListener(closeListener_);
    closeListening_ = false;
    closeFrame_ = -1;
    // A spin cut short by a disable (a scene unload) must not leave the wheel locked.
    spinning = false;
    draging = false;
    Game::OnStateChange(Game::gameState::PrevState);
}

void Fortune::Hide() {
    FortuneView* view = fortuneView.Get();
    if (view && view->isSpinning) return;
    // With an emitter at hand only its own flights hold the wheel open; without one, the shared
    // count of all emitters decides.
    if (CoinsAnimation* coins = view ? view->coinsEmitter.Get() : nullptr) {
        if (coins->flightsRunning() > 0) return;
    } else if (CoinsAnimation::countOfCoinsFlying > 0) {
        return;
    }
    // Repeated requests keep the first frame number, so they don't postpone the close.
    if (closeFrame_ < 0) closeFrame_ = world().clock().frameCount;
}

void Fortune::Update() {
    if (closeFrame_ >= 0 && world().clock().frameCount > closeFrame_) {
        closeFrame_ = -1;
        FinishClose();
    }
}

void Fortune::FinishClose() {
    menu_bus::CurrencyChanged();
    // A drag or spin may have begun since the request. The close is then dropped, not delayed,
    // because Update has already cleared closeFrame_; the currency notice above has still gone
    // out.
    if (draging || spinning) return;
    if (closeListening_)
        if (engine::Button* b = btnClose.Get()) b->onClick.RemoveListener(closeListener_);
    // Clearing the flag keeps OnDisable from removing the same listener a second time.
    closeListening_ = false;
    Audio::PlayAction(Audio::Action::OnGarageMusic);
    gameObject().SetActive(false);
    menu_bus::MiniGameFinished();
}

void Fortune::SpinStart() { Audio::PlayAction(Audio::Action::OnSpinFortuneWheel); }

// The amount matters for coins alone; each booster sector adds exactly one, whatever its amount
// says.
void Fortune::Pay(FortuneSector::SectorType type, int amount) {
    auto& game = Progress::game();
    switch (type) {
        case FortuneSector::SectorType::Coins: game.currency += amount; break;
        case FortuneSector::SectorType::Magnet: game.boostMagnet += 1; break;
        case FortuneSector::SectorType::Turbo: game.boostTurbo += 1; break;
        case FortuneSector::SectorType::TripleRockets: game.boostTripleRockets += 1; break;
        case FortuneSector::SectorType::Revive: game.boostRevive += 1; break;
    }
}

// This hides the base method of the same name. The spin routine calls the base one, which raises
// OnSpinEnded, and the handler added in OnEnable leads here.
void Fortune::SpinEnd(int sector) {
    AchievementItemActions::IncreaseCounter(Progress::achievements().Venturous, 1);
    if (sector >= 0 && sector < static_cast<int>(sectors.size())) {
        if (FortuneSector* s = sectors[sector].Get()) Pay(s->sectorType, s->amount);
    } else {
        engine::Log::Warning("Fortune: the wheel stopped on sector " + std::to_string(sector) +
                             ", which it doesn't have; nothing is paid");
    }
    // The callback runs even when the sector was out of range and nothing was paid, so the caller
    // still learns that the spin is over.
    if (callbackSpinEnded) callbackSpinEnded();
    Audio::PlayAction(Audio::Action::OnFortuneWin);
}
