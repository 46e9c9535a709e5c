#include "menus/settings_window_opener.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "menus/settings_window_view.h"

void SettingsWindowOpener::Open(engine::Component& host, std::function<void()> closeCallback) {
    if (SettingsWindowView* v = view_.Get()) {
        v->OpenRoot(std::move(closeCallback));
        return;
    }
    if (load_.busy()) return;
    load_.Start(host, LoadAndOpen(host.world(), std::move(closeCallback)));
}

engine::Routine SettingsWindowOpener::LoadAndOpen(engine::World& world, std::function<void()> closeCallback) {
    if (!world.FindObjectOfType<SettingsWindowView>(true)) {
        world.LoadScene(kScene, engine::LoadSceneMode::Additive);
        co_await engine::WaitFrame();
    }
    load_.Done();
    view_ = world.FindObjectOfType<SettingsWindowView>(true);
    if (SettingsWindowView* v = view_.Get())
        v->OpenRoot(std::move(closeCallback));
    else
        engine::Log::Error("The settings window's view is not in its scene");
}
SettingsWindowView* SettingsWindowOpener::view() const { return view_.Get(); }
