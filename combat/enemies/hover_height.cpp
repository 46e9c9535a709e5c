#include "combat/enemies/hover_height.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/time/frame_clock.h"

void HoverHeight::Update() {
    auto* body = gameObject().GetComponent<engine::Rigidbody2D>();
    if (!body) return;
    engine::Vec2 p = transform().position().xy();
    uint32_t ground = engine::LayerMask::GetMask({"Ground"});
    auto hit = engine::Physics2D::Raycast(p + engine::Vec2{0, 60}, {0, -1}, 200, ground);
    if (!hit) return;
    float goal = hit.point.y + height;
    // A slow bob keeps flyers from looking pinned.
    goal += 0.4f * std::sin(static_cast<float>(engine::Time::GameTime()) * 2.1f + p.x * 0.3f);
    body->SetVelocity({body->velocity().x, (goal - p.y) * stiffness});
}
