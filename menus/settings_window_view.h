#pragma once
#include "engine/object/component.h"

// The settings window's view.
class SettingsWindowView : public engine::Component {
public:
    // The first-login bonus (fuel and the opened gift box) was given in this run.
    static inline bool flag = false;
};
