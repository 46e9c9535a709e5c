#pragma once
#include "engine/core/math.h"
#include "engine/object/transform_watcher.h"

namespace engine {

class GameObject;

// Position, z rotation (degrees) and scale of an object relative to its parent.
// World values are computed through the parent chain.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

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

    // The one watcher told of every change (nullptr: none).
    TransformWatcher* watcher() const { return watcher_; }
    void SetWatcher(TransformWatcher* watcher) { watcher_ = watcher; }

private:
    GameObject& owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    float cos_ = 1, sin_ = 0;  // of localRotation_, kept with it
    Vec3 localScale_{1, 1, 1};
    uint64_t version_ = 1;
    TransformWatcher* watcher_ = nullptr;
    friend class GameObject;
    void Touch();
};

}  // namespace engine
