#pragma once
namespace engine {
class World;
}

// The mini-games' scenes.
void RegisterMiniGameScenes(engine::World& world);
