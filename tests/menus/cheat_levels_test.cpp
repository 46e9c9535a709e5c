// The development cheat menu's "Levels" > "ALL" over the real map: the cards open at once.
#include <gtest/gtest.h>

#include "core/progress/progress.h"
#include "menus/map/map_screen.h"
#include "services/dev/cheats/cheat_menu.h"
#include "services/dev/debug/modal_window.h"
#include "services/dev/dev_hooks.h"
#include "services/dev/dev_tools.h"
#include "tests/menus/support/hub_fixture.h"

namespace {

struct CheatLevelsTest : HubFixture {
    void BeforeEnter() override {
        world->SetDevMode(true);
        dev::InstallDevTools(*world);
        // Connects the dev tools to the map: opening levels through the cheat raises the map's
        // event, so the cards can change without the scene being loaded again.
        world->Service<dev::DevHooks>().levelsOpened = [] { MapModel::OnCheatLevelsOpened.Raise(); };
    }
    // Cards count from 0 and level names from 1, so Card(1) belongs to Level2.
    MapContainer& Card(int i) { return *Find<MapView>()->_containers[i].Get(); }
    // The step after the press lets the next dialog come up: "Levels" has to open the one that
    // holds "ALL". A failed assert leaves only this helper, and the test itself goes on.
    void PressInDialog(const std::string& label) {
        ASSERT_TRUE(dev::ModalWindow::Instance(*world).PressActive(label)) << label;
        Frame();
    }
};

}  // namespace

TEST_F(CheatLevelsTest, LevelsAllOpensLevelsTwoToFourAndTheMapShowsThemAtOnce) {
    ASSERT_NE(Find<MapView>(), nullptr);
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(Shown(Card(i)._buttonLocked)) << "level " << i + 1 << " starts locked";
    ASSERT_NE(dev::CheatMenu::CreateCheats(*world), nullptr);
    Frame();
    PressInDialog("Levels");
    PressInDialog("ALL");
    // Checks the stored progress first and the cards after it, so a failure tells which of the two
    // did not follow.
    for (int n : {2, 3, 4}) EXPECT_TRUE(Progress::game().gameLevels.Get("Level" + std::to_string(n)));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(Shown(Card(i)._buttonLocked)) << "level " << i + 1 << " still shows its lock";
        EXPECT_TRUE(Shown(Card(i)._buttonChoose)) << "level " << i + 1 << " can't be chosen";
    }
}
