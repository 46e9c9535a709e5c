/*
 * Flies an icon along a curve and then retires it. Each enable restarts the flight through Init,
 * which fixes the start and the path, so targets that move later are not followed. Step advances
 * the flight, then waits for the FortuneEffect on the same object, if there is one, before
 * resetting and switching off.
 */
#include "minigames/fortune/fortune_booster_anim.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "minigames/fortune/fortune_effect.h"

engine::Vec3 FortuneBoosterAnim::BezierQuad::At(float t) const {
    const engine::Vec3& p0 = coordinates[0];
    const engine::Vec3& p1 = coordinates[1];
    const engine::Vec3& p2 = coordinates[2];
    float u = 1 - t;
    engine::Vec3 p = p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
    p.z = 0;
    return p;
}

FortuneBoosterAnim::BezierQuad FortuneBoosterAnim::BezierQuad::Make(engine::Vec3 p0, engine::Vec3 p2,
                                                                    float bend) {
    float theta = std::atan2(p2.y - p0.y, p2.x - p0.x);
    float side = theta + 3.14159265358979f / 2;
    engine::Vec3 mid = (p0 + p2) * 0.5f;
    // From (0, 0) to (100, 0) with bend 160, the control point is (50, 160). The curve passes
    // through (50, 80) halfway, so the icon strays by half the bend.
    engine::Vec3 p1(mid.x + std::cos(side) * bend, mid.y + std::sin(side) * bend, mid.z);
    return BezierQuad{{p0, p1, p2}};
}

void FortuneBoosterAnim::OnEnable() {
    _anim = gameObject().GetComponent<FortuneEffect>();
    Init();
}

void FortuneBoosterAnim::Init() {
    if (startItemTransform) transform().SetPosition(startItemTransform->transform().position());
    start_ = transform().position();
    // Without a bank the path starts and ends at the same point, and the icon swings out and back.
    engine::Vec3 end = itemBank ? itemBank->transform().position() : start_;
    path_ = BezierQuad::Make(start_, end, offsetCoof);
    elapsed_ = 0;
    flying_ = true;
    waitingForAnim_ = false;
}

void FortuneBoosterAnim::Update() { Step(world().clock().deltaTime); }

void FortuneBoosterAnim::Step(float dt) {
    if (flying_) {
        elapsed_ += dt;
        // A duration of zero or less puts the icon at the end at once and avoids the division.
        transform().SetPosition(path_.At(animTime > 0 ? elapsed_ / animTime : 1));
        if (elapsed_ < animTime) return;
        flying_ = false;
        // The check below runs in this same call, so without a playing effect the icon is retired
        // on the frame it arrives.
        waitingForAnim_ = true;
    }
    if (waitingForAnim_) {
        if (FortuneEffect* anim = _anim.Get(); anim && anim->IsPlaying()) return;
        waitingForAnim_ = false;
        transform().SetPosition(start_);
        gameObject().SetActive(false);
    }
}
