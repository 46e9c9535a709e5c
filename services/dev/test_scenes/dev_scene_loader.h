#pragma once
// How the development tools change scenes: by name, straight away. The older development scripts
// still name scenes this game doesn't have (the menu, the garage and the shop live in "Map", a
// race in "Trip"); those loads, and any name the build lacks, go back to the map with one log line.
#include <string>

namespace engine {
class World;
}

namespace dev {

// "Menu", "Garage", "Shop" and "Level": the older games' scenes.
bool IsRetiredScene(const std::string& name);
// Loads the scene; returns the name of the scene that was asked for in its place ("Map" when the
// name was retired or unknown).
std::string LoadDevScene(engine::World& world, const std::string& name);
// Back to the map through the game manager.
void BackToMap();

}  // namespace dev
