#pragma once
// The HUD's coin swarm: pictures burst out of a start point, scatter, home in on a counter and
// credit their share as they land, with a ticking sound and a punch of the counter. With shake the
// caller has credited the reward and the landings only count the counter text up; without shake
// each landing credits the race (as enemy coins). Every flight credits exactly its amount: the
// last picture to land carries the remainder of the division.
#include <functional>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "race/gui_link.h"

class AudioAction;
namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class CoinsAnimationGUI : public engine::Component, public ICoinsFlight {
public:
    // The number of pictures a reward flies as.
    static int PicturesFor(int amount);

    // Scene data: idle pictures (at least 35), start and target points, the counter text.
    std::vector<engine::Handle<engine::GameObject>> coins;
    engine::Handle<engine::GameObject> pointA;
    engine::Handle<engine::GameObject> pointB;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::GameObject> shakeTarget;  // the counter that punches (may be empty)
    bool shake = true;
    // Speed unit in screen pixels (100 canvas units at the canvas scale).
    float k = 100;

    // ICoinsFlight
    void Setup(int coinsGot, bool isCoin, std::function<void()> onAnimFinished, bool doubleSpeed) override;
    void SetShake(bool on) override { shake = on; }
    void SetStartPoint(engine::Vec2 worldPosition) override;

    int countOfCoinsFlying() const { return flyingCount_; }
    // Coins credited by landings of the current flight so far.
    int credited() const { return credited_; }

    void Update() override;
    void OnDisable() override;

private:
    struct Flying {
        engine::Handle<engine::GameObject> picture;
        engine::Handle<engine::RectTransform> rect;  // the picture's, found once (may be empty)
        float angle = 0, speed = 0, clock = 0;
        engine::Vec2 direction;  // of the scatter, from the angle
        engine::Vec2 position;   // on the screen
        int part = 0;
        bool active = false;  // shown (one more each frame)
    };
    void Land(size_t index);
    void StopSound();

    std::vector<Flying> flying_;
    int amount_ = 0, pictures_ = 0, landed_ = 0, credited_ = 0, flyingCount_ = 0;
    bool isCoin_ = true, doubleSpeed_ = false;
    std::function<void()> onFinished_;
    engine::Handle<AudioAction> sound_;
    float punch_ = 0;
};
