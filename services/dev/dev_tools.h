#pragma once
// The development tools of development mode (--dev): the debug panel with the cheat menu as its
// custom action, the test menu and its scenes, and the remote configuration screen. A player's
// run has none of them: nothing here makes anything outside development mode.
namespace engine {
class World;
}

namespace dev {

// Makes the debug panel (F12 and the three-finger swipe show it) and registers the development
// menus' scenes. Called once when the program sets up its content.
void InstallDevTools(engine::World& world);

// The settings windows' hidden spot: shows the debug panel, in development mode only.
// Returns whether it was shown.
bool OpenDebugPanel(engine::World& world);

}  // namespace dev
