/*
 * Exercises the shared dialog window and the friends and messages lists inside it. An Owner
 * component opens a panel through its opener, the dialog scene supplies one view that later
 * openings reuse, and the view passes button presses on to the model that controls it. A model can
 * go away before the view does, and presses must then do nothing until an owner opens the dialog
 * again. Tests open a panel, let two frames pass, and then press buttons on the view or call a
 * list's methods directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "menus/ask_friends_scroll.h"
#include "menus/dialog_window_opener.h"
#include "menus/dialog_window_view.h"
#include "menus/get_coins_and_fuel_view.h"
#include "menus/messages_scroll.h"
#include "support/menu_fixture.h"

namespace {

using Type = DialogWindowModel::DialogType;

// A component that carries the opener, because opening needs a component as the dialog's owner.
struct Owner : engine::Component {
    DialogWindowOpener dialog;
};

struct DialogTest : MenuFixture {
    Owner* owner = nullptr;
    void SetUp() override {
        MenuFixture::SetUp();
        owner = &world->CreateObject("Owner").AddComponent<Owner>();
    }
    void TearDown() override {
        // A static flag outlives the world, so a test that opened the coins window would otherwise
        // pass it on to the next test.
        GetCoinsAndFuelView::IsPanelOpened = false;
        MenuFixture::TearDown();
    }
    // Connected is given for the connection panel and stays unset for the others; close is the
    // callback that runs when the messages are closed.
    DialogWindowView& Open(Type type, std::optional<bool> connected = {}, std::function<void()> close = {}) {
        owner->dialog.Open(*owner, type, connected, std::move(close));
        // The view is looked up only after these frames, since the first opening has to bring in
        // the dialog scene.
        Frames(2);
        auto* v = Find<DialogWindowView>();
        EXPECT_NE(v, nullptr);
        return *v;
    }
};

}  // namespace

TEST_F(DialogTest, TheConnectionPanelShowsTheResultAndItsButtonClosesIt) {
    struct Case {
        bool connected;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        DialogWindowView& v = Open(Type::Connection, c.connected);
        EXPECT_TRUE(v.IsPanelShown(Type::Connection));
        // Entry 1 is the content for a working connection and entry 0 the one for none; exactly
        // one of them shows.
        EXPECT_EQ(v._connectContent[1]->activeSelf(), c.connected);
        EXPECT_EQ(v._connectContent[0]->activeSelf(), !c.connected);
        EXPECT_TRUE(v._shade->activeSelf());
        Press(v._pConnectBtnClose);
        EXPECT_FALSE(v.IsPanelShown(Type::Connection));
        EXPECT_FALSE(v._shade->activeSelf());
    }
    EXPECT_EQ(world->FindObjectsOfType<DialogWindowView>(true).size(), 1u)
        << "the dialog scene is loaded once";
}

TEST_F(DialogTest, EachPanelsButtonsDoTheirStep) {
    struct Case {
        Type open;
        // A pointer to member, so the table can name a button before there is a view; it is
        // applied to the view at the press.
        engine::Handle<engine::Button> DialogWindowView::*button;
        Type hidden;  // the panel the button hides (or the opened one when shows is set)
        bool shows;   // the button opens a panel instead
    } cases[] = {
        {Type::Messages, &DialogWindowView::_pMessageBtnClose, Type::Messages, false},
        {Type::NoFuel, &DialogWindowView::_pNoFuelBtnClose, Type::NoFuel, false},
        {Type::NoFuel, &DialogWindowView::_pNoFuelBtnAsk, Type::AskFoeFuel, true},
        {Type::AskFoeFuel, &DialogWindowView::_pAskBtnClose, Type::AskFoeFuel, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.open));
        DialogWindowView& v = Open(c.open);
        ASSERT_TRUE(v.IsPanelShown(c.open));
        Press(v.*c.button);
        // For a close button the named panel must now be hidden. For the ask button the named
        // panel is AskFoeFuel and must now be shown.
        EXPECT_EQ(v.IsPanelShown(c.hidden), c.shows);
        // The cases share one view, and the ask case leaves its panel open, so all panels are
        // hidden before the next case.
        for (Type t : {Type::Connection, Type::Messages, Type::NoFuel, Type::AskFoeFuel})
            v.SetPanel(t, false);
    }
}

TEST_F(DialogTest, MessagesCloseRunsTheOwnersCallback) {
    int closed = 0;
    // Counts instead of setting a flag, so that a callback run twice would fail as well.
    DialogWindowView& v = Open(Type::Messages, {}, [&] { ++closed; });
    Press(v._pMessageBtnClose);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(v.IsPanelShown(Type::Messages));
}

TEST_F(DialogTest, GetFuelOpensTheCoinsAndFuelWindowOnItsFuelPage) {
    DialogWindowView& v = Open(Type::NoFuel);
    Press(v._pNoFuelBtnGetFuel);
    Frames(2);
    auto* coins = Find<GetCoinsAndFuelView>();
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(GetCoinsAndFuelView::IsPanelOpened);
    EXPECT_TRUE(Shown(coins->_fuelContent.Get()));
    EXPECT_TRUE(v.IsPanelShown(Type::NoFuel)) << "the dialog stays under the window";
}

TEST_F(DialogTest, AControllerThatIsGoneIsNotCalled) {
    DialogWindowView& v = Open(Type::Connection, false);
    {
        // Takes the view over from the first owner's model. When it is destroyed at the closing
        // brace the view has no controller, even though the first owner still exists.
        DialogWindowModel other(&v, nullptr);  // a second owner, gone again at once
        // The panel stays visible after this model is gone, which leaves a button that can be
        // pressed.
        other.SetPanel(Type::Messages, true);
    }
    Press(v._pMessageBtnClose);  // no controller left for the view: nothing happens, nothing breaks
    EXPECT_TRUE(v.IsPanelShown(Type::Messages));
    // The first owner opens again and takes the view back.
    owner->dialog.Open(*owner, Type::Connection, false);
    Press(v._pConnectBtnClose);
    EXPECT_FALSE(v.IsPanelShown(Type::Connection));
}

namespace {
// A friends list with rows ticked as given (rows carry their tick as a toggle).
struct ListTest : DialogTest {
    // Null until the test finds the list on the opened panel; Fill and Ticks both need it.
    AskFriendsScroll* list = nullptr;
    void Fill(std::initializer_list<bool> ticks) {
        list->allUsers.clear();
        for (bool on : ticks) {
            // Builds a real row object below the list's content. The tick goes both into the row's
            // toggle and into the user entry, so the two start out equal.
            engine::GameObject& row = engine::UiBuild::MakeRect(*list->content.Get(), "Row", {}).gameObject();
            engine::UiBuild::MakeToggle(row, "Toggle", {}, {.isOn = on});
            list->allUsers.push_back({&row, on});
        }
    }
    // Reads the list's own record of the ticks, not the toggles on the rows.
    std::vector<bool> Ticks() const {
        std::vector<bool> out;
        for (const auto& u : list->allUsers) out.push_back(u.isChecked);
        return out;
    }
};
}  // namespace

TEST_F(ListTest, CheckAllTicksTheRestThenUnticksAll) {
    DialogWindowView& v = Open(Type::AskFoeFuel);
    Frame();
    list = v._panelAskForFuel->GetComponent<AskFriendsScroll>();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(v.IsPanelShown(Type::Connection)) << "without a connection the list asks to connect";
    Fill({true, false, true});
    // The send button is checked after a step, here and again below, as it follows the ticks frame
    // by frame.
    Frame();
    EXPECT_TRUE(list->_btnSend->interactable());
    // One row is still unticked, so this call ticks the rest; with every row ticked, the same call
    // clears them all.
    list->ClickCheckAll();
    EXPECT_EQ(Ticks(), (std::vector<bool>{true, true, true}));
    list->ClickCheckAll();
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, false}));
    Frame();
    EXPECT_FALSE(list->_btnSend->interactable()) << "send waits for a ticked row";
    // A click on a row flips that row alone; index 1 is the middle one.
    list->OnMessageClick(list->allUsers[1].row.Get());
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, true, false}));
}

TEST_F(DialogTest, AcceptOnAnEmptyRequestListClosesTheMessages) {
    DialogWindowView& v = Open(Type::Messages);
    auto* list = v._panelMessage->GetComponent<MessagesScroll>();
    ASSERT_NE(list, nullptr);
    // With no rows there is nothing to tick, and the panel has to stay open until the accept.
    Press(list->_pMessageBtnCheckAll);
    EXPECT_TRUE(v.IsPanelShown(Type::Messages));
    list->ClickAccept();
    EXPECT_FALSE(v.IsPanelShown(Type::Messages));
}

TEST_F(DialogTest, TheScrollHandleFadesASecondAfterTheDragOverTwentyFrames) {
    DialogWindowView& v = Open(Type::Messages);
    auto* list = v._panelMessage->GetComponent<MessagesScroll>();
    auto& handle = engine::UiBuild::MakeImage(*v._panelMessage.Get(), "Handle", {}, {});
    // The test makes its own handle image and gives it to the list, so its alpha can be read
    // directly.
    list->scrollHandle = &handle;
    list->OnDragStart();
    EXPECT_FLOAT_EQ(handle.color.a, 1);
    list->OnDragEnd();
    Seconds(0.9);
    EXPECT_FLOAT_EQ(handle.color.a, 1);
    // Now 1.1 s after the drag ended: the fade has run for about 0.1 s, some 6 of its 20 frames,
    // so the handle is only partly transparent.
    Seconds(0.2);
    EXPECT_LT(handle.color.a, 1);
    list->OnDragStart();  // a new drag during the fade: opaque again, no fade until its end
    EXPECT_FLOAT_EQ(handle.color.a, 1);
    // Longer than the 1 s wait and the fade of a third of a second together, so a timer left over
    // from the first drag would show.
    Seconds(2);
    EXPECT_FLOAT_EQ(handle.color.a, 1);
    list->OnDragEnd();
    // The wait of 1 s plus 25 frames, five more than the fade needs, to allow for rounding in the
    // frame times.
    Seconds(1.0 + 25.0 / 60.0);
    // A small tolerance, as twenty float steps down from 1 need not end at exactly 0.
    EXPECT_LE(handle.color.a, 0.001f);
}
