#pragma once
namespace engine {
class World;
}

// Registers the menu scene "Map" (the hub of the four locations), its map page and the
// in-game achievements list scene.
void RegisterHubScene(engine::World& world);
