/*
 * Switches the dialog canvas's panels and passes its button clicks to the controller given last.
 * Init wires the buttons, and each click looks up the current controller at that moment. SetPanel
 * and SetConnectPanel only change which objects are active, and the shade is worked out again from
 * the panels after each SetPanel.
 */
#include "menus/dialog_window_view.h"

#include "engine/object/game_object.h"
#include "engine/ui/button.h"

using namespace engine;

void DialogWindowView::Init(IDialogWindowController* controller) {
    _controller = controller;
    auto bind = [this](const Handle<Button>& h, void (IDialogWindowController::*handler)()) {
        if (Button* b = h.Get()) {
            // Every owner's controller drives the one view: the latest owner's buttons win.
            b->onClick.RemoveAllListeners();
            // The listener reads _controller when clicked instead of capturing the controller, so
            // after Forget the button stays wired but does nothing.
            b->onClick.AddListener(this, [this, handler] {
                if (_controller) (_controller->*handler)();
            });
        }
    };
    bind(_pMessageBtnClose, &IDialogWindowController::OnMessageBtnClose);
    bind(_pNoFuelBtnClose, &IDialogWindowController::OnNoFuelBtnClose);
    bind(_pNoFuelBtnGetFuel, &IDialogWindowController::OnNoFuelBtnGet);
    bind(_pNoFuelBtnAsk, &IDialogWindowController::OnNoFuelBtnAsk);
    bind(_pAskBtnClose, &IDialogWindowController::OnAskBtnClose);
    bind(_pConnectBtnClose, &IDialogWindowController::OnConnectBtnClose);
}

GameObject* DialogWindowView::PanelObject(Panel type) const {
    switch (type) {
        case Panel::Connection: return _panelConnection.Get();
        case Panel::Messages: return _panelMessage.Get();
        case Panel::NoFuel: return _panelNoFuel.Get();
        case Panel::AskFoeFuel: return _panelAskForFuel.Get();
    }
    // Reached only by a value outside the enum, such as a number cast to Panel; callers treat it
    // like a missing panel.
    return nullptr;
}

void DialogWindowView::SetPanel(Panel type, bool show) {
    if (GameObject* o = PanelObject(type)) o->SetActive(show);
    UpdateShade();
}

bool DialogWindowView::IsPanelShown(Panel type) const {
    GameObject* o = PanelObject(type);
    return o && o->activeSelf();
}

// Looks at the four panels instead of the one just changed: with two open, closing one must leave
// the shade on.
void DialogWindowView::UpdateShade() {
    GameObject* shade = _shade.Get();
    if (!shade) return;
    bool any = false;
    for (Panel p : {Panel::Connection, Panel::Messages, Panel::NoFuel, Panel::AskFoeFuel})
        any = any || IsPanelShown(p);
    shade->SetActive(any);
}

void DialogWindowView::ShowFuelPanel() { _getCoinsAndFuelModel.Open(*this, false); }

void DialogWindowView::SetConnectPanel(bool isConnected) {
    // Each entry is checked by itself, so a list with only the "not connected" content still
    // works.
    if (_connectContent.size() > 1)
        if (GameObject* o = _connectContent[1].Get()) o->SetActive(isConnected);
    if (!_connectContent.empty())
        if (GameObject* o = _connectContent[0].Get()) o->SetActive(!isConnected);
}
