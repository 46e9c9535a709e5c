/*
 * Loads a scene by name through the world, or falls back to the map through Game; a retired name
 * is refused even when the world has a scene registered under it.
 */
#include "services/dev/test_scenes/dev_scene_loader.h"

#include "core/game/game.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace dev {

bool IsRetiredScene(const std::string& name) {
    return name == "Menu" || name == "Garage" || name == "Shop" || name == "Level";
}

void BackToMap() { Game::LoadLevel(Game::Scene::Map); }

std::string LoadDevScene(engine::World& world, const std::string& name) {
    if (IsRetiredScene(name) || !world.HasScene(name)) {
        engine::Log::Warning("The scene '" + name + "' is not in this game; back to the map");
        BackToMap();
        return "Map";
    }
    world.LoadScene(name);
    return name;
}

}  // namespace dev
