#pragma once
#include "engine/object/component.h"

// The coins-and-fuel window.
class GetCoinsAndFuelView : public engine::Component {
public:
    // The main panel is shown; the back key closes it before anything else.
    static inline bool IsPanelOpened = false;
};
