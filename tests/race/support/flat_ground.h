#pragma once
// The flat strip of ground the car tests drive on: tagged and layered as the race's own ground.
#include <vector>

#include "engine/object/game_object.h"
#include "engine/physics/edge_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/scene/world.h"

namespace race_test {

inline engine::GameObject& MakeFlatGround(engine::World& world) {
    engine::GameObject& ground = world.CreateObject("Ground");
    ground.SetTag("Ground");
    ground.SetLayer(engine::LayerMask::NameToLayer("Ground"));
    ground.AddComponent<engine::EdgeCollider2D>(std::vector<engine::Vec2>{{-200, 0}, {3000, 0}}, false);
    return ground;
}

}  // namespace race_test
