#pragma once
// Bob's drawn figure: legs, body, head, hat and the arm holding his gun, each a sprite child,
// posed every frame from his state (sitting, running, in the air, shooting, reloading, hit,
// shocked, dead, holding the Fluffy). It stands in for an animator: bools and floats set by Bob,
// and one-shot triggers ("Out", "In", "Recharge", "Death", "final") that it clears as it plays them.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {
class GameObject;
}
class PlayerController;

class BobFigure : public engine::Component {
public:
    engine::Handle<engine::GameObject> legBack, legFront, body, arm, head;

    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void SetFloat(const std::string& name, float v) { floats_[name] = v; }
    float GetFloat(std::string_view name) const;
    // A one-shot: played once, then cleared.
    void Trigger(const std::string& name);
    bool Pending(std::string_view name) const;
    // The shot kick of the arm.
    void Recoil() { recoil_ = 1; }
    // The red flash of a wound.
    void Hit() { hit_ = 1; }

    void Start() override;
    void Update() override;

private:
    void Tint(engine::Color c);

    // Looked up by the update's own names every frame: the maps compare them as they are, without
    // making a string of each.
    std::map<std::string, bool, std::less<>> bools_;  // all but the two below
    // Set by Bob every frame and read by the update every frame: kept out of the map.
    bool jump_ = false, shock_ = false;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, float, std::less<>> playing_;  // trigger name to seconds left
    float phase_ = 0, recoil_ = 0, hit_ = 0, deathT_ = 0, lastHealth_ = -1;
    engine::Color tint_;  // what the sprites were last given
    bool tinted_ = false;
    engine::Handle<PlayerController> bob_;
};
