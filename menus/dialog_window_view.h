/*
 * Shows and hides the parts of the dialog canvas for a controller and reports button clicks back
 * to it. The public handles are filled by whoever builds the canvas, and this must happen before
 * Init, which wires only the buttons it finds then. One controller is attached at a time.
 */
#pragma once
// The dialog canvas's view: four message panels and the connection panel's two contents.
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/dialog_window_model.h"
#include "menus/get_coins_and_fuel_opener.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class DialogWindowView : public engine::Component, public IDialogWindowView {
public:
    engine::Handle<engine::GameObject> _panelConnection, _panelMessage, _panelNoFuel, _panelAskForFuel;
    // Entry 0: "not connected", entry 1: "connected".
    std::vector<engine::Handle<engine::GameObject>> _connectContent;
    engine::Handle<engine::Button> _pMessageBtnClose, _pNoFuelBtnClose, _pNoFuelBtnGetFuel, _pNoFuelBtnAsk,
        _pAskBtnClose, _pConnectBtnClose;
    // Shown behind whichever panel is open.
    engine::Handle<engine::GameObject> _shade;

    void Init(IDialogWindowController* controller) override;
    void SetPanel(Panel type, bool show) override;
    void ShowFuelPanel() override;
    void SetConnectPanel(bool isConnected) override;
    // The comparison protects a newer owner: if A and then B called Init, A going away leaves B
    // attached.
    void Forget(IDialogWindowController* controller) override {
        if (_controller == controller) _controller = nullptr;
    }

    // A panel whose handle is empty counts as hidden.
    bool IsPanelShown(Panel type) const;
    GetCoinsAndFuelOpener& coinsAndFuel() { return _getCoinsAndFuelModel; }

private:
    engine::GameObject* PanelObject(Panel type) const;
    void UpdateShade();
    // Not owned. Whoever destroys the controller must call Forget first, or a click would reach a
    // dead object.
    IDialogWindowController* _controller = nullptr;
    GetCoinsAndFuelOpener _getCoinsAndFuelModel;
};
