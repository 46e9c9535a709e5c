/*
 * Carries out what the hub's buttons ask for: changing location, starting a race or a test drive,
 * and opening the mail box, settings, shop, achievements and leaderboard. Handlers that could
 * clash with a moving page first ask InterfacesScroller whether clicks are blocked and drop the
 * press if so. The view is held as a handle and fetched again at each use, so a hub that has gone
 * away is skipped. A race without fuel and the mail button share one path, which loads the mail
 * box scene on first need and keeps a handle to its view.
 */
#include "menus/hub/interface_controllers_model.h"

#include "core/audio/audio.h"
#include "core/energy/game_energy.h"
#include "core/game/entrance.h"
#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "menus/hub/interfaces_scroller.h"
#include "menus/hub/market_notificator.h"
#include "menus/interface_controllers_view.h"
#include "menus/mail_box_view.h"
#include "menus/network_reachability.h"
#include "services/gameservice/game_center_wrapper.h"

using namespace engine;
using Badge = MarketNotificator::MarketNotificationButtonTypes;

void InterfaceControllersModel::Init(InterfaceControllersView* view) { _view = view; }

void InterfaceControllersModel::Awake() { Game::OnStateChange(Game::gameState::Map); }

void InterfaceControllersModel::OnEnable() {
    // Raising OnRaceClickAct has the same effect as pressing the race button, for as long as this
    // component is enabled.
    SubscribeWhileEnabled(OnRaceClickAct, [this] { OnButtonRaceClick(); });
}

void InterfaceControllersModel::OnLocationClick(int index) {
    InterfaceControllersView* view = _view.Get();
    if (!view) return;
    if (InterfacesScroller::ButtonClickIsBlocked() ||
        view->IsSceneOpened(InterfaceControllersView::kLocationNames[index]))
        return;
    view->OnClickBtn.Raise();
    // The cast relies on the first four badge types having the same numbers as the locations.
    MarketNotificator::OnNotificationButtonClickAct.Raise(static_cast<Badge>(index));
    // The first click on the garage also reports its upgrades tab, and the first on the office its
    // guns tab. The flags keep later clicks from repeating that.
    if (index == 1 && !didClickOnGarageFirstTime) {
        didClickOnGarageFirstTime = true;
        MarketNotificator::OnNotificationButtonClickAct.Raise(Badge::Upgrades);
    }
    if (index == 2 && !didClickOnOfficeFirstTime) {
        didClickOnOfficeFirstTime = true;
        MarketNotificator::OnNotificationButtonClickAct.Raise(Badge::Guns);
    }
    Audio::PlayAction(Audio::Action::OnClick);
    view->EnableScene(view->scenes[index]);
}

void InterfaceControllersModel::OnButtonRaceClick() {
    if (InterfacesScroller::ButtonClickIsBlocked()) return;
    // True means free. The flag is taken before events and saving run, so a call that comes back
    // in here meanwhile is dropped. Each way out has to set it to true again, or the race button
    // would stay dead.
    if (!oneCLick) return;
    oneCLick = false;
    Audio::PlayAction(Audio::Action::OnStartGame);
    Progress::statistics().days += 1;
    GameCenterWrapper::SaveGameSave();
    if (InterfaceControllersView* view = _view.Get()) view->OnClickBtn.Raise();
    // Once the trip has ended, the endless race and its own fuel call are used. If the call chosen
    // here returns false, control falls through to ShowNoFuel.
    if (Progress::game().tripIsEnded) {
        if (GameEnergy::GetFuelForEndless()) {
            oneCLick = true;
            Game::LoadLevel(Game::Scene::TripEndless);
            return;
        }
    } else if (GameEnergy::GetFuelForRace()) {
        LoadLevel();
        return;
    }
    oneCLick = true;
    ShowNoFuel();
}

void InterfaceControllersModel::LoadLevel() {
    oneCLick = true;
    Game::LoadLevel(Game::Scene::Trip);
}

void InterfaceControllersModel::ShowNoFuel() {
    current = window::end;
    OpenMailBox();
}

void InterfaceControllersModel::OnbtnMailClick() {
    Audio::PlayAction(Audio::Action::OnMailOpen);
    current = window::mail;
    OpenMailBox();
}

void InterfaceControllersModel::OpenMailBox() {
    if (mailBoxView* view = _mailBoxView.Get()) {
        ShowMailBox(*view);
        return;
    }
    // A press during loading starts no second load. The running routine reads current when it
    // shows the box, so the latest request counts.
    if (IsRunning(mailLoading_)) return;
    mailLoading_ = StartRoutine(LoadmailBoxView());
}

Routine InterfaceControllersModel::LoadmailBoxView() {
    if (!world().FindObjectOfType<mailBoxView>(true)) {
        world().LoadScene(kMailBoxScene, LoadSceneMode::Additive);
        // The view is searched for one frame after the additive load. If it was found before, both
        // the load and the wait are skipped.
        co_await WaitFrame();
    }
    _mailBoxView = world().FindObjectOfType<mailBoxView>(true);
    mailBoxView* view = _mailBoxView.Get();
    if (!view) {
        Log::Error("The mail box's view is not in its scene");
        // The handle stays empty here, so the next press tries again.
        co_return;
    }
    ShowMailBox(*view);
}

void InterfaceControllersModel::ShowMailBox(mailBoxView& view) {
    // The friends' mail needs a social login; the mail button opens the box on its fuel panel.
    if (current == window::end || current == window::mail) view.OnBtnShowEndFuelClick();
}

void InterfaceControllersModel::OnButtonRaceTestClick() {
    // The test flags must be set before the level loads. Cars 2, 3 and 4 are also noted in the
    // progress, so index 3 sets testDriveFury; other indices leave no such mark.
    RaceEntrance::isTestLevel = true;
    auto& g = Progress::game();
    if (RaceEntrance::testCarIndex == 2) g.testDrivebike = true;
    if (RaceEntrance::testCarIndex == 3) g.testDriveFury = true;
    if (RaceEntrance::testCarIndex == 4) g.testDriveVelociraptor = true;
    Game::LoadLevel(Game::Scene::Trip);
}

void InterfaceControllersModel::OnButtonSettingsClick() {
    if (InterfacesScroller::ButtonClickIsBlocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    if (InterfaceControllersView* view = _view.Get()) view->SetShades(false);
    ShowSettings();
}

void InterfaceControllersModel::ShowSettings() {
    // The callback captures the handle and not a pointer, because the hub may be gone when the
    // window closes; it then does nothing.
    Handle<InterfaceControllersView> view = _view;
    _settings.Open(*this, [view] {
        if (InterfaceControllersView* v = view.Get()) v->SetShades(true);
    });
}

void InterfaceControllersModel::OnButtonAddCurrencyClick() {
    if (InterfacesScroller::ButtonClickIsBlocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    InitGetCoinsAndFuel(true);
}

void InterfaceControllersModel::OnNotEnoughCoins() {
    if (InterfacesScroller::ButtonClickIsBlocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    InitGetCoinsAndFuel(true, true);
}

void InterfaceControllersModel::OnButtonAddFuelClick() {
    if (InterfacesScroller::ButtonClickIsBlocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    InitGetCoinsAndFuel(false);
}

void InterfaceControllersModel::InitGetCoinsAndFuel(bool isShowCurrency, bool shortOfCoins) {
    Handle<InterfaceControllersView> view = _view;
    // The shades go off before either window opens, and the shared callback turns them on again at
    // closing.
    if (InterfaceControllersView* v = view.Get()) v->SetShades(false);
    auto afterClose = [view] {
        if (InterfaceControllersView* v = view.Get()) v->SetShades(true);
    };
    if (shortOfCoins)
        _getCoinsAndFuelModel.OpenShortOfCoins(*this, afterClose);
    else
        _getCoinsAndFuelModel.Open(*this, isShowCurrency, afterClose);
}

void InterfaceControllersModel::OnButtonAchievementsClick() {
    if (InterfacesScroller::ButtonClickIsBlocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    if (GameCenterWrapper::isLoggedIn()) {
        GameCenterWrapper::AchievementsShow();
        return;
    }
    // Without the platform's game service the game's own list stands in for its screen.
    if (GameObject* root = world().Find("AchievementsRoot")) {
        root->SetActive(true);
        return;
    }
    // Reached when there is no login and no list in the world yet. If the scene is not registered,
    // the press has no further effect.
    if (world().HasScene(kAchievementsScene)) world().LoadScene(kAchievementsScene, LoadSceneMode::Additive);
}

void InterfaceControllersModel::OnButtonLeaderboardClick() {
    if (InterfacesScroller::ButtonClickIsBlocked()) return;
    Audio::PlayAction(Audio::Action::OnClick);
    if (NetworkReachability::IsReachable())
        GameCenterWrapper::LeaderboardUIShow();
    else
        _dialog.Open(*this, DialogWindowModel::DialogType::Connection, false);
}

// Null until the box has been loaded for the first time.
mailBoxView* InterfaceControllersModel::mailBox() const { return _mailBoxView.Get(); }
