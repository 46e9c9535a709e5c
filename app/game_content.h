#pragma once

namespace engine {
class World;
class Platform;
}  // namespace engine

// Registers every scene, template and engine system of the game with the world.
void RegisterGameContent(engine::World& world, engine::Platform& platform);

// The scene the program starts in.
extern const char* const kFirstScene;
