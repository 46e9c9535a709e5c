#pragma once

namespace engine {
class World;
}

// Registers the start-up scenes "Splash", "FakePreloader" and "Preloader", and the stand-in
// scenes "Comics", "Map" and "Trip" until the real ones are built.
void RegisterStartupScenes(engine::World& world);
void RegisterPlaceholderScenes(engine::World& world);
