/*
 * Builds the "Bar" object template and runs the component on it. Named messages set the fill,
 * colour, followed object and offset, and LateUpdate then keeps the bar at that object's position
 * plus Distance.
 */
#include "hud/value_bar.h"

#include <any>

#include "engine/object/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

using engine::GameObject;

namespace {
constexpr float kWidth = 3.2f;
constexpr float kHeight = 0.44f;
}  // namespace

void Bar::RegisterTemplate(engine::World& world) {
    world.RegisterTemplate(kTemplate, [] {
        auto root = GameObject::Make(kTemplate);
        auto& back = root->CreateChild("Back").AddComponent<engine::SpriteRenderer>("hud/bar_track");
        back.drawMode = engine::SpriteRenderer::DrawMode::Sliced;
        back.size = {kWidth + 0.08f, kHeight + 0.08f};
        back.SetSortingLayerName("Effects");
        // The fill grows from the bar's left end.
        GameObject& pivot = root->CreateChild("Fill");
        // Scaling the pivot keeps the left end fixed: at 0.5 the sprite's centre moves from 0 to
        // -1.6 + 0.8 = -0.8, so the fill spans -1.6 to 0.
        pivot.transform().SetLocalPosition({-kWidth / 2, 0, 0});
        auto& fill = pivot.CreateChild("Sprite").AddComponent<engine::SpriteRenderer>("hud/bar_fill");
        fill.gameObject().transform().SetLocalPosition({kWidth / 2, 0, 0});
        fill.drawMode = engine::SpriteRenderer::DrawMode::Sliced;
        fill.size = {kWidth, kHeight};
        fill.SetSortingLayerName("Effects");
        fill.sortingOrder = 1;
        auto& bar = root->AddComponent<Bar>();
        bar.Fill = &pivot;
        return root;
    });
}

void Bar::Awake() {
    OnMessage("Value", [this](const std::any& a) {
        // any_cast needs the exact type: a double or int sent as "Value" is ignored.
        if (auto* v = std::any_cast<float>(&a)) Value(*v);
    });
    OnMessage("_Color", [this](const std::any& a) {
        if (auto* c = std::any_cast<engine::Color>(&a)) _Color(*c);
    });
    OnMessage("MovePoint", [this](const std::any& a) {
        if (auto* o = std::any_cast<GameObject*>(&a)) MovePoint = *o;
    });
    OnMessage("Distance", [this](const std::any& a) {
        if (auto* d = std::any_cast<engine::Vec3>(&a)) Distance = *d;
    });
    _Color(color_);
    Value(value_);
}

// The fraction is not clamped, so callers keep it within 0 to 1; 1.5 would draw the fill past the
// track.
void Bar::Value(float v) {
    value_ = v;
    if (auto* f = Fill.Get()) f->transform().SetLocalScale({v, 1, 0});
}

void Bar::_Color(engine::Color c) {
    color_ = c;
    if (auto* f = Fill.Get())
        if (auto* s = f->GetComponentInChildren<engine::SpriteRenderer>(true)) s->color = c;
}

void Bar::LateUpdate() {
    auto* target = MovePoint.Get();
    // With no target the bar stays where it is. A target that is merely inactive hides the bar
    // below, and nothing in this class shows it again.
    if (!target) return;
    gameObject().transform().SetPosition(target->transform().position() + Distance);
    if (!target->activeInHierarchy()) gameObject().SetActive(false);
}
