#pragma once
// A small coloured bar floating in the world over a moving thing: health of enemies and bosses,
// Bob's health, the car's weapon recharge. Its fill's width shows a fraction. The object template
// "Bar" carries one; owners on lower floors drive it with named messages ("Value", "_Color",
// "MovePoint", "Distance", see race/gui_link.h).
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class World;
}  // namespace engine

class Bar : public engine::Component {
public:
    static constexpr const char* kTemplate = "Bar";
    // Registers the object template "Bar".
    static void RegisterTemplate(engine::World& world);

    engine::Handle<engine::GameObject> Fill;
    engine::Handle<engine::GameObject> MovePoint;
    engine::Vec3 Distance{};

    float Value() const { return value_; }
    void Value(float v);
    engine::Color _Color() const { return color_; }
    void _Color(engine::Color c);

    void Awake() override;
    void LateUpdate() override;

private:
    float value_ = 1;
    engine::Color color_{1, 0, 0, 1};
};
