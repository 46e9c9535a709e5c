#pragma once
#include <vector>

#include "engine/object/component.h"
#include "engine/ui/ui_types.h"

namespace engine {

class RectTransform;

// Overrides what a layout group or size fitter reads from a child.
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;              // < 0: not set
    float preferredWidth = -1, preferredHeight = -1;  // < 0: not set
};

namespace LayoutUtility {
// What a rect would like to be: a LayoutElement's numbers, a layout group's content, a text's
// rendered size, or else its current size.
Vec2 PreferredSize(RectTransform& rect);
}  // namespace LayoutUtility

// Places the active children of its object (those with a RectTransform and not ignoring layout).
// The UI system runs every group each frame, before it syncs the children's positions.
class LayoutGroup : public Component {
public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size that holds every child with the padding.
    virtual Vec2 PreferredSize() = 0;
    virtual void Arrange() = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    RectTransform& Self() const;
    // Puts a child's box (its top-left corner from the parent's top-left, and its size) in place.
    static void Place(RectTransform& child, float left, float top, Vec2 size, bool setSize);
};

// Children side by side (horizontal) or one under another (vertical) with spacing between them.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;  // sets the children's widths (to their preferred size)
    bool childControlHeight = false;
    bool childForceExpandWidth = false;  // shares the spare width out among the children
    bool childForceExpandHeight = false;

    Vec2 PreferredSize() override;
    void Arrange() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children in cells of one size, filled row by row from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    // Columns and rows for a number of children at the current width.
    void GridShape(int count, int& columns, int& rows) const;
    Vec2 PreferredSize() override;
    void Arrange() override;
};

// The layout groups enabled on active objects of one world, so the layout pass finds them
// without walking every UI object (there are few).
class LiveLayoutGroups {
public:
    const std::vector<LayoutGroup*>& groups() const { return groups_; }
    void Add(LayoutGroup* group) { groups_.push_back(group); }
    void Remove(LayoutGroup* group);

private:
    std::vector<LayoutGroup*> groups_;
};

// Sizes its own rect to what it holds (a layout group's children, a text) along the chosen axes.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void Apply();

    void OnEnable() override;
    void OnDisable() override;
    // The fitters that are enabled on active objects, so the layout pass finds them without
    // walking every UI object (there are few).
    static const std::vector<ContentSizeFitter*>& Live();
};

}  // namespace engine
