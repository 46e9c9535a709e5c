#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "services/consent/consent_views.h"

// A new run of the program on the same profile: the saved state is written to the old World's store,
// which goes over to a new World (null old: a first run on an empty store).
std::unique_ptr<engine::World> RestartOnSameStore(std::unique_ptr<engine::World> old);

class FakeClick : public IClickView {
public:
    void SetOnClick(std::function<void()> onClick) override { onClick_ = std::move(onClick); }
    void ClearOnClick() override { onClick_ = nullptr; }
    bool Bound() const { return static_cast<bool>(onClick_); }
    void Click() {
        if (auto f = onClick_) f();
    }

private:
    std::function<void()> onClick_;
};

class FakeScroll : public IScrollWheelView {
public:
    float ContentY() const override { return y; }
    void SetContentPosition(float newX, float newY) override {
        x = newX;
        y = newY;
    }
    float VelocityY() const override { return velocity; }
    void SetInertia(bool on) override { inertia = on; }
    bool Inertia() const override { return inertia; }
    void SetOnDrag(std::function<void(bool)> onDrag) override { onDrag_ = std::move(onDrag); }
    void Drag(bool on) {
        if (onDrag_) onDrag_(on);
    }
    float x = 0, y = 0, velocity = 0;
    bool inertia = true;

private:
    std::function<void(bool)> onDrag_;
};

// Records every scene load a world is asked for.
struct SceneLoadLog {
    explicit SceneLoadLog(engine::World& world) {
        token = world.sceneLoadRequested.Add([this](const std::string& name) { names.push_back(name); });
    }
    std::vector<std::string> names;
    engine::EventToken token = 0;
};
