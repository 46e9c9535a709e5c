/*
 * Builds the race's effect objects in code and registers them with the World as named factories,
 * so that a copy can later be made by name alone. Register goes through the particle table first,
 * then the bar, Bob's shots and the larger templates, which share the small builders Sprite,
 * Particle and BoosterEffect. The adapter at the end serves combat: it passes requests for effects
 * to Pool and requests for skill actors to NewPool.
 */
#include "race/pools/effect_templates.h"

#include <cmath>
#include <utility>

#include "combat/boosters/booster_effects.h"
#include "combat/projectiles/bullet.h"
#include "combat/projectiles/rocket_script.h"
#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "race/pools/new_pool.h"
#include "race/pools/pool.h"
#include "race/pools/value_bar.h"
#include "race/revive/helicopter_script.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// Template name to particle clip, for every particle effect the pools and the car use.
const std::pair<const char*, const char*> kParticleClips[] = {
    {"CFXM_Sole_Smoke", "rocket_smoke"},
    {"CFXM_Explosion+Text", "rocket_explosion"},
    {"CFXM_GroundExplosion+Text", "ground_explosion"},
    {"CFX_Hit_A Yellow", "bullet_hit"},
    {"MineExplosion", "explosion_red"},
    {"CFX4 Wave Explosion (Blue)", "explosion_blue"},
    {"CFXM4 SmokePuff", "smoke_puff"},
    {"Spikes", "spikes"},
    {"CFXM_Hit_B Blue", "laser_hit"},
    {"CFX_ElectricityBall", "electricity"},
    {"WheelsSmoke", "wheel_smoke"},
    {"WheelsSmokeSnow", "wheel_smoke_snow"},
};

// Adds the picture as a child rather than on the parent itself, so it can be offset, scaled or
// sorted without touching the parent's transform, colliders or scripts. The child is returned for
// callers that add more to it; the parent owns it.
GameObject& Sprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 at,
                   const char* layer, int order) {
    GameObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(at);
    auto& r = o.AddComponent<engine::SpriteRenderer>(sprite);
    r.SetSortingLayerName(layer);
    r.sortingOrder = order;
    return o;
}

// A looping glow that pulses while a booster runs.
class EffectPulse : public engine::Component {
public:
    // With these values the scale swings between 0.88 and 1.12, and a full pulse takes 2 * pi / 6,
    // about 1.05 seconds. Update overwrites the local scale each frame, so a scale set on the same
    // object from elsewhere does not last.
    float rate = 6, amount = 0.12f;
    void Update() override {
        t_ += engine::Time::DeltaTime();
        const float s = 1 + amount * std::sin(t_ * rate);
        transform().SetLocalScale({s, s, 1});
    }

private:
    float t_ = 0;
};

std::unique_ptr<GameObject> Particle(const std::string& name, const std::string& clip) {
    auto o = GameObject::Make(name);
    o->AddComponent<engine::ParticleSystem>(engine::ParticleSettings::Load(clip));
    return o;
}

// The child names "Glow" and "Particles" matter: the turbo template finds both by name to move
// them. The pulse sits on the glow alone, so neither the root nor the particles change size with
// it.
std::unique_ptr<GameObject> BoosterEffect(const std::string& name, const std::string& sprite,
                                          const std::string& particles) {
    auto o = GameObject::Make(name);
    GameObject& glow = Sprite(*o, "Glow", sprite, {}, "Particles", 5);
    glow.AddComponent<EffectPulse>();
    GameObject& p = o->CreateChild("Particles");
    auto& ps = p.AddComponent<engine::ParticleSystem>(engine::ParticleSettings::Load(particles));
    // Replaces whatever stop action the loaded clip carries, so the particle child takes no action
    // of its own when its system stops, while the glow beside it goes on.
    ps.settings.stopAction = engine::ParticleSettings::StopAction::None;
    return o;
}

}  // namespace

namespace effect_templates {

// The name must match a table key exactly, spaces and capitals included; a name outside the table
// gives an empty string.
std::string ClipOf(const std::string& templateName) {
    for (auto& [t, c] : kParticleClips)
        if (templateName == t) return c;
    return "";
}

void Register(engine::World& world) {
    for (auto& [t, c] : kParticleClips) {
        // The factory is kept by the World after this loop ends, so it captures its own string
        // copies instead of the loop's bindings.
        std::string name = t, clip = c;
        world.RegisterTemplate(name, [name, clip] { return Particle(name, clip); });
    }
    // A bar template registered earlier is kept; this one only fills the gap.
    if (!world.HasTemplate("Bar"))
        world.RegisterTemplate("Bar", [] {
            auto o = GameObject::Make("Bar");
            Sprite(*o, "Frame", "race_fx/bar_frame", {}, "Overlay", 0);
            GameObject& fillPivot = o->CreateChild("Fill");
            // The pivot lies 2.4 units left of the frame's centre and carries the fill sprite as
            // its child. ValueBar is given the pivot, so what it does to that transform moves or
            // scales the sprite relative to this point.
            fillPivot.transform().SetLocalPosition({-2.4f, 0, 0});
            Sprite(fillPivot, "Value", "race_fx/bar_fill", {}, "Overlay", 1);
            auto& bar = o->AddComponent<ValueBar>();
            bar.fill = &fillPivot;
            return o;
        });
    // Bob's projectiles of the guns combat draws none for (the car's rocket and Bob's bullet are its own).
    const std::pair<const char*, const char*> shots[] = {{"Bob_Arrow", "race_fx/arrow"},
                                                         {"Bob_Laser", "race_fx/laser"},
                                                         {"Bob_Heavy", "race_fx/heavy"},
                                                         {"Bob_Note", "race_fx/note"},
                                                         {"Bob_Pellet", "race_fx/pellet"}};
    for (auto [n, sp] : shots) {
        std::string name = n, sprite = sp;
        const bool rocket = name == "Car_Rocket";
        // A projectile that already has a template keeps it, so whatever was registered before
        // this call takes precedence.
        if (world.HasTemplate(name)) continue;
        world.RegisterTemplate(name, [name, sprite, rocket] {
            auto o = GameObject::Make(name);
            if (rocket)
                o->AddComponent<RocketScript>();
            else
                o->AddComponent<Bullet>();
            // The look is a child, which leaves the root to the projectile's script.
            Sprite(*o, "Look", sprite, {}, "Effects", 2);
            return o;
        });
    }
    // The sorting orders stack the parts within one layer: cable at -1 behind the body at 0, rotor
    // at 1 in front.
    world.RegisterTemplate("Helicopter", [] {
        auto o = GameObject::Make("Helicopter");
        Sprite(*o, "Body", "race_fx/helicopter", {0, 6, 0}, "Foreground", 0);
        Sprite(*o, "Rotor", "race_fx/rotor", {0, 10.6f, 0}, "Foreground", 1);
        GameObject& cable = Sprite(*o, "Cable", "race_fx/cable", {0, 2.6f, 0}, "Foreground", -1);
        (void)cable;
        // An empty child 2.5 units below the root that marks the hook; HelicopterScript receives
        // it as CarStorage.
        GameObject& hook = o->CreateChild("CarStorage");
        hook.transform().SetLocalPosition({0, -2.5f, 0});
        auto& h = o->AddComponent<HelicopterScript>();
        h.CarStorage = &hook;
        return o;
    });
    world.RegisterTemplate("InCarTrigger", [] {
        auto o = GameObject::Make("InCarTrigger");
        // Bob's trigger handling goes by this tag, "CarIn" for boarding as against "CarOut" for
        // getting out, so the two sides must keep the same spelling.
        o->SetTag("CarIn");
        // As tall as Bob's double jump: he boards even when he passes it in the air.
        o->AddComponent<engine::BoxCollider2D>(engine::Vec2{6, 48}, engine::Vec2{0, 20}).SetTrigger(true);
        Sprite(*o, "Arrow", "race_fx/board_arrow", {0, 12, 0}, "Particles", 0).AddComponent<EffectPulse>();
        return o;
    });
    world.RegisterTemplate("Dcr_Effect_Turbo", [] {
        auto o = BoosterEffect("Dcr_Effect_Turbo", "race_fx/turbo_flame", "turbo_trail");
        // The effect sits near the car's middle; the flame is set back so it comes out from under the
        // smallest car's tail and is drawn behind the car, so the part under a longer body and the rear
        // wheel stays hidden. The puffs leave from about where the flame shows.
        if (GameObject* flame = o->Find("Glow")) {
            // Only the position is changed here, and EffectPulse writes only the scale, so the
            // flame still pulses at its new place.
            flame->transform().SetLocalPosition({-5.0f, 0, 0});
            flame->GetComponent<engine::SpriteRenderer>()->SetSortingLayerName("Cars");
            flame->GetComponent<engine::SpriteRenderer>()->sortingOrder = 0;
        }
        // The puffs start 2.5 units further back than the flame's centre.
        if (GameObject* puffs = o->Find("Particles")) puffs->transform().SetLocalPosition({-7.5f, 0, 0});
        return o;
    });
    world.RegisterTemplate("Dcr_Effect_Repair", [] {
        return BoosterEffect("Dcr_Effect_Repair", "race_fx/repair_ring", "repair_sparks");
    });
    world.RegisterTemplate("Dcr_Effect_Berzerk", [] {
        auto o = BoosterEffect("Dcr_Effect_Berzerk", "race_fx/berserk_aura", "berserk_fire");
        // The aura fades in and out over the berserk's time and sweeps level objects out of the way.
        o->AddComponent<BerserkerEffect>();
        // The trigger is on the root while the pulse scales only the "Glow" child, so the aura's
        // breathing does not change the radius of 2.6 that sweeps objects.
        o->AddComponent<engine::CircleCollider2D>(2.6f).SetTrigger(true);
        return o;
    });
    // The torn parachute's scraps, blown off a booster when it lands.
    world.RegisterTemplate("BallAnimWrapper", [] { return Particle("BallAnimWrapper", "parachute_scraps"); });
    world.RegisterTemplate("FluffyToPick", [] {
        auto o = GameObject::Make("FluffyToPick");
        o->SetLayer(engine::LayerMask::NameToLayer("Collectible"));
        auto& rb = o->AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.mass = 0.2f});
        // Left solid, unlike the boarding and berserk colliders, so the thrown body can come to
        // rest on things.
        o->AddComponent<engine::CircleCollider2D>(1.6f);
        Sprite(*o, "Fluffy", "bob/fluffy", {}, "Objects", 5);
        // The script gets the body created above, so the body has to be added first. The throw
        // direction points about 71 degrees above straight ahead, far more up than forward.
        auto& f = o->AddComponent<FluffyToPickScript>();
        f.fluffy = &rb;
        f.power = 9;
        f.vectorToThrow = {0.35f, 1};  // thrown ahead, where Bob runs
        return o;
    });
}

}  // namespace effect_templates

GameObject* PoolEffectsAdapter::Animate(const std::string& name, Vec3 position) {
    return Pool::Animate(name, position);
}
GameObject* PoolEffectsAdapter::Animate(const std::string& name, GameObject* followed) {
    return Pool::Animate(name, followed);
}
// Uses existing() rather than instance(), so a request never creates a pool as a side effect;
// without one the result is null. A copy that does come back is inactive, and the caller places
// and activates it.
GameObject* PoolEffectsAdapter::SkillActor(const std::string& name) {
    NewPool* p = NewPool::existing();
    return p ? p->Get(name) : nullptr;
}
