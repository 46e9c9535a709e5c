#include <gtest/gtest.h>

#include "menus/dialog_window_opener.h"
#include "menus/dialog_window_view.h"
#include "menus/get_coins_and_fuel_view.h"
#include "support/menu_fixture.h"

namespace {

using Type = DialogWindowModel::DialogType;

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
        GetCoinsAndFuelView::IsPanelOpened = false;
        MenuFixture::TearDown();
    }
    DialogWindowView& Open(Type type, std::optional<bool> connected = {}, std::function<void()> close = {}) {
        owner->dialog.Open(*owner, type, connected, std::move(close));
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
        EXPECT_EQ(v._connectContent[1]->activeSelf(), c.connected);
        EXPECT_EQ(v._connectContent[0]->activeSelf(), !c.connected);
        EXPECT_TRUE(v._shade->activeSelf());
        Press(v._pConnectBtnClose);
        EXPECT_FALSE(v.IsPanelShown(Type::Connection));
        EXPECT_FALSE(v._shade->activeSelf());
    }
    EXPECT_EQ(world->FindObjectsOfType<DialogWindowView>(true).size(), 1u) << "the dialog scene is loaded once";
}

TEST_F(DialogTest, EachPanelsButtonsDoTheirStep) {
    struct Case {
        Type open;
        engine::Handle<engine::Button> DialogWindowView::*button;
        Type hidden;      // the panel the button hides (or the opened one when shows is set)
        bool shows;       // the button opens a panel instead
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
        EXPECT_EQ(v.IsPanelShown(c.hidden), c.shows);
        for (Type t : {Type::Connection, Type::Messages, Type::NoFuel, Type::AskFoeFuel}) v.SetPanel(t, false);
    }
}

TEST_F(DialogTest, MessagesCloseRunsTheOwnersCallback) {
    int closed = 0;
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
        DialogWindowModel other(&v, nullptr);  // a second owner, gone again at once
        other.SetPanel(Type::Messages, true);
    }
    Press(v._pMessageBtnClose);  // no controller left for the view: nothing happens, nothing breaks
    EXPECT_TRUE(v.IsPanelShown(Type::Messages));
    // The first owner opens again and takes the view back.
    owner->dialog.Open(*owner, Type::Connection, false);
    Press(v._pConnectBtnClose);
    EXPECT_FALSE(v.IsPanelShown(Type::Connection));
}
