#include "menus/get_coins_and_fuel_opener.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "menus/get_coins_and_fuel_view.h"

void GetCoinsAndFuelOpener::Open(engine::Component& host, bool currencyPage,
                                 std::function<void()> afterClose) {
    afterClose_ = std::move(afterClose);
    if (model()) {
        Show(currencyPage);
        return;
    }
    // The window's root goes on close, so its scene is loaded for every opening.
    load_.Start(host, GetCoinsAndFuelModel::kScene, false, [this, currencyPage](engine::World& world) {
        GetCoinsAndFuelView* view = world.FindObjectOfType<GetCoinsAndFuelView>(true);
        if (!view) {
            engine::Log::Error("The coins-and-fuel window's view is not in its scene");
            return;
        }
        retired_.reset();
        model_.reset();
        view_ = view;
        model_ = std::make_unique<GetCoinsAndFuelModel>(view, [this] { Close(); });
        Show(currencyPage);
    });
}

GetCoinsAndFuelModel* GetCoinsAndFuelOpener::model() const { return view_ ? model_.get() : nullptr; }

void GetCoinsAndFuelOpener::Show(bool currencyPage) {
    if (currencyPage)
        model_->ShowCurrency();
    else
        model_->ShowFuel();
}

void GetCoinsAndFuelOpener::Close() {
    if (engine::World* w = engine::World::CurrentOrNull())
        if (engine::GameObject* root = w->Find(GetCoinsAndFuelModel::kRoot)) w->Destroy(root);
    retired_ = std::move(model_);
    if (afterClose_) afterClose_();
}
