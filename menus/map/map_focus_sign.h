#pragma once
#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class GameObject;
}

// A level point's sign ("GO!") lives in a layer drawn after Bob's pin, so a pin standing near the
// point never covers it; it keeps in step with the point's focus, which its animation shows, hides
// and scales.
class MapFocusSign : public engine::Component {
public:
    engine::Handle<engine::GameObject> focus;  // the point's focus, under the point's button
    engine::Handle<engine::GameObject> sign;   // the sign, a child of this object

    void Start() override { Follow(); }
    void LateUpdate() override { Follow(); }

private:
    void Follow();
};
