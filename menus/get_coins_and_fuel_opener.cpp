#include "menus/get_coins_and_fuel_opener.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "menus/get_coins_and_fuel_view.h"

void GetCoinsAndFuelOpener::Open(engine::Component& host, bool currencyPage,
                                 std::function<void()> afterClose) {
    afterClose_ = std::move(afterClose);
    if (model_) {
        Show(currencyPage);
        return;
    }
    if (load_.busy()) return;  // a second tap while the scene comes in must not load it twice
    load_.Start(host, LoadAndShow(host.world(), currencyPage));
}

engine::Routine GetCoinsAndFuelOpener::LoadAndShow(engine::World& world, bool currencyPage) {
    world.LoadScene(GetCoinsAndFuelModel::kScene, engine::LoadSceneMode::Additive);
    co_await engine::WaitFrame();
    load_.Done();
    GetCoinsAndFuelView* view = world.FindObjectOfType<GetCoinsAndFuelView>(true);
    if (!view) {
        engine::Log::Error("The coins-and-fuel window's view is not in its scene");
        co_return;
    }
    retired_.reset();
    model_ = std::make_unique<GetCoinsAndFuelModel>(view, [this] { Close(); });
    Show(currencyPage);
}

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
