#pragma once
// Combat's own pool of effects, pickups and skill actors, by world template name: a free copy is an
// inactive one; when every copy is busy a new one is made and kept. It is what the combat link
// uses for ICombatEffects unless the race registers another.
#include <map>
#include <string>
#include <vector>

#include "combat/combat_link.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

class CombatEffects : public engine::Component, public ICombatEffects {
public:
    // The pool of the scene (found, else made), registered with the combat link.
    static CombatEffects& instance();

    engine::GameObject* Animate(const std::string& name, engine::Vec3 position) override;
    engine::GameObject* Animate(const std::string& name, engine::GameObject* followed) override;
    engine::GameObject* SkillActor(const std::string& name) override;
    // A free copy, inactive; nullptr for names without a template.
    engine::GameObject* Get(const std::string& name);
    void Preload(const std::string& name, int count);
    size_t CountOf(const std::string& name) const;

    void OnDestroy() override;

private:
    std::map<std::string, std::vector<engine::Handle<engine::GameObject>>> pool_;
    std::map<std::string, bool> missing_;
};

// Keeps an effect on a followed object and switches it off after its time (0: never by time).
class TimedEffect : public engine::Component {
public:
    float lifeTime = 1;
    engine::Handle<engine::GameObject> followed;
    void OnEnable() override { age_ = 0; }
    void Update() override;

private:
    float age_ = 0;
};
