/*
 * Drives the UI from input to widget: platform events or short text scripts are fed in, frames
 * run, and the tests check which handlers ran and what state the widgets ended in. Raycast
 * coordinates count y upwards, script coordinates downwards. Layout sizes are canvas units, 1.5 to
 * a screen pixel, so a 600-unit view is 400 pixels wide. A queued event is followed by Frames(1)
 * before anything is checked, while RunScript takes a script and the seconds to run it for.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/ui/support/ui_fixture.h"

using namespace engine;

namespace {

// Records the pointer events that reach its object.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Calls in order of arrival, so that a test can compare the whole sequence at once.
    std::vector<std::string> events;
    // One delta for each OnDrag call, including those that events folds into a single entry.
    std::vector<Vec2> dragDeltas;
    void OnPointerDown(PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(PointerEventData&) override { events.push_back("click"); }
    void OnBeginDrag(PointerEventData&) override { events.push_back("begin"); }
    void OnDrag(PointerEventData& e) override {
        // Consecutive drags become one entry because their number depends on the frame steps:
        // begin, drag, drag is kept as begin, drag. The empty check has to come first, as back()
        // on an empty vector is undefined.
        if (events.empty() || events.back() != "drag") events.push_back("drag");
        dragDeltas.push_back(e.delta);
    }
    void OnEndDrag(PointerEventData&) override { events.push_back("end"); }
};

}  // namespace

// GoogleTest constructs a new fixture object for each test, so a test may end its canvas or change
// fixture members without putting them back.
class EventsTest : public UiFixture {};

// The steps build on one another: front stays a non-target once its part is done, so from then on
// back is what the first canvas offers at the centre.
TEST_F(EventsTest, HitTestPicksTheTopmostTargetAndBubblesToAParent) {
    Image& back = Panel(*canvasObject, "Back", {0, 0}, {800, 600});
    Image& front = Panel(*canvasObject, "Front", {0, 0}, {200, 200});  // drawn later: on top
    Image& child = Panel(back.gameObject(), "Child", {300, 0}, {100, 100});
    // Back, front and later cover overlap here. The child begins 250 units to the right, clear of
    // front, which ends at 100.
    Vec2 mid{640, 360};
    EXPECT_EQ(ui.Raycast(mid), &front.gameObject());
    EXPECT_EQ(ui.Raycast(child.rectTransform().ScreenRect().Center()), &child.gameObject());
    EXPECT_EQ(ui.Raycast({5, 5}), nullptr);
    // Not a target: the pointer goes through to what is below.
    front.raycastTarget = false;
    EXPECT_EQ(ui.Raycast(mid), &back.gameObject());
    // A later canvas with a higher sorting order covers everything of this one.
    GameObject& top = world.CreateObject("Top");
    // This only has to exceed the first canvas's order, which no one has set yet; raising that one
    // to 10 below reverses the result without moving an object.
    top.AddComponent<Canvas>().sortingOrder = 5;
    Image& cover = Panel(top, "Cover", {0, 0}, {100, 100});
    EXPECT_EQ(ui.Raycast(mid), &cover.gameObject());
    canvas->sortingOrder = 10;
    EXPECT_EQ(ui.Raycast(mid), &back.gameObject());

    // The child has no handler: its press bubbles to the parent that has one.
    auto& rec = back.gameObject().AddComponent<Recorder>();
    RunScript("0 tap " + At(child.rectTransform().ScreenRect().Center()) + "\n", 0.1);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"down", "up", "click"}));
}

// The removed listener sits between two that stay, so its neighbours must survive the removal.
TEST_F(EventsTest, AScriptedClickRunsEveryListenerOnceAndARemovedOneNever) {
    Button& button = MakeButton(*canvasObject, "Play", {0, 0});
    int a = 0, b = 0, removed = 0;
    button.onClick.AddListener([&] { ++a; });
    ListenerId gone = button.onClick.AddListener([&] { ++removed; });
    button.onClick.AddListener([&] { ++b; });
    EXPECT_TRUE(button.onClick.RemoveListener(gone));
    // An id is good for one removal; the second attempt finds nothing and reports false.
    EXPECT_FALSE(button.onClick.RemoveListener(gone));
    RunScript("0.1 tap 640 360\n", 0.3);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(removed, 0);
    button.onClick.RemoveAllListeners();
    RunScript("0.0 tap 640 360\n", 0.2);
    EXPECT_EQ(a + b, 2);
}

TEST_F(EventsTest, PressingAndReleasingElsewhereIsNoClick) {
    Button& button = MakeButton(*canvasObject, "Play", {0, 0});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // Down on the button, moved off it and released there.
    Input& in = input;
    // One event object is reused and only changed fields are set again: y stays 360, and the
    // release keeps the move's x of 100, which is 540 pixels left of the press.
    PlatformEvent e;
    e.type = PlatformEvent::Type::PointerDown;
    e.x = 640;
    e.y = 360;
    in.Queue(e);
    Frames(1);
    e.type = PlatformEvent::Type::PointerMove;
    e.x = 100;
    in.Queue(e);
    Frames(1);
    e.type = PlatformEvent::Type::PointerUp;
    in.Queue(e);
    Frames(1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventsTest, ANonInteractableButtonIgnoresClicks) {
    Button& button = MakeButton(*canvasObject, "Buy", {0, 0});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    button.SetInteractable(false);
    RunScript("0 tap 640 360\n", 0.1);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.currentState(), Selectable::State::Disabled);
    // A locked canvas group above it does the same; unlocked, it clicks again.
    button.SetInteractable(true);
    auto& group = canvasObject->AddComponent<CanvasGroup>();
    group.interactable = false;
    // Press() reaches the button without a pointer, so the group's lock has to hold here as well
    // as for the tap; the zero below covers both.
    button.Press();
    RunScript("0 tap 640 360\n", 0.1);
    EXPECT_EQ(clicks, 0);
    group.interactable = true;
    RunScript("0 tap 640 360\n", 0.1);
    // Exactly one: clicks made while locked are dropped, not saved up for the unlock.
    EXPECT_EQ(clicks, 1);
    // A group that doesn't block raycasts lets the pointer through.
    group.blocksRaycasts = false;
    // The group sits on the canvas object, above the button, so nothing is left to hit at this
    // point.
    EXPECT_EQ(ui.Raycast({640, 360}), nullptr);
}

// The listener list changes in the middle of a run: a removal takes effect at once, while an
// addition waits for the next click.
TEST_F(EventsTest, AListenerThatRemovesItselfDuringTheClick) {
    Button& button = MakeButton(*canvasObject, "Once", {0, 0});
    std::vector<std::string> calls;
    // Declared first and captured by reference, because AddListener returns an id only after the
    // lambda using it has been made. Both hold real ids by the time of the tap.
    ListenerId self = 0, later = 0;
    button.onClick.AddListener([&] { calls.push_back("first"); });
    self = button.onClick.AddListener([&] {
        calls.push_back("self");
        // The statements after this one still read this lambda's captures, so the event must keep
        // a removed callable alive until it returns.
        button.onClick.RemoveListener(self);
        button.onClick.RemoveListener(later);  // one not yet run this time: it doesn't run
        button.onClick.AddListener([&] { calls.push_back("added"); });
    });
    later = button.onClick.AddListener([&] { calls.push_back("later"); });
    button.onClick.AddListener([&] { calls.push_back("last"); });
    RunScript("0 tap 640 360\n", 0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "self", "last"}));
    calls.clear();
    RunScript("0 tap 640 360\n", 0.1);
    // The added listener comes last because it joined the end of the list, and there is just one
    // because the listener that adds it is gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last", "added"}));
}

TEST_F(EventsTest, AListenerOfADestroyedOwnerIsSkipped) {
    Button& button = MakeButton(*canvasObject, "B", {0, 0});
    GameObject& owner = world.CreateObject("Owner");
    auto& ownerComponent = owner.AddComponent<Recorder>();
    int calls = 0;
    // The first argument ties the listener to a component's life. Recorder serves here only as a
    // component to own it; what it records plays no part.
    button.onClick.AddListener(&ownerComponent, [&] { ++calls; });
    world.Destroy(&owner);
    // Gives Destroy a frame to take effect before the press.
    Frames(1);
    button.Press();
    EXPECT_EQ(calls, 0);
}

TEST_F(EventsTest, DragsReportTheirDeltasAndEnd) {
    // 1200 units are 800 pixels, so the pad spans x 240 to 1040 and holds both ends of the drag;
    // the release therefore falls on the object that was pressed.
    Image& pad = Panel(*canvasObject, "Pad", {0, 0}, {1200, 800});
    auto& rec = pad.gameObject().AddComponent<Recorder>();
    // 300 pixels right over half a second: 30 steps of 10 pixels.
    RunScript("0 drag 400 360 700 360 0.5\n", 0.8);
    // Released over the object that took the drag: it counts as a click on it too.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"down", "begin", "drag", "up", "click", "end"}));
    Vec2 total;
    // Adding up the steps makes the check independent of how the distance is split over frames,
    // while y is tested at each step so that opposite errors can't cancel out.
    for (Vec2 d : rec.dragDeltas) {
        total += d;
        EXPECT_NEAR(d.y, 0, 1e-4f);
    }
    EXPECT_NEAR(total.x, 300, 0.01f);  // screen pixels, the first step included
    // False although the last position lies on the pad: once released, the pointer no longer
    // counts.
    EXPECT_FALSE(ui.IsPointerOverUi());
}

TEST_F(EventsTest, ADragTakenByAScrollViewCancelsTheButtonsClick) {
    RectTransform& view = Rect(*canvasObject, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400});
    view.gameObject().AddComponent<Image>();
    view.gameObject().AddComponent<RectMask>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    // Stretched along the view's top edge with its pivot at the top, so anchoredPosition().y is 0
    // at the start of the list and grows as the content moves up.
    RectTransform& content = Rect(view.gameObject(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 1200}, {0.5f, 1});
    scroll.SetContent(&content);
    scroll.horizontal = false;
    RectTransform& itemRect = Rect(content.gameObject(), "Item", {0.5f, 1}, {0.5f, 1}, {0, -100}, {400, 150});
    itemRect.gameObject().AddComponent<Image>();
    Button& item = itemRect.gameObject().AddComponent<Button>();
    int clicks = 0;
    item.onClick.AddListener([&] { ++clicks; });
    Vec2 c = CentreOf(item.rectTransform());
    // 720 - c.y turns the upward y into the script's downward one, and taking off 150 more ends
    // the drag 150 pixels higher on the screen.
    RunScript(
        "0 drag " + At(c) + " " + std::to_string(c.x) + " " + std::to_string(720 - c.y - 150) + " 0.3\n",
        0.5);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(content.anchoredPosition().y, 100);  // dragged up by about 150 pixels (225 units)
    // Items outside the viewport can't be hit.
    EXPECT_EQ(ui.Raycast({640, 700}), nullptr);
}

TEST_F(EventsTest, ScrollViewGlidesOnAndSpringsBack) {
    RectTransform& view = Rect(*canvasObject, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400});
    view.gameObject().AddComponent<Image>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    // A view of 400 units leaves 2000 - 400 = 1600 to scroll: normalized position 1 is y 0, and 0
    // is y 1600.
    RectTransform& content = Rect(view.gameObject(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 2000}, {0.5f, 1});
    scroll.SetContent(&content);
    scroll.horizontal = false;
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-4f);  // at the top
    // A quick flick upwards: after release the content keeps moving, then slows down.
    RunScript("0 drag 640 430 640 290 0.1\n", 0.15);
    float atRelease = content.anchoredPosition().y;
    EXPECT_GT(scroll.velocity().y, 100);
    Frames(10);
    float later = content.anchoredPosition().y;
    EXPECT_GT(later, atRelease);
    // The comparison below is exact, so the velocity has to settle at zero and not merely keep
    // shrinking.
    Frames(600);
    EXPECT_EQ(scroll.velocity(), Vec2{});
    // Pulled past the top, it springs back inside.
    scroll.SetVerticalNormalizedPosition(1);
    // The same distance the other way, starting at the top: the content is pulled below its limit,
    // so its y turns negative.
    RunScript("0 drag 640 290 640 430 0.2\n", 0.2);
    EXPECT_LT(content.anchoredPosition().y, 0);  // over-stretched while held... and released
    Frames(120);
    EXPECT_NEAR(content.anchoredPosition().y, 0, 0.5f);
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1, 1e-3f);
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content.anchoredPosition().y, 1600, 0.01f);
}

TEST_F(EventsTest, TheMouseWheelScrollsTheListUnderIt) {
    RectTransform& view = Rect(*canvasObject, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400});
    view.gameObject().AddComponent<Image>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Rect(view.gameObject(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 2000}, {0.5f, 1});
    scroll.SetContent(&content);
    scroll.horizontal = false;
    // Stops the content at either end, so the cases can expect 0 and 1600 there without waiting
    // for a spring to settle.
    scroll.movementType = ScrollRect::MovementType::Clamped;
    // A button in the list passes the wheel on to the list it sits in.
    RectTransform& itemRect = Rect(content.gameObject(), "Item", {0.5f, 1}, {0.5f, 1}, {0, -100}, {400, 150});
    itemRect.gameObject().AddComponent<Image>();
    itemRect.gameObject().AddComponent<Button>();
    struct Case {
        const char* script;
        float y;  // the content's position after it
    };
    // Order matters, because the position carries over from case to case: three notches down and
    // then one up leave two.
    const Case cases[] = {
        {"0 scroll 640 360 -3\n", 3 * scroll.scrollSensitivity},  // down: what lies below comes up
        {"0 scroll 640 360 1\n", 2 * scroll.scrollSensitivity},   // up: back towards the top
        {"0 scroll 640 360 10\n", 0},                             // held at the top
        {"0 scroll 20 20 -3\n", 0},                               // outside the list: nothing moves
        {"0 scroll 640 360 -1000\n", 1600},                       // held at the bottom
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        RunScript(c.script, 0.05);
        EXPECT_NEAR(content.anchoredPosition().y, c.y, 0.01f);
    }
}

TEST_F(EventsTest, SliderFollowsThePointerAndToggleFlips) {
    RectTransform& track = Rect(*canvasObject, "Slider", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 40});
    track.gameObject().AddComponent<Image>();
    auto& slider = track.gameObject().AddComponent<Slider>();
    RectTransform& fill = Rect(track.gameObject(), "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The fill is stretched over the track and would otherwise be the object hit.
    fill.gameObject().AddComponent<Image>().raycastTarget = false;
    slider.SetFillRect(&fill);
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // Qualified because plain Rect is the helper that builds objects here.
    engine::Rect r = track.ScreenRect();
    RunScript("0 tap " + At({r.x + r.width * 0.7f, r.Center().y}) + "\n", 0.1);
    EXPECT_EQ(slider.value(), 7);
    EXPECT_NEAR(fill.ScreenRect().width, r.width * 0.7f, 0.01f);
    // Starts where the value is already 7 and ends 50 pixels left of the track, so the value has
    // to stop at minValue.
    RunScript(
        "0 drag " + At({r.x + r.width * 0.7f, r.Center().y}) + " " + std::to_string(r.x - 50) + " 360 0.2\n",
        0.4);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(values.front(), 7);
    EXPECT_EQ(values.back(), 0);
    slider.SetValue(42);  // clamped
    EXPECT_EQ(slider.value(), 10);

    RectTransform& box = Rect(*canvasObject, "Toggle", {0, 0}, {0, 0}, {100, 100}, {80, 80});
    box.gameObject().AddComponent<Image>();
    auto& toggle = box.gameObject().AddComponent<Toggle>();
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    // Two taps turn it on and off again, which also shows that it starts off.
    RunScript("0 tap " + At(CentreOf(box)) + "\n0.2 tap " + At(CentreOf(box)) + "\n", 0.4);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    toggle.SetIsOnWithoutNotify(true);
    // Still two, although the toggle did change from off to on.
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(EventsTest, MultiTouchSwitchLetsTwoFingersPressTwoButtons) {
    Button& left = MakeButton(*canvasObject, "Left", {-400, 0});
    Button& right = MakeButton(*canvasObject, "Right", {400, 0});
    int l = 0, r = 0;
    left.onClick.AddListener([&] { ++l; });
    right.onClick.AddListener([&] { ++r; });
    std::string a = At(CentreOf(left.rectTransform())), b = At(CentreOf(right.rectTransform()));
    // Both fingers are down together for 0.1 seconds. The same script serves both runs, so the
    // flag is the only difference.
    std::string script = "0 down 1 " + a + "\n0 down 2 " + b + "\n0.1 up 1 " + a + "\n0.1 up 2 " + b + "\n";
    input.multiTouchEnabled = false;
    RunScript(script, 0.3);
    EXPECT_EQ(l, 1);  // only the first finger reaches the UI
    EXPECT_EQ(r, 0);
    input.multiTouchEnabled = true;
    RunScript(script, 0.3);
    // The counters carry over: this is the left button's second click and the right one's first.
    EXPECT_EQ(l, 2);
    EXPECT_EQ(r, 1);
}

TEST_F(EventsTest, SpriteSwapShowsThePressedSpriteWhileHeld) {
    Sprite normal, pressed;
    normal.name = "normal";
    pressed.name = "pressed";
    Button& button = MakeButton(*canvasObject, "Swap", {0, 0});
    auto* image = button.gameObject().GetComponent<Image>();
    image->SetSprite(&normal);
    button.transition = Selectable::Transition::SpriteSwap;
    button.spriteState.pressed = &pressed;
    PlatformEvent e;
    e.type = PlatformEvent::Type::PointerDown;
    e.x = 640;
    e.y = 360;
    input.Queue(e);
    Frames(1);
    // Looked at between press and release, because the swap lasts only while the pointer is held.
    EXPECT_EQ(image->activeSprite(), &pressed);
    e.type = PlatformEvent::Type::PointerUp;
    input.Queue(e);
    Frames(1);
    EXPECT_EQ(image->activeSprite(), &normal);
}

TEST_F(EventsTest, HandlersThatEndObjectsAtOnceLeaveTheEventsSound) {
    // A click that ends its own button, and a press that ends the whole canvas.
    Button& closer = MakeButton(*canvasObject, "Close", {-400, 0});
    int clicks = 0;
    // This lambda is held by the onClick of the button it destroys, so the counter goes up first
    // and no capture is touched after the destruction.
    closer.onClick.AddListener([&] {
        ++clicks;
        world.DestroyImmediate(&closer.gameObject());
    });
    RunScript("0 tap " + At(CentreOf(closer.rectTransform())) + "\n", 0.1);
    EXPECT_EQ(clicks, 1);
    // Looked up by name, since closer refers to a destroyed object from here on.
    EXPECT_EQ(canvasObject->Find("Close"), nullptr);

    Image& pad = Panel(*canvasObject, "Pad", {300, 0}, {300, 300});
    auto& events = pad.gameObject().AddComponent<PointerEvents>();
    // Read before the script runs, because the press destroys pad along with the canvas.
    Vec2 at = CentreOf(pad.rectTransform());
    events.onPointerDown.AddListener([&](PointerEventData&) { world.DestroyImmediate(canvasObject); });
    // The canvas goes at the press, so the moves and the release that follow have no pressed
    // object left to reach.
    RunScript("0 drag " + At(at) + " 100 100 0.2\n", 0.4);
    EXPECT_EQ(ui.Raycast(at), nullptr);
}

TEST_F(EventsTest, ScrollbarFollowsTheListAndMovesIt) {
    RectTransform& view = Rect(*canvasObject, "View", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 400});
    view.gameObject().AddComponent<Image>();
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Rect(view.gameObject(), "Content", {0, 1}, {1, 1}, {0, 0}, {0, 1600}, {0.5f, 1});
    scroll.SetContent(&content);
    scroll.horizontal = false;
    RectTransform& track = Rect(*canvasObject, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {330, 0}, {20, 400});
    track.gameObject().AddComponent<Image>();
    auto& bar = track.gameObject().AddComponent<Scrollbar>();
    // Puts 1 at the upper end, so the bar's value matches the view's vertical normalized position.
    bar.direction = Scrollbar::Direction::BottomToTop;
    RectTransform& handle = Rect(track.gameObject(), "Handle", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    bar.SetHandleRect(&handle);
    scroll.SetVerticalScrollbar(&bar);
    // The list's position and size are given a frame to reach the bar before it is checked.
    Frames(1);
    EXPECT_NEAR(bar.size(), 0.25f, 1e-4f);  // 400 of 1600 units in view
    EXPECT_NEAR(bar.value(), 1, 1e-4f);     // at the top
    scroll.SetVerticalNormalizedPosition(0.5f);
    Frames(1);
    EXPECT_NEAR(bar.value(), 0.5f, 1e-3f);
    EXPECT_NEAR(handle.ScreenRect().height, track.ScreenRect().height * 0.25f, 0.01f);
    // Moving the bar moves the list.
    bar.SetValue(0);
    // No frame is needed in this direction: SetValue moves the list at once. 0 is the bottom, 1600
    // - 400 = 1200 units up.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 0, 1e-3f);
    EXPECT_NEAR(content.anchoredPosition().y, 1200, 0.01f);
}

TEST_F(EventsTest, TheMouseHighlightsWhatItHoversAndLeavesItOnExit) {
    Button& button = MakeButton(*canvasObject, "Hover", {0, 0});
    PlatformEvent move;
    move.type = PlatformEvent::Type::PointerMove;
    move.x = 640;
    move.y = 360;
    input.Queue(move);
    Frames(1);
    EXPECT_EQ(button.currentState(), Selectable::State::Highlighted);
    RunScript("0 tap 640 360\n", 0.1);  // a click leaves it hovered
    EXPECT_EQ(button.currentState(), Selectable::State::Highlighted);
    // y stays on the button's row; only the distance of 620 pixels to the left ends the hover.
    move.x = 20;
    input.Queue(move);
    Frames(1);
    EXPECT_EQ(button.currentState(), Selectable::State::Normal);
}
