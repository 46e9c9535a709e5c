#pragma once

namespace engine {
class World;
}

// Registers "PreSplash", "NoVideoPanel" and "Loader".
void RegisterServiceScenes(engine::World& world);
