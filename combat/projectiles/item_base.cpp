/*
 * Shared helpers for the projectiles: the explosion push, a turn toward an angle and layer mask
 * lookup.
 */
#include "combat/projectiles/item_base.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace combat {

int AddForce(engine::Vec2 centre, float radius, float force, TagFilter filter) {
    if (radius <= 0) return 0;
    engine::OverlapBuffer hits{};
    int n = engine::Physics2D::OverlapCircleNonAlloc(centre, radius, hits);
    int pushed = 0;
    for (int i = 0; i < n; ++i) {
        engine::Collider2D* c = hits[i];
        if (!c) continue;
        engine::Rigidbody2D* body = c->attachedRigidbody();
        if (!body) continue;
        if (filter.size() > 0) {
            const std::string& tag = body->gameObject().tag();
            if (std::none_of(filter.begin(), filter.end(), [&](std::string_view t) { return t == tag; }))
                continue;
        }
        engine::Vec2 dir = c->transform().position().xy() - centre;
        float len = dir.Length();
        dir = len > 0.00001f ? dir / len : engine::Vec2{};
        // Multiplying by mass cancels it out: force 5 on a body of mass 2 is an impulse of 10, a
        // speed change of 5. The loop runs over colliders, so a body with two of them in the
        // circle is pushed twice.
        body->AddForce(dir * force * body->mass(), engine::ForceMode2D::Impulse);
        ++pushed;
    }
    return pushed;
}

float SlerpAngle(float from, float to, float t) {
    // From 350 to 10 the difference becomes 20, not -340, so a factor of 0.5 gives 360; the result
    // is not wrapped back.
    float delta = engine::math::WrapDegrees(to - from);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return from + delta * engine::math::Clamp01(t);
}

uint32_t Mask(std::initializer_list<std::string_view> names) { return engine::LayerMask::GetMask(names); }

}  // namespace combat
