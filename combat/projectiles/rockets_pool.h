#pragma once
// Every projectile of the race, by template name: one storage of 35 ready copies per name, filled
// once and never grown. Shooters borrow a projectile while it flies; it returns by deactivating.
#include <string>
#include <vector>

#include "combat/projectiles/item_base.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

class RocketsPool : public engine::Component {
public:
    static constexpr int kStorageSize = 35;

    struct Item {
        float FlyTime = 10;
        float AngularSpeed = 0;
        float Speed = 100;
        std::string ItemName = "game_rocket1";
        float Damage = 50;
        float Impuls = 0;
        float Radius = 0;
        std::vector<engine::Handle<engine::Component>> Storage;  // each an IItemBase
    };
    std::vector<Item> Items;

    // The pool found in the loaded scenes, else a new scene object "RocketPool".
    static RocketsPool& instance();
    static RocketsPool* existing();

    // Collects the storages prepared under the pool ("Storage_<name>" children, from the first
    // until one lacks the prefix).
    void Init();
    // Registers a kind: a second registration of a name keeps the first values. The storage is made
    // from the world's template of that name.
    void Init(float flyTime, float angularSpeed, float speed, float dmg, float imp, float rad,
              const std::string& projectileName);
    void UpdateModuleValues(float dmg, const std::string& name);
    // The first idle projectile of that name; nullptr when all fly or the name is unknown.
    IItemBase* GetRocket(const std::string& name);
    std::vector<IItemBase*> GetRockets(const std::string& name);

    void OnDestroy() override;
};
