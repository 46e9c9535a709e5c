#pragma once
// The race's three controls: jump (any finger on the left half of the lower three quarters of the
// screen), fire (the right half; held fire fires every frame) and the suit skill (its button). On a
// desktop the keys stand in for the fingers: Space jumps, F or Enter fires, S uses the skill; the
// mouse is a finger. The panel hands the presses to the race's actions and shows the weapon state
// on the fire control.
#include <functional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "race/gui_link.h"

namespace engine {
class GameObject;
class Image;
class Button;
}  // namespace engine

class IGUIControllsButton : public engine::Component {
public:
    enum class Type { Normal = 1, Pressed = 2, Disabled = 3 };

    bool isButtonJump = false;
    Type type = Type::Normal;
    std::function<void()> on;
    std::function<void()> off;
    bool onlyClick = false;
    // The desktop keys that press this control like a finger would (none when empty), kept as
    // the names Input looks keys up by.
    std::string keys[2];

    void Set(Type btype);
    void PressStep();
    void ReleaseStep();
    void Show();
    void Hide();

    // Whether a touch at a screen point (pixels from the bottom left) counts for this control.
    static bool TouchCounts(bool jumpControl, engine::Vec2 point, engine::Vec2 screen);

    void OnEnable() override;
    void Update() override;

private:
    engine::Routine ResetNextFrame();
    bool isLateDisable_ = false;
};

class IGUIControllsMessenger : public engine::Component {
public:
    static constexpr float delayJump = 0.0625f;

    engine::Event<> OnJumpButtonClicked;
    engine::Event<> OnFireButtonClicked;
    engine::Event<> OnSkillButtonClicked;
    // Raised through the HUD link by the race (rearm fraction 0..1; in the car or on foot).
    static engine::Event<float>& OnWeaponRearmChangedAct();
    static engine::Event<bool>& OnWeaponChangedAct();
    static void OnRearmChanged(float value) { OnWeaponRearmChangedAct().Raise(value); }

    engine::Handle<IGUIControllsButton> buttonJump, buttonFire, buttonSkill;
    engine::Handle<engine::Image> rearmFill, rearmFillGun;
    engine::Handle<engine::GameObject> reloadGun, reloadRocket, readyGun, readyRocket;
    engine::Handle<engine::GameObject> reloadingButtonFire, rearmedButtonFire;

    void InitControlls(GUIControlActions actions);
    bool initialised() const { return init_; }
    void Jump();
    void Fire();
    void Skill();
    void Show();
    void Hide();
    bool isFiring() const { return isFire_; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Routine JumpDelay();
    engine::Routine CancelHeldFire();
    void OnWeaponChanged(bool car);
    void OnRearm(float value);

    bool init_ = false;
    GUIControlActions actions_;
    bool isFire_ = false;
    bool canJump_ = true;
    bool startedUp_ = false;
};
