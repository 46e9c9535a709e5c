/*
 * Chooses which child objects of an enemy are active. The constructor prepares the guns on waking,
 * then on each enabling matches its child enemies by name and keeps the shown one in controller,
 * which the revive event later uses to kill it. The colour changer switches numbered sets of
 * parts, and the pilot script picks a random numbered child whose number also names the debris it
 * leaves.
 */
#include "combat/enemies/enemy_variants.h"

#include <algorithm>
#include <cctype>

#include "combat/debris/pool_scraps_dynamic.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/enemy_gun.h"
#include "engine/scene/world.h"

void EnemyConstructor::Awake() {
    for (EnemyGun* g : gameObject().GetComponentsInChildren<EnemyGun>(true)) g->Init();
}

// The list is gathered on the first call and kept, so children added later are not seen; handles
// let the caller skip entries that have since gone.
const std::vector<engine::Handle<EnemyController>>& EnemyConstructor::Childs() {
    if (!gathered_) {
        gathered_ = true;
        for (const auto& c : gameObject().children())
            if (auto* e = c->GetComponent<EnemyController>()) _childs.emplace_back(e);
    }
    return _childs;
}

void EnemyConstructor::OnEnable() {
    // Cleared first, so when no child carries the name DestroyEnemy does nothing.
    controller.Reset();
    for (const auto& h : Childs()) {
        EnemyController* e = h.Get();
        if (!e) continue;
        bool shown = e->gameObject().name() == Name;
        e->gameObject().SetActive(shown);
        if (shown) {
            e->transform().SetLocalPosition({0, 0, 0});
            controller = e;
        }
    }
}

void EnemyConstructor::Listen(engine::Event<>& reviveEvent) {
    // The callback holds a handle instead of a bare pointer, so an event raised after this
    // component has gone is ignored.
    engine::Handle<EnemyConstructor> self = this;
    revive_ = engine::Subscription(reviveEvent, [self] {
        if (auto* c = self.Get()) c->DestroyEnemy();
    });
}

void EnemyConstructor::DestroyEnemy() {
    if (EnemyController* e = controller.Get()) e->Death(false);
}

void EnemyColorChanger::ChangeColors() {
    auto inSet = [&](int set, engine::GameObject* o) {
        if (set < 1 || set > static_cast<int>(colorSets.size())) return false;
        for (auto& h : colorSets[set - 1].objects)
            if (h.Get() == o) return true;
        return false;
    };
    // A part may belong to several sets: with fraction 1, a part in sets 1 and 2 is switched on by
    // the first pass, and inSet keeps the second from hiding it.
    for (size_t i = 0; i < colorSets.size(); ++i)
        for (auto& h : colorSets[i].objects)
            if (engine::GameObject* o = h.Get())
                o->SetActive(static_cast<int>(i) + 1 == fraction || inSet(fraction, o));
}

void PilotsScript::OnEnable() {
    if (Randomize) SetCharacter();
}

void PilotsScript::SetCharacter() {
    std::vector<engine::GameObject*> numbered;
    for (const auto& c : gameObject().children()) {
        // Every child is hidden, numbered or not, before one is picked.
        c->SetActive(false);
        const std::string& n = c->name();
        if (!n.empty() && std::all_of(n.begin(), n.end(), [](unsigned char ch) { return std::isdigit(ch); }))
            numbered.push_back(c.get());
    }
    if (numbered.empty()) return;  // no pilot to show
    engine::GameObject* pick =
        numbered[engine::World::Current().random().Range(0, static_cast<int>(numbered.size()))];
    CharacterNum = std::stoi(pick->name());
    pick->SetActive(true);
}

void PilotsScript::OnDisable() {
    // The whole parent chain is checked, because the destruction may have begun at any ancestor.
    for (const engine::GameObject* p = &gameObject(); p; p = p->parent())
        if (p->isDestroyed()) return;  // the scene is going: no debris
    PoolScrapsDynamic::SpawnScrapsWithForce(transform().position().xy(),
                                            {"Dead_" + std::to_string(CharacterNum) + "_1"});
}
