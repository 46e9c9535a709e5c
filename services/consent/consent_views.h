#pragma once
#include <functional>

// The small views the consent window and the age wheel talk to; the scene's UI adapts its
// buttons and scroll view to them, tests use fakes.

class IClickView {
public:
    virtual ~IClickView() = default;
    // Replaces what a click does (an empty function: nothing).
    virtual void SetOnClick(std::function<void()> onClick) = 0;
    virtual void ClearOnClick() = 0;
};

// The wheel's scroll view: the content's position (y grows towards position 0), its vertical
// velocity in units per second, inertia, and drag start and end.
class IScrollWheelView {
public:
    virtual ~IScrollWheelView() = default;
    virtual float ContentY() const = 0;
    virtual void SetContentPosition(float x, float y) = 0;
    virtual float VelocityY() const = 0;
    virtual void SetInertia(bool on) = 0;
    virtual bool Inertia() const = 0;
    // Called with true when a drag begins and false when it ends.
    virtual void SetOnDrag(std::function<void(bool dragging)> onDrag) = 0;
};
