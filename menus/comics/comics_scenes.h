#pragma once

namespace engine {
class World;
}

// Registers the intro comic "Comics" and the final comic "FinalComics".
void RegisterComicsScenes(engine::World& world);
