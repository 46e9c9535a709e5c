#pragma once

namespace engine {
class World;
class Scene;
}  // namespace engine

// Registers the menu's shared window scenes: "GetCoinsAndFuel", "mailbox", "DialogCanvas" and
// "settings". Each is loaded over another screen; started on its own it shows itself over a
// stand-in menu backdrop.
void RegisterMenuWindowScenes(engine::World& world);

void BuildGetCoinsAndFuelScene(engine::Scene& scene);
void BuildDialogWindowScene(engine::Scene& scene);
void BuildMailBoxScene(engine::Scene& scene);
void BuildSettingsWindowScene(engine::Scene& scene);
