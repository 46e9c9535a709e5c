/*
 * Stores projectiles as Items, each holding a name and handles to its copies. Both Init overloads
 * append to Items, and the lookups search it by name. A copy counts as idle while its game object
 * is inactive, so no separate record of borrowed projectiles is kept. Handles are cast again at
 * each use, and those that no longer resolve are passed over.
 */
#include "combat/projectiles/rockets_pool.h"

#include "engine/core/log.h"
#include "engine/scene/scene_slot.h"
#include "engine/scene/world.h"

using engine::GameObject;

RocketsPool& RocketsPool::instance() {
    return engine::SceneSlot<RocketsPool>::Of().GetOrFindOrMake("RocketPool");
}

RocketsPool* RocketsPool::existing() { return engine::SceneSlot<RocketsPool>::CurrentOrNull(); }

void RocketsPool::OnDestroy() { engine::SceneSlot<RocketsPool>::ForgetIn(world(), this); }

void RocketsPool::Init() {
    GameObject& self = gameObject();
    for (size_t i = 0; i < self.childCount(); ++i) {
        GameObject* child = self.GetChild(i);
        const std::string& n = child->name();
        size_t at = n.find("Storage_");
        if (at == std::string::npos) break;
        Item item;
        // Cuts the eight characters of "Storage_" out of the child's name: "Storage_game_rocket1"
        // gives "game_rocket1". Only name and storage are set, so the Item's other numbers stay at
        // their defaults.
        item.ItemName = n.substr(0, at) + n.substr(at + 8);
        for (auto* c : child->GetComponentsInChildren<ProjectileBase>(true)) item.Storage.emplace_back(c);
        Items.push_back(std::move(item));
    }
}

void RocketsPool::Init(float flyTime, float angularSpeed, float speed, float dmg, float imp, float rad,
                       const std::string& projectileName) {
    for (const Item& it : Items)
        if (it.ItemName == projectileName) return;
    engine::Log::Info("PROJECTILE '" + projectileName + "' not found in Rockets pool");
    Item item{flyTime, angularSpeed, speed, projectileName, dmg, imp, rad, {}};
    engine::World& w = engine::World::Current();
    if (!w.HasTemplate(projectileName)) {
        engine::Log::Warning("no projectile template '" + projectileName + "': its shots are skipped");
        // The empty entry still registers the name, so a repeated registration returns early
        // instead of warning again, and GetRocket answers nullptr.
        Items.push_back(std::move(item));
        return;
    }
    GameObject& storage = gameObject().CreateChild("Storage_" + projectileName);
    for (int i = 0; i < kStorageSize; ++i) {
        GameObject* copy = w.Instantiate(projectileName, &storage);
        if (!copy) break;
        copy->SetActive(false);
        auto* p = copy->GetComponent<ProjectileBase>();
        // A copy without a ProjectileBase stays inactive under the storage but is not offered to
        // shooters.
        if (!p) continue;
        p->AngularSpeed(angularSpeed);
        p->Speed(speed);
        p->FlyTime(flyTime);
        p->Damage(dmg);
        p->Radius(rad);
        p->Force(imp);
        item.Storage.emplace_back(p);
    }
    Items.push_back(std::move(item));
}

// Changes the copies themselves, flying ones included; the Item's own Damage keeps its registered
// value.
void RocketsPool::UpdateModuleValues(float dmg, const std::string& name) {
    for (Item& it : Items)
        if (it.ItemName == name)
            for (auto& h : it.Storage)
                if (auto* p = engine::HandleCast<ProjectileBase>(h)) p->Damage(dmg);
}

IItemBase* RocketsPool::GetRocket(const std::string& name) {
    // Searching from the back lets the latest entry win if a name occurs twice; older entries are
    // not tried, even when all its copies fly.
    for (auto it = Items.rbegin(); it != Items.rend(); ++it) {
        if (it->ItemName != name) continue;
        for (auto& h : it->Storage)
            if (auto* p = engine::HandleCast<ProjectileBase>(h))
                if (!p->gameObject().activeSelf()) return p;
        return nullptr;
    }
    return nullptr;
}

// Nothing is reserved: until the caller activates a returned projectile, the next lookup offers it
// again.
std::vector<IItemBase*> RocketsPool::GetRockets(const std::string& name) {
    std::vector<IItemBase*> out;
    for (auto it = Items.rbegin(); it != Items.rend(); ++it) {
        if (it->ItemName != name) continue;
        for (auto& h : it->Storage)
            if (auto* p = engine::HandleCast<ProjectileBase>(h))
                if (!p->gameObject().activeSelf()) out.push_back(p);
        break;
    }
    return out;
}
