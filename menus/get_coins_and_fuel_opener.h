#pragma once
// The steps every owner of the coins-and-fuel window takes: load the window's scene on the first
// request, wait a frame, build its own controller around the found view, then show a page. The
// close step destroys the window's root and forgets the controller, so the next request loads the
// scene again.
#include <functional>
#include <memory>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/get_coins_and_fuel_model.h"
#include "menus/menu_window_kit.h"

class GetCoinsAndFuelOpener {
public:
    // host runs the loading routine; afterClose runs after the owner's close step (may be empty).
    void Open(engine::Component& host, bool currencyPage, std::function<void()> afterClose = {});
    void Close();
    GetCoinsAndFuelModel* model() const { return model_.get(); }
    bool isLoading() const { return load_.busy(); }

private:
    engine::Routine LoadAndShow(engine::World& world, bool currencyPage);
    void Show(bool currencyPage);

    std::unique_ptr<GetCoinsAndFuelModel> model_;
    // The closed controller lives on until the next opening: its close step is still running.
    std::unique_ptr<GetCoinsAndFuelModel> retired_;
    std::function<void()> afterClose_;
    menu_kit::WindowLoad load_;
};
