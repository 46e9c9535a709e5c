/*
 * Turns local position, rotation and scale into world values by walking the parent chain, and
 * keeps results per transform behind bits in kept_. On a miss a getter computes its value and
 * calls Keep, which marks the transform and all above it clean; a setter stamps a new version,
 * forgets what is kept in its subtree, then tells the watcher. Both sides rest on one invariant: a
 * clean transform has only clean ancestors, so nothing is kept below a dirty one.
 */
#include "engine/object/transform.h"

#include "engine/object/game_object.h"

namespace engine {
namespace {
// One counter serves all transforms, so a new stamp is larger than every earlier one and raises
// the maximum along any chain that contains it.
uint64_t g_transformEpoch = 1;
}

void Transform::Touch() {
    version_ = ++g_transformEpoch;
    ForgetSubtree();
    if (watcher_) watcher_->OnTransformChanged();
}

// Stops at a dirty transform, since nothing below it can hold kept values, and skips the children
// when cleanBelow_ rules out a clean one.
void Transform::ForgetSubtree() {
    if (!clean_) return;
    clean_ = false;
    kept_ = 0;
    if (!cleanBelow_) return;
    cleanBelow_ = false;
    for (const auto& child : owner_.children()) child->transform().ForgetSubtree();
}

// Climbs until it meets a transform that is already clean, whose ancestors are then clean too.
// Setting cleanBelow_ on each parent passed is what lets a later change up there reach down to
// this value.
void Transform::Keep(Kept value) const {
    for (const Transform* t = this; !t->clean_; t = t->parent_) {
        t->clean_ = true;
        if (!t->parent_) break;
        t->parent_->cleanBelow_ = true;
    }
    kept_ |= value;
}

uint64_t Transform::Version() const {
    if (kept_ & kVersion) return worldVersion_;
    const Transform* p = parent();
    const uint64_t v = p ? std::max(version_, p->Version()) : version_;
    Keep(kVersion);
    worldVersion_ = v;
    return v;
}

uint64_t Transform::VersionUnkept() const {
    uint64_t v = version_;
    for (const Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
    return v;
}

void Transform::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    // A move of place alone leaves this transform's rotation, direction and scale as they were, so
    // it keeps them (what moves bullets, shadows and layers reads them again next frame). Those
    // below forget everything, as on any change, so the next move still stops here at once.
    const uint8_t unchanged = kept_ & (kRotation | kScale | kDirection);
    version_ = ++g_transformEpoch;
    ForgetSubtree();
    if (unchanged) {  // it was clean, and so are all above it
        clean_ = true;
        kept_ = unchanged;
    }
    if (watcher_) watcher_->OnTransformChanged();
}
void Transform::SetLocalRotation(float degrees) {
    // Sine and cosine are worked out again only for a new angle, but Touch runs either way, so
    // setting the same angle still raises the version and tells the watcher.
    if (degrees != localRotation_) {
        localRotation_ = degrees;
        const float r = degrees * kDeg2Rad;
        cos_ = std::cos(r);
        sin_ = std::sin(r);
    }
    Touch();
}
void Transform::SetLocalScale(Vec3 s) {
    localScale_ = s;
    unitScale_ = s.x == 1 && s.y == 1 && s.z == 1;
    Touch();
}

// Scales, rotates, moves, then hands the result to the parent: local (1, 0) with scale 2, rotation
// 90 and position (3, 0) goes through (2, 0) and (0, 2) to (3, 2).
Vec3 Transform::TransformPoint(Vec3 local) const {
    const float c = cos_, s = sin_;
    float x = local.x * localScale_.x, y = local.y * localScale_.y;
    Vec3 inParent{localPosition_.x + c * x - s * y, localPosition_.y + s * x + c * y,
                  localPosition_.z + local.z * localScale_.z};
    Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // From the root down, each level maps the point out of its parent's space into its own.
    constexpr int kLevels = 8;
    const Transform* chain[kLevels];
    int n = 0;
    const Transform* above = this;
    for (; above && n < kLevels; above = above->parent_) chain[n++] = above;
    Vec3 p = above ? above->InverseTransformPoint(world) : world;  // a deeper chain: its top first
    // A scale within 1e-8 of zero counts as 1e-8, so a flattened axis doesn't divide by zero.
    auto safe = [](float v) { return std::fabs(v) < 1e-8f ? 1e-8f : v; };
    while (n > 0) {
        const Transform& level = *chain[--n];
        // cos(-r) = cos r, sin(-r) = -sin r
        const float c = level.cos_, s = -level.sin_;
        float dx = p.x - level.localPosition_.x, dy = p.y - level.localPosition_.y;
        float x = c * dx - s * dy, y = s * dx + c * dy;
        const float z = p.z - level.localPosition_.z;
        if (level.unitScale_)
            p = {x, y, z};  // what dividing by 1 gives, without the slow divisions
        else
            p = {x / safe(level.localScale_.x), y / safe(level.localScale_.y), z / safe(level.localScale_.z)};
    }
    return p;
}

Vec2 Transform::TransformDirection(Vec2 local) const {
    if (!(kept_ & kDirection)) {
        const float r = rotation() * kDeg2Rad;
        worldCos_ = std::cos(r);
        worldSin_ = std::sin(r);
        Keep(kDirection);
    }
    const float c = worldCos_, s = worldSin_;
    return {c * local.x - s * local.y, s * local.x + c * local.y};
}

Vec3 Transform::position() const {
    if (kept_ & kPosition) return worldPosition_;
    worldPosition_ = positionUnkept();
    Keep(kPosition);
    return worldPosition_;
}

Vec3 Transform::positionUnkept() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
    if (kept_ & kRotation) return worldRotation_;
    worldRotation_ = rotationUnkept();
    Keep(kRotation);
    return worldRotation_;
}

// The sum isn't wrapped to one turn: 350 under a parent at 20 gives 370.
float Transform::rotationUnkept() const {
    float r = localRotation_;
    for (Transform* p = parent(); p; p = p->parent()) r += p->localRotation_;
    return r;
}

void Transform::SetRotation(float degrees) {
    Transform* p = parent();
    SetLocalRotation(p ? degrees - p->rotation() : degrees);
}

void Transform::SetRotationUnkept(float degrees) {
    Transform* p = parent();
    SetLocalRotation(p ? degrees - p->rotationUnkept() : degrees);
}

// Multiplies axis by axis and leaves rotation out, so for a turned child under an unevenly scaled
// parent it is only an approximation.
Vec3 Transform::lossyScale() const {
    if (kept_ & kScale) return worldScale_;
    Vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent())
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    worldScale_ = s;
    Keep(kScale);
    return s;
}

}  // namespace engine
