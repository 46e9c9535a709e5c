#pragma once
// The dark page behind a comic. It fades in over whatever was on screen (the race, when the final
// comic opens over it) and sets time running again: the race stops time when it hands over.
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/ui/image.h"

class ComicsBackdrop : public engine::Component {
public:
    engine::Handle<engine::Image> target;
    float inTime = 0.3f;  // real seconds

    void Start() override;

private:
    engine::Routine FadeIn();
};
