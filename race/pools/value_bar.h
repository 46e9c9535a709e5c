#pragma once
// A world-space value bar: a frame with a coloured fill scaled to the value, following an object at
// an offset; it switches itself off when that object goes inactive. It answers the bar's named
// messages "Value", "_Color", "MovePoint" and "Distance"; the pool entry "Bar" uses it until the
// HUD registers its own.
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

class ValueBar : public engine::Component {
public:
    engine::Handle<engine::GameObject> MovePoint;  // followed object, none: stays where it is
    engine::Vec3 Distance{};                       // offset from the followed object
    engine::Handle<engine::GameObject> fill;       // the child scaled to the value

    float Value() const { return value_; }
    void Value(float v);
    engine::Color _Color() const { return color_; }
    void _Color(engine::Color c);

    void Awake() override;
    void CopyStateFrom(const engine::Component& original) override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    float value_ = 1;
    engine::Color color_{1, 1, 1, 1};
};
