#pragma once
// The first race's tutorial. At the jump marker the level loops its first tutorial pattern while a
// hand teaches a single jump, then a double jump (two presses within 1 s), and the loop goes on
// with the second pattern; at the shoot marker it teaches two rocket shots with the reload between
// them, then the loop ends and the tutorial is marked shown. Bob's gun on foot stays locked until
// then, whatever switches it on again meanwhile. Alongside, two hint cards (jump, fire) slide in
// when the race starts and out on the first press of their control. A race that ends first (Bob
// dies, the player leaves, the trip finishes) ends both with it, unlearnt: the next race teaches again.
#include "engine/core/handle.h"
#include "engine/object/component.h"

class IGUIControllsMessenger;
namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class TutorialRace : public engine::Component {
public:
    enum class Phase { None = 0, JumpSingle = 1, JumpDouble = 2, Shoot = 3 };
    static constexpr const char* kJumpPattern = "Pattern_first_task_jump";
    static constexpr const char* kShootPattern = "Pattern_first_task_shoot";

    engine::Handle<engine::GameObject> jumpAnim, jumpSingle, jumpDouble, shootAnimLoaded, shootAnimRecharge;
    engine::Handle<IGUIControllsMessenger> controls;

    Phase tutorialPhase = Phase::None;
    int countOfShoots() const { return countOfShoots_; }
    bool finished() const { return finished_; }
    bool locksGun() const { return locked_; }

    void OnJumpMarker();
    void OnShootMarker();
    // The race ended before the lesson: its hand and captions go, its timer and the pattern loop stop.
    void EndWithRace();

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

private:
    void OnJump();
    void OnShot();
    void OnRearm(float value);
    void Finish();
    engine::Routine JumpTimer(double seconds, bool single);

    int countOfShoots_ = 0;
    bool finished_ = false;
    bool locked_ = false;
    bool running_ = false;
    bool timerRunning_ = false;
    bool listenJump_ = false, listenShot_ = false, listenRearm_ = false;
    engine::RoutineHandle timer_{};
};

class TutorialGUI : public engine::Component {
public:
    engine::Handle<engine::GameObject> jump, shoot;
    engine::Handle<IGUIControllsMessenger> controls;
    int countShown = 0;

    // The race ended before both cards were dismissed: they go, and the pattern loop stops.
    void EndWithRace();

    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Slide(engine::Handle<engine::GameObject> hint, bool in);
    bool jumpListened_ = false, shootListened_ = false;
    engine::EventToken jumpToken_ = 0, shootToken_ = 0;
};

// The revive hint's state the back key asks about (a new profile never sees the hint).
class TutorialRevive {
public:
    static inline bool isRevivePanelActive = false;
};
