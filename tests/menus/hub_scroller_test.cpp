/*
 * Exercises the paging of the hub on a hand-built strip of four pages. Drags and forced slides
 * enter at InterfacePointerScroll, which moves the content rect and settles on a page; button
 * moves enter at InterfacesScroller, which works with the same scroll component. Events of the
 * scroll and the static swipe actions of InterfaceControllersView are written to one list, so
 * their order across both sources can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_builder.h"
#include "menus/hub/interface_pointer_scroll.h"
#include "menus/hub/interfaces_scroller.h"
#include "menus/interface_controllers_view.h"
#include "tests/game/support/game_fixture.h"

namespace {

// Four pages 1000 units apart on a content rect, one screen pixel per canvas unit.
struct ScrollerTest : GameFixture {
    InterfacePointerScroll* scroll = nullptr;
    InterfacesScroller* scroller = nullptr;
    engine::RectTransform* content = nullptr;
    std::vector<std::string> events;
    std::vector<engine::EventToken> tokens;

    void SetUp() override {
        GameFixture::SetUp();
        world->RegisterScene("S", [this](engine::Scene& s) {
            engine::GameObject& canvas = engine::UiBuild::MakeCanvas(s, "C");
            engine::GameObject& area =
                engine::UiBuild::MakeRect(canvas, "Area", engine::StretchRect()).gameObject();
            content = &engine::UiBuild::MakeRect(area, "Content", {.size = {1000, 500}});
            scroll = &area.AddComponent<InterfacePointerScroll>();
            scroll->rectToScroll = content;
            scroll->kAspectScreenCanvas = 1;
            for (int i = 0; i < 4; ++i)
                scroll->scrollPages.emplace_back(
                    &engine::UiBuild::MakeRect(content->gameObject(), "P" + std::to_string(i),
                                               {.position = {i * 1000.0f, 0}, .size = {1000, 500}}));
            scroller = &area.AddComponent<InterfacesScroller>();
            scroller->frontLayer = content;
            scroller->pointerScroll = scroll;
        });
        world->LoadScene("S");
        Frames(3);
        // Listening starts after the load and three frames, so nothing raised during start-up gets
        // into the list.
        scroll->OnBeginScroll.Add([this](int p) { events.push_back("begin " + std::to_string(p)); });
        scroll->OnEndScroll.Add([this](int p) { events.push_back("end " + std::to_string(p)); });
        // The swipe actions are static and these lambdas capture the fixture, so their tokens are
        // kept for TearDown, which removes them by position.
        tokens.push_back(InterfaceControllersView::OnSwipeStartAct.Add(
            [this](int p) { events.push_back("swipeStart " + std::to_string(p)); }));
        tokens.push_back(InterfaceControllersView::OnSwipeEndAct.Add(
            [this](int p) { events.push_back("swipeEnd " + std::to_string(p)); }));
    }
    void TearDown() override {
        InterfaceControllersView::OnSwipeStartAct.Remove(tokens[0]);
        InterfaceControllersView::OnSwipeEndAct.Remove(tokens[1]);
        GameFixture::TearDown();
    }
    // Puts the strip on a page without a slide. The index and the position must agree: page 2
    // means x = -2000. Setting canMove lifts a lock that an earlier slide may have left.
    void StandOn(int page) {
        scroll->SetPageIndex(page);
        content->SetAnchoredPosition({-1000.0f * page, 0});
        scroll->canMove = true;
    }
    // A drag made of steps of the given pixels, one a frame, then the release.
    void Drag(std::vector<float> steps) {
        engine::PointerEventData e;
        scroll->OnBeginDrag(e);
        for (float d : steps) {
            scroll->DragBy(d);
            // One frame per step makes the step size a speed, which is what tells a flick from a
            // slow drag.
            Frame();
        }
        scroll->OnEndDrag(e);
    }
    float X() const { return content->anchoredPosition().x; }
};

}  // namespace

TEST_F(ScrollerTest, AReleaseFlipsOnAFlickOrPastHalfAPageAndStaysOtherwise) {
    // A positive step pulls the strip right, towards a lower page. Steps of 10 and 35 move it only
    // 45 units, yet the fast last step flips the page. Sixty steps of 10 make 600, past half of a
    // 1000-unit page, and flip it too; forty make 400 and the strip slides back. On the first and
    // last page a flick outwards has nowhere to go.
    struct Case {
        const char* what;
        int from;
        std::vector<float> steps;
        int to;
    } cases[] = {
        {"flick right on page 1", 1, {10, 35}, 0},
        {"flick left on page 1", 1, {-10, -35}, 2},
        {"flick right on the first page", 0, {35}, 0},
        {"flick left on the last page", 3, {-35}, 3},
        {"slow drag left past half a page", 1, std::vector<float>(60, -10), 2},
        {"slow drag right past half a page", 1, std::vector<float>(60, 10), 0},
        {"slow drag left under half a page", 1, std::vector<float>(40, -10), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StandOn(c.from);
        Drag(c.steps);
        Seconds(2);
        EXPECT_EQ(scroll->currentPage, c.to);
        EXPECT_FLOAT_EQ(X(), -1000.0f * c.to);
        EXPECT_FALSE(scroll->isScrolling);
    }
}

TEST_F(ScrollerTest, TheContentNeverGoesPastTheFirstOrLastPage) {
    StandOn(0);
    // Unchecked, this drag would leave the strip at 120, and the one below at -3120; both must
    // stop at the edge.
    scroll->DragBy(120);
    EXPECT_FLOAT_EQ(X(), 0);
    StandOn(3);
    scroll->DragBy(-120);
    EXPECT_FLOAT_EQ(X(), -3000);
}

TEST_F(ScrollerTest, DragsWaitHalfASecondOfRealTimeAfterASlideEvenWithTimeStopped) {
    // With the scale at 0, a slide or wait counted in scaled time would never finish.
    world->clock().timeScale = 0;
    StandOn(1);
    Drag({-10, -40});
    Seconds(1.2);
    ASSERT_EQ(scroll->currentPage, 2) << "the slide runs in real time";
    EXPECT_FLOAT_EQ(X(), -2000);
    scroll->canMove = false;
    // The unlock is due after 0.5 seconds. The first drag comes at 0.3 and must be ignored; the
    // second comes at 0.6 and must move the strip by its 50 units.
    scroll->SetCanMove(true, 0.5f);
    Seconds(0.3);
    scroll->DragBy(-50);
    EXPECT_FLOAT_EQ(X(), -2000) << "still locked";
    Seconds(0.3);
    scroll->DragBy(-50);
    EXPECT_FLOAT_EQ(X(), -2050);
    world->clock().timeScale = 1;
}

TEST_F(ScrollerTest, AButtonMoveRaisesItsEventsInOrderAndIgnoresBadIndicesDragsAndMoves) {
    StandOn(0);
    scroller->GoToScene(2, false);
    scroller->GoToScene(1, false);  // during the move: nothing
    Seconds(2);
    // The two start events carry the page being left, 0, and the two end events the page reached,
    // 2. The refused call for page 1 leaves no entry.
    EXPECT_EQ(events, (std::vector<std::string>{"swipeStart 0", "begin 0", "end 2", "swipeEnd 2"}));
    EXPECT_FLOAT_EQ(X(), -2000);
    EXPECT_FALSE(InterfacesScroller::swipeIsInProcess);
    events.clear();
    // This pause keeps the calls below clear of the tail of the first move, so that each is
    // refused for its own reason.
    Seconds(1);
    for (int bad : {-1, 4}) scroller->GoToScene(bad, false);
    engine::PointerEventData e;
    scroll->OnBeginDrag(e);
    // Page 0 is a valid target; the move is refused only because a drag has begun and not yet
    // ended.
    scroller->GoToScene(0, false);
    scroll->OnEndDrag(e);
    Seconds(1);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(scroller->currentIndex, 2);
}

TEST_F(ScrollerTest, AForcedSlideToThePageItStandsOnEndsAtOnceWithoutScrollEvents) {
    StandOn(2);
    // The strip stands 3 units off its page, so the call still has to bring it into line although
    // the index already matches.
    content->SetAnchoredPosition({-2003, 0});
    bool called = false;
    scroll->ForceScrollToPage(2, [&] { called = true; });
    Frame();
    EXPECT_TRUE(called);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(X(), -2000);
}
