/*
 * Opens the settings window for a host component. A view that is already held opens at once;
 * otherwise the load runs first and its callback finds the view, keeps its handle and opens it.
 */
#include "menus/settings_window_opener.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "menus/settings_window_view.h"

void SettingsWindowOpener::Open(engine::Component& host, std::function<void()> closeCallback) {
    if (SettingsWindowView* v = view_.Get()) {
        v->OpenRoot(std::move(closeCallback));
        return;
    }
    bool there = host.world().FindObjectOfType<SettingsWindowView>(true) != nullptr;
    // The callback uses this, so the opener has to be alive when it runs.
    load_.Start(host, kScene, there, [this, closeCallback = std::move(closeCallback)](engine::World& world) {
        view_ = world.FindObjectOfType<SettingsWindowView>(true);
        if (SettingsWindowView* v = view_.Get())
            v->OpenRoot(closeCallback);
        else
            engine::Log::Error("The settings window's view is not in its scene");
    });
}

SettingsWindowView* SettingsWindowOpener::view() const { return view_.Get(); }
