/*
 * Turns the tuning JSON into named object templates for a race's combat and then makes the first
 * enemy instances from them. RegisterCombatTemplates walks the tuning data and registers a factory
 * lambda per name; the lambdas capture copies of what they need, because they run after the
 * registering call has returned. SetUpRaceCombat starts the managers and instantiates the listed
 * names under a holder. Both work on one static name list, which is empty until the first
 * registration. Missing numbers and strings fall back to the values written beside each read, and
 * the builders hand their objects over inactive.
 */
#include "combat/content/combat_templates.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "combat/boosters/booster_pickup.h"
#include "combat/boosters/boosters_manager.h"
#include "combat/debris/pool_scraps_dynamic.h"
#include "combat/effects/combat_effects.h"
#include "combat/enemies/boss_controller.h"
#include "combat/enemies/boss_shield.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/enemy_gun.h"
#include "combat/enemies/hover_height.h"
#include "combat/enemies/shock_bullets.h"
#include "combat/projectiles/bullet.h"
#include "combat/projectiles/laser_bullet.h"
#include "combat/projectiles/mine.h"
#include "combat/projectiles/rocket_script.h"
#include "combat/projectiles/rockets_pool.h"
#include "combat/skills/skill_actors.h"
#include "combat/skills/skills_manager.h"
#include "core/audio/audio_cue.h"
#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/layer_table.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "world/pickups/collectible_item.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;
using json = nlohmann::json;

namespace combat {
namespace {

// The data is loaded on the first call and kept for the life of the process, so later edits to the
// JSON have no effect until a restart. The result is an object even when loading fails, which lets
// callers use value() and find() on it directly.
const json& Tuning() {
    static const json data = [] {
        auto text = engine::Resources::LoadText("combat/Combat.json");
        // When there is no text the result is an empty object, so the error below is logged for
        // unparsable text or a root that isn't an object, not for a missing file.
        json d = text ? engine::ParseJsonOrDiscarded(*text) : json::object();
        if (d.is_discarded() || !d.is_object()) {
            engine::Log::Error("combat/Combat.json is unreadable; combat uses built-in values");
            d = json::object();
        }
        return d;
    }();
    return data;
}

// find() on a JSON value that isn't an object returns end(), so these readers also accept a
// wrong-typed j and give the fallback.
float F(const json& j, const char* key, float fallback) {
    auto it = j.find(key);
    return it != j.end() ? engine::JsonAs<float>(*it).value_or(fallback) : fallback;
}
std::string Str(const json& j, const char* key, const std::string& fallback = "") {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}
// An array with fewer than two entries gives the whole fallback; a longer one has its extra
// entries ignored.
Vec2 V2(const json& j, const char* key, Vec2 fallback = {}) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() < 2) return fallback;
    return {engine::JsonAt(*it, 0, fallback.x), engine::JsonAt(*it, 1, fallback.y)};
}
// A JSON number such as 1 isn't a boolean, so it yields the fallback and not true.
bool B(const json& j, const char* key, bool fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}
// A missing key and an unknown cue name both end as AudioCue::None, so a misspelt sound in the
// tuning data is silent and raises no error here.
AudioCue Cue(const json& j, const char* key) {
    return AudioCueFromName(Str(j, key, "None")).value_or(AudioCue::None);
}
// NameToLayer gives a negative index for an unknown name; the object then keeps the layer it had.
void SetLayer(GameObject& o, const char* name) {
    int l = engine::LayerMask::NameToLayer(name);
    if (l >= 0) o.SetLayer(l);
}

// A sprite child scaled so the sprite is `width` units wide.
engine::SpriteRenderer& Art(GameObject& parent, const std::string& sprite, float width,
                            const char* layer = "Objects", int order = 5, const char* name = "Art") {
    GameObject& o = parent.CreateChild(name);
    auto& sr = o.AddComponent<engine::SpriteRenderer>("combat/" + sprite);
    sr.SetSortingLayerName(layer);
    sr.sortingOrder = order;
    // A sprite that is absent or has no width keeps scale 1, which also avoids a division by zero.
    // With width 7 and a sprite 3.5 units wide, k is 2; using k for both axes keeps the
    // proportions.
    if (const engine::Sprite* s = sr.sprite(); s && s->worldSize().x > 0) {
        float k = width / s->worldSize().x;
        o.transform().SetLocalScale({k, k, 1});
    }
    return sr;
}

// One location's variant of the ordinary enemies: the suffix goes onto the template name, the
// palette picks the art and raises the price, and health and damage are multipliers. Bosses don't
// use it.
struct Location {
    std::string suffix;
    int palette = 1;
    float health = 1, damage = 1;
};
std::vector<Location> Locations() {
    std::vector<Location> out;
    for (const auto& l : Tuning().value("locations", json::array()))
        out.push_back(
            {Str(l, "suffix"), static_cast<int>(F(l, "palette", 1)), F(l, "health", 1), F(l, "damage", 1)});
    // With no locations in the tuning data one default entry is added, so the kinds still get
    // registered once, with multipliers of 1.
    if (out.empty()) out.push_back({});
    return out;
}

// Hangs a gun mount with its muzzle on the parent. The offset is in the parent's local units, so
// any scale on the parent moves and sizes the gun as well. damageScale multiplies the gun's damage
// alone: damage 5 at scale 1.4 gives 7.
void AddGun(GameObject& parent, const json& g, int palette, float damageScale) {
    GameObject& mount = parent.CreateChild("Gun");
    Vec2 off = V2(g, "offset");
    mount.transform().SetLocalPosition({off.x, off.y, 0});
    auto& gun = mount.AddComponent<EnemyGun>();
    gun.bullet = Str(g, "bullet", "EnemyLaser");
    gun.Radius = F(g, "radius", 25);
    gun.Ammo = static_cast<int>(F(g, "ammo", 10));
    gun.ReloadTime = F(g, "reload", 3);
    gun.Frequency = F(g, "frequency", 2);
    gun.Damage = F(g, "damage", 5) * damageScale;
    gun.FlyTime = F(g, "flyTime", 3);
    gun.BulletSpeed = F(g, "speed", 25);
    gun.firstDelay = F(g, "firstDelay", 0);
    gun.ExplosionForce = F(g, "force", 0);
    gun.ExplosionRadius = F(g, "explosionRadius", 0);
    gun.ShootSound = Cue(g, "sound");
    gun.AngularSpeed = 6;
    std::string art = Str(g, "art");
    // With barrel art the muzzle moves 1.3 units along the mount's x axis, so shots start at the
    // barrel's far end. Without art the gun doesn't turn and fires from the mount itself.
    float muzzle = 0;
    if (!art.empty()) {
        auto& sr = Art(mount, art + "_" + std::to_string(palette), 1.3f, "Objects", 7, "Barrel");
        sr.gameObject().transform().SetLocalPosition({0.55f, 0, 0});
        muzzle = 1.3f;
    } else {
        gun.isTurn = false;
    }
    GameObject& m = mount.CreateChild("Muzzle");
    m.transform().SetLocalPosition({muzzle, 0, 0});
    gun.shootPoint = &m;
}

// Shared by ordinary enemies, bosses and the main boss. Walkers get full gravity and no drag;
// hovering ones get no gravity and a drag of 2, which slows a body that nothing else would stop.
// Rotation is frozen so that hits and slopes can't tip the object over.
engine::Rigidbody2D& EnemyBody(GameObject& o, bool gravity, float mass) {
    o.SetTag("Enemy");
    SetLayer(o, "Enemy");
    return o.AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.mass = mass,
                                                                    .linearDrag = gravity ? 0.0f : 2.0f,
                                                                    .gravityScale = gravity ? 1.0f : 0.0f,
                                                                    .freezeRotation = true});
}

// The whole template drawn and collided at its "scale" (content sizes are at scale 1).
void ApplyScale(GameObject& o, const json& j) {
    // Zero and negative scales are ignored and the object stays at its built size. The scale goes
    // on the root, so colliders, art and guns below it follow.
    const float k = F(j, "scale", 1);
    if (k > 0 && k != 1) o.transform().SetLocalScale({k, k, 1});
}

// Entries that aren't strings are skipped, and a missing list gives an empty result.
std::vector<std::string> Scraps(const json& j) {
    std::vector<std::string> out;
    for (const auto& s : j.value("scraps", json::array()))
        if (s.is_string()) out.push_back(s.get<std::string>());
    return out;
}

// Builds one ordinary enemy from a kind and a location. The content size drives everything: at 2
// by 2 the mass is 12, the box is 1.8 by 1.7 and the art is 2.1 wide, so the hit shape stays
// slightly inside the drawing.
std::unique_ptr<GameObject> MakeEnemy(const std::string& name, const json& k, const Location& loc) {
    auto o = GameObject::Make(name);
    Vec2 size = V2(k, "size", {2, 2});
    bool gravity = F(k, "gravity", 1) > 0;
    EnemyBody(*o, gravity, 3 * size.x * size.y);
    o->AddComponent<engine::BoxCollider2D>(Vec2{size.x * 0.9f, size.y * 0.85f}, Vec2{0, 0});
    auto& e = o->AddComponent<EnemyController>();
    std::string kind = Str(k, "kind", "staticEnemy");
    // A missing or unknown kind becomes staticEnemy.
    e.Type = kind == "moveEnemy"   ? EnemyController::enemyType::moveEnemy
             : kind == "flyEnemy"  ? EnemyController::enemyType::flyEnemy
             : kind == "bossEnemy" ? EnemyController::enemyType::bossEnemy
                                   : EnemyController::enemyType::staticEnemy;
    // Both fields get the same value so the enemy starts at full health: 50 with a location factor
    // of 1.5 gives 75.
    e.maxHealth = e.Health = F(k, "health", 50) * loc.health;
    e.Damage = F(k, "damage", 10) * loc.damage;
    e.Speed = F(k, "speed", 0);
    // The price grows by a quarter of its base per palette step above 1, and the cast drops the
    // fraction: price 5 in palette 3 is 5 * 1.5 = 7.5, stored as 7.
    e.Price = static_cast<int>(F(k, "price", 5) * (1 + 0.25f * (loc.palette - 1)));
    e.DestroySound = Cue(k, "sound");
    e.isHealthBar = B(k, "healthBar", true);
    e.bossScraps = Scraps(k);
    // Gravity is off for these bodies, so a separate component has to supply their height.
    if (!gravity) o->AddComponent<HoverHeight>().height = F(k, "hover", 6);
    // The palette number is part of the sprite name, such as runner_2, so a new palette needs
    // matching art for the kinds that appear in it, and for their gun barrels too.
    Art(*o, Str(k, "art", "runner") + "_" + std::to_string(loc.palette), size.x * 1.05f);
    // The location's damage factor is applied to the gun here and to the enemy's own Damage above,
    // so both grow together.
    if (k.contains("gun")) AddGun(*o, k["gun"], loc.palette, loc.damage);
    ApplyScale(*o, k);
    o->SetActive(false);  // enemies come alive when the generator places them
    return o;
}

// Builds a level boss from one tuning entry. Unlike MakeEnemy it takes no location: health, damage
// and price are used as written, the art name is complete in itself, and the palette selects the
// gun barrels alone.
std::unique_ptr<GameObject> MakeBoss(const json& b) {
    const std::string name = Str(b, "name", "Dcr_Sentinel_01");
    auto o = GameObject::Make(name);
    Vec2 size = V2(b, "size", {6, 4.5f});
    bool gravity = F(b, "gravity", 1) > 0;
    EnemyBody(*o, gravity, 40);
    o->AddComponent<engine::BoxCollider2D>(Vec2{size.x * 0.85f, size.y * 0.8f}, Vec2{0, 0});
    auto& e = o->AddComponent<EnemyController>();
    e.Type = EnemyController::enemyType::bossEnemy;
    e.maxHealth = e.Health = F(b, "health", 900);
    e.Damage = F(b, "damage", 30);
    e.Price = static_cast<int>(F(b, "price", 100));
    e.BossLevel = static_cast<int>(F(b, "bossLevel", 1));
    // Without its own entry the boss number follows bossLevel, so this line must come after the
    // one that sets it.
    e.numberOfBoss = static_cast<int>(F(b, "numberOfBoss", e.BossLevel));
    e.isLastBossOnLevel = B(b, "lastBossOnLevel", true);
    e.catchDistance = F(b, "catchDistance", 50);
    e.hasShield = B(b, "shield", false);
    Vec2 so = V2(b, "shieldOffset");
    e.shieldOffset = {so.x, so.y, 0};
    e.DestroySound = AudioCue::OnDestroyBoss;
    e.bossScraps = Scraps(b);
    if (!gravity) o->AddComponent<HoverHeight>().height = F(b, "hover", 8);
    int palette = static_cast<int>(F(b, "palette", 1));
    Art(*o, Str(b, "art", "boss_1"), size.x * 1.05f);
    // A boss may carry several guns, and an empty or missing list leaves it unarmed.
    for (const auto& g : b.value("guns", json::array())) AddGun(*o, g, palette, 1);
    ApplyScale(*o, b);
    o->SetActive(false);
    return o;
}

// Builds the final boss as one object with four skins, three phase enemies, a shield and a shock
// gun as children. BossController receives references to the skins, steps and shield, so they have
// to exist before the object is returned.
std::unique_ptr<GameObject> MakeMainBoss() {
    // value() returns a copy, and binding it to a const reference keeps that copy alive to the end
    // of the function. The pe and sh references below rely on the same rule.
    const json& m = Tuning().value("mainBoss", json::object());
    auto o = GameObject::Make(Str(m, "name", "Dcr_Sentinel_05"));
    Vec2 size = V2(m, "size", {10, 7});
    EnemyBody(*o, false, 80);
    o->AddComponent<engine::BoxCollider2D>(Vec2{size.x * 0.8f, size.y * 0.6f}, Vec2{0, 0.3f});
    o->AddComponent<HoverHeight>().height = F(m, "hover", 10);
    auto& boss = o->AddComponent<BossController>();
    boss.Type = EnemyController::enemyType::bossEnemy;
    boss.maxHealth = boss.Health = F(m, "health", 3000);
    boss.Price = static_cast<int>(F(m, "price", 1000));
    boss.DestroySound = AudioCue::OnDestroyBoss;
    boss.aheadOfTarget = F(m, "aheadOfTarget", 16);
    boss.gunsDelay = F(m, "gunsDelay", 5);
    boss.shieldOnSeconds = F(m, "shieldOn", 4);
    boss.shieldOffSeconds = F(m, "shieldOff", 3);
    boss.bossScraps = {"scrap_enemy_1", "scrap_enemy_2", "scrap_enemy_3"};
    for (int i = 0; i < 4; ++i) {
        auto& sr = Art(*o, "mainboss_" + std::to_string(i), size.x * 1.05f, "Objects", 4, "Skin");
        sr.gameObject().SetName("Skin_" + std::to_string(i));
        boss.Skins.emplace_back(&sr.gameObject());
        // The core gun hangs under the last skin and not under the boss, so it is inactive
        // whenever that skin is. It also inherits the scale Art gave the skin, which its offset in
        // the tuning data has to allow for.
        if (i == 3) AddGun(sr.gameObject(), m.value("coreGun", json::object()), 4, 1);
    }
    // The phase enemies ride under the boss on its body, on the side that faces the car, where the
    // car's rockets reach them.
    const json& pe = m.value("phaseEnemy", json::object());
    Vec2 peSize = V2(pe, "size", {2, 1.6f});
    Vec2 peOff = V2(pe, "offset", {-4, -3.4f});
    // Spacing 0 puts the three phase enemies on the same spot. With spacing 3 and the default
    // offset their x positions are -4, -1 and 2.
    const float peSpacing = F(pe, "spacing", 0);
    for (int i = 0; i < 3; ++i) {
        GameObject& step = o->CreateChild("Step_" + std::to_string(i));
        step.SetTag("Enemy");
        SetLayer(step, "Enemy");
        step.transform().SetLocalPosition({peOff.x + peSpacing * i, peOff.y, 0});
        step.AddComponent<engine::BoxCollider2D>(Vec2{peSize.x * 0.9f, peSize.y * 0.85f}, Vec2{0, 0});
        auto& e = step.AddComponent<EnemyController>();
        e.Type = EnemyController::enemyType::animalEnemy;
        e.dieOnRam = false;
        // Later phases are tougher: from a base of 700 the steps have 700, 910 and 1120 health,
        // and their guns do 1, 1.2 and 1.4 times the base damage.
        e.maxHealth = e.Health = F(pe, "health", 700) * (1 + 0.3f * i);
        e.Damage = F(pe, "damage", 30);
        e.DestroySound = AudioCue::OnDestroyEnemy;
        Art(step, "boss_pod", peSize.x * 1.05f, "Objects", 6);
        AddGun(step, pe.value("gun", json::object()), 4, 1 + 0.2f * i);
        // The list is in build order, so its index matches both the Step_ number and the rising
        // health.
        boss.Steps.emplace_back(&e);
    }
    auto& shield = Art(*o, "mainboss_shield", size.x * 1.1f, "Effects", 2, "Shield");
    shield.SetColor({1, 1, 1, 0.8f});
    shield.gameObject().AddComponent<engine::CircleCollider2D>(size.x * 0.5f);
    boss.Shield = &shield.gameObject();
    // It rides on its own (kept ahead of Bob, held at its height), so its shapes only sense: a solid
    // boss sinks into the hills it is moved into and shoves the car back down the road. Touches and
    // hits still reach it (contacts come as trigger entries, casts see triggers).
    for (auto* c : o->GetComponentsInChildren<engine::Collider2D>()) c->SetTrigger(true);
    // The loop above reaches just the colliders that exist when it runs. A new child with a
    // collider has to be created before it, or that shape stays solid.
    const json& sh = m.value("shock", json::object());
    GameObject& sg = o->CreateChild("ShockGun");
    auto& shock = sg.AddComponent<ShockBulletsGun>();
    shock.delay = F(sh, "delay", 2.2f);
    shock.maxAim = F(sh, "maxAim", 40);
    Vec2 a = V2(sh, "first", {-5, -1.5f}), b = V2(sh, "second", {-5, -3});
    // ApplyScale changes the transform and not these plain fields, so the shock offsets are
    // multiplied by the same factor here. At scale 1.5 the first offset (-5, -1.5) becomes (-7.5,
    // -2.25).
    const float k = std::max(0.01f, F(m, "scale", 1));
    shock.firstOffset = {a.x * k, a.y * k, 0};
    shock.secondOffset = {b.x * k, b.y * k, 0};
    ApplyScale(*o, m);
    o->SetActive(false);
    return o;
}

// The list is shared by RegisterCombatTemplates, EnemyNames and SetUpRaceCombat. It holds the
// ordinary kinds grouped by location, then the bosses, then the main boss.
std::vector<std::string>& Names() {
    static std::vector<std::string> names;
    return names;
}

// ---- effects ----

void Effect(engine::World& w, const std::string& name, engine::ParticleSettings s, float lifeTime) {
    // A name that already has a template is left alone, so registering again is harmless and
    // whoever registered the name first decides what it builds.
    if (w.HasTemplate(name)) return;
    w.RegisterTemplate(name, [s, lifeTime, name] {
        auto o = GameObject::Make(name);
        o->AddComponent<engine::ParticleSystem>(s);
        o->AddComponent<TimedEffect>().lifeTime = lifeTime;
        o->SetActive(false);
        return o;
    });
}

// Settings for a one-shot puff: the emission rate is 0 and the whole count comes from a single
// burst at time 0.
engine::ParticleSettings Burst(int count, engine::Color a, engine::Color b, Vec2 speed, Vec2 size, Vec2 life,
                               const char* sprite = "combat/puff") {
    engine::ParticleSettings s;
    s.duration = 0.2f;
    s.rateOverTime = 0;
    s.bursts = {{0, count}};
    s.startColor = a;
    s.endColor = b;
    s.startSpeed = speed;
    s.startSize = size;
    s.startLifetime = life;
    s.endSize = 1.6f;
    s.drag = 2.5f;
    s.sprite = sprite;
    s.sortingLayer = "Effects";
    s.stopAction = engine::ParticleSettings::StopAction::Disable;
    return s;
}

void RegisterEffects(engine::World& w) {
    // The end colours used in this function have alpha 0, so particles fade out instead of
    // vanishing at full strength.
    const engine::Color orange{1, 0.62f, 0.24f, 1}, yellow{1, 0.9f, 0.4f, 1}, smoke{0.25f, 0.23f, 0.28f, 0};
    // The lifeTime of each burst effect is longer than its longest particle life, here 1.2 against
    // 0.8, so the particles are gone by then. Keep that margin when lengthening a particle's life.
    Effect(w, "CFXM_Explosion+Text",
           Burst(26, yellow, {0.9f, 0.3f, 0.2f, 0}, {2, 9}, {0.5f, 1.2f}, {0.35f, 0.8f}), 1.2f);
    Effect(w, "CFXM_GroundExplosion+Text", Burst(30, orange, smoke, {3, 10}, {0.6f, 1.3f}, {0.4f, 0.9f}),
           1.2f);
    Effect(w, "MineExplosion", Burst(34, {1, 0.36f, 0.3f, 1}, smoke, {3, 12}, {0.6f, 1.5f}, {0.4f, 0.9f}),
           1.2f);
    Effect(w, "CFX_Hit_A Yellow",
           Burst(8, yellow, {1, 1, 1, 0}, {4, 9}, {0.08f, 0.18f}, {0.15f, 0.3f}, "combat/spark"), 0.5f);
    Effect(w, "CFXM_Hit_B Blue",
           Burst(10, {1, 0.4f, 0.55f, 1}, {0.5f, 0.8f, 1, 0}, {3, 8}, {0.1f, 0.22f}, {0.15f, 0.35f},
                 "combat/spark"),
           0.5f);
    Effect(w, "CFX_ElectricityBall",
           Burst(18, {0.5f, 0.85f, 1, 1}, {1, 1, 1, 0}, {2, 7}, {0.15f, 0.35f}, {0.2f, 0.5f}, "combat/spark"),
           0.8f);
    // The trail loops and has no stop action, so it doesn't end by itself the way the bursts do.
    // At 40 particles a second living up to 0.5 s, about 20 are alive at once.
    engine::ParticleSettings trail;
    trail.looping = true;
    trail.duration = 1;
    trail.rateOverTime = 40;
    trail.startColor = {0.9f, 0.9f, 0.9f, 0.7f};
    trail.endColor = {0.6f, 0.6f, 0.65f, 0};
    trail.startSpeed = {0.2f, 0.8f};
    trail.startSize = {0.18f, 0.3f};
    trail.startLifetime = {0.3f, 0.5f};
    trail.endSize = 2.2f;
    trail.sprite = "combat/puff";
    trail.sortingLayer = "Effects";
    trail.stopAction = engine::ParticleSettings::StopAction::None;
    Effect(w, "CFXM_Sole_Smoke", trail, 0);
}

// ---- projectiles and actors ----

}  // namespace

// Looks up any entry under projectiles, not just rockets. It gives nullopt when the entry or its
// damage is missing or isn't a number, so callers can tell that from a damage of 0. Projectile
// uses it too, which keeps the reported and the built damage the same.
std::optional<float> RocketDamageOf(const std::string& name) {
    const json& p = Tuning().value("projectiles", json::object()).value(name, json::object());
    auto it = p.find("damage");
    if (it == p.end()) return std::nullopt;
    return engine::JsonAs<float>(*it);
}

namespace {

// Registers a projectile: add supplies the behaviour and any physics, and the shared part adds
// damage, sprite and smoke. The damage and art name are read now and captured by value.
void Projectile(engine::World& w, const std::string& name, const json& p,
                std::function<void(GameObject&)> add, bool smokeTrail) {
    if (w.HasTemplate(name)) return;
    std::string art = Str(p, "art", "bullet");
    const std::optional<float> damage = RocketDamageOf(name);
    w.RegisterTemplate(name, [name, art, add, smokeTrail, damage] {
        auto o = GameObject::Make(name);
        add(*o);
        // This has to follow add(), which creates the projectile component. Without a tuned damage
        // the component keeps its own default.
        if (auto* projectile = o->GetComponent<ProjectileBase>(); projectile && damage)
            projectile->damage = *damage;
        auto& sr = o->AddComponent<engine::SpriteRenderer>("combat/" + art);
        sr.SetSortingLayerName("Effects");
        sr.sortingOrder = 20;
        if (smokeTrail) {
            engine::ParticleSettings s;
            s.looping = true;
            s.rateOverTime = 45;
            s.startColor = {0.95f, 0.95f, 0.95f, 0.65f};
            s.endColor = {0.6f, 0.6f, 0.65f, 0};
            s.startSpeed = {0.1f, 0.5f};
            s.startSize = {0.12f, 0.22f};
            s.startLifetime = {0.25f, 0.45f};
            s.endSize = 2.4f;
            s.sprite = "combat/puff";
            s.sortingLayer = "Effects";
            s.stopAction = engine::ParticleSettings::StopAction::None;
            GameObject& t = o->CreateChild("Smoke");
            // The smoke starts 0.45 units behind the centre on the local x axis, so it leaves the
            // tail of a rocket that points along +x, and turns with it.
            t.transform().SetLocalPosition({-0.45f, 0, 0});
            t.AddComponent<engine::ParticleSystem>(s);
        }
        o->SetActive(false);
        return o;
    });
}

// Same pattern as Projectile for objects that need no shared parts: build adds everything, and
// deactivation comes last so that no builder can forget it.
void Actor(engine::World& w, const std::string& name, std::function<void(GameObject&)> build) {
    if (w.HasTemplate(name)) return;
    w.RegisterTemplate(name, [name, build] {
        auto o = GameObject::Make(name);
        build(*o);
        o->SetActive(false);
        return o;
    });
}

void RegisterProjectilesAndActors(engine::World& w) {
    const json& pr = Tuning().value("projectiles", json::object());
    // Returns a copy, an empty object for an unknown name, so a projectile without tuning data
    // still registers with the fallback values.
    auto P = [&](const char* n) { return pr.value(n, json::object()); };
    Projectile(
        w, "Car_Rocket", P("Car_Rocket"),
        [a = F(P("Car_Rocket"), "startingAngularSpeed", 5)](GameObject& o) {
            o.AddComponent<RocketScript>().startingAngularSpeed = a;
        },
        true);
    Projectile(
        w, "Pepper_Rocket", P("Pepper_Rocket"),
        [a = F(P("Pepper_Rocket"), "startingAngularSpeed", 6)](GameObject& o) {
            o.AddComponent<RocketScript>().startingAngularSpeed = a;
        },
        true);
    Projectile(
        w, "Bob_Bullet", P("Bob_Bullet"), [](GameObject& o) { o.AddComponent<Bullet>(); }, false);
    Projectile(
        w, "EnemyLaser", P("EnemyLaser"), [](GameObject& o) { o.AddComponent<LaserBullet>(); }, false);
    // The bomb is the one projectile given a rigid body and a collider here, so it falls and lands
    // under physics.
    Projectile(
        w, "EnemyBomb", P("EnemyBomb"),
        [](GameObject& o) {
            o.AddComponent<Mine>();
            SetLayer(o, "OnlyWheezbangs");
            o.AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.mass = 0.5f});
            o.AddComponent<engine::CircleCollider2D>(0.3f);
        },
        false);

    const json& ac = Tuning().value("actors", json::object());
    auto A = [&](const char* n) { return ac.value(n, json::object()); };
    Actor(w, "WarPlane", [](GameObject& o) {
        o.AddComponent<WarPlane>();
        Art(o, "warplane", 7, "Foreground", 5);
    });
    // A kinematic body with a trigger circle: gravity and collisions don't move it, yet it still
    // reports what it touches. The shield and the shock bullet below are set up the same way.
    Actor(w, "AirStrikeRocket", [j = A("airStrikeRocket")](GameObject& o) {
        auto& r = o.AddComponent<AirStrikeRocket>();
        r._moveSpeed = F(j, "moveSpeed", 32);
        r._damage = F(j, "damage", 70);
        r._minOffset = F(j, "minOffset", 8);
        r._maxOffset = F(j, "maxOffset", 30);
        r._radiusOfExplosion = F(j, "radius", 5);
        o.AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.type = engine::BodyType::Kinematic});
        o.AddComponent<engine::CircleCollider2D>(0.35f).SetTrigger(true);
        SetLayer(o, "OnlyWheezbangs");
        Art(o, "airstrike_rocket", 1.4f, "Effects", 20);
    });
    Actor(w, "Drone", [j = A("drone")](GameObject& o) {
        auto& d = o.AddComponent<Drone>();
        d.radiusOfMovement = F(j, "radiusOfMovement", 6);
        d.moveSpeed = F(j, "moveSpeed", 1.3f);
        d.offsetHeight = F(j, "offsetHeight", 6);
        d.rearmTime = F(j, "rearmTime", 0.5f);
        // The muzzle sits at the lens on the body's front edge.
        const float width = F(j, "width", 3);
        // The muzzle is derived from the art width so that resizing the drone keeps it on the
        // lens: width 3 gives (0.6, -0.21).
        d.bulletSpawns = {{width * 0.2f, width * -0.07f}};
        Art(o, "skill_drone", width, "Effects", 15);
    });
    Actor(w, "DronesBullet", [j = A("droneBullet")](GameObject& o) {
        auto& b = o.AddComponent<BulletDrones>();
        b._moveSpeed = F(j, "moveSpeed", 45);
        b._flyTime = F(j, "flyTime", 1.5f);
        b._damage = F(j, "damage", 14);
        Art(o, "drone_bullet", 0.5f, "Effects", 20);
    });
    Actor(w, "StormCloud", [j = A("stormCloud")](GameObject& o) {
        auto& c = o.AddComponent<StormCloud>();
        c._heightAboveGround = F(j, "heightAboveGround", 12);
        c._offsetX = F(j, "offsetX", 14);
        c._attackDelay = F(j, "attackDelay", 1);
        c._lifeTime = F(j, "lifeTime", 12);
        Art(o, "storm_cloud", 8, "Foreground", 2);
    });
    Actor(w, "Lighting", [j = A("lightning")](GameObject& o) {
        o.AddComponent<StormLighting>()._damage = F(j, "damage", 55);
        Art(o, "lightning", F(j, "width", 2.55f), "Effects", 25);  // hangs from its top
    });
    Actor(w, "FallingBall", [j = A("fallingBall")](GameObject& o) {
        auto& b = o.AddComponent<FallingBall>();
        b._damage = F(j, "damage", 90);
        b._radiusOfExplosion = F(j, "radius", 4);
        b._timeToDestroy = F(j, "timeToDestroy", 4);
        b._throwPower = F(j, "throwPower", 4);
        b._torque = F(j, "torque", -1.5f);
        SetLayer(o, "OnlyWheezbangs");
        // A dynamic body, unlike the air-strike rocket, so gravity and the ground act on the ball;
        // the shared material sets how it slides and bounces.
        o.AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.mass = 1});
        o.AddComponent<engine::CircleCollider2D>(0.5f).SetSharedMaterial({"Ball", 0.3f, 0.5f});
        Art(o, "falling_ball", 1.1f, "Effects", 14);
    });
    // The name needs a template to be instantiable, and a bare object is enough for it.
    Actor(w, "Dcr_Randomiser", [](GameObject&) {});
    Actor(w, "SkillsManager", [j = Tuning().value("skills", json::object())](GameObject& o) {
        auto& s = o.AddComponent<SkillsManager>();
        s._countOfRockets = static_cast<int>(F(j, "countOfRockets", 6));
        s._rocketsDelay = F(j, "rocketsDelay", 0.35f);
        s._rocketsSpawnHeightOffset = F(j, "rocketsSpawnHeightOffset", 22);
        s._timeNeededForPepperMissiles = F(j, "timeNeededForPepperMissiles", 12);
        s._countOfBalls = F(j, "countOfBalls", 5);
        s._ballsDelay = F(j, "ballsDelay", 0.2f);
        s._timeNeededForDoubleCoins = F(j, "timeNeededForDoubleCoins", 20);
        s._timeNeededForDrones = F(j, "timeNeededForDrones", 15);
        s._timeNeededForStormCloud = F(j, "timeNeededForStormCloud", 12);
    });
    const json& sh = Tuning().value("shield", json::object());
    Actor(w, "forceShield", [sh](GameObject& o) {
        auto& s = o.AddComponent<BossShield>();
        s._baseHealth = F(sh, "baseHealth", 220);
        s._delay = F(sh, "delay", 2.5f);
        SetLayer(o, "Enemy");
        o.AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.type = engine::BodyType::Kinematic});
        // The circle is on the root and not on the scaled art child, so the radius is simply half
        // the drawn width: size 4.6 gives 2.3.
        o.AddComponent<engine::CircleCollider2D>(F(sh, "size", 4.6f) * 0.5f).SetTrigger(true);
        auto& sr = Art(o, "mainboss_shield", F(sh, "size", 4.6f), "Effects", 3);
        sr.SetColor({1, 1, 1, 0.85f});
    });
    // The same shock entry feeds the gun in MakeMainBoss, which reads the timing, aim and offsets;
    // the bullet takes its speed and disabling time from it.
    const json& shock = Tuning().value("mainBoss", json::object()).value("shock", json::object());
    Actor(w, "shockBullet", [shock](GameObject& o) {
        auto& b = o.AddComponent<BossShockBullet>();
        b.speed = F(shock, "speed", 16);
        b.disableRocketsTime = F(shock, "disableRocketsTime", 2.5f);
        SetLayer(o, "OnlyWheezbangs");
        o.AddComponent<engine::Rigidbody2D>(engine::RigidbodyDef{.type = engine::BodyType::Kinematic});
        o.AddComponent<engine::CircleCollider2D>(0.55f).SetTrigger(true);
        Art(o, "shock_bullet", 1.3f, "Effects", 18);
    });
    RegisterBoosterPickups(w);
}

}  // namespace

// Refers to the live list: it is empty before the first registration, and a later one clears and
// refills it, so iterators into it don't survive that.
const std::vector<std::string>& EnemyNames() { return Names(); }

// May be called again: the name list is rebuilt from scratch, while templates the World already
// has are kept.
void RegisterCombatTemplates(engine::World& w) {
    std::vector<std::string>& names = Names();
    names.clear();
    const json& t = Tuning();
    for (const Location& loc : Locations())
        for (const auto& k : t.value("kinds", json::array())) {
            // Every kind is combined with every location, so 3 kinds in 4 locations give 12 names.
            // The suffixes must differ, or a later location finds its name taken and the earlier
            // variant is used.
            std::string name = Str(k, "name", "Dcr_Enemy_01") + loc.suffix;
            names.push_back(name);
            // The name is listed before this check, so the list is complete even when the template
            // was registered earlier.
            if (w.HasTemplate(name)) continue;
            // k and loc belong to temporary copies that end with the loops, so they must be
            // captured by value.
            w.RegisterTemplate(name, [name, k, loc] { return MakeEnemy(name, k, loc); });
        }
    for (const auto& b : t.value("bosses", json::array())) {
        std::string name = Str(b, "name", "Dcr_Sentinel_01");
        names.push_back(name);
        if (!w.HasTemplate(name)) w.RegisterTemplate(name, [b] { return MakeBoss(b); });
    }
    // MakeMainBoss reads the name again from the tuning data, so the fallback here and the one
    // there have to stay equal.
    std::string main = Str(t.value("mainBoss", json::object()), "name", "Dcr_Sentinel_05");
    names.push_back(main);
    if (!w.HasTemplate(main)) w.RegisterTemplate(main, [] { return MakeMainBoss(); });
    RegisterEffects(w);
    RegisterProjectilesAndActors(w);
    PoolScrapsDynamic::RegisterTemplate(w);
}

// Prepares a race: brings up the managers, preloads common effects and returns one inactive
// instance per listed name. The objects are created under holder, and the returned pointers are
// plain references to their components, valid while those objects live.
std::vector<PooledEnemy*> SetUpRaceCombat(GameObject& holder) {
    engine::World& w = engine::World::Current();
    // The test looks at the shared name list and not at this World, so it registers when nothing
    // has filled the list yet.
    if (Names().empty()) RegisterCombatTemplates(w);
    RocketsPool::instance();
    PoolScrapsDynamic::Init(150);
    BoostersManager::Init();
    SkillsManager::instance().Init();
    CombatEffects& fx = CombatEffects::instance();
    // These names must match the ones given in RegisterEffects.
    for (const char* e : {"CFXM_Explosion+Text", "CFX_Hit_A Yellow", "CFXM_Hit_B Blue", "MineExplosion"})
        fx.Preload(e, 6);
    std::vector<PooledEnemy*> out;
    for (const std::string& name : Names()) {
        GameObject* o = w.Instantiate(name, &holder);
        // A name that can't be instantiated is skipped, so the result can be shorter than the name
        // list and its indexes needn't line up with it.
        if (!o) continue;
        o->SetActive(false);
        // An object without a PooledEnemy component stays under holder but isn't returned.
        if (auto* e = o->GetComponent<PooledEnemy>()) out.push_back(e);
    }
    return out;
}

}  // namespace combat
