#pragma once

namespace engine {

// Told whenever a transform may have moved: its position, rotation or scale was set, or its object
// was given a new parent. One watcher per transform (the component that keeps a layout of it).
class TransformWatcher {
public:
    virtual void OnTransformChanged() = 0;

protected:
    ~TransformWatcher() = default;
};

}  // namespace engine
