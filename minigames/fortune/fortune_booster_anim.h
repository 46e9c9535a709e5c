#pragma once
// A won booster's icon flies from the wheel to its counter on a bent path (a quadratic Bézier
// curve), waits for its own animation, then goes back to the start and switches itself off.
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"

class FortuneEffect;

class FortuneBoosterAnim : public engine::Component {
public:
    struct BezierQuad {
        std::vector<engine::Vec3> coordinates;  // P0, P1, P2
        // B(t) = (1−t)²·P0 + 2(1−t)t·P1 + t²·P2, z = 0; t is not clamped.
        engine::Vec3 At(float t) const;
        // P1 is the midpoint of P0 and P2 moved by `bend` at right angles to P2 − P0.
        static BezierQuad Make(engine::Vec3 p0, engine::Vec3 p2, float bend);
    };

    float animTime = 0.9f;
    float offsetCoof = 160;
    engine::Handle<engine::GameObject> startItemTransform;
    engine::Handle<engine::GameObject> itemBank;

    void OnEnable() override;
    void Init();
    void Update() override;
    // One frame of the flight (game time).
    void Step(float dt);

private:
    engine::Handle<FortuneEffect> _anim;
    BezierQuad path_;
    engine::Vec3 start_{};
    float elapsed_ = 0;
    bool flying_ = false;
    bool waitingForAnim_ = false;
};
