#pragma once
// The five player car templates "Car_0".."Car_4": body, wheels with their touch relays, hull with its
// damage looks, turret, upgrade parts, and Bob riding with his suits and guns.
namespace engine {
class World;
}

namespace car_templates {
void Register(engine::World& world);
}
