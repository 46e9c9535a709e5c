#pragma once
// The suit-skill bar: fills over the worn suit's recharge time; a full bar fires the suit's skill
// with the next rocket shot (the "Afro" suit fires it the moment the bar is full), or with a tap on
// the skill control; while the skill runs the bar drains with it.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class GuiSkillBarController : public engine::Component {
public:
    enum class SkillStance { None = 0, Recharging = 1, Active = 2 };
    struct SkillType {
        std::string name;
        engine::Handle<engine::GameObject> container;
        engine::Handle<engine::Image> barFill;
    };

    // Recharge seconds of a suit from content/hud/SuitSkillsSettings.xml; 0 when it has none.
    static float RechargeSeconds(const std::string& suit);
    // The colour of the suit's ring on the skill button (from the same file); the HUD's gold when
    // the suit has none or it can't be read.
    static engine::Color RingColor(const std::string& suit);
    // Raised by the car after each rocket shot (through the HUD link).
    static engine::Event<>& OnFireAct();

    std::vector<SkillType> types;
    engine::Handle<engine::GameObject> root;
    // What firing the skill does (the race's skill action); set by the facade.
    std::function<void()> makeSkill;
    // Whether the race is over (the recharge freezes then).
    std::function<bool()> raceIsFinished;

    void Setup(const std::string& suitType);
    void SkillUseCycle(float percent);
    // The skill control's tap: fires only a full bar. Returns whether the skill fired.
    bool TryUseSkill();

    SkillStance stance() const { return stance_; }
    bool skillIsReadyToUse() const { return ready_; }
    float fill() const;

    void OnEnable() override;
    void Update() override;

private:
    void Charged();
    void Fire();

    SkillStance stance_ = SkillStance::None;
    std::string currentType_;
    int current_ = -1;
    float timeToRecharge_ = 0;
    float timeCounter_ = 0;
    bool ready_ = false;
};
