#pragma once

namespace engine {
class World;
}

// Registers the scene "PhysicsDemo": the wheeled test rig driving over a long bumpy ground among
// debris and pickups, followed by the camera, with the physics overlay on (F3 switches it).
void RegisterPhysicsDemo(engine::World& world);
