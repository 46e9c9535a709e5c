#include "combat/boosters/booster_pickup.h"

#include <cmath>

#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "world/pickups/collectible_item.h"

void BoosterParachute::OnEnable() {
    landed = false;
    if (auto* chute = gameObject().Find("Parachute")) chute->SetActive(true);
}

void BoosterParachute::Update() {
    if (landed) return;
    float dt = engine::Time::DeltaTime();
    engine::Vec2 p = transform().position().xy();
    auto hit = engine::Physics2D::Raycast(p, {0, -1}, 400, engine::LayerMask::GetMask({"Ground"}));
    float floor = hit ? hit.point.y + 1.2f : -1e9f;
    float y = p.y - fallSpeed * dt;
    if (y <= floor) {
        y = floor;
        landed = true;
        transform().SetRotation(0);
        if (auto* chute = gameObject().Find("Parachute")) chute->SetActive(false);
    } else {
        transform().SetRotation(sway * std::sin(static_cast<float>(engine::Time::GameTime()) * 2.2f));
    }
    transform().SetPosition(engine::Vec2{p.x, y});
}

void RegisterBoosterPickups(engine::World& w) {
    struct Row {
        const char* name;
        CollectibleItemType type;
        const char* sprite;
    } rows[] = {{"Dcr_Bonus_Repair", CollectibleItemType::RefreshHealth, "pickups/refresh_health"},
                {"Dcr_Bonus_Turbo", CollectibleItemType::Turbo, "pickups/turbo"},
                {"Dcr_Bonus_Revive", CollectibleItemType::Revive, "pickups/revive"}};
    for (const Row& r : rows) {
        if (w.HasTemplate(r.name)) continue;
        w.RegisterTemplate(r.name, [r] {
            auto o = engine::GameObject::Make(r.name);
            int layer = engine::LayerMask::NameToLayer("Collectible");
            if (layer >= 0) o->SetLayer(layer);
            auto& item = o->AddComponent<CollectibleItem>();
            item.objectType = r.type;
            item.amount = 1;
            o->AddComponent<engine::CircleCollider2D>(0.9f).SetTrigger(true);
            o->AddComponent<BoosterParachute>();
            auto& icon = o->CreateChild("Icon").AddComponent<engine::SpriteRenderer>(r.sprite);
            icon.SetSortingLayerName("Objects");
            icon.sortingOrder = 12;
            if (const engine::Sprite* s = icon.sprite(); s && s->worldSize().x > 0) {
                float k = 1.6f / s->worldSize().x;
                icon.transform().SetLocalScale({k, k, 1});
            }
            auto& chute =
                o->CreateChild("Parachute").AddComponent<engine::SpriteRenderer>("combat/parachute");
            chute.SetSortingLayerName("Objects");
            chute.sortingOrder = 11;
            chute.transform().SetLocalPosition({0, 0.6f, 0});
            if (const engine::Sprite* s = chute.sprite(); s && s->worldSize().x > 0) {
                float k = 2.4f / s->worldSize().x;
                chute.transform().SetLocalScale({k, k, 1});
            }
            o->SetActive(false);
            return o;
        });
    }
}
