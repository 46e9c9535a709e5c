#pragma once
// The GameMan screen's extras: the five-step tutorial of the first game, the board's decorations
// and the board's grow-in.
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/ui/ui_event.h"

namespace engine {
class Button;
class GameObject;
class Random;
}  // namespace engine
class FortuneEffect;
class GameManSlot;

// Steps 2 to 4 open the three cells of the tutorial's turbo shape; step 5 ends the tutorial.
class TutorialGamaMan : public engine::Component {
public:
    static constexpr int kSteps = 5;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Step(int k);

    engine::Handle<GameManSlot> Slot1, Slot2, Slot3;
    std::vector<engine::Handle<engine::GameObject>> tutorials;
    std::vector<engine::Handle<engine::Button>> buttons;  // Btntut1 … Btntut5
    engine::Handle<engine::GameObject> tutorialObject;

private:
    std::vector<engine::ListenerId> listeners_;
};

// Ten of the decorations around the board come alive at each opening, some of them mirrored.
class GameManAnimation : public engine::Component {
public:
    static constexpr int kDrawn = 10;
    void OnEnable() override;
    // Distinct indices in [0, count − 1): at most count − 1 of them, so a short list never hangs.
    static std::vector<int> Draw(int count, engine::Random& random);

    std::vector<engine::Handle<FortuneEffect>> animations;
    std::vector<int> lastDrawn;
    engine::Random* random = nullptr;
};

// The board grows in after a pause when the screen opens.
class ScaleGameMan : public engine::Component {
public:
    void OnEnable() override;
    void ResetScale();
    float timePause = 1;
    float timeScale = 1;
    float maxScale = 1.12f;
    float Bottom = 20;

private:
    engine::Routine Grow();
};
