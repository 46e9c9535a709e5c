#pragma once
// The pooled templates of the race's effects pool: the value bar, the revive helicopter and its
// boarding trigger, the booster effects on the car, the particle effects, the wheel smoke and the
// Fluffy. Also the adapter through which combat spawns pooled effects.
#include <string>

#include "combat/combat_link.h"
#include "engine/object/component.h"

namespace engine {
class World;
}

namespace effect_templates {
// The particle clip (content/clips/particles/<clip>.json) of a pooled particle template.
std::string ClipOf(const std::string& templateName);
void Register(engine::World& world);
}  // namespace effect_templates

// Combat's view of the effects pool and the skill-actor pool; lives on the pool's object.
class PoolEffectsAdapter : public engine::Component, public ICombatEffects {
public:
    engine::GameObject* Animate(const std::string& name, engine::Vec3 position) override;
    engine::GameObject* Animate(const std::string& name, engine::GameObject* followed) override;
    engine::GameObject* SkillActor(const std::string& name) override;
    void OnEnable() override { CombatLink::RegisterEffects(*this); }
};
