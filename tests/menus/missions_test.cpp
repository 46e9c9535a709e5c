/*
 * Checks how the three mission slots are filled, counted, paid and refilled. The controller draws
 * numbers until one leads to a mission that suits the slot, and the tests replace that draw with a
 * list of their own, so each refusal can be followed. Slots hold mission names in Progress, with a
 * counter beside each, and positions refer to the game's own table of 21 missions. The table is
 * shared and some tests change it, so it is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/progress/progress.h"
#include "core/shop/shop_manager.h"
#include "engine/ui/button.h"
#include "menus/achievements_new_config.h"
#include "menus/interface_controllers_view.h"
#include "menus/missions/achievements_new_controller.h"
#include "tests/game/support/game_fixture.h"

namespace {

using Config = AchievementsNew_Config;

// The controller over the game's own missions table, with a scripted draw.
struct MissionsTest : GameFixture {
    AchievementsNew_Controller* c = nullptr;
    std::vector<int> draws;
    size_t next = 0;

    void SetUp() override {
        GameFixture::SetUp();
        Config::ResetInstance();
        // The positions and the At numbers used below hold only for this size of table, so a
        // different size stops the test here.
        ASSERT_EQ(Config::instance().Achievs.size(), 21u);
        world->RegisterScene("M", [this](engine::Scene& s) {
            c = &s.CreateObject("Missions").AddComponent<AchievementsNew_Controller>();
            // Once the list is used up, 500 is drawn for as long as the controller asks: 500 / 47
            // is position 10.
            c->drawNumber = [this] { return next < draws.size() ? draws[next++] : 500; };
        });
    }
    void TearDown() override {
        Config::ResetInstance();
        GameFixture::TearDown();
    }
    void Start() {
        world->LoadScene("M");
        Frames(2);
    }
    // The draw number that lands on a table position (47 numbers a position with 21 missions).
    static int At(int position) { return position * 47 + 3; }
    static std::vector<std::string> Slots() {
        const auto& a = Progress::achievements();
        return {a.CurrentAchName1, a.CurrentAchName2, a.CurrentAchName3};
    }
    static const std::string& Name(int position) { return Config::instance().Achievs[position].Name; }
};

}  // namespace

TEST_F(MissionsTest, AFreshGameDrawsThreeDistinctMissionsNeverTheFirstWhileASlotIsEmpty) {
    // Position 0 is refused while a slot is empty and 3 goes to the first slot. The second 3 is a
    // duplicate, and 999 / 47 = 21 lies past the last position, 20. Then 9 and 12 fill the other
    // slots.
    draws = {At(0), At(3), At(3), 999, At(9), At(12)};
    Start();
    EXPECT_EQ(Slots(), (std::vector<std::string>{Name(3), Name(9), Name(12)}));
    const std::vector<std::string> slots = Slots();
    EXPECT_EQ(std::set<std::string>(slots.begin(), slots.end()).size(), 3u);
    EXPECT_EQ(Progress::achievements().CounterAch1, 0);
}

TEST_F(MissionsTest, BossMissionsComeInOrderAndOnlyFiveTimes) {
    // All three slots are filled beforehand, so Start has nothing to draw and the boss count
    // begins untouched.
    Progress::achievements().CurrentAchName2 = Name(3);
    Progress::achievements().CurrentAchName3 = Name(9);
    Progress::achievements().CurrentAchName1 = Name(12);
    Start();
    for (int boss = 0; boss < 5; ++boss) {
        draws = {At(17)};
        next = 0;
        // The counter limits the attempts of a draw, so it goes back to zero before a direct call.
        c->CountToGnr = 0;
        ASSERT_TRUE(c->RegenerateAch(1));
        // Position 17 is drawn in all five rounds, yet the slot receives 14, 15, 16, 17 and 18 in
        // turn.
        EXPECT_EQ(Progress::achievements().CurrentAchName1, Name(14 + boss))
            << "any boss draw gives the next boss";
    }
    EXPECT_EQ(Progress::achievements().LastDeathBossNum, 5);
    // After five bosses the draws of 15 and 16 are refused, and the third draw, an ordinary
    // mission, is taken.
    draws = {At(15), At(16), At(10)};
    next = 0;
    c->CountToGnr = 0;
    ASSERT_TRUE(c->RegenerateAch(1));
    EXPECT_EQ(Progress::achievements().CurrentAchName1, Name(10));
}

TEST_F(MissionsTest, AMissionThatCantBeDoneIsNeverHandedOut) {
    // Every gun owned: "Gun Master" (position 6) stays out even past the relaxed attempts.
    for (const auto& gun : ShopManager::instance().guns) {
        if (!Progress::Player().boughtGuns.Contains(gun.name))
            Progress::Player().boughtGuns.list.push_back({gun.name, true});
        // A gun already in the list may be stored as not bought, so the value is set for old
        // entries as well as new ones.
        Progress::Player().boughtGuns.Set(gun.name, true);
    }
    // Forty draws in a row land on the forbidden mission before three usable ones follow.
    draws = std::vector<int>(40, At(6));
    draws.push_back(At(7));
    draws.push_back(At(9));
    draws.push_back(At(10));
    Start();
    for (const auto& name : Slots()) EXPECT_NE(name, Name(6));
}

TEST_F(MissionsTest, AnEmptyTableLeavesTheSlotsEmptyWithoutHanging) {
    Config::ResetInstance();
    // No draw can succeed with an empty table, so a loop without a limit would never return from
    // Start.
    Config::instance().Achievs.clear();
    Start();
    EXPECT_EQ(Slots(), (std::vector<std::string>{"", "", ""}));
    // A table where nothing fits the slot stops after its attempts too.
    Config::instance().Achievs = {Config::Ach{.Name = "Only", .Type = Config::AchType::none}};
    c->CountToGnr = 0;
    // The false result tells the caller that the slot was left without a new mission.
    EXPECT_FALSE(c->RegenerateAch(2));
}

TEST_F(MissionsTest, AFinishedMissionPaysItsRewardOnceAndDrawsANewOne) {
    auto& a = Progress::achievements();
    a.CurrentAchName1 = Name(3);   // coins
    a.CurrentAchName2 = Name(13);  // golden keys
    a.CurrentAchName3 = Name(9);
    // This scene adds a panel with a take button for each slot, which the fixture's scene lacks.
    // The spare draw is position 12, a mission none of the three slots holds.
    world->RegisterScene("P", [this](engine::Scene& s) {
        c = &s.CreateObject("Missions").AddComponent<AchievementsNew_Controller>();
        c->drawNumber = [this] { return next < draws.size() ? draws[next++] : At(12); };
        for (int i = 0; i < 3; ++i) {
            engine::GameObject& row = s.CreateObject("Slot" + std::to_string(i));
            auto& p = row.AddComponent<AchievementsNew_Panel>();
            p.TakeBtn = &row.CreateChild("Take").AddComponent<engine::Button>();
            c->Panels[i] = &p;
        }
    });
    world->LoadScene("P");
    Frames(2);
    AchievementsNew_Panel& coins = *c->Panels[0].Get();
    EXPECT_FALSE(coins.TakeBtn.Get()->gameObject().activeSelf()) << "nothing to take yet";
    a.CounterAch1 = Config::instance().Achievs[3].ValueToWin;
    a.CounterAch2 = Config::instance().Achievs[13].ValueToWin + 3;  // counters go past the goal
    // The panels get 61 frames to notice the new counters, as the button is not expected at once.
    Frames(61);
    ASSERT_TRUE(coins.TakeBtn.Get()->gameObject().activeSelf());
    const int money = Progress::game().currency;
    const int keys = Progress::game().goldenKeys;
    const std::string suit = Progress::Player().activeBobSuit;
    int currencyEvents = 0;
    auto token = InterfaceControllersView::OnCurrencyChangedAct.Add([&] { ++currencyEvents; });
    coins.TakeBtn.Get()->Press();
    // The first press has already put a new mission with a counter of 0 into the slot, so the
    // second finds nothing to pay: one reward and one event in all.
    coins.TakeBtn.Get()->Press();
    EXPECT_EQ(Progress::game().currency, money + Config::instance().Achievs[3].RewardValue);
    EXPECT_EQ(currencyEvents, 1);
    EXPECT_NE(a.CurrentAchName1, Name(3)) << "a new mission in the slot";
    EXPECT_EQ(a.CounterAch1, 0);
    // The second slot pays in golden keys, so the kind of reward comes from the mission and not
    // from the slot.
    c->Panels[1].Get()->TakeBtn.Get()->Press();
    EXPECT_EQ(Progress::game().goldenKeys, keys + Config::instance().Achievs[13].RewardValue);
    EXPECT_EQ(Progress::Player().activeBobSuit, suit) << "a key reward leaves Bob's suit on";
    // The listener writes to a local variable, so it must go before the test returns.
    InterfaceControllersView::OnCurrencyChangedAct.Remove(token);
}

TEST_F(MissionsTest, CountersGoToTheFirstSlotHoldingThatMissionAndUnknownNamesAreReplaced) {
    auto& a = Progress::achievements();
    a.CurrentAchName1 = "Social";
    a.CurrentAchName2 = Name(15);
    a.CurrentAchName3 = "A mission the table no longer has";
    // Position 15 sits in slot 2 and raises that counter. Position 14 is in no slot, so its call
    // changes nothing and the counter stays at 1.
    Config::BumpMissionCounter(15);
    Config::BumpMissionCounter(14);
    EXPECT_EQ(a.CounterAch2, 1);
    draws = {At(7), At(9)};
    Start();
    // The names in slots 1 and 3 give way to the two draws, in slot order, while the known mission
    // in slot 2 is kept.
    EXPECT_EQ(a.CurrentAchName1, Name(7));
    EXPECT_EQ(a.CurrentAchName3, Name(9));
    EXPECT_EQ(a.CurrentAchName2, Name(15));
}
