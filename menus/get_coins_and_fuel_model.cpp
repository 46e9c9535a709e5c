/*
 * Decides what the coins-and-fuel window does: button presses forwarded by the view become page
 * changes, fuel purchases, a video reward or the close callback. Coins and fuel live in Progress
 * and GameEnergy, so after a change the view is written again and OnFuelChangedAct tells listeners
 * that fuel moved. After construction the view is reached through view(), which gives null once
 * the window is destroyed.
 */
#include "menus/get_coins_and_fuel_model.h"

#include "core/audio/audio.h"
#include "core/energy/game_energy.h"
#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "menus/achievements_new_config.h"
#include "menus/interface_controllers_view.h"
#include "services/ads/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"

GetCoinsAndFuelModel::GetCoinsAndFuelModel(IGetCoinsAndFuelView* view, std::function<void()> closeCallback)
    : _view(view), _closeCallback(std::move(closeCallback)) {
    // A null view casts to null here and is dealt with by the check below.
    if (auto* c = dynamic_cast<engine::Component*>(view)) {
        _viewComponent = c;
        _viewIsComponent = true;
    }
    if (!_view) {
        engine::Log::Error("GetCoinsAndFuelModel: no window view; the window stays shut");
        return;
    }
    _view->Init(this);
    _view->SetCurrencyText(Progress::game().currency);
}

// The token turns false and the view drops its pointer, so neither a late video answer nor a
// button can call into a freed controller.
GetCoinsAndFuelModel::~GetCoinsAndFuelModel() {
    *_alive = false;
    if (auto* v = view()) v->Forget(this);
}

// The interface pointer alone can't notice a destroyed window, so the handle is asked first. A
// view that is not a Component is returned unchecked.
IGetCoinsAndFuelView* GetCoinsAndFuelModel::view() const {
    if (_viewIsComponent && !_viewComponent.Get()) return nullptr;
    return _view;
}

void GetCoinsAndFuelModel::WriteNumbers() {
    if (!view()) return;
    view()->SetCurrencyText(Progress::game().currency);
    view()->SetFuelText(GameEnergy::GetEnergy());
}

void GetCoinsAndFuelModel::ShowCurrency(bool shortOfCoins) {
    if (!view()) return;
    view()->SetMainPanel(true);
    view()->SetFuelContent(false);
    view()->SetCurrencyContent(true);
    view()->SetShortOfCoins(shortOfCoins);
    // Last, because the view writes numbers only into labels active in the hierarchy: the page
    // must already be shown.
    WriteNumbers();
}

void GetCoinsAndFuelModel::ShowFuel() {
    if (!view()) return;
    view()->SetMainPanel(true);
    view()->SetCurrencyContent(false);
    view()->SetFuelContent(true);
    view()->SetFuelPricesAndValues();
    WriteNumbers();
}

void GetCoinsAndFuelModel::OnCurrenncyClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    // The default argument is false, so pressing the tab also clears an earlier refusal line.
    ShowCurrency();
}

void GetCoinsAndFuelModel::OnFuelClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    ShowFuel();
}

void GetCoinsAndFuelModel::OnCloseClick() {
    Audio::PlayAction(Audio::Action::OnClickExit);
    if (auto* v = view()) v->SetMainPanel(false);
    // Nothing may follow this call: the owner's callback can destroy the window.
    if (_closeCallback) _closeCallback();
}

void GetCoinsAndFuelModel::OnGetFuelClick(int index) {
    switch (index) {
        case 0:
        case 2:
        case 3: BuyPack(index); break;
        case 1:
            Audio::PlayAction(Audio::Action::OnClick);
            {
                // The answer comes a frame or more later: a controller that is gone by then takes none.
                std::weak_ptr<bool> alive = _alive;
                AdvertWrapper::instance().ShowVarnetVideo(true, "GetFuel",
                                                          [this, alive](bool ok) {
                                                              if (auto a = alive.lock(); a && *a)
                                                                  OnFuelVideoResult(ok);
                                                          },
                                                          {}, {});
            }
            break;
        case 4: TakeUnlimited(); break;
        default: engine::Log::Warning("GetCoinsAndFuelModel: no fuel pack " + std::to_string(index));
    }
}

void GetCoinsAndFuelModel::BuyPack(int index) {
    Audio::PlayAction(Audio::Action::OnClick);
    std::vector<int> prices = GameEnergy::Prices(), values = GameEnergy::Values();
    // Both tables are checked before any coins are taken.
    if (index >= static_cast<int>(prices.size()) || index >= static_cast<int>(values.size())) {
        engine::Log::Warning("GetCoinsAndFuelModel: the economy data have no fuel pack " +
                             std::to_string(index));
        return;
    }
    // A reference, so the subtraction below changes the stored balance itself.
    int& coins = Progress::game().currency;
    // With a price of 50, 40 coins give -10 and are refused, while exactly 50 give 0 and pass.
    if (coins - prices[index] < 0) {
        ShowCurrency(true);
        return;
    }
    Audio::PlayAction(Audio::Action::OnBuyItem);
    Audio::PlayAction(Audio::Action::OnFuelPurchase);
    coins -= prices[index];
    GameEnergy::AddFuel(values[index]);
    WriteNumbers();
    InterfaceControllersView::OnFuelChangedAct.Raise();
}

void GetCoinsAndFuelModel::OnFuelVideoResult(bool success) {
    // A failed video changes nothing: no fuel, no cooldown, no counters.
    if (!success) return;
    Quillop::Analytics::AnalyticsManager::Log_Event("video", "ads_watched", "fuel", -1);
    std::vector<int> values = GameEnergy::Values();
    if (values.size() > 1) GameEnergy::AddFuel(values[1]);
    WriteNumbers();
    InterfaceControllersView::OnFuelChangedAct.Raise();
    GameEnergy::SetAdvertTime();
    if (auto* v = view()) v->UpdateFuelAdvertTimer();
    AchievementsNew_Config::BumpMissionCounter(kFuelVideoMission);
    // Raised after the view's update above: at 2 that update returns early, the count becomes 3,
    // and the view's next Update starts to show the countdown.
    Progress::settings().FOR_VIDEO += 1;
    Progress::achievements().LastWatchVideoFuel_Map_Counter += 1;
}

void GetCoinsAndFuelModel::TakeUnlimited() {
    Audio::PlayAction(Audio::Action::OnClick);
    Audio::PlayAction(Audio::Action::OnBuyItem);
    Audio::PlayAction(Audio::Action::OnFuelPurchase);
    // Set first, because the view calls below read this flag to mark the pack as bought and
    // disable the buttons.
    Progress::gameEnergy().isInfinite = true;
    GameEnergy::AddFuel(GameEnergy::GetMaximum());
    if (auto* v = view()) v->SetInfinityFuelIcon();
    InterfaceControllersView::OnFuelChangedAct.Raise();
    if (auto* v = view()) v->SetFuelPricesAndValues();
}

void GetCoinsAndFuelModel::OnCloseVideoBtnClick() {
    if (auto* v = view()) v->SetNoVideoPanel(false);
}

void GetCoinsAndFuelModel::VideoAdsIsWatched(int) {
    Audio::PlayAction(Audio::Action::OnBuyItem);
    Progress::game().currency += 200;
    if (auto* v = view()) v->SetCurrencyText(Progress::game().currency);
}

void GetCoinsAndFuelModel::VideoClosed() {
    Audio::ResumeBackgroundMusic();
    Audio::Resume();
}
