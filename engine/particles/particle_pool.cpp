/*
 * Plays named one-shot effects on reusable child objects. Play drops handles to dead objects, then
 * takes an idle instance, makes a new one while under the limit, or restarts a running one. An
 * instance becomes idle again when its particle system's stop action deactivates its object.
 */
#include "engine/particles/particle_pool.h"

#include <algorithm>

#include "engine/object/game_object.h"
#include "engine/particles/particle_system.h"

namespace engine {

// Settings are loaded once per name, and the defaults from a failed load are kept the same way.
// Looping and the stop action are overridden because an instance that never ended, or destroyed
// itself, couldn't be reused.
ParticlePool::Entry& ParticlePool::EntryFor(const std::string& effect) {
    auto it = effects_.find(effect);
    if (it != effects_.end()) return it->second;
    Entry e;
    e.settings = ParticleSettings::Load(effect);
    e.settings.looping = false;  // a pooled effect always ends
    e.settings.stopAction = ParticleSettings::StopAction::Disable;
    e.settings.playOnAwake = true;
    return effects_.emplace(effect, std::move(e)).first->second;
}

ParticleSystem* ParticlePool::Play(const std::string& effect, Vec2 position, float rotation) {
    Entry& e = EntryFor(effect);
    e.instances.erase(
        std::remove_if(e.instances.begin(), e.instances.end(), [](const auto& h) { return !h.Alive(); }),
        e.instances.end());
    GameObject* pick = nullptr;
    for (auto& h : e.instances)
        if (!h->activeSelf()) {
            pick = h.Get();
            break;
        }
    // At least one instance is allowed even when maxPerEffect is 0 or less, so the modulo below
    // never divides by zero.
    if (!pick && static_cast<int>(e.instances.size()) < std::max(1, maxPerEffect)) {
        auto obj = GameObject::Make(effect);
        obj->SetActive(false);
        obj->AddComponent<ParticleSystem>(e.settings);
        pick = &gameObject().AddChild(std::move(obj));
        e.instances.emplace_back(pick);
    }
    if (!pick) {
        // Takes turns through the list: with 3 instances, successive restarts pick 0, 1, 2, then
        // 0.
        pick = e.instances[e.next % e.instances.size()].Get();
        e.next++;
    }
    pick->transform().SetPosition(position);
    pick->transform().SetRotation(rotation);
    auto* ps = pick->GetComponent<ParticleSystem>();
    if (pick->activeSelf()) {
        ps->Clear();
        ps->Play();
    } else {
        pick->SetActive(true);  // plays on enable
    }
    return ps;
}

int ParticlePool::InstanceCount(const std::string& effect) const {
    auto it = effects_.find(effect);
    return it == effects_.end() ? 0 : static_cast<int>(it->second.instances.size());
}

int ParticlePool::ActiveCount(const std::string& effect) const {
    auto it = effects_.find(effect);
    if (it == effects_.end()) return 0;
    int n = 0;
    for (const auto& h : it->second.instances)
        if (h.Alive() && h->activeSelf()) ++n;
    return n;
}

}  // namespace engine
