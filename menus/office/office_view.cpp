/*
 * Switches the office between its guns and suits tabs. A tab click goes to OfficeModel, which
 * records the tab, tells the key bank, and unless clicks are blocked or the panel is already open
 * asks OfficeView to open it. Both openings end in OpenNeededPanel, which closes one side, swaps
 * the tab pictures, clears open descriptions and then opens the other side. The start on guns
 * takes the same route, one frame after enabling.
 */
#include "menus/office/office_view.h"

#include "core/audio/audio.h"
#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "menus/hub/market_notificator.h"
#include "menus/hub/tutorial_market.h"
#include "menus/interface_controllers_view.h"
#include "menus/office/office_guns_model.h"
#include "menus/office/office_guns_view.h"
#include "menus/office/office_suits_model.h"
#include "menus/office/office_suits_view.h"
#include "menus/shop/shop_click_guard.h"
#include "menus/shop/shop_ui.h"

void OfficeModel::OnButtonSuitsClick(bool sound) {
    OfficeView::IsSuitsOpened = true;
    InterfaceControllersView::ChangeKeyBankState.Raise(true);
    auto* view = _view.Get();
    if (!view || ShopClickGuard::Blocked() || view->IsSuitsPanelOpened()) return;
    MarketNotificator::OnNotificationButtonClickAct.Raise(
        MarketNotificator::MarketNotificationButtonTypes::Suits);
    if (sound) Audio::PlayAction(Audio::Action::OnClick);
    view->OpenSuitsPanel();
}

void OfficeModel::OnButtonGunsClick(bool sound) {
    OfficeView::IsSuitsOpened = false;
    InterfaceControllersView::ChangeKeyBankState.Raise(false);
    auto* view = _view.Get();
    if (!view || ShopClickGuard::Blocked() || view->IsGunsPanelOpened()) return;
    MarketNotificator::OnNotificationButtonClickAct.Raise(
        MarketNotificator::MarketNotificationButtonTypes::Guns);
    if (sound) Audio::PlayAction(Audio::Action::OnClick);
    view->OpenGunsPanel();
}

void OfficeView::OnEnable() {
    if (!_model) _model = gameObject().GetComponent<OfficeModel>();
    auto* model = _model.Get();
    if (!model) return;
    // The model needs its view before the first click, or it would return without opening a panel.
    model->Init(*this);
    shop_ui::Rebind(_buttonSuits, [model] { model->OnButtonSuitsClick(true); });
    shop_ui::Rebind(_buttonGuns, [model] { model->OnButtonGunsClick(true); });
    StartRoutine(OpenGunsNextFrame());
}

engine::Routine OfficeView::OpenGunsNextFrame() {
    co_await engine::WaitFrame();
    // Goes through the model instead of calling OpenGunsPanel, so the key bank and the market
    // notification are told just as for a real click, only without the sound.
    if (auto* model = _model.Get()) model->OnButtonGunsClick(false);
}

void OfficeView::OnDisable() {
    if (_buttonSuits) _buttonSuits->onClick.RemoveAllListeners();
    if (_buttonGuns) _buttonGuns->onClick.RemoveAllListeners();
}

void OfficeView::OpenSuitsPanel() {
    auto& tutorial = Progress::tutorial();
    // The hint belongs to the first opening only: isOffice is set here whether or not a
    // TutorialMarket is found in the world.
    if (!tutorial.isOffice) {
        if (auto* hint = world().FindObjectOfType<TutorialMarket>()) hint->ShowBob("Office");
        tutorial.isOffice = true;
    }
    OpenNeededPanel(true);
}

void OfficeView::OpenGunsPanel() { OpenNeededPanel(false); }

bool OfficeView::IsSuitsPanelOpened() const { return _suitsView && _suitsView->IsOpened(); }
bool OfficeView::IsGunsPanelOpened() const { return _gunsView && _gunsView->IsOpened(); }

// Exactly one side ends up open. Missing views, panels and pictures are skipped one by one, so the
// rest still switches.
void OfficeView::OpenNeededPanel(bool suits) {
    // Both tab pictures take their red, green and blue from the guns picture, or white without
    // one; only the alpha differs.
    const engine::Color tint = _imageButtonGuns ? _imageButtonGuns->color : engine::Color::White();
    auto setAlpha = [&](const engine::Handle<engine::Image>& image, float alpha) {
        if (image) image->color = {tint.r, tint.g, tint.b, alpha};
    };
    if (suits) {
        if (auto* guns = _gunsView.Get()) guns->Close();
        shop_ui::Show(_suitsPanelObject, true);
        shop_ui::Show(_gunsPanelObject, false);
        // The open tab's picture turns fully transparent and the other one opaque, so the visible
        // picture marks the tab that can be switched to.
        setAlpha(_imageButtonSuits, 0);
        setAlpha(_imageButtonGuns, 1);
    } else {
        // The view's own panel is a separate handle from _suitsPanelObject. It must be closed too,
        // because IsOpened reads it, and a panel left open there would make the next suits click
        // return early.
        if (auto* s = _suitsView.Get()) s->Close();
        shop_ui::Show(_suitsPanelObject, false);
        shop_ui::Show(_gunsPanelObject, true);
        setAlpha(_imageButtonGuns, 0);
        setAlpha(_imageButtonSuits, 1);
    }
    // Raised before the new side opens, so it appears without old descriptions and with Bob back
    // in his worn suit.
    OnSomethingClicked();
    if (suits) {
        if (auto* s = _suitsView.Get()) s->Open();
    } else if (auto* g = _gunsView.Get()) {
        g->Open();
    }
}

// Static and event based, so callers need no OfficeView; the models react while they are enabled.
void OfficeView::OnSomethingClicked() {
    OfficeSuitsModel::OnSomethingClick.Raise();
    OfficeGunsModel::OnSomethingClick.Raise();
}
