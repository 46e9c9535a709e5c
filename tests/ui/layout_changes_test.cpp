// The layout pass over what changed: rects give notices when their inputs change, the pass visits
// only those and what depends on them, and the result is the same as laying out everything.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "tests/ui/support/ui_fixture.h"

using namespace engine;

namespace {

// Runs layout changes through the UI system in check mode unless a test picks another mode.
// RunChange hands a step to the component on the canvas and runs frames, so the change happens
// inside a frame's update, and the test then reads the counters or rects that the passes left.
class LayoutChangesTest : public UiFixture {
protected:
    // The base fixture is built before this member, so canvasObject already exists when the
    // component is added to it.
    ChangeInUpdate& change = canvasObject->AddComponent<ChangeInUpdate>();

    // Check mode compares the pass over changes with a full pass and counts mismatches in
    // differingLayouts(). Tests that look at the notices themselves switch to Changed mode.
    void SetUp() override { ui.layoutMode = UiSystem::LayoutMode::Check; }

    void RunChange(std::function<void()> step, int frames = 2) {
        change.step = std::move(step);
        Frames(frames);
    }

    // Looks at both marks, the rect's own notice and the one saying that something below it has
    // one. Objects without a rect are passed over, but the walk still goes on to their children.
    static bool NothingPending(GameObject& root) {
        bool none = true;
        root.Walk([&](GameObject& o) {
            if (auto* rt = RectTransform::Of(o); rt && (rt->layoutPending() || rt->layoutPendingBelow()))
                none = false;
        });
        return none;
    }
};

// Every kind of change the game makes, one after another in one tree, each frame laid out both
// ways from the same state: the rects must come out the same, bit for bit.
TEST_F(LayoutChangesTest, EveryKindOfChangeLaysOutAsAFullPassWould) {
    RectTransform& panel = Rect(*canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 300});
    RectTransform& fill = Rect(panel.gameObject(), "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The insets are left 10, bottom 20, right 30, top 40, so in the 600x300 panel this rect comes
    // out 560x240.
    fill.SetStretch(10, 20, 30, 40);
    // Anchored to the top right corner of fill, so it has to move whenever fill changes size, even
    // though none of its own values change.
    RectTransform& dot = Rect(fill.gameObject(), "Dot", {1, 1}, {1, 1}, {-4, -6}, {8, 8}, {1, 1});
    RectTransform& deep = Rect(dot.gameObject(), "Deep", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // A plain object between rects: its children lay out in no rect.
    GameObject& holder = panel.gameObject().CreateChild("Holder");
    // Several later steps move this rect to other parents and back, and it is under the plain
    // object again by the time that object gains a rect of its own.
    RectTransform& loose = Rect(holder, "Loose", {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 40}, {50, 50});
    // A column of rows sized by a group, one of them a text, fitted around them.
    RectTransform& column = Rect(*canvasObject, "Column", {0, 1}, {0, 1}, {20, -20}, {300, 0}, {0, 1});
    // The column starts with zero height. The group works out its children's heights and the
    // fitter turns the total into the column's height, so a change in one row reaches both the
    // column and the rows after it.
    auto& group = column.gameObject().AddComponent<VerticalLayoutGroup>();
    group.spacing = 4;
    group.childControlHeight = true;
    column.gameObject().AddComponent<ContentSizeFitter>().verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(
            &Rect(column.gameObject(), "Row" + std::to_string(i), {0, 1}, {0, 1}, {0, 0}, {300, 40}));
        // The preferred heights are 40, 50 and 60, while each rect starts 40 high. With
        // childControlHeight on, the group has to resize the rows and not just place them.
        rows.back()->gameObject().AddComponent<LayoutElement>().preferredHeight = 40 + 10.0f * i;
        // Stretched over its row with a size delta of -8, so it is 8 units smaller on each axis
        // and shows whether a row's new height reaches the row's children.
        Rect(rows.back()->gameObject(), "Inside", {0, 0}, {1, 1}, {0, 0}, {-8, -8});
    }
    RectTransform& label = Rect(column.gameObject(), "Label", {0, 1}, {0, 1}, {0, 0}, {300, 40});
    Text& text = label.gameObject().AddComponent<Text>();
    text.SetText("Hello");
    // A badge that fits its text, under a panel that shows and hides.
    RectTransform& popup = Rect(*canvasObject, "Popup", {1, 0}, {1, 0}, {-100, 100}, {200, 100});
    RectTransform& badge = Rect(popup.gameObject(), "Badge", {0, 1}, {0, 1}, {0, 0}, {10, 10}, {0, 1});
    auto& badgeFit = badge.gameObject().AddComponent<ContentSizeFitter>();
    badgeFit.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    Text& badgeText = badge.gameObject().AddComponent<Text>();
    badgeText.SetText("1");
    // Pinned to the badge's right side over its full height, so it moves each time the fitter
    // changes the badge's width.
    RectTransform& badgeEdge = Rect(badge.gameObject(), "Edge", {1, 0}, {1, 1}, {0, 0}, {4, 0});
    // Lets the starting tree settle, so that each case below measures only its own change.
    Frames(2);

    // The order matters, because every step works on the tree the previous ones left. "And back"
    // steps undo a move, a hidden object stays hidden until a later case shows it, and no step may
    // use rows[0] after the case that destroys it.
    struct Case {
        const char* what;
        std::function<void()> step;
    } cases[] = {
        {"a panel moves",
         [&] {
             panel.SetAnchoredPosition({120, -40});
         }},
        {"a panel resizes",
         [&] {
             panel.SetSizeDelta({700, 260});
         }},
        {"a panel re-anchors",
         [&] {
             panel.SetAnchors({0.1f, 0.2f}, {0.6f, 0.7f});
         }},
        {"a pivot moves",
         [&] {
             fill.SetPivot({0, 1});
         }},
        {"a stretch changes", [&] { fill.SetStretch(5, 5, 50, 5); }},
        {"offsets change",
         [&] {
             // Before this the offsets are (-12, -14) and (-4, -6), an 8x8 rect. Moving only the
             // lower corner to (-20, -30) leaves the upper one in place and makes the rect 16x24.
             dot.SetOffsetMin({-20, -30});
         }},
        {"a size is set along one axis",
         [&] { deep.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 3); }},
        {"a transform is moved by other code",
         [&] {
             // Writes the transform directly and not through the rect, so the rect has to learn of
             // the move and take it into its own anchored values.
             dot.transform().SetLocalPosition({3, 4, 0});
         }},
        {"a world position is set",
         [&] {
             loose.transform().SetPosition(Vec3{400, 300, 0});
         }},
        {"a transform scales and turns",
         [&] {
             panel.transform().SetLocalScale({1.5f, 0.5f, 1});
             panel.transform().SetLocalRotation(30);
         }},
        {"the plain object moves",
         [&] {
             holder.transform().SetLocalPosition({-50, 10, 0});
         }},
        {"a rect moves to another parent keeping its place",
         [&] { loose.gameObject().SetParent(&fill.gameObject()); }},
        {"and back without keeping it", [&] { loose.gameObject().SetParent(&holder, false); }},
        {"a moved rect moves to another parent in the same frame",
         [&] {
             // No pass runs between the two calls, so the parent changes while the new local
             // position is still waiting to be laid out.
             loose.transform().SetLocalPosition({7, 9, 0});
             loose.gameObject().SetParent(&dot.gameObject(), false);
         }},
        {"and back", [&] { loose.gameObject().SetParent(&holder); }},
        {"a rect moves under the column", [&] { dot.gameObject().SetParent(&column.gameObject(), false); }},
        {"the column's rows reorder", [&] { rows[0]->gameObject().SetAsLastSibling(); }},
        {"a row hides", [&] { rows[1]->gameObject().SetActive(false); }},
        {"the hidden row's parent changes while it is hidden",
         [&] {
             // The inactive row gets no layout of its own here. The case that shows it again
             // checks that it catches up with what it missed.
             column.SetSizeDelta({500, 0});
         }},
        {"the row shows again", [&] { rows[1]->gameObject().SetActive(true); }},
        {"a row's preferred height changes",
         [&] { rows[2]->gameObject().GetComponent<LayoutElement>()->preferredHeight = 90; }},
        {"the group's spacing changes", [&] { group.spacing = 12; }},
        {"the group stops controlling heights", [&] { group.childControlHeight = false; }},
        {"the label's text grows", [&] { text.SetText("Hello, a longer line"); }},
        {"a row is added",
         [&] {
             // The group stopped controlling heights a few cases earlier, so this row, which has
             // no LayoutElement, keeps its own height of 33.
             Rect(column.gameObject(), "Row3", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {120, 33});
         }},
        {"a row is destroyed", [&] { Component::Destroy(&rows[0]->gameObject()); }},
        {"the popup hides", [&] { popup.gameObject().SetActive(false); }},
        {"the badge changes while hidden",
         [&] {
             // Three different inputs change while the popup is inactive: the text the fitter
             // measures, the pivot and the parent's size. All of them must still count when the
             // popup shows.
             badgeText.SetText("12345");
             badge.SetPivot({0.5f, 1});
             popup.SetSizeDelta({300, 150});
         }},
        {"the popup shows", [&] { popup.gameObject().SetActive(true); }},
        {"the badge's font grows", [&] { badgeText.fontSize = 60; }},
        {"the badge stops fitting",
         [&] { badgeFit.horizontalFit = ContentSizeFitter::FitMode::Unconstrained; }},
        {"a rect is added to the plain object",
         [&] {
             // The object had no rect until now, so its child loose goes from being laid out in no
             // rect to having a parent rect.
             holder.AddComponent<RectTransform>().SetSizeDelta({80, 60});
         }},
        {"a detached tree joins",
         [&] {
             // The anchors are set while the tree belongs to no canvas. Nothing above could be
             // told of those changes then, so joining must itself cause the new rects to be laid
             // out. AddChild takes ownership of the tree, hence the move.
             auto tree = GameObject::Make("Tree");
             auto& rt = tree->AddComponent<RectTransform>();
             rt.SetAnchors({0, 0}, {1, 1});
             auto& leaf = tree->CreateChild("Leaf").AddComponent<RectTransform>();
             leaf.SetAnchors({1, 1});
             badgeEdge.gameObject().AddChild(std::move(tree));
         }},
        {"the canvas is moved by other code",
         [&] {
             canvasObject->transform().SetLocalPosition({3, 4, 0});
         }},
        {"the canvas is scaled by other code",
         [&] {
             canvasObject->transform().SetLocalScale({2, 2, 1});
         }},
        {"the screen changes", [&] { ui.SetScreenSize(1920, 1080); }},
        {"the canvas matches width", [&] { canvas->matchWidthOrHeight = 0; }},
    };
    for (const Case& c : cases) {
        RunChange(c.step);
        // An assert and not an expect: later cases build on this tree, so after a mismatch they
        // would say little. The case's text names the step that broke.
        ASSERT_EQ(ui.differingLayouts(), 0) << c.what;
    }
    // Zero differences would also be the result if no check ever ran. RunChange gives each case
    // two frames, so at least two checks per case are required.
    EXPECT_GE(ui.checkedLayouts(), 2 * static_cast<int>(std::size(cases)));
}

// A change leaves notices on the rect and above it only, and a pass clears them; the pass's own
// writes into transforms give none.
TEST_F(LayoutChangesTest, NoticesMarkTheChangedRectAndWhatIsAboveIt) {
    RectTransform& left = Rect(*canvasObject, "Left", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
    RectTransform& leaf = Rect(left.gameObject(), "Leaf", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    GameObject& plain = leaf.gameObject().CreateChild("Plain");
    // The parent of this rect has no rect itself, so a notice from here must pass through the
    // plain object to reach leaf, left and the root.
    RectTransform& under = Rect(plain, "Under", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    RectTransform& right = Rect(*canvasObject, "Right", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0});
    RectTransform& other = Rect(right.gameObject(), "Other", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    RectTransform* root = RectTransform::Of(*canvasObject);
    // Replaces the check mode from SetUp, so that the notices are cleared by the pass over changes
    // working alone.
    ui.layoutMode = UiSystem::LayoutMode::Changed;
    Frames(1);
    EXPECT_TRUE(NothingPending(*canvasObject));

    // For each change, pending must carry its own notice, every rect in pendingBelow must know of
    // one beneath it, and untouched must carry neither mark, which shows that the notice did not
    // spread sideways.
    struct Case {
        const char* what;
        std::function<void()> change;
        RectTransform* pending;
        std::vector<RectTransform*> pendingBelow;
        RectTransform* untouched;  // the other side of the canvas
    } cases[] = {
        {"resized",
         [&] {
             under.SetSizeDelta({20, 20});
         },
         &under,
         {&leaf, &left, root},
         &right},
        {"moved by its transform",
         [&] {
             other.transform().SetLocalPosition({5, 5, 0});
         },
         &other,
         {&right, root},
         &left},
        {"turned", [&] { leaf.transform().SetLocalRotation(10); }, &leaf, {&left, root}, &right},
        {"hidden and shown",
         [&] {
             // The object ends as active as it began, yet the rects in it must still be marked,
             // because they may have missed changes while hidden. The deepest one stands for them
             // here.
             left.gameObject().SetActive(false);
             left.gameObject().SetActive(true);
         },
         &under,
         {&leaf, &left, root},
         &right},
    };
    for (const Case& c : cases) {
        // Called directly and not through RunChange, since a frame would run the pass and clear
        // the notices before they could be read.
        c.change();
        EXPECT_TRUE(c.pending->layoutPending()) << c.what;
        for (RectTransform* r : c.pendingBelow)
            EXPECT_TRUE(r->layoutPendingBelow()) << c.what << " " << r->name();
        EXPECT_FALSE(c.untouched->layoutPending() || c.untouched->layoutPendingBelow()) << c.what;
        ui.Layout();
        EXPECT_TRUE(NothingPending(*canvasObject)) << c.what;
    }
    // Moving a rect by its anchored position writes its transform at once: nothing else to do.
    other.SetAnchoredPosition({40, 50});
    EXPECT_TRUE(NothingPending(*canvasObject));
    // The anchor lies at the centre of the parent, where its pivot is too, so the local position
    // equals the anchored position with no offset.
    EXPECT_FLOAT_EQ(other.transform().localPosition().x, 40);
}

// A rect moved by its owner and taken over at once lays out as a plain move of its transform
// would, whatever else happens before the next pass: two twin trees, one moved each way, must come
// out the same bit for bit, and the check mode must find no difference.
TEST_F(LayoutChangesTest, AMoveTakenOverAtOnceLaysOutAsAPlainMove) {
    // One set of rects. The test builds two with equal numbers and moves the first by writing its
    // transform and the second with MoveLaidOut.
    struct Twin {
        RectTransform *panel, *dot, *other;
        GameObject* holder;
    };
    // Many of these fractions have no exact float value, so a calculation done in another order
    // can differ in the last bits, and the comparison below would show it.
    auto build = [&](const std::string& name) {
        Twin t;
        t.panel =
            &Rect(*canvasObject, name, {0.3f, 0.4f}, {0.6f, 0.9f}, {13.3f, -7.1f}, {-20, 30}, {0.2f, 0.7f});
        // Anchored to a corner: its reference point moves with the panel's size.
        t.dot = &Rect(t.panel->gameObject(), "Dot", {1, 1}, {1, 1}, {-4.7f, -6.1f}, {8, 8});
        // Its anchors span half of the panel on each axis, so unlike dot it changes size with the
        // panel: half the panel's size plus (3, 4).
        t.other = &Rect(t.panel->gameObject(), "Other", {0, 0}, {0.5f, 0.5f}, {1, 2}, {3, 4});
        t.holder =
            &Rect(*canvasObject, name + "Holder", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50}).gameObject();
        return t;
    };
    Twin plain = build("Plain"), taken = build("Taken");
    Frames(2);

    using Step = std::function<void(Twin&, bool taken)>;
    // The only place where the twins are treated differently. Every other step does the same to
    // both, so a difference in the result comes from the way of moving.
    auto move = [](RectTransform& rt, Vec3 to, bool taken) {
        if (taken)
            rt.MoveLaidOut(to);
        else
            rt.transform().SetLocalPosition(to);
    };
    // The inner lambda copies the position, because the parameter is gone by the time the step
    // runs. The flag k is true for the twin moved with MoveLaidOut.
    auto moveDot = [&](Vec3 to) { return [=](Twin& t, bool k) { move(*t.dot, to, k); }; };
    auto resize = [](Vec2 size) { return [=](Twin& t, bool) { t.panel->SetSizeDelta(size); }; };
    struct Case {
        const char* what;
        std::vector<Step> frame;  // steps within one frame, between its two passes
    } cases[] = {
        {"moved", {moveDot({17.3f, -2.9f, 0})}},
        {"moved, then its parent resizes", {moveDot({-31.1f, 8.7f, 0}), resize({40.3f, 11.9f})}},
        {"moved, then its parent re-anchors",
         {moveDot({5.1f, 5.3f, 2}),
          [](Twin& t, bool) {
              t.panel->SetAnchors({0.1f, 0.1f}, {0.7f, 0.3f});
          }}},
        {"moved twice", {moveDot({1.1f, 2.2f, 0}), moveDot({3.3f, 4.4f, 0})}},
        {"moved twice with a resize between",
         {moveDot({1.7f, 2.9f, 0}), resize({-3.3f, 7.7f}), moveDot({-6.1f, 0.3f, 0})}},
        {"moved away and back, then its parent resizes",
         {[&](Twin& t, bool k) {
              // Each twin reads its own position first and returns to exactly that value, so
              // nothing has moved in the end, but the taken twin has been through two takeovers
              // before the resize.
              const Vec3 at = t.dot->transform().localPosition();
              move(*t.dot, {-14.2f, 3.7f, 0}, k);
              move(*t.dot, at, k);
          },
          resize({-6.6f, 4.4f})}},
        {"moved to where it is",
         {[&](Twin& t, bool k) { move(*t.dot, t.dot->transform().localPosition(), k); },
          resize({22.2f, 33.3f})}},
        {"moved, read, then its parent resizes",
         {moveDot({9.9f, -9.9f, 0}), [](Twin& t, bool) { (void)t.dot->anchoredPosition(); },
          resize({12.5f, 0.7f})}},
        {"moved, then read with its parent resized",
         {moveDot({4.4f, -1.3f, 0}), resize({7.1f, 9.3f}), [](Twin& t, bool) { (void)t.dot->offsetMin(); }}},
        {"moved, then its world corners are asked for with its parent resized",
         {moveDot({2.6f, 3.1f, 0}), resize({15.5f, 5.5f}),
          [](Twin& t, bool) {
              // The corners are asked for before the pass, while the parent's new size is still
              // waiting. The query must give both twins the same final layout, whatever it brings
              // up to date on the way.
              Vec2 corners[4];
              t.dot->GetWorldCorners(corners);
          }}},
        {"moved, then moved by other code",
         {moveDot({8.8f, 1.9f, 0}),
          [](Twin& t, bool) {
              // An ordinary write on top of a move already taken over. The later position has to
              // win in both twins.
              t.dot->transform().SetLocalPosition({-2.3f, 6.6f, 0});
          }}},
        {"moved by other code only", {[](Twin& t, bool) {
             // Neither twin uses MoveLaidOut here, so this shows that the two trees agree under
             // plain moves alone.
             t.dot->transform().SetLocalPosition({0.3f, 0.9f, 0});
         }}},
        {"moved, then scaled, then its parent resizes",
         {moveDot({6.7f, 7.6f, 0}),
          [](Twin& t, bool) {
              t.dot->transform().SetLocalScale({2, 2, 1});
          },
          resize({30.1f, 20.9f})}},
        {"moved, then given another parent without keeping its place",
         {moveDot({-7.7f, 3.3f, 0}), [](Twin& t, bool) { t.dot->gameObject().SetParent(t.holder, false); }}},
        {"moved, then given its old parent back keeping its place",
         {moveDot({1.9f, -4.3f, 0}),
          [](Twin& t, bool) { t.dot->gameObject().SetParent(&t.panel->gameObject()); }}},
        {"shown, then moved",
         {[](Twin& t, bool) {
              // Hiding and showing leaves a notice on the rect, so the move that follows lands on
              // one that is already waiting for the pass.
              t.other->gameObject().SetActive(false);
              t.other->gameObject().SetActive(true);
          },
          [&](Twin& t, bool k) {
              move(*t.other, {3.9f, 9.3f, 0}, k);
          }}},
        {"moved while its parent is hidden",
         {[](Twin& t, bool) { t.panel->gameObject().SetActive(false); }, moveDot({11.1f, 12.1f, 0})}},
        {"its hidden parent resizes", {resize({-9.9f, 19.1f})}},
        {"its parent shows", {[](Twin& t, bool) { t.panel->gameObject().SetActive(true); }}},
        {"moved, hidden, and its parent resizes",
         {moveDot({0.7f, 0.1f, 0}), [](Twin& t, bool) { t.dot->gameObject().SetActive(false); },
          resize({1.3f, 2.7f})}},
        {"shown again", {[](Twin& t, bool) { t.dot->gameObject().SetActive(true); }}},
        {"moved, then the screen changes",
         {moveDot({23.3f, -13.7f, 0}),
          [&](Twin&, bool k) {
              // Both twins share one screen, so the size is set only on the taken twin's turn.
              // That turn comes second, after both dots have moved.
              if (k) ui.SetScreenSize(1000, 700);
          }}},
    };
    for (const Case& c : cases) {
        RunChange([&] {
            // Each step goes to both twins before the next one starts, and the whole list runs in
            // one update, so no pass falls between the steps.
            for (const Step& step : c.frame) {
                step(plain, false);
                step(taken, true);
            }
        });
        // Two separate checks: here the pass over changes agrees with a full pass, and below the
        // twins agree with each other. Both twins could be wrong in the same way and still match.
        ASSERT_EQ(ui.differingLayouts(), 0) << c.what;
        for (auto [a, b] :
             {std::pair{plain.panel, taken.panel}, {plain.dot, taken.dot}, {plain.other, taken.other}})
            EXPECT_TRUE(RectTransform::SameLayout(a->SaveLayoutState(), b->SaveLayoutState()))
                << c.what << ": " << a->name();
    }
}

// The point of taking a move over at once: the pass has nothing left to do for the rect.
TEST_F(LayoutChangesTest, AMoveTakenOverAtOnceLeavesNoNotice) {
    RectTransform& panel = Rect(*canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 300});
    RectTransform& coin = Rect(panel.gameObject(), "Coin", {1, 0}, {1, 0}, {0, 0}, {50, 50});
    ui.layoutMode = UiSystem::LayoutMode::Changed;
    Frames(1);
    coin.MoveLaidOut({10, 20, 0});
    EXPECT_TRUE(NothingPending(*canvasObject));
    EXPECT_FLOAT_EQ(coin.transform().localPosition().x, 10);
    // The anchor is the panel's bottom right corner, at (300, -150) from its centre. A local x of
    // 10 is therefore -290 from the anchor.
    EXPECT_FLOAT_EQ(coin.anchoredPosition().x, 10 - 300);
    // One with a notice already is simply moved, and laid out by the pass.
    coin.SetSizeDelta({60, 60});
    // The new size has already put a notice on the coin, and the move must not clear it, or the
    // pass would skip the resize.
    coin.MoveLaidOut({30, 40, 0});
    EXPECT_TRUE(coin.layoutPending());
    ui.Layout();
    EXPECT_TRUE(NothingPending(*canvasObject));
    // The anchor's y is -150, so a local y of 40 is 190 above it.
    EXPECT_FLOAT_EQ(coin.anchoredPosition().y, 40 + 150);
}

// The check mode sees a change that was laid out without its notice.
TEST_F(LayoutChangesTest, TheCheckFindsAChangeThatGaveNoNotice) {
    RectTransform& panel = Rect(*canvasObject, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
    Frames(2);
    ASSERT_EQ(ui.differingLayouts(), 0);
    // The rect hears of writes to its transform through this watcher. Without it the next move
    // leaves no notice, so the pass over changes skips the panel while the full pass moves it.
    panel.transform().SetWatcher(nullptr);
    // With a single frame and a panel without children there is just one mismatch to count.
    RunChange([&] { panel.transform().SetLocalPosition({70, 80, 0}); }, 1);
    EXPECT_EQ(ui.differingLayouts(), 1);
}

}  // namespace
