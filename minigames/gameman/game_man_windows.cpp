/*
 * Drives the windows of a GameMan round, from the wait or play panel to the finish panels and the
 * question before leaving. The windows reach the logic through _gameManView, and a step whose view
 * or logic is gone is skipped. Buttons are hooked up in OnEnable and released in OnDisable, and a
 * window closes by deactivating its own object. The finish window keeps its boosters in
 * _boostersRewards from Open until they are paid or the window is disabled. Its closing routine
 * belongs to the view, because it has to outlast the window.
 */
#include "minigames/gameman/game_man_windows.h"

#include <cstdio>

#include "core/achievements/achievement_item_actions.h"
#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "minigames/coins_animation.h"
#include "minigames/gameman/game_man_view.h"
#include "minigames/mini_games_timer_manager.h"
#include "services/ads/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"

namespace {
void SetActive(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}
bool Active(const engine::Handle<engine::GameObject>& o) {
    engine::GameObject* g = o.Get();
    return g && g->activeSelf();
}
// Null when the view is gone or has no logic, so callers test the result before using it.
GameManLogic* LogicOf(const engine::Handle<GameManView>& view) {
    GameManView* v = view.Get();
    return v ? v->_gameManLogic.Get() : nullptr;
}
}  // namespace

// ---- pre-game window ----

void GameManPreGameWindow::OnEnable() {
    if (engine::Button* b = _playButton.Get())
        playListener_ = b->onClick.AddListener(this, [this] { OnPlayClick(); });
    // Until the tutorial flag isGameMan is set, the play panel is skipped: the phase goes straight
    // to Play, the attempts panel and the tutorial object appear, and this window hides itself.
    if (!Progress::tutorial().isGameMan) {
        SetActive(_playTransform, false);
        if (GameManLogic* l = LogicOf(_gameManView)) l->_currentGamePhase = GameManLogic::GamePhase::Play;
        SetActive(_attemptsPanel, true);
        SetActive(totorial, true);
        gameObject().SetActive(false);
    }
}

void GameManPreGameWindow::OnDisable() {
    if (engine::Button* b = _playButton.Get()) b->onClick.RemoveListener(playListener_);
}

// Minutes are not split into hours. For 3725.9 s the cast drops the fraction, 3725 / 60 gives 62
// and 3725 % 60 gives 5, so the texts are "62" and "05".
std::pair<std::string, std::string> GameManPreGameWindow::TimerTexts(double left) {
    // Written as a negated test so that NaN is caught along with negative values; both show as
    // "00" and "00".
    if (!(left > 0)) left = 0;
    long total = static_cast<long>(left);
    auto two = [](long v) {
        char buffer[24];
        std::snprintf(buffer, sizeof buffer, v <= 9 ? "0%ld" : "%ld", v);
        return std::string(buffer);
    };
    return {two(total / 60), two(total % 60)};
}

void GameManPreGameWindow::Open() {
    if (!MiniGamesTimerManager::Instance().CanPlayGameMan()) {
        SetActive(_playTransform, false);
        SetActive(_waitTransform, true);
        SetActive(_attemptsPanel, false);
        // Written once before the routine starts, as WaitTimer sleeps a full step before its first
        // update.
        WriteTimer();
        StartRoutine(WaitTimer());
        return;
    }
    SetActive(_waitTransform, false);
    SetupPlayPanel();
}

void GameManPreGameWindow::SetupPlayPanel() {
    // An active play panel means this work is done, so the sound doesn't play again. The attempts
    // panel is hidden only once the tutorial flag is set.
    if (Active(_playTransform)) return;
    if (Progress::tutorial().isGameMan) SetActive(_attemptsPanel, false);
    Audio::PlayAction(Audio::Action::OnPlayGameMan);
    SetActive(_playTransform, true);
}

void GameManPreGameWindow::WriteTimer() {
    auto [minutes, seconds] = TimerTexts(MiniGamesTimerManager::Instance().TimeLeftForGameMan());
    if (engine::Text* t = _timerMinutesText.Get()) t->SetText(minutes);
    if (engine::Text* t = _timerSecondsText.Get()) t->SetText(seconds);
}

engine::Routine GameManPreGameWindow::WaitTimer() {
    while (true) {
        co_await engine::WaitSeconds(kTimerStep);
        // Checking _waitTransform too makes the switch to the play panel happen once, on the first
        // step after the wait ends; later steps only rewrite the texts.
        if (MiniGamesTimerManager::Instance().CanPlayGameMan() && Active(_waitTransform)) {
            SetActive(_waitTransform, false);
            SetupPlayPanel();
        }
        WriteTimer();
    }
}

void GameManPreGameWindow::OnPlayClick() {
    SetActive(_playTransform, false);
    SetActive(_attemptsPanel, true);
    if (GameManLogic* l = LogicOf(_gameManView)) l->_currentGamePhase = GameManLogic::GamePhase::Play;
    gameObject().SetActive(false);
}

// Shows the play panel directly, with no cooldown check and no sound. A later SetupPlayPanel then
// finds it active and returns at once.
void GameManPreGameWindow::OpenKostil() { SetActive(_playTransform, true); }

// ---- finish window ----

void GameManFinishWindow::OnEnable() {
    auto bind = [this](const engine::Handle<engine::Button>& button, void (GameManFinishWindow::*act)()) {
        if (engine::Button* b = button.Get())
            listeners_.push_back(b->onClick.AddListener(this, [this, act] { (this->*act)(); }));
    };
    listeners_.clear();
    bind(_collectRewardsButton, &GameManFinishWindow::OnCollectRewardsClick);
    bind(_nothingButton, &GameManFinishWindow::OnNothingButtonClick);
    bind(_doneButton, &GameManFinishWindow::OnDoneClick);
    bind(_moreAttemptsButton, &GameManFinishWindow::OnMoreAttemptsClick);
}

void GameManFinishWindow::OnDisable() {
    for (auto* b : {&_collectRewardsButton, &_nothingButton, &_doneButton, &_moreAttemptsButton})
        if (engine::Button* button = b->Get()) button->onClick.RemoveAllListeners();
    listeners_.clear();
    // Open appends to this list without clearing it, so boosters left here would be shown and paid
    // again in the next round.
    _boostersRewards.clear();
    for (auto* p : {&_items, &_nothing, &_outOfAttempts, &_singleItem, &_doubleItems}) SetActive(*p, false);
}

void GameManFinishWindow::Close() { gameObject().SetActive(false); }

// Picks one panel by the number of boosters, after coins are filtered out. One coin and one
// booster give the single panel; coins alone leave the list empty and show _nothing with the
// losing sound. Running out of attempts returns earlier and ignores the rewards.
void GameManFinishWindow::Open(GameManLogic::GamePhase phase, const std::vector<Item>& rewards) {
    videoAsked = false;
    if (phase == GameManLogic::GamePhase::OutOfAttempts) {
        Audio::PlayAction(Audio::Action::OnBlockGameMan);
        SetActive(_outOfAttempts, true);
        return;
    }
    for (Item item : rewards)
        if (!GameManSlot::IsCoin(item)) _boostersRewards.push_back(item);
    if (_boostersRewards.size() == 2) {
        SetupPanel(_doubleItems.Get());
    } else if (_boostersRewards.size() == 1) {
        SetupPanel(_singleItem.Get());
    } else if (_boostersRewards.empty()) {
        Audio::PlayAction(Audio::Action::OnLoseGameMan);
        SetActive(_nothing, true);
    } else {
        SetupPanel(_doubleItems.Get());  // more than two: the first two show, all are paid
    }
}

void GameManFinishWindow::SetupPanel(engine::GameObject* panel) {
    // Counted once per finish with boosters, not once per booster.
    AchievementItemActions::IncreaseCounter(Progress::achievements().Gameboy, 1);
    Audio::PlayAction(Audio::Action::OnCollectionGameMan);
    SetActive(_items, true);
    if (!panel) return;
    panel->SetActive(true);
    for (size_t i = 0; i < _boostersRewards.size(); ++i) {
        // Slots are found by name: the first booster goes to "RewardItem0", the second to
        // "RewardItem1". A booster without a slot in the panel is skipped here but stays in the
        // list to be paid.
        engine::GameObject* slot = panel->FindDeep("RewardItem" + std::to_string(i));
        if (!slot) continue;
        slot->SetActive(true);
        const std::string name = GameManSlot::ItemName(_boostersRewards[i]);
        // Each picture is a child named like its item, so one name match shows the right one and
        // hides the rest. "Frame" is left as it is.
        for (const auto& child : slot->children())
            if (child->name() != "Frame") child->SetActive(child->name() == name);
    }
}

void GameManFinishWindow::OnMoreAttemptsClick() {
    // One request per opening: Open resets the flag, and repeated taps before the answer do
    // nothing.
    if (videoAsked) return;
    videoAsked = true;
    // The answer can come after the window is destroyed, so the callbacks hold a handle and check
    // it.
    engine::Handle<GameManFinishWindow> self = this;
    AdvertWrapper::instance().ShowVarnetVideo(
        false, GameManLogic::kPlacement,
        [self](bool success) {
            if (GameManFinishWindow* w = self.Get()) w->OnVideoAnswer(success);
        },
        [self] {
            if (GameManFinishWindow* w = self.Get()) w->OnVideoAnswer(false);
        },
        nullptr);
}

void GameManFinishWindow::OnVideoAnswer(bool success) {
    // A late or second answer finds the window closed and is dropped; otherwise it could finish
    // the game or grant attempts again.
    if (!gameObject().activeInHierarchy()) return;
    if (!success) {
        OnDoneClick();
        return;
    }
    Quillop::Analytics::AnalyticsManager::Log_Event("video", "ads_watched", "GameMan", -1);
    Close();
    if (GameManLogic* l = LogicOf(_gameManView)) l->OnMoreAttemptBought();
}

void GameManFinishWindow::OnDoneClick() {
    Audio::PlayAction(Audio::Action::OnCloseGameMan);
    GameManLogic* logic = LogicOf(_gameManView);
    Close();
    if (logic) logic->FinishGame();
}

void GameManFinishWindow::OnCollectRewardsClick() {
    CoinsAnimation::StopMusic();
    Audio::PlayAction(Audio::Action::OnCloseGameMan);
    GameManLogic::GetReward(_boostersRewards);
    _boostersRewards.clear();  // paid once, whatever is tapped next
    if (GameManView* v = _gameManView.Get()) v->StartRoutine(StartClosingFinishWindow());
}

void GameManFinishWindow::OnNothingButtonClick() {
    CoinsAnimation::StopMusic();
    Audio::PlayAction(Audio::Action::OnCloseGameMan);
    if (GameManView* v = _gameManView.Get()) v->StartRoutine(StartClosingFinishWindow());
}

engine::Routine GameManFinishWindow::StartClosingFinishWindow() {
    // Runs on the screen: this window closes on the way.
    engine::Handle<GameManView> view = _gameManView;
    // After the first wait the routine uses these two handles and static calls, not the window's
    // own members, so it can go on without the window.
    engine::Handle<GameManFinishWindow> self = this;
    co_await engine::WaitFrame();
    CoinsAnimation::StopMusic();
    // Set before the pre-game window is prepared below, as that window chooses between waiting and
    // playing by the time of the last game.
    GameManLogic::SetTime();
    GameManView* v = view.Get();
    if (!v) co_return;
    v->UpdateValues();
    if (GameManFinishWindow* w = self.Get()) w->Close();
    if (GameManLogic* l = v->_gameManLogic.Get()) {
        l->RefreshGame();
        v->SetupPreGameWindow();
        l->OnCloseGameClick();
    }
}

// ---- close confirm ----

void GameManCloseConfirmWindow::OnEnable() {
    Audio::PlayAction(Audio::Action::OnShopDeniedGameMan);
    if (engine::Button* b = _yesButton.Get()) yes_ = b->onClick.AddListener(this, [this] { OnYesClick(); });
    if (engine::Button* b = _noButton.Get()) no_ = b->onClick.AddListener(this, [this] { OnNoClick(); });
}

void GameManCloseConfirmWindow::OnDisable() {
    if (engine::Button* b = _yesButton.Get()) b->onClick.RemoveAllListeners();
    if (engine::Button* b = _noButton.Get()) b->onClick.RemoveAllListeners();
}

void GameManCloseConfirmWindow::OnYesClick() {
    Audio::PlayAction(Audio::Action::OnCloseGameMan);
    // Hidden first, so the question is already gone when LeaveGame runs.
    gameObject().SetActive(false);
    if (GameManLogic* l = LogicOf(_gameManView)) l->LeaveGame(true);
}

void GameManCloseConfirmWindow::OnNoClick() { gameObject().SetActive(false); }
