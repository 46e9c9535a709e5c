/*
 * Builds a bar from two sprites and shows a fraction by scaling the fill, whose left pivot keeps
 * that end still. Make wires both sprites before its first SetWidth, which ends in SetValue, so
 * frame and fill always get sizes from the same width. While enabled, the bar is registered with
 * DrawPrep, which reaches it through PrepareDraw.
 */
#include "combat/enemies/enemy_health_bar.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

EnemyHealthBar& EnemyHealthBar::Make(engine::GameObject& parent, engine::Color color) {
    engine::GameObject& o = parent.CreateChild("Bar");
    auto& bar = o.AddComponent<EnemyHealthBar>();
    auto& back = o.CreateChild("Back").AddComponent<engine::SpriteRenderer>("combat/bar_back");
    back.SetSortingLayerName("Effects");
    back.sortingOrder = 10;
    engine::GameObject& f = o.CreateChild("Fill");
    auto& fill = f.AddComponent<engine::SpriteRenderer>("combat/bar_fill");
    fill.SetSortingLayerName("Effects");
    fill.sortingOrder = 11;
    fill.SetColor(color);
    bar.fill_ = &fill;
    bar.back_ = &back;
    bar.SetWidth(bar.width);
    return bar;
}

// The frame sprite is 6 x 0.6 units, the fill 5.8 x 0.4 (pivot at its left end).
void EnemyHealthBar::SetWidth(float w) {
    width = w;
    // For a width of 2.4 the frame scale is 0.4 and the fill starts at -1.16; its full length is
    // 2.32, so a value of 0.5 draws 1.16 units.
    if (auto* b = back_.Get()) b->transform().SetLocalScale({w / 6, height / 0.6f, 1});
    if (auto* f = fill_.Get()) f->transform().SetLocalPosition({-w / 2 + w * 0.1f / 6, 0, 0});
    SetValue(value_);
}

void EnemyHealthBar::SetValue(float fraction) {
    value_ = engine::math::Clamp01(fraction);
    float inner = width * 5.8f / 6;
    if (auto* f = fill_.Get())
        f->transform().SetLocalScale({value_ * inner / 5.8f, height * 0.66f / 0.4f, 1});
}

void EnemyHealthBar::OnEnable() { world().Service<engine::DrawPrep>().Add(*this, *this); }

void EnemyHealthBar::OnDisable() {
    if (auto* prep = world().FindService<engine::DrawPrep>()) prep->Remove(*this);
}

void EnemyHealthBar::PrepareDraw() {
    if (auto* p = MovePoint.Get()) {
        transform().SetPosition(p->transform().position() + Distance);
        transform().SetRotation(0);
    }
}
