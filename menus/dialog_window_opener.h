#pragma once
// An owner's way to the dialog window: loads "DialogCanvas" on the first request, waits a frame,
// builds its own controller around the found view, then shows the wanted panel. A view that went
// away (its scene unloaded) is looked for again on the next request.
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/dialog_window_model.h"
#include "menus/menu_window_kit.h"

class DialogWindowView;

class DialogWindowOpener {
public:
    // isConnected: for the connection panel, which of its two contents to show.
    void Open(engine::Component& host, DialogWindowModel::DialogType type,
              std::optional<bool> isConnected = {}, std::function<void()> closeCallback = {});
    // The controller while its view lives.
    DialogWindowModel* model() const;
    bool isLoading() const { return load_.busy(); }

private:
    void Show(DialogWindowModel::DialogType type, std::optional<bool> isConnected);
    std::unique_ptr<DialogWindowModel> model_;
    engine::Handle<DialogWindowView> view_;
    menu_kit::WindowLoad load_;
};
