#pragma once
#include "engine/core/math.h"
#include "engine/object/transform_watcher.h"

namespace engine {

class GameObject;

// Position, z rotation (degrees) and scale of an object relative to its parent.
// World values are computed through the parent chain and kept until this transform or one above
// it changes, so asking again costs nothing; the kept values are the very ones the walk gives.
class alignas(64) Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const { return parent_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);

    Vec3 position() const;
    void SetPosition(Vec3 world);
    void SetPosition(Vec2 world) { SetPosition(Vec3(world, position().z)); }
    float rotation() const;  // world z rotation in degrees
    void SetRotation(float degrees);
    // The same world values worked out without keeping them, for code that reads an object under a
    // moving parent once a frame and then moves it itself: a kept value there makes every move of
    // the parent (the physics moves the car and the enemies at each step) walk down to forget it.
    Vec3 positionUnkept() const;
    float rotationUnkept() const;
    void SetRotationUnkept(float degrees);
    Vec3 lossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 TransformDirection(Vec2 local) const;  // rotation only
    Vec2 right() const { return TransformDirection({1, 0}); }
    Vec2 up() const { return TransformDirection({0, 1}); }

    void Translate(Vec3 delta) { SetPosition(position() + delta); }
    void Rotate(float degrees) { SetLocalRotation(localRotation_ + degrees); }

    // Bumped whenever this transform or one above it may have moved; physics and drawing compare it.
    uint64_t Version() const;
    // The same without keeping it: the physics reads the versions of what it moves at every step,
    // and a kept one would make each of its own moves walk down to forget it.
    uint64_t VersionUnkept() const;

    // The one watcher told of every change (nullptr: none).
    TransformWatcher* watcher() const { return watcher_; }
    void SetWatcher(TransformWatcher* watcher) { watcher_ = watcher; }

private:
    // Which world values are kept.
    enum Kept : uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kDirection = 8, kVersion = 16 };

    // What a walk up the chain reads of each transform, in one cache line.
    Transform* parent_ = nullptr;  // the parent object's transform, set with the parent
    Vec3 localPosition_{};
    float localRotation_ = 0;
    float cos_ = 1, sin_ = 0;  // of localRotation_, kept with it
    Vec3 localScale_{1, 1, 1};
    uint64_t version_ = 1;
    // A clean transform may keep world values, and its parents are all clean: a change makes its
    // own subtree dirty and can stop at a transform that already is (everything under it is too).
    mutable bool clean_ = false;
    mutable bool cleanBelow_ = false;  // a child may be clean (false: none is)
    bool unitScale_ = true;            // localScale_ is exactly (1, 1, 1)
    mutable uint8_t kept_ = 0;
    mutable float worldRotation_ = 0;
    mutable float worldCos_ = 1, worldSin_ = 0;  // of worldRotation_
    mutable Vec3 worldPosition_{};
    mutable Vec3 worldScale_{1, 1, 1};
    mutable uint64_t worldVersion_ = 0;
    GameObject& owner_;
    TransformWatcher* watcher_ = nullptr;
    friend class GameObject;
    void Touch();
    void Keep(Kept value) const;
    void ForgetSubtree();  // this transform or its place in the tree changed
};

}  // namespace engine
