/*
 * Keeps pooled copies of effect templates by name and uses the active flag as the busy mark.
 * Animate takes a free copy, places it and switches it on; once something switches it off, as
 * TimedEffect does, it is free again. Get itself reserves nothing, so a caller must activate the
 * copy before asking for the same name again.
 */
#include "combat/effects/combat_effects.h"

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

using engine::GameObject;

CombatEffects& CombatEffects::instance() {
    auto& slot = engine::SceneSlot<CombatEffects>::Of();
    // A filled slot returns early, so the link registration runs only when the slot had to be
    // filled.
    if (CombatEffects* e = slot.Get()) return *e;
    CombatEffects& e = slot.GetOrFindOrMake("CombatEffects");
    CombatLink::RegisterEffects(e);
    return e;
}

void CombatEffects::OnDestroy() { engine::SceneSlot<CombatEffects>::ForgetIn(world(), this); }

GameObject* CombatEffects::Get(const std::string& name) {
    auto& list = pool_[name];
    // Destroyed copies are weeded out on the way to the first inactive one.
    for (auto it = list.begin(); it != list.end();) {
        GameObject* o = it->Get();
        if (!o) {
            it = list.erase(it);
            continue;
        }
        if (!o->activeSelf()) return o;
        ++it;
    }
    engine::World& w = engine::World::Current();
    if (!w.HasTemplate(name)) {
        // Warns once per name, but the template is looked up on every call, so one registered
        // later still works.
        if (!missing_[name]) engine::Log::Warning("no template \"" + name + "\" for a combat effect");
        missing_[name] = true;
        return nullptr;
    }
    GameObject* o = w.Instantiate(name, &gameObject());
    if (!o) return nullptr;
    o->SetActive(false);
    list.emplace_back(o);
    return o;
}

// Ensures that count copies are free, not that count exist: with 3 copies of which 1 is busy, a
// count of 4 reuses 2 and makes 2, for 5 in total.
void CombatEffects::Preload(const std::string& name, int count) {
    std::vector<GameObject*> made;
    for (int i = 0; i < count; ++i)
        if (GameObject* o = Get(name)) {
            o->SetActive(true);  // held busy so the next Get makes another
            made.push_back(o);
        }
    for (GameObject* o : made) o->SetActive(false);
}

size_t CombatEffects::CountOf(const std::string& name) const {
    auto it = pool_.find(name);
    return it == pool_.end() ? 0 : it->second.size();
}

GameObject* CombatEffects::Animate(const std::string& name, engine::Vec3 position) {
    GameObject* o = Get(name);
    if (!o) return nullptr;
    o->transform().SetPosition(position);
    o->SetActive(true);
    if (auto* ps = o->GetComponent<engine::ParticleSystem>()) ps->Play();
    return o;
}

// Without a followed object the effect plays at the origin. Copies that lack a TimedEffect start
// at the object's position but don't track it.
GameObject* CombatEffects::Animate(const std::string& name, GameObject* followed) {
    GameObject* o = Animate(name, followed ? followed->transform().position() : engine::Vec3{});
    if (o)
        if (auto* t = o->GetComponent<TimedEffect>()) t->followed = followed;
    return o;
}

// The actor comes back inactive; placing and activating it is left to the caller.
GameObject* CombatEffects::SkillActor(const std::string& name) { return Get(name); }

// An effect ends with its followed object when that goes inactive. If the object is destroyed, the
// handle is empty and the effect stays where it was until its time runs out.
void TimedEffect::Update() {
    if (GameObject* f = followed.Get()) {
        if (!f->activeInHierarchy()) {
            gameObject().SetActive(false);
            return;
        }
        transform().SetPosition(f->transform().position());
    }
    // Unscaled time lets effects expire even while game time is slowed or stopped.
    age_ += engine::Time::UnscaledDeltaTime();
    if (lifeTime > 0 && age_ >= lifeTime) gameObject().SetActive(false);
}
