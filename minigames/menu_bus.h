#pragma once
// The menu's events a mini-game raises when it closes or changes the money. The menu bus grows
// with the menu; an event it doesn't carry yet is simply not raised.
#include "menus/interface_controllers_view.h"

namespace menu_bus {

template <class Bus = InterfaceControllersView>
void CurrencyChanged() {
    if constexpr (requires { Bus::OnCurrencyChangedAct.Raise(); }) Bus::OnCurrencyChangedAct.Raise();
}
template <class Bus = InterfaceControllersView>
void FuelChanged() {
    if constexpr (requires { Bus::OnFuelChangedAct.Raise(); }) Bus::OnFuelChangedAct.Raise();
}
template <class Bus = InterfaceControllersView>
void MiniGameStarted() {
    if constexpr (requires { Bus::OnMiniGameStartedAct.Raise(); }) Bus::OnMiniGameStartedAct.Raise();
}
template <class Bus = InterfaceControllersView>
void MiniGameFinished() {
    if constexpr (requires { Bus::OnMiniGameFinishedAct.Raise(); }) Bus::OnMiniGameFinishedAct.Raise();
}

}  // namespace menu_bus
