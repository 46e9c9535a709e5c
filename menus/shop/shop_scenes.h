#pragma once
namespace engine {
class World;
}

// The garage, office and playroom pages started on their own ("Garage", "Office", "Playroom").
void RegisterShopScenes(engine::World& world);
