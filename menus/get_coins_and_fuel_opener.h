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

class GetCoinsAndFuelView;

class GetCoinsAndFuelOpener {
public:
    // host runs the loading routine; afterClose runs after the owner's close step (may be empty).
    void Open(engine::Component& host, bool currencyPage, std::function<void()> afterClose = {});
    // The coin page after a purchase that found too few coins: the page says so.
    void OpenShortOfCoins(engine::Component& host, std::function<void()> afterClose = {});
    void Close();
    // The controller while its view lives.
    GetCoinsAndFuelModel* model() const;
    bool isLoading() const { return load_.busy(); }

private:
    enum class Page { Fuel, Coins, ShortOfCoins };
    void OpenOn(engine::Component& host, Page page, std::function<void()> afterClose);
    void Show(Page page);

    std::unique_ptr<GetCoinsAndFuelModel> model_;
    // The closed controller lives on until the next opening: its close step is still running.
    std::unique_ptr<GetCoinsAndFuelModel> retired_;
    engine::Handle<GetCoinsAndFuelView> view_;
    std::function<void()> afterClose_;
    menu_kit::WindowLoad load_;
};
