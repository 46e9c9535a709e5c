#pragma once
#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A scroll view: drags move the content inside the viewport; released, it glides on with its
// velocity (inertia, decelerating) and an elastic one springs back inside its bounds. Runs on
// real time, so it scrolls while game time is stopped. Positions are the content's anchored
// position; normalizedPosition is 0..1 (0 = left / bottom).
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back
    bool inertia = true;
    float scrollSensitivity = 50;     // canvas units one notch of the mouse wheel moves the content
    float decelerationRate = 0.135f;  // velocity kept after one second
    UiEvent<Vec2> onValueChanged;     // normalized position

    void SetContent(RectTransform* content);
    void SetViewport(RectTransform* viewport);
    RectTransform* content() const;
    RectTransform* viewport() const;  // its own rect when none is set
    void SetHorizontalScrollbar(Scrollbar* bar);
    void SetVerticalScrollbar(Scrollbar* bar);

    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);

    // How far the content stands outside its bounds after moving by delta (zero when inside).
    Vec2 CalculateOffset(Vec2 delta);
    // Moves on by one step of real time (LateUpdate does it each frame).
    void Step(float dt);

    void LateUpdate() override;
    void OnDisable() override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    // A notch up shows what lies above (or to the left, for a list that only scrolls sideways).
    void OnScroll(PointerEventData& e) override;

private:
    struct Bounds {
        Vec2 min, max;
        Vec2 size() const { return max - min; }
    };
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    void SetContentPosition(Vec2 p);
    void UpdateScrollbars();

    Handle<Component> content_, viewport_, hBar_, vBar_;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_, contentStart_;
    Vec2 prevPosition_;
    bool hasPrev_ = false;
    Vec2 lastNormalized_{-1, -1};
    bool updatingBars_ = false;
};

}  // namespace engine
