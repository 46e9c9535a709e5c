#pragma once

namespace engine {
class World;
}

// Registers the scene "PhysicsDemo": the wheeled test rig driving over a long bumpy ground among
// debris and pickups, followed by the camera, with the physics overlay on (F9 switches it in development
// mode).
void RegisterPhysicsDemo(engine::World& world);
