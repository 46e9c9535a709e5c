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
    // From high above, so a flyer that sank below the ground (into a gap) finds it.
    auto hit = engine::Physics2D::Raycast(p + engine::Vec2{0, kProbeAbove}, {0, -1}, kProbeLength, ground);
    if (!hit) {
        // Over a gap it holds its height.
        body->SetVelocity({body->velocity().x, 0});
        return;
    }
    float goal = hit.point.y + height;
    if (p.y < hit.point.y) {
        // Under the ground it can't fly up through it: it is put back at its height.
        transform().SetPosition({p.x, goal, transform().position().z});
        body->SetPosition({p.x, goal});
        body->SetVelocity({body->velocity().x, 0});
        return;
    }
    // A slow bob keeps flyers from looking pinned.
    goal += 0.4f * std::sin(static_cast<float>(engine::Time::GameTime()) * 2.1f + p.x * 0.3f);
    body->SetVelocity({body->velocity().x, (goal - p.y) * stiffness});
}
