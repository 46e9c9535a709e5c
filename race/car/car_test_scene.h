#pragma once
// Development scenes "CarTest0".."CarTest4": a car on rolling hills with crates to shoot, driven
// by a scripted bot through jumps, the car's death, the helicopter revive and Bob's run on foot.
namespace engine {
class World;
}
void RegisterCarTestScenes(engine::World& world);
