#pragma once
// The mechanics of the fortune wheel: a sector picked in advance by weight, a spin of about five
// turns that stops on it (in real time, so it turns while the game is stopped), and dragging and
// swiping the wheel with the pointer.
#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "minigames/fortune/fortune_settings.h"

namespace engine {
class GameObject;
class Random;
struct PointerEventData;
}  // namespace engine

class FortuneBase : public engine::Component {
public:
    engine::Event<> OnSpinStarted;
    engine::Event<int> OnSpinEnded;

    float minTouchRadius = 0.1f;
    ::SpinCurve SpinCurve;
    engine::Handle<engine::GameObject> wheelTransform;
    float ZeroSectorAngle = 0;
    float ignoreMoveLessThan = 1;
    float omission = 0;
    std::vector<uint8_t> weight;
    float spinSeconds = 5;
    // The source of picks and spreads; the world's when not set.
    engine::Random* random = nullptr;

    bool isSpinning() const { return spinning; }
    bool isDraging() const { return draging; }
    // The wheel's z angle in degrees, 0..360.
    float CurrentAngle() const;
    void CurrentAngle(float degrees);

    // Picks a sector by weight (the last one when no weight is positive).
    virtual int getRandomSector();
    // The pick for a uniform draw r in [0, 1].
    static int SectorFor(const std::vector<uint8_t>& weights, float r);

    // The button spin: ignored unless canSpin and no spin runs.
    void DoSpin();
    // The turn of a button spin (swipe: the swipe's sign) that ends on sector k, spread by j.
    float ButtonTurn(int k, float j) const;
    float SwipeTurn(int k, float j, float swipe) const;

    void TouchBegin(const engine::PointerEventData& e);
    void TouchMove(const engine::PointerEventData& e);
    void TouchEnd(const engine::PointerEventData& e);
    // Pointer angle around the wheel's centre in degrees (−180..180, negative below it).
    float getAngle(engine::Vec2 screenPoint) const;
    bool touchOnWheel(engine::Vec2 screenPoint) const;

    bool spinning = false;
    bool canSpin = true;
    bool draging = false;
    float tempAngle = 0;

protected:
    engine::Routine DoSpin(float time, float maxAngle, int sector);
    void SpinEnd(int sector) { OnSpinEnded.Raise(sector); }
    engine::Random& Rng();
    engine::Vec2 WheelCentre() const;
};
