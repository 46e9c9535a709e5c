/*
 * Switches the garage between its upgrades and cars tabs. A tab tap goes to the model, which drops
 * it if it is blocked or the tab is already open, raises the notification event and sets the
 * shared CarsOpened flag. It then asks the view to swap the panels and recolour the tab buttons.
 * The view's start routine takes the same path to open the upgrades tab.
 */
#include "menus/garage/new_garage_view.h"

#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "engine/app/trace.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/garage/new_garage_cars_model.h"
#include "menus/garage/new_garage_cars_view.h"
#include "menus/garage/new_garage_upgrades_model.h"
#include "menus/garage/new_garage_upgrades_view.h"
#include "menus/hub/market_notificator.h"
#include "menus/shop/shop_click_guard.h"
#include "menus/shop/shop_ui.h"

void NewGarageModel::OnButtonUpgradesClick(bool sound) {
    auto* view = _view.Get();
    // A tap on the tab that is already open ends here, so it raises no event, plays no sound and
    // doesn't set the panels up again.
    if (!view || ShopClickGuard::Blocked() || view->IsUpgradesPanelOpened()) return;
    MarketNotificator::OnNotificationButtonClickAct.Raise(
        MarketNotificator::MarketNotificationButtonTypes::Upgrades);
    NewGarageView::CarsOpened = false;
    if (sound) Audio::PlayAction(Audio::Action::OnClick);
    view->ShowUpgradesPanel();
}

void NewGarageModel::OnButtonCarsClick(bool sound) {
    auto* view = _view.Get();
    if (!view || ShopClickGuard::Blocked() || view->IsCarsPanelOpened()) return;
    NewGarageView::CarsOpened = true;
    MarketNotificator::OnNotificationButtonClickAct.Raise(
        MarketNotificator::MarketNotificationButtonTypes::Cars);
    if (sound) Audio::PlayAction(Audio::Action::OnClick);
    view->ShowCarsPanel();
}

void NewGarageView::OnEnable() {
    if (!_model) _model = gameObject().GetComponent<NewGarageModel>();
    auto* model = _model.Get();
    if (!model) return;
    // Has to come before the routine and the bindings: without _view both tab handlers of the
    // model return at once.
    model->Init(*this);
    StartRoutine(Opening());
    shop_ui::Rebind(_buttonUpgrades, [model] { model->OnButtonUpgradesClick(false); });
    shop_ui::Rebind(_buttonCars, [model] { model->OnButtonCarsClick(false); });
    SubscribeWhileEnabled(OnUpgradeClickAct, [this] { OnUpgradeClick(); });
}

void NewGarageView::OnDisable() {
    if (_buttonUpgrades) _buttonUpgrades->onClick.RemoveAllListeners();
    if (_buttonCars) _buttonCars->onClick.RemoveAllListeners();
}

// Waits a frame so that the cars view can make the active car's model, then hands that car to the
// upgrades and opens their tab by the normal tap path. Setup is called on its own first because
// the tap does nothing when the upgrades panel already counts as opened or clicks are blocked.
engine::Routine NewGarageView::Opening() {
    co_await engine::WaitFrame();
    // The cars view made the active car's model when it started.
    if (auto* upgrades = _upgradesView.Get())
        upgrades->Setup(_carsView ? _carsView->GetCurrentCar(Progress::game().activeBobCar) : nullptr);
    if (auto* model = _model.Get()) model->OnButtonUpgradesClick(false);
    // Set here as well, since the call above may return before it reaches its own assignment.
    CarsOpened = false;
}

void NewGarageView::ShowUpgradesPanel() { OpenNeededPanel(false); }
void NewGarageView::ShowCarsPanel() { OpenNeededPanel(true); }
// Asks the upgrades view about its own panel handle, not about _upgradesPanelObject, which
// OpenNeededPanel shows and hides besides.
bool NewGarageView::IsUpgradesPanelOpened() const { return _upgradesView && _upgradesView->IsOpened(); }
bool NewGarageView::IsCarsPanelOpened() const { return _carsView && _carsView->IsOpened(); }

// Closes one tab's view, swaps the two panel objects and opens the other view. The open tab's
// image gets alpha 0 and the other one alpha 1, so opening the cars leaves the cars image
// transparent and the upgrades image opaque.
void NewGarageView::OpenNeededPanel(bool cars) {
    auto setColour = [](const engine::Handle<engine::Image>& image, engine::Color rgb, float alpha) {
        if (image) image->color = {rgb.r, rgb.g, rgb.b, alpha};
    };
    // Read before any image is changed, with white for a missing image. In the cars branch both
    // images take this colour; in the upgrades branch the upgrades image keeps its own and only
    // its alpha changes.
    const engine::Color carsColour = _imageButtonCars ? _imageButtonCars->color : engine::Color::White();
    engine::Trace::Line("garage", cars ? "tab cars" : "tab upgrades");
    if (cars) {
        if (auto* u = _upgradesView.Get()) {
            u->Close();
            // Open descriptions and upgrade previews are cleared too, so none is left over while
            // the cars are shown.
            u->HidePreviews();
        }
        shop_ui::Show(_carsPanelObject, true);
        shop_ui::Show(_upgradesPanelObject, false);
        setColour(_imageButtonCars, carsColour, 0);
        setColour(_imageButtonUpgrades, carsColour, 1);
        if (auto* c = _carsView.Get()) c->Open();
    } else {
        if (auto* c = _carsView.Get()) c->Close();
        shop_ui::Show(_carsPanelObject, false);
        shop_ui::Show(_upgradesPanelObject, true);
        if (_imageButtonUpgrades) setColour(_imageButtonUpgrades, _imageButtonUpgrades->color, 0);
        setColour(_imageButtonCars, carsColour, 1);
        // The panel object is made active above, before the view opens in it. The car is looked up
        // on each opening, so a car chosen in the other tab is picked up here; without a cars view
        // it is null.
        if (auto* u = _upgradesView.Get())
            u->Open(_carsView ? _carsView->GetCurrentCar(Progress::game().activeBobCar) : nullptr);
    }
}

void NewGarageView::ReturnUpgradesPanel() { shop_ui::Show(_upgradesPanelObject, true); }

void NewGarageView::OnUpgradeClick() {
    if (auto* model = _model.Get()) model->OnButtonUpgradesClick(false);
}

void NewGarageView::OnSomethingClicked() {
    // Raised for both tabs whichever is open, so callers needn't know the current one.
    NewGarageCarsModel::OnSomethingClick.Raise();
    NewGarageUpgradesModel::OnSomethingClick.Raise();
}
