#pragma once
// Small components that menu scenes put on interface objects: a scale that follows the screen's
// aspect, a best-fit text box that shrinks to its text, a button that pulses and answers the
// pointer, a timed colour fade with a completion callback, and a switch that stills an animation
// on the map.
#include <cmath>
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/render/render_types.h"
#include "engine/ui/pointer_event.h"

namespace engine {
class AnimationPlayer;
class Graphic;
class Text;
}  // namespace engine

class AspectContentScale : public engine::Component {
public:
    float k = 0.63f;
    void Update() override;
    static float ScaleFor(float k, float width, float height) { return height > 0 ? k * width / height : k; }
};

class BestFitWithoutCutting : public engine::Component {
public:
    engine::Handle<engine::Text> text;
    void OnEnable() override;
    // The box keeps its width; its height shrinks to the font size best fit chose when it is at
    // least twice that.
    void Fit();

private:
    engine::Routine FitLater();
};

class ButtonAnimatorController : public engine::Component,
                                 public engine::IPointerEnterHandler,
                                 public engine::IPointerExitHandler,
                                 public engine::IPointerDownHandler,
                                 public engine::IPointerUpHandler {
public:
    float scaleCoofOver = 1.05f;
    float scaleCoofClick = 0.95f;
    bool isAnimation = false;
    float timeAnimation = 1;
    float scaleCoofAnimation = 1.05f;
    // The pulse's scale factor over its time (a gentle swell when none is given).
    std::function<float(float)> Curve = [](float t) { return 1.0f + 0.05f * std::sin(3.14159265f * t); };
    bool flag = true;

    void OnEnable() override;
    void OnPointerEnter(engine::PointerEventData&) override;
    void OnPointerExit(engine::PointerEventData&) override;
    void OnPointerDown(engine::PointerEventData&) override;
    void OnPointerUp(engine::PointerEventData&) override;
    engine::Vec2 basicScale() const { return _basicScale; }

private:
    engine::Routine Pulse();
    void SetScale(float factor);
    engine::Vec2 _basicScale{1, 1};
};

class AlphaActor : public engine::Component {
public:
    engine::Handle<engine::Graphic> target;
    bool startAutomaticaly = true;
    engine::Color startColor{1, 1, 1, 0};
    engine::Color finishColor{1, 1, 1, 1};
    float startDelay = 0;
    float inTime = 1, stayTime = 1, outTime = 1;  // a negative outTime skips the fade out
    std::function<void()> callback;

    void Start() override;
    // Runs time again (time scale 1) and starts the fade.
    void Run();

private:
    engine::Routine Fade();
};

class LoopAnim : public engine::Component {
public:
    engine::Handle<engine::AnimationPlayer> animator;
    void OnEnable() override;
};
