#include "menus/dialog_window_opener.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "menus/dialog_window_view.h"

void DialogWindowOpener::Open(engine::Component& host, DialogWindowModel::DialogType type,
                              std::optional<bool> isConnected, std::function<void()> closeCallback) {
    if (model_) {
        Show(type, isConnected);
        return;
    }
    if (load_.busy()) return;
    load_.Start(host, LoadAndShow(host.world(), type, isConnected, std::move(closeCallback)));
}

engine::Routine DialogWindowOpener::LoadAndShow(engine::World& world, DialogWindowModel::DialogType type,
                                                std::optional<bool> isConnected,
                                                std::function<void()> closeCallback) {
    // The dialog scene stays loaded for the life of the screen: load it only once.
    if (!world.FindObjectOfType<DialogWindowView>(true)) {
        world.LoadScene(DialogWindowModel::kScene, engine::LoadSceneMode::Additive);
        co_await engine::WaitFrame();
    }
    load_.Done();
    DialogWindowView* view = world.FindObjectOfType<DialogWindowView>(true);
    if (!view) {
        engine::Log::Error("The dialog window's view is not in its scene");
        co_return;
    }
    model_ = std::make_unique<DialogWindowModel>(view, std::move(closeCallback));
    Show(type, isConnected);
}

void DialogWindowOpener::Show(DialogWindowModel::DialogType type, std::optional<bool> isConnected) {
    model_->SetPanel(type, true);
    if (type == DialogWindowModel::DialogType::Connection)
        model_->SetConnectPanel(isConnected.value_or(false));
}
