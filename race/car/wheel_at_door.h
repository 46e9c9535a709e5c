#pragma once
#include "engine/object/component.h"

// A wheel is the car at a house's door too: when a wheel reaches the door zone before the body (the
// car comes in nose up, or the front wheel hangs ahead), the zone switches off at the wheel's touch,
// so the wheel gets Bob out as the body would have.
class WheelAtDoor : public engine::Component {
public:
    void OnTriggerEnter(const engine::Contact& c) override;
};
