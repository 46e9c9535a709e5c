#pragma once
// The world-space health bar over an enemy: a dark frame and a fill that shrinks from the right,
// kept at an offset above a followed object (placed there when a frame is drawn).
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/game_object.h"
#include "engine/render/draw_prep.h"

namespace engine {
class SpriteRenderer;
}

class EnemyHealthBar : public engine::Component, private engine::DrawPrep::Client {
public:
    engine::Handle<engine::GameObject> MovePoint;  // followed object
    engine::Vec3 Distance{};                       // offset above it
    float width = 2.4f;                            // world units
    float height = 0.26f;
    void SetWidth(float w);

    // Builds a bar object (inactive parts made once); the caller places and activates it.
    static EnemyHealthBar& Make(engine::GameObject& parent, engine::Color color);
    void SetValue(float fraction);
    float value() const { return value_; }
    void OnEnable() override;
    void OnDisable() override;
    // Stands upright over the followed object for the frame about to be drawn.
    void PrepareDraw() override;

private:
    engine::Handle<engine::SpriteRenderer> fill_, back_;
    float value_ = 1;
};
