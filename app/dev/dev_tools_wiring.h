#pragma once
// Connects the development tools to the game's higher floors: the race's car and Bob, the wheel,
// the rate prompt, the map, the race with chosen parts, the settings windows' hidden spots and
// the test scenes. Development mode only, apart from the settings' spots, which then do nothing.
namespace engine {
class World;
}

void RegisterDevTools(engine::World& world);
