/*
 * Controls the old settings panel: each button of the view is bound to a handler that changes the
 * settings, the audio or the progress and then tells the view what to show. Credits are a second
 * level inside the panel, so closing first leaves them and only then closes the panel. The
 * settings are edited in place, and the callback receives them when the panel closes.
 */
#include "menus/garage_settings/garage_settings_model.h"

#include "core/audio/audio.h"
#include "core/energy/game_energy.h"
#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/data/preference_store.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/dialog_window_model.h"
#include "menus/dialog_window_opener.h"
#include "menus/garage_settings/garage_settings_view.h"
#include "menus/network_reachability.h"
#include "services/gameservice/game_center_wrapper.h"

// Keeps the view and the settings by pointer, so both must outlive their use here. The audio is
// set from the stored switches at once, before the panel is ever opened. Each button loses its
// earlier listeners first, so a second controller on the same view takes the buttons over and one
// tap is not handled twice.
GarageSettingsModel::GarageSettingsModel(GarageSettingsView& view, ProgressRecords::Settings& settings,
                                         std::function<void(ProgressRecords::Settings&)> callback)
    : _view(&view), _settings(&settings), _callBack(std::move(callback)) {
    Audio::musicEnabled(_settings->isMusic);
    Audio::soundEnabled(_settings->isSound);
    view._controller = this;
    auto bind = [](const engine::Handle<engine::Button>& b, std::function<void()> f) {
        if (!b) return;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(f));
    };
    bind(view._closeBtn, [this] { OnCloseClick(); });
    bind(view._settingsBtn, [this] { OnSettingsClick(); });
    bind(view._musicBtn, [this] { OnMusicClick(); });
    bind(view._soundBtn, [this] { OnSoundClick(); });
    bind(view._creditsBtn, [this] { OnCreditsClick(); });
    bind(view._resetBtn, [this] { OnResetClick(); });
    bind(view._resetBtnYes, [this] { OnResetYesClick(); });
    bind(view._resetBtnNo, [this] { OnResetNoClick(); });
    bind(view._facebookBtn, [this] { OnFacebookClick(); });
    bind(view.CheatButton, [this] { OnCheatClick(); });
    bind(view._playBtn, [this] { OnPlayClick(); });
    bind(view._achBtn, [this] { OnAchClick(); });
    bind(view._scoreBtn, [this] { OnScoreClick(); });
}

GarageSettingsModel::~GarageSettingsModel() {
    // The view may have been given to a newer controller by now; its link must then stay.
    if (_view && _view->_controller == this) _view->_controller = nullptr;
}

void GarageSettingsModel::OpenSettings() {
    Audio::PlayAction(Audio::Action::OnClick);
    _isSettingsOpened = true;
    _view->SetSettingsPanel(true);
    _view->SetMusicIcons(_settings->isMusic);
    _view->SetSoundIcons(_settings->isSound);
}

void GarageSettingsModel::OnMusicClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    // Changes the record in memory only. Nothing is stored until the callback runs in
    // OnCloseClick.
    _settings->isMusic = !_settings->isMusic;
    Audio::musicEnabled(!Audio::musicEnabled());
    _view->SetMusicIcons(_settings->isMusic);
}

void GarageSettingsModel::OnSoundClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    _settings->isSound = !_settings->isSound;
    Audio::soundEnabled(!Audio::soundEnabled());
    _view->SetSoundIcons(_settings->isSound);
}

void GarageSettingsModel::OnCreditsClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    _view->SetSettingsContent(false);
    _view->SetCredits(true);
    // Tells OnCloseClick to go back to the settings instead of closing the panel.
    _isCreditsOpened = true;
}

void GarageSettingsModel::OnResetClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    // Only swaps the reset button for the two answers; progress is untouched until
    // OnResetYesClick.
    _view->SetResetConfirm(true);
}

void GarageSettingsModel::OnResetYesClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    Audio::PlayAction(Audio::Action::OnResetProgress);
    // The starting items come back with the reset, so the profile is never left without them.
    Progress::ResetProgress();
    // Saved after the reset, so that the stored profile is the cleared one.
    Progress::Save();
    GameEnergy::Reset();
    // Fetched again after the reset, so that later switches write to the record Progress uses now
    // and the callback gets that one too.
    _settings = &Progress::settings();
    // Passing true also locks the reset button, so the reset is offered once in the life of this
    // view.
    _view->SetResetBtn(true);
}

void GarageSettingsModel::OnResetNoClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    _view->SetResetConfirm(false);
}

// Goes back one level per call. From the credits the first call returns to the settings without
// the callback; the next hides the panel and runs it.
void GarageSettingsModel::OnCloseClick() {
    Audio::PlayAction(Audio::Action::OnClickExit);
    if (_isCreditsOpened) {
        _isCreditsOpened = false;
        _view->SetCredits(false);
        _view->SetSettingsContent(true);
        return;
    }
    _isSettingsOpened = false;
    _view->SetSettingsPanel(false);
    if (_callBack) _callBack(*_settings);
}

void GarageSettingsModel::OnPlayClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    // Until the comics have been shown, play leads to them instead of the garage.
    Game::LoadLevel(Progress::game().isComicsShowed ? Game::Scene::Garage : Game::Scene::Comics);
}

void GarageSettingsModel::OnAchClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    auto& world = engine::World::Current();
    // Checked first because a build may lack the scene; then only a warning is logged. Additive
    // loading keeps the current scene under the new one.
    if (world.HasScene("Achievements"))
        world.LoadScene("Achievements", engine::LoadSceneMode::Additive);
    else
        engine::Log::Warning("Old settings panel: there is no achievements scene to open");
}

void GarageSettingsModel::OnScoreClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    // Offline the leaderboard is not asked for at all; a connection notice opens over the view
    // instead.
    if (NetworkReachability::IsReachable()) {
        GameCenterWrapper::LeaderboardUIShow();
        return;
    }
    _dialog.Open(*_view, DialogWindowModel::DialogType::Connection, false);
}

void GarageSettingsModel::OnFacebookClick() { Audio::PlayAction(Audio::Action::OnClick); }

void GarageSettingsModel::OnUserLoggedIn(bool loggedIn) {
    if (auto* t = _view->_facebookText.Get()) t->SetLocalizationKey(loggedIn ? "LOG OUT" : "LOG IN");
}

void GarageSettingsModel::OnCheatClick() {
    // Taps count only while the credits are open.
    if (!_view->_creditsOpen) return;
    // The counter goes up before the test: the 14th tap gives 14 and returns, the 15th gives 15
    // and goes on. It isn't set back here.
    if (++_view->cheatCounter < 15) return;
    if (openDebugPanel) openDebugPanel();
    // The credits are open at this point, so the first close returns to the settings and the
    // second closes the panel and runs the callback.
    OnCloseClick();
    OnCloseClick();
}
