/*
 * Moves booster crates down under their parachutes and registers the templates that crates and
 * booster effects are made from. RegisterBoosterPickups first registers the effect looks, then one
 * pickup template per table row; names already taken are skipped, so calling it twice is harmless.
 * The factories build objects inactive. BoosterParachute finds its canopy by the child name
 * "Parachute", which the pickup factory must therefore keep.
 */
#include "combat/boosters/booster_pickup.h"

#include <cmath>

#include "combat/boosters/booster_effects.h"
#include "combat/boosters/dropped_pickup_recycler.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "world/pickups/collectible_item.h"

// Undoes the landing, so a crate that is switched off and on again falls anew with its canopy
// showing.
void BoosterParachute::OnEnable() {
    landed = false;
    if (auto* chute = gameObject().Find("Parachute")) chute->SetActive(true);
}

void BoosterParachute::Update() {
    if (landed) return;
    float dt = engine::Time::DeltaTime();
    engine::Vec2 p = transform().position().xy();
    // Cast afresh each frame and against the Ground layer only, so the crate comes to rest on the
    // ground and not on a car or enemy below it.
    auto hit = engine::Physics2D::Raycast(p, {0, -1}, 400, engine::LayerMask::GetMask({"Ground"}));
    // The crate's centre rests 1.2 units above the ground. With no ground within 400 units the
    // floor is put out of reach and the crate keeps falling.
    float floor = hit ? hit.point.y + 1.2f : -1e9f;
    float y = p.y - fallSpeed * dt;
    if (y <= floor) {
        // Snaps to the floor instead of sinking past it: with the ground at 0, a crate at 1.22
        // falling 0.07 in a frame would reach 1.15 and is set to 1.2. landed then ends the
        // raycasts.
        y = floor;
        landed = true;
        transform().SetRotation(0);
        if (auto* chute = gameObject().Find("Parachute")) chute->SetActive(false);
    } else {
        // Swings between -sway and +sway, about 2.9 seconds for a full swing. It runs on game
        // time, so crates in the air together swing in step.
        transform().SetRotation(sway * std::sin(static_cast<float>(engine::Time::GameTime()) * 2.2f));
    }
    transform().SetPosition(engine::Vec2{p.x, y});
}

namespace {

// The car's booster looks: a looping burst of particles that stays while the booster runs.
engine::ParticleSettings Sparkles(engine::Color a, engine::Color b, float rate, engine::Vec2 speed,
                                  float direction, float spread) {
    engine::ParticleSettings s;
    s.looping = true;
    s.duration = 1;
    s.rateOverTime = rate;
    s.startColor = a;
    // The callers here pass end colours with zero alpha, so sparks fade out instead of vanishing.
    s.endColor = b;
    s.startSpeed = speed;
    s.startSize = {0.15f, 0.35f};
    s.startLifetime = {0.3f, 0.6f};
    s.endSize = 0.4f;
    s.shapeRadius = 1.4f;
    s.direction = direction;
    s.spread = spread;
    s.sprite = "combat/spark";
    s.sortingLayer = "Effects";
    s.stopAction = engine::ParticleSettings::StopAction::None;
    return s;
}

void RegisterBoosterLooks(engine::World& w) {
    if (!w.HasTemplate("Dcr_Effect_Berzerk"))
        w.RegisterTemplate("Dcr_Effect_Berzerk", [] {
            auto o = engine::GameObject::Make("Dcr_Effect_Berzerk");
            // BerserkerEffect collects its sprites from the children, so this one is what it
            // fades. The alpha of 0.9 set below becomes the overlay's full strength.
            auto& aura = o->CreateChild("Aura").AddComponent<engine::SpriteRenderer>("combat/berserk_aura");
            aura.SetSortingLayerName("Effects");
            aura.transform().SetLocalScale({1.1f, 1.1f, 1});
            aura.SetColor({1, 1, 1, 0.9f});
            o->AddComponent<BerserkerEffect>();
            // A trigger reports contacts without pushing; BerserkerEffect::OnTriggerEnter relies
            // on it to clear objects around the car.
            o->AddComponent<engine::CircleCollider2D>(2.6f).SetTrigger(true);
            o->AddComponent<engine::ParticleSystem>(
                Sparkles({1, 0.8f, 0.3f, 1}, {1, 0.3f, 0.2f, 0}, 30, {2, 5}, 90, 120));
            o->SetActive(false);
            return o;
        });
    struct Look {
        const char* name;
        engine::Color a, b;
        float direction;
    } looks[] = {{"Dcr_Effect_Repair", {0.6f, 1, 0.6f, 1}, {0.3f, 0.9f, 1, 0}, 90},
                 {"Dcr_Effect_Turbo", {1, 0.85f, 0.3f, 1}, {1, 0.35f, 0.2f, 0}, 180}};
    for (const Look& l : looks) {
        if (w.HasTemplate(l.name)) continue;
        // l is captured by value because the factory can run after this function has returned and
        // the looks array is gone. The name pointer stays good, as it points to a string literal.
        w.RegisterTemplate(l.name, [l] {
            auto o = engine::GameObject::Make(l.name);
            o->AddComponent<engine::ParticleSystem>(Sparkles(l.a, l.b, 40, {2, 6}, l.direction, 50));
            o->SetActive(false);
            return o;
        });
    }
}

}  // namespace

void RegisterBoosterPickups(engine::World& w) {
    RegisterBoosterLooks(w);
    struct Row {
        const char* name;
        CollectibleItemType type;
        const char* sprite;
        bool parachute;
    } rows[] = {{"Dcr_Bonus_Repair", CollectibleItemType::RefreshHealth, "pickups/refresh_health", true},
                {"Dcr_Bonus_Turbo", CollectibleItemType::Turbo, "pickups/turbo", true},
                {"Dcr_Bonus_Revive", CollectibleItemType::Revive, "pickups/revive", true},
                {"Dcr_Bonus_Berzerk", CollectibleItemType::Berserker, "pickups/berserker", true},
                {"Dcr_Bonus_TripleRocket", CollectibleItemType::TripleRocket, "pickups/triple_rocket", true},
                {"Dcr_Bonus_EnergyField", CollectibleItemType::EnergyField, "pickups/energy_field", true},
                // A boss drops the Fluffy where it dies: it lies on the ground, no parachute.
                {"Dcr_Bonus_Fluffy", CollectibleItemType::Flaffy, "pickups/flaffy", false}};
    // Each row's factory likewise holds its own copy of the row.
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
            if (r.parachute) o->AddComponent<BoosterParachute>();
            o->AddComponent<DroppedPickupRecycler>();
            auto& icon = o->CreateChild("Icon").AddComponent<engine::SpriteRenderer>(r.sprite);
            icon.SetSortingLayerName("Objects");
            icon.sortingOrder = 12;
            // Scales the icon to 1.6 units wide whatever the picture's size: a sprite 3.2 units
            // wide gets k = 0.5. A missing or zero-width sprite keeps its scale, which also avoids
            // dividing by zero.
            if (const engine::Sprite* s = icon.sprite(); s && s->worldSize().x > 0) {
                float k = 1.6f / s->worldSize().x;
                icon.transform().SetLocalScale({k, k, 1});
            }
            // Without a parachute there is no BoosterParachute either, so the object stays where
            // it is put.
            if (!r.parachute) {
                o->SetActive(false);
                return o;
            }
            auto& chute =
                o->CreateChild("Parachute").AddComponent<engine::SpriteRenderer>("combat/parachute");
            chute.SetSortingLayerName("Objects");
            // One below the icon's 12, so the canopy is drawn behind the crate.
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
