#pragma once
#include "engine/object/component.h"

// The rate prompt.
class RateUsWindow : public engine::Component {
public:
    // From the moment the window is shown until it is closed.
    static inline bool IsOpened = false;
};
