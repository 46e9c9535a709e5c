#pragma once
// An owner's way to the dialog window: loads "DialogCanvas" on the first request, waits a frame,
// builds its own controller around the found view, then shows the wanted panel.
#include <functional>
#include <memory>
#include <optional>

#include "engine/object/component.h"
#include "menus/dialog_window_model.h"
#include "menus/menu_window_kit.h"

class DialogWindowOpener {
public:
    // isConnected: for the connection panel, which of its two contents to show.
    void Open(engine::Component& host, DialogWindowModel::DialogType type,
              std::optional<bool> isConnected = {}, std::function<void()> closeCallback = {});
    DialogWindowModel* model() const { return model_.get(); }

private:
    engine::Routine LoadAndShow(engine::World& world, DialogWindowModel::DialogType type,
                                std::optional<bool> isConnected, std::function<void()> closeCallback);
    void Show(DialogWindowModel::DialogType type, std::optional<bool> isConnected);
    std::unique_ptr<DialogWindowModel> model_;
    menu_kit::WindowLoad load_;
};
