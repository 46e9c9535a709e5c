#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/anim/animatable.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/object/transform_watcher.h"

namespace engine {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutGroup;
class RectMask;
class UiSystem;

// The UI components of one object, found once and found again whenever its component list
// changes (the UI system's passes ask for them every frame).
struct UiParts {
    Canvas* canvas = nullptr;
    LayoutGroup* layoutGroup = nullptr;
    ContentSizeFitter* fitter = nullptr;
    RectMask* mask = nullptr;
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
};

// The layout rectangle of a UI object, inside its parent's rectangle: anchors (fractions of the
// parent's rect), a pivot (fraction of its own rect), the pivot's position from the anchors'
// reference point, and the size beyond what the anchors span. Scale and z rotation are the
// object's transform's. Positions are kept in the transform (local position = the pivot in the
// parent's space, whose origin is the parent's pivot), so world points are screen pixels under a
// canvas, and a transform moved by other code (a reparent keeping the world pose) is taken over
// as the new anchored position.
//
// The UI system lays out only what changed: a rect is pending when one of its own inputs changed
// (a setter, a move of its transform by other code, a new parent, showing it), and each rect
// above a pending one is marked as having something pending below it, so the layout pass skips
// every subtree with nothing pending whose parent's rect stayed the same.
class RectTransform final : public Component, public AnchoredPositionTarget, private TransformWatcher {
public:
    ~RectTransform() override;

    // The object's rect, found by its exact type (the class has no subclasses): no casts on the
    // passes that ask for it every frame. nullptr when the object has none.
    static RectTransform* Of(const GameObject& object);
    enum class Axis { Horizontal, Vertical };

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 a);
    void SetAnchorMax(Vec2 a);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Vec2 both) { SetAnchors(both, both); }
    void SetPivot(Vec2 p);
    void SetAnchoredPosition(Vec2 p) override;
    void SetSizeDelta(Vec2 s);
    // Lower-left and upper-right corners relative to the anchors.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsetMin(Vec2 v);
    void SetOffsetMax(Vec2 v);
    // Fills the parent, inset by the given margins.
    void SetStretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // Size in its own units and the rectangle around the pivot (local space).
    Vec2 size() const;
    Rect rect() const;
    // Corners in world space (screen pixels under a screen canvas): lower-left, upper-left,
    // upper-right, lower-right.
    void GetWorldCorners(Vec2 corners[4]);
    // The axis-aligned screen rectangle around the world corners.
    Rect ScreenRect();
    // Whether a screen point lies inside the rectangle (rotation and scale included).
    bool ContainsScreenPoint(Vec2 screenPoint);
    // The same without syncing the chain first (the UI system, right after its layout pass).
    bool ContainsScreenPointAsLaidOut(Vec2 screenPoint) const;
    Rect ScreenRectAsLaidOut() const;
    // Screen point to this rect's local space (origin at the pivot).
    Vec2 ScreenToLocal(Vec2 screenPoint);
    Vec2 LocalToScreen(Vec2 local);

    RectTransform* parentRect() const;
    const UiParts& parts() const;
    // Writes the pivot position into the transform (after taking over an outside change).
    void SyncPosition();
    // The same inside the UI system's layout pass, which walks from the root down and hands each
    // rect its parent's laid-out rect (nullptr: the parent has none), so nothing is looked up twice.
    // Returns this rect's own laid-out rect for its children.
    Rect SyncPositionIn(const Rect* parentRect);
    // Syncs every rect from the root down to this one, so world queries see the current layout.
    void EnsureLayout();

    // Moves the transform to a local position as other code would, and takes the move over at
    // once, the way the next layout pass would against the parent's rect as it was laid out last:
    // the pass has nothing to do for the rect, so an owner that moves many rects every frame (a
    // coin swarm) spares it the visits. A rect the pass visits anyway (one with a notice, one not
    // laid out yet, one whose parent has no laid-out rect) is simply moved. Should the rect be
    // synced against another parent rect before a pass has gone by (the parent resized later in
    // the frame), it goes back to the plain move and takes it over from there, so the result is
    // the plain move's, bit for bit.
    void MoveLaidOut(Vec3 localPosition);

    // Animation.
    Vec2 GetAnchoredPosition() const override { return anchoredPosition(); }

    // Change notices for the layout pass.
    void MarkLayoutChanged();
    bool layoutPending() const { return selfPending_; }
    bool layoutPendingBelow() const { return belowPending_; }
    // Bumped by every notice, in any world: tells whether anything changed since a moment.
    static uint64_t LayoutChangeSerial();
    // The layout pass's step for one pending rect (or one whose parent's rect changed): the same
    // as SyncPositionIn, and clears its notice; rectChanged tells whether the rect it hands its
    // children differs from the last one it handed them.
    Rect LayOutIn(const Rect* parentRect, bool& rectChanged);
    // The rect this one last handed its children in the layout pass.
    const Rect& laidOutRect() const { return laidOut_; }
    void ClearPendingBelow() { belowPending_ = false; }

    // Everything the layout pass reads and writes of one rect, to compare one way of laying out
    // against another (the UI system's check mode).
    struct LayoutState {
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, written;
        bool hasWritten = false;
        Vec3 localPosition, localScale;
        float localRotation = 0;
        bool selfPending = false, belowPending = false;
        Rect laidOut;
        // A move taken over at once (MoveLaidOut), kept until the rect is synced again.
        struct TakenOverMove {
            const UiSystem* ui = nullptr;  // none when there is no such move
            uint64_t pass = 0;             // the UI system's pass count when the move was made
            Vec3 to;
            Vec2 reference, anchoredBefore, writtenBefore;
        };
        TakenOverMove takenOver;
    };
    LayoutState SaveLayoutState() const;
    void RestoreLayoutState(const LayoutState& state);
    // Whether two states lay the rect out alike (bit for bit; the notices aside).
    static bool SameLayout(const LayoutState& a, const LayoutState& b);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTransformChanged() override;
    void MarkAbove();
    void Watch();
    void WriteLocalPosition(Vec2 p);
    Vec2 ReferencePoint() const;  // anchors' reference point in the parent's space
    Vec2 ReferencePointIn(const Rect* parentRect) const;
    Vec2 SizeIn(const Rect* parentRect) const;
    void AdoptOutsideMove() const;
    void AdoptOutsideMove(Vec2 referencePoint) const;
    void SettleTakenOverMove(Vec2 referencePoint, bool notice) const;
    bool TakenOverMoveOpen() const;
    void BackToPlainMove() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    mutable Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 written_{};
    mutable bool hasWritten_ = false;
    // The parent's rect, remembered for the parent object it was found on.
    mutable const GameObject* cachedParentObject_ = nullptr;
    mutable Handle<RectTransform> cachedParent_;
    // Layout notices; a new rect is pending and has handed its children nothing yet.
    bool selfPending_ = true;
    bool belowPending_ = false;
    mutable bool writing_ = false;  // the rect's own write into its transform: no notice
    Rect laidOut_{kNoRect, kNoRect, kNoRect, kNoRect};
    static constexpr float kNoRect = std::numeric_limits<float>::quiet_NaN();
    Transform* watched_ = nullptr;
    mutable LayoutState::TakenOverMove takenOver_;
    // Kept after what the layout reads and writes each pass, which then shares fewer cache lines.
    mutable UiParts parts_;
    mutable size_t partsCount_ = static_cast<size_t>(-1);
    // The last component when the parts were found, by its slot and generation (no lookup needed).
    mutable uint32_t partsLastSlot_ = 0, partsLastGeneration_ = 0;
};

}  // namespace engine
