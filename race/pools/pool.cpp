/*
 * Finds or makes the scene's pool, fills it from two fixed tables and spawns its copies for
 * callers that hold no pool themselves. The enum overloads turn a member into a template name
 * through the same tables the preload walks, then go on to the overloads by name. Those go through
 * existing(), so playing an effect never makes a pool: instance() or Init() has to come first. The
 * slot in the current world's services holds the pool until OnDestroy gives it up.
 */
#include "race/pools/pool.h"

#include <utility>

#include "engine/render/renderer.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"
#include "race/pools/effect_templates.h"

using engine::GameObject;

namespace {

// A template name and the number of copies made up front. GetObject adds more when these are all
// busy, so count is a starting size and not a limit.
struct Preload {
    const char* name;
    int count;
};

// In the order of preloading: the effects, then the small objects.
constexpr std::pair<Pool::Particles, Preload> kParticles[] = {
    {Pool::Particles::rocketSmoke, {"CFXM_Sole_Smoke", 5}},
    {Pool::Particles::rocketExplosion, {"CFXM_Explosion+Text", 5}},
    {Pool::Particles::rocketGroundExplosion, {"CFXM_GroundExplosion+Text", 5}},
    {Pool::Particles::bulletHit, {"CFX_Hit_A Yellow", 15}},
    {Pool::Particles::explosionRed, {"MineExplosion", 15}},
    {Pool::Particles::explosionBlue, {"CFX4 Wave Explosion (Blue)", 15}},
    {Pool::Particles::smokePuff, {"CFXM4 SmokePuff", 15}},
    {Pool::Particles::spikes, {"Spikes", 15}},
    {Pool::Particles::lasereffect, {"CFXM_Hit_B Blue", 15}},
    {Pool::Particles::electricityShock, {"CFX_ElectricityBall", 30}},
};

// Rows are matched by their enum member, so the order here is free to differ from the enum's: Bar
// has the value 4 but stands ninth.
constexpr std::pair<Pool::Objects, Preload> kObjects[] = {
    {Pool::Objects::helicopter, {"Helicopter", 1}},
    {Pool::Objects::inCarTrigger, {"InCarTrigger", 1}},
    {Pool::Objects::BerzerkEffect, {"Dcr_Effect_Berzerk", 2}},
    {Pool::Objects::BerzerkerBonus, {"Dcr_Bonus_Berzerk", 2}},
    {Pool::Objects::RestoreBonus, {"Dcr_Bonus_Repair", 10}},
    {Pool::Objects::TripleRockets, {"Dcr_Bonus_TripleRocket", 2}},
    {Pool::Objects::EnergyField, {"Dcr_Bonus_EnergyField", 1}},
    {Pool::Objects::Flaffy, {"Dcr_Bonus_Fluffy", 2}},
    {Pool::Objects::Bar, {"Bar", 15}},
    {Pool::Objects::TurboBonus, {"Dcr_Bonus_Turbo", 10}},
    {Pool::Objects::TurboEffect, {"Dcr_Effect_Turbo", 2}},
    {Pool::Objects::RepairEffect, {"Dcr_Effect_Repair", 2}},
    {Pool::Objects::BallAnimWrapper, {"BallAnimWrapper", 2}},
    {Pool::Objects::ReviveBonus, {"Dcr_Bonus_Revive", 2}},
    {Pool::Objects::BossShield, {"forceShield", 2}},
    {Pool::Objects::BossShockBullet, {"shockBullet", 10}},
};

}  // namespace

namespace {
// Asks the current world on each call, so no pointer to a pool is carried over from one world to
// the next.
engine::SceneSlot<Pool>& Slot() { return engine::World::Current().Service<engine::SceneSlot<Pool>>(); }
}  // namespace

Pool& Pool::instance() {
    if (Pool* registered = Slot().Get()) return *registered;
    if (Pool* found = Slot().GetOrFind(true)) {
        // Init reads this flag to choose between the prepared list and the tables.
        found->isCached = true;  // one laid out in the scene
        return *found;
    }
    Pool& made = Slot().GetOrMake("Pool");
    // Add does nothing without a pool object, so this has to happen before Init starts preloading.
    made.CreatePool(&made.gameObject());
    made.gameObject().GetOrAddComponent<PoolEffectsAdapter>();
    return made;
}

Pool* Pool::existing() { return Slot().Get(); }

// A pool found in the scene brings its copies in poolList, so the map is rebuilt from that and the
// tables are skipped. A pool made by instance() is filled from the tables instead, with up to 201
// copies: 135 effects and 66 objects. Either way init ends up true, and later calls change
// nothing.
void Pool::Init() {
    Pool& p = instance();
    if (p.isCached && !p.init) {
        p.ReadFromSerializedList();
        p.init = true;
    }
    if (p.init) return;
    for (const auto& [member, row] : kParticles) p.Add(row.name, row.count);
    for (const auto& [member, row] : kObjects) p.Add(row.name, row.count);
    p.init = true;
    p.CopyToSerializedList();
}

std::string Pool::Name(Particles particle) {
    for (const auto& [member, row] : kParticles)
        if (member == particle) return row.name;
    // GetObject answers an empty name with null, so Animate with Particles::none spawns nothing.
    return {};
}

std::string Pool::Name(Objects object) {
    for (const auto& [member, row] : kObjects)
        if (member == object) return row.name;
    return {};
}

GameObject* Pool::Animate(const std::string& name, engine::Vec3 position, const std::string& layer) {
    Pool* p = existing();
    if (!p) return nullptr;
    GameObject* g = p->spawnAtPoint(name, position);
    // g is null for a name the pool doesn't know; the call accepts that.
    SetParticleSystemSortingLayer(g, layer);
    return g;
}

GameObject* Pool::Animate(Particles particle, engine::Vec3 position, const std::string& layer) {
    return Animate(Name(particle), position, layer);
}

GameObject* Pool::Animate(const std::string& name, GameObject* followed, const std::string& layer) {
    Pool* p = existing();
    if (!p) return nullptr;
    GameObject* g = p->spawnAtPoint(name, followed);
    SetParticleSystemSortingLayer(g, layer);
    return g;
}

GameObject* Pool::Animate(Particles particle, GameObject* followed, const std::string& layer) {
    return Animate(Name(particle), followed, layer);
}

void Pool::SetParticleSystemSortingLayer(GameObject* g, const std::string& layer) {
    if (!g) return;
    // The renderer on the object itself stands for the whole copy: when it is already on the
    // layer, the children are not visited. That spares the walk when a copy is reused on the same
    // layer.
    auto* renderer = g->GetComponent<engine::Renderer>();
    // An empty layer never equals the renderer's, so the default layer is set again: no visible change.
    if (!renderer || (!layer.empty() && renderer->sortingLayerName() == layer)) return;
    std::string target = layer;
    if (target.empty()) {
        Pool* p = existing();
        target = p ? p->defaultLayer : "Particles";
    }
    for (engine::Renderer* r : g->GetComponentsInChildren<engine::Renderer>(true))
        r->SetSortingLayerName(target);
}

// Goes through this component's own world and not Slot(), so the entry given up belongs to the
// world the pool lived in, whichever one is current.
void Pool::OnDestroy() { world().Service<engine::SceneSlot<Pool>>().Forget(this); }
