/*
 * Opens and closes the coins-and-fuel window for an owner. Both open calls meet in OpenOn, which
 * shows a page on a living window or else loads the scene and builds a controller first. Close
 * parks that controller in retired_.
 */
#include "menus/get_coins_and_fuel_opener.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "menus/get_coins_and_fuel_view.h"

void GetCoinsAndFuelOpener::Open(engine::Component& host, bool currencyPage,
                                 std::function<void()> afterClose) {
    OpenOn(host, currencyPage ? Page::Coins : Page::Fuel, std::move(afterClose));
}

void GetCoinsAndFuelOpener::OpenShortOfCoins(engine::Component& host, std::function<void()> afterClose) {
    OpenOn(host, Page::ShortOfCoins, std::move(afterClose));
}

void GetCoinsAndFuelOpener::OpenOn(engine::Component& host, Page page, std::function<void()> afterClose) {
    // A newer request replaces the callback even when the window is already open.
    afterClose_ = std::move(afterClose);
    if (model()) {
        Show(page);
        return;
    }
    // The window's root goes on close, so its scene is loaded for every opening.
    load_.Start(host, GetCoinsAndFuelModel::kScene, false, [this, page](engine::World& world) {
        GetCoinsAndFuelView* view = world.FindObjectOfType<GetCoinsAndFuelView>(true);
        if (!view) {
            engine::Log::Error("The coins-and-fuel window's view is not in its scene");
            return;
        }
        retired_.reset();
        model_.reset();
        view_ = view;
        model_ = std::make_unique<GetCoinsAndFuelModel>(view, [this] { Close(); });
        Show(page);
    });
}

GetCoinsAndFuelModel* GetCoinsAndFuelOpener::model() const { return view_ ? model_.get() : nullptr; }

void GetCoinsAndFuelOpener::Show(Page page) {
    if (page == Page::Fuel)
        model_->ShowFuel();
    else
        model_->ShowCurrency(page == Page::ShortOfCoins);
}

// Reached from the controller's own OnCloseClick through a callback the controller stores, so it
// is moved aside, not freed. The owner's callback runs last, when model() already gives null.
void GetCoinsAndFuelOpener::Close() {
    if (engine::World* w = engine::World::CurrentOrNull())
        if (engine::GameObject* root = w->Find(GetCoinsAndFuelModel::kRoot)) w->Destroy(root);
    retired_ = std::move(model_);
    if (afterClose_) afterClose_();
}
