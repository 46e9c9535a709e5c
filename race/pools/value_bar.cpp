/*
 * Draws a number as the width of a child object and keeps the bar beside the object it follows.
 * Values come in through the setters, directly or by the messages registered in Awake, and
 * LateUpdate moves the bar. A value set while there is no fill is still stored, and OnEnable
 * applies it later.
 */
#include "race/pools/value_bar.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"

void ValueBar::Value(float v) {
    value_ = v;
    if (engine::GameObject* f = fill.Get()) {
        // Only the drawn width is limited: a value of 1.4 draws at scale 1 but reads back as 1.4.
        const float s = std::clamp(v, 0.0f, 1.0f);
        engine::Vec3 scale = f->transform().localScale();
        f->transform().SetLocalScale({s, scale.y, scale.z});
    }
}

void ValueBar::_Color(engine::Color c) {
    color_ = c;
    if (engine::GameObject* f = fill.Get())
        if (auto* r = f->GetComponentInChildren<engine::SpriteRenderer>(true)) r->SetColor(c);
}

void ValueBar::Awake() {
    // The payload type has to match exactly, here and below: an int sent as "Value" is ignored.
    OnMessage("Value", [this](const std::any& a) {
        if (auto* f = std::any_cast<float>(&a)) Value(*f);
    });
    OnMessage("_Color", [this](const std::any& a) {
        if (auto* c = std::any_cast<engine::Color>(&a)) _Color(*c);
    });
    OnMessage("MovePoint", [this](const std::any& a) {
        if (auto* g = std::any_cast<engine::GameObject*>(&a)) MovePoint = *g;
    });
    OnMessage("Distance", [this](const std::any& a) {
        if (auto* d = std::any_cast<engine::Vec3>(&a)) Distance = *d;
    });
}

void ValueBar::OnEnable() { Value(value_); }

void ValueBar::LateUpdate() {
    engine::GameObject* target = MovePoint.Get();
    if (!target) return;
    if (!target->activeInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    // The followed object is read without keeping its pose: it is the car, Bob or a part of
    // them, which the physics moves at every step.
    transform().SetPosition(target->transform().positionUnkept() + Distance);
    // Only the target's position is followed, so the bar stays level when the target tips over.
    transform().SetRotation(0);
}

void ValueBar::CopyStateFrom(const engine::Component& original) {
    const auto& o = static_cast<const ValueBar&>(original);
    // fill is left out: it names the original's child, and a copy using it would scale the wrong
    // bar.
    MovePoint = o.MovePoint;
    Distance = o.Distance;
    value_ = o.value_;
    color_ = o.color_;
}
