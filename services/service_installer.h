#pragma once

namespace engine {
class World;
}

// Puts the services behind the core's seams (the service calls, the achievement reporter, the
// sound resume of the adverts) and registers the services' scenes ("PreSplash", "NoVideoPanel",
// "Loader"). Called once when the program sets up its content.
void RegisterServices(engine::World& world);

// The seams only (tests of other folders that want the real services).
void InstallServices();
