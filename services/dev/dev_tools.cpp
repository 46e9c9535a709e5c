/*
 * Connects the debug panel, its cheat menu and the development scenes to a world.
 */
#include "services/dev/dev_tools.h"

#include "engine/scene/world.h"
#include "services/dev/cheats/cheat_menu.h"
#include "services/dev/debug/debug_panel.h"
#include "services/dev/remote_config/remote_config_screen.h"
#include "services/dev/test_scenes/test_menu_scenes.h"

namespace dev {
namespace {

DebugPanel* MakePanel(engine::World& world) {
    DebugPanel* panel = DebugPanel::Instance(world);
    // Set again on each call, which does no harm to an existing panel; the action keeps a
    // reference to the world, so the world has to outlive it.
    if (panel) panel->customAction = [&world] { CheatMenu::CreateCheats(world); };
    return panel;
}

}  // namespace

void InstallDevTools(engine::World& world) {
    if (!world.devMode()) return;
    MakePanel(world);
    RegisterTestMenuScenes(world);
    RegisterRemoteConfigScene(world);
}

bool OpenDebugPanel(engine::World& world) {
    DebugPanel* panel = MakePanel(world);
    // No panel means nothing to show, and the caller learns it from false.
    if (!panel) return false;
    panel->Show();
    return true;
}

}  // namespace dev
