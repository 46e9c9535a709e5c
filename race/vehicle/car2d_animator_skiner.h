#pragma once
#include <string>

#include "engine/object/component.h"

// The skin switcher of a model (the car's hull damage look, Bob's suit and gun). This base is the
// seam the vehicle talks to; it changes nothing by itself.
class Car2DAnimatorSkiner : public engine::Component {
public:
    virtual void Init() {}
    virtual void ChangeProgres(int /*progres*/, const std::string& /*animation*/,
                               const std::string& /*boolname*/) {}
};
