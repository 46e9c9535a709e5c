#pragma once
// The hub's way to the settings window: loads "settings" on the first request, waits a frame,
// keeps the found view and opens it; later requests reuse the kept view.
#include <functional>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "menus/menu_window_kit.h"

class SettingsWindowView;

class SettingsWindowOpener {
public:
    static constexpr const char* kScene = "settings";
    void Open(engine::Component& host, std::function<void()> closeCallback = {});
    SettingsWindowView* view() const;
    bool isLoading() const { return load_.busy(); }

private:
    engine::Handle<SettingsWindowView> view_;
    menu_kit::WindowLoad load_;
};
