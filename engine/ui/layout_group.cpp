/*
 * Measures and places UI children for rows, columns and grids, and resizes rects to fit their
 * content. Measuring runs bottom up: LayoutUtility::PreferredSize asks a rect's group, and a row
 * or column asks the same of each child, so nested groups add up. Arranging runs top down: Arrange
 * reads the group's own current size and hands each child's box to Place. Since Arrange never
 * changes that own size, a ContentSizeFitter on the same object has to be applied first for the
 * children to be placed in the fitted size.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {
// One list for the whole process, unlike the layout groups, which are kept per world. It holds
// plain pointers, so each fitter has to leave it in OnDisable.
std::vector<ContentSizeFitter*>& LiveFitters() {
    static std::vector<ContentSizeFitter*> list;
    return list;
}
}  // namespace

const std::vector<ContentSizeFitter*>& ContentSizeFitter::Live() { return LiveFitters(); }

void LiveLayoutGroups::Remove(LayoutGroup* group) {
    groups_.erase(std::remove(groups_.begin(), groups_.end(), group), groups_.end());
}

void LayoutGroup::OnEnable() { world().Service<LiveLayoutGroups>().Add(this); }

void LayoutGroup::OnDisable() {
    if (auto* live = world().FindService<LiveLayoutGroups>()) live->Remove(this);
}

void ContentSizeFitter::OnEnable() { LiveFitters().push_back(this); }

void ContentSizeFitter::OnDisable() {
    auto& l = LiveFitters();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

// The group wins over the text, and a LayoutElement then overrides each axis by itself. The
// minimum comes last, so preferredWidth 60 with minWidth 100 gives 100.
Vec2 LayoutUtility::PreferredSize(RectTransform& rect) {
    GameObject& o = rect.gameObject();
    Vec2 s = rect.size();
    if (auto* g = o.GetComponent<LayoutGroup>(); g && g->enabled())
        s = g->PreferredSize();
    else if (auto* t = o.GetComponent<Text>(); t && t->enabled())
        s = t->PreferredSize();
    if (auto* e = o.GetComponent<LayoutElement>(); e && e->enabled()) {
        if (e->preferredWidth >= 0) s.x = e->preferredWidth;
        if (e->preferredHeight >= 0) s.y = e->preferredHeight;
        if (e->minWidth >= 0) s.x = std::max(s.x, e->minWidth);
        if (e->minHeight >= 0) s.y = std::max(s.y, e->minHeight);
    }
    return s;
}

// May add a RectTransform to the object, even from a const caller such as GridShape.
RectTransform& LayoutGroup::Self() const { return gameObject().GetOrAddComponent<RectTransform>(); }

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& c : gameObject().children()) {
        if (!c->activeSelf()) continue;
        auto* rt = c->GetComponent<RectTransform>();
        if (!rt) continue;
        if (auto* e = c->GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

void LayoutGroup::Place(RectTransform& child, float left, float top, Vec2 size, bool setSize) {
    // Both anchors go to the parent's top-left corner, so the child's sizeDelta equals its size
    // and its position no longer depends on the parent's size.
    if (child.anchorMin() != Vec2{0, 1} || child.anchorMax() != Vec2{0, 1}) {
        // Read before the anchors change: a stretched child's size comes partly from its parent
        // and would be lost.
        Vec2 keep = child.size();
        child.SetAnchors({0, 1});
        if (!setSize) child.SetSizeDelta(keep);
    }
    if (setSize && child.sizeDelta() != size) child.SetSizeDelta(size);
    Vec2 s = setSize ? size : child.size();
    Vec2 p = child.pivot();
    // The position is that of the pivot, with y pointing up, hence the minus. Left 10, top 20,
    // size 100 x 40 and a centred pivot give (60, -40).
    Vec2 pos{left + s.x * p.x, -(top + s.y * (1 - p.y))};
    if (child.anchoredPosition() != pos) child.SetAnchoredPosition(pos);
}

Vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
    auto kids = LayoutChildren();
    float along = 0, across = 0;
    for (size_t i = 0; i < kids.size(); ++i) {
        Vec2 s = LayoutUtility::PreferredSize(*kids[i]);
        float a = vertical_ ? s.y : s.x, b = vertical_ ? s.x : s.y;
        // Spacing goes before every child but the first: widths 50 and 30 with spacing 10 make 90,
        // before padding.
        along += a + (i > 0 ? spacing : 0);
        across = std::max(across, b);
    }
    if (vertical_) return {across + padding.left + padding.right, along + padding.top + padding.bottom};
    return {along + padding.left + padding.right, across + padding.top + padding.bottom};
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    auto kids = LayoutChildren();
    if (kids.empty()) return;
    Vec2 own = Self().size();
    float innerW = own.x - padding.left - padding.right;
    float innerH = own.y - padding.top - padding.bottom;
    float innerAlong = vertical_ ? innerH : innerW;
    float innerAcross = vertical_ ? innerW : innerH;
    bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

    std::vector<Vec2> sizes;  // x: along, y: across
    float total = 0;
    for (auto* k : kids) {
        Vec2 pref = controlAlong || controlAcross ? LayoutUtility::PreferredSize(*k) : k->size();
        Vec2 cur = k->size();
        float a = vertical_ ? (controlAlong ? pref.y : cur.y) : (controlAlong ? pref.x : cur.x);
        float b = vertical_ ? (controlAcross ? pref.x : cur.x) : (controlAcross ? pref.y : cur.y);
        // Stretching across needs control of that axis too; otherwise the child keeps its size and
        // is only aligned.
        if (controlAcross && expandAcross) b = innerAcross;
        sizes.push_back({a, b});
        total += a;
    }
    // The unsigned subtraction relies on the early return for no children.
    total += spacing * static_cast<float>(kids.size() - 1);
    float spare = innerAlong - total;
    float slotExtra = 0;
    if (expandAlong && spare > 0) {
        // With 200 inside, two children of 50 and spacing 10, the spare 90 gives each 45.
        // Controlled children grow to 95; others stay 50 and are aligned within a slot of 95.
        slotExtra = spare / static_cast<float>(kids.size());
        if (controlAlong) {
            for (auto& s : sizes) s.x += slotExtra;
            slotExtra = 0;
        }
        // The slots have used up the spare room, so the row as a whole must not be shifted by it
        // again.
        spare = 0;
    }
    float alignAlong = vertical_ ? AnchorYFromTop(childAlignment) : AnchorX(childAlignment);
    float alignAcross = vertical_ ? AnchorX(childAlignment) : AnchorYFromTop(childAlignment);
    // When the children don't fit, spare is negative and counts as 0: they start at the padding
    // and run over the far end.
    float pos = (vertical_ ? padding.top : padding.left) + std::max(0.0f, spare) * alignAlong;
    for (size_t i = 0; i < kids.size(); ++i) {
        Vec2 s = sizes[i];
        float slot = s.x + slotExtra;
        float along = pos + (slot - s.x) * alignAlong;
        float across = (vertical_ ? padding.left : padding.top) + (innerAcross - s.y) * alignAcross;
        Vec2 box = vertical_ ? Vec2{s.y, s.x} : Vec2{s.x, s.y};
        float left = vertical_ ? across : along;
        float top = vertical_ ? along : across;
        // Controlling either axis writes both sizes; the uncontrolled one gets back the size
        // measured above.
        Place(*kids[i], left, top, box, controlAlong || controlAcross);
        pos += slot + spacing;
    }
}

void GridLayoutGroup::GridShape(int count, int& columns, int& rows) const {
    // Never less than 1, even with no children, so Arrange can divide by the column count.
    columns = rows = 1;
    if (count <= 0) return;
    if (constraint == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
        // Rounds up: 7 children in 3 columns take 3 rows.
        rows = (count + columns - 1) / columns;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        columns = (count + rows - 1) / rows;
    } else {
        float innerW = Self().size().x - padding.left - padding.right;
        // The last column needs no spacing after it, so one spacing is added to the width: 320
        // inside with cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps
        // rounding from dropping a column that just fits.
        columns = std::max(
            1, static_cast<int>(std::floor((innerW + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        // Unused columns would widen the block and throw off its alignment.
        columns = std::min(columns, count);
        rows = (count + columns - 1) / columns;
    }
}

Vec2 GridLayoutGroup::PreferredSize() {
    int n = static_cast<int>(LayoutChildren().size());
    int cols, rows;
    GridShape(n, cols, rows);
    // An empty grid asks for no cell height, but still for one column's width.
    if (n == 0) rows = 0;
    return {padding.left + padding.right + cols * cellSize.x + std::max(0, cols - 1) * spacing.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y};
}

void GridLayoutGroup::Arrange() {
    auto kids = LayoutChildren();
    int cols, rows;
    GridShape(static_cast<int>(kids.size()), cols, rows);
    Vec2 own = Self().size();
    float blockW = cols * cellSize.x + (cols - 1) * spacing.x;
    float blockH = rows * cellSize.y + (rows - 1) * spacing.y;
    float left0 = padding.left +
                  std::max(0.0f, own.x - padding.left - padding.right - blockW) * AnchorX(childAlignment);
    float top0 = padding.top + std::max(0.0f, own.y - padding.top - padding.bottom - blockH) *
                                   AnchorYFromTop(childAlignment);
    for (size_t i = 0; i < kids.size(); ++i) {
        // Filling goes by rows even with a fixed row count: 5 children in 2 rows make 3 columns,
        // and index 4 lands in column 1, row 1.
        int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
        Place(*kids[i], left0 + c * (cellSize.x + spacing.x), top0 + r * (cellSize.y + spacing.y), cellSize,
              true);
    }
}

void ContentSizeFitter::Apply() {
    auto* rt = gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    if (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained) return;
    // Measured once, before either axis is written, so a flexible grid's height follows from the
    // width it had on entry.
    Vec2 pref = LayoutUtility::PreferredSize(*rt);
    Vec2 cur = rt->size();
    // The tolerance keeps rounding noise from resizing the rect and marking its layout changed
    // again.
    if (horizontalFit != FitMode::Unconstrained && std::fabs(cur.x - pref.x) > 1e-4f)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, pref.x);
    if (verticalFit != FitMode::Unconstrained && std::fabs(cur.y - pref.y) > 1e-4f)
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, pref.y);
}

}  // namespace engine
