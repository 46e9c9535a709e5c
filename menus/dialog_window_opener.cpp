/*
 * Shows a panel through this owner's own controller, at once when its view is alive, otherwise
 * after finding the view in the dialog scene and building a controller around it.
 */
#include "menus/dialog_window_opener.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "menus/dialog_window_view.h"

void DialogWindowOpener::Open(engine::Component& host, DialogWindowModel::DialogType type,
                              std::optional<bool> isConnected, std::function<void()> closeCallback) {
    if (model()) {
        Show(type, isConnected);
        return;
    }
    // The dialog scene stays loaded for the life of the screen: load it only once.
    bool there = host.world().FindObjectOfType<DialogWindowView>(true) != nullptr;
    load_.Start(host, DialogWindowModel::kScene, there,
                [this, type, isConnected, closeCallback = std::move(closeCallback)](engine::World& world) {
                    DialogWindowView* view = world.FindObjectOfType<DialogWindowView>(true);
                    if (!view) {
                        engine::Log::Error("The dialog window's view is not in its scene");
                        return;
                    }
                    // The old controller is destroyed before the new one is built; assigning alone
                    // would destroy it only after the new one exists.
                    model_.reset();
                    view_ = view;
                    model_ = std::make_unique<DialogWindowModel>(view, closeCallback);
                    Show(type, isConnected);
                });
}

// A controller whose view has gone stays in model_ but is not handed out, so Open takes the
// loading path and replaces it.
DialogWindowModel* DialogWindowOpener::model() const { return view_ ? model_.get() : nullptr; }

void DialogWindowOpener::Show(DialogWindowModel::DialogType type, std::optional<bool> isConnected) {
    model_->SetPanel(type, true);
    if (type == DialogWindowModel::DialogType::Connection)
        model_->SetConnectPanel(isConnected.value_or(false));
}
