/*
 * Checks the achievements list: the order of its rows, what a row shows for its status, the payout
 * of a claim and the texts in each language. Open builds a small scene by hand, in which the view
 * takes its items from the fixture and makes rows through a factory function. Tests fill items
 * first, call Open, and then read the rows from the view's containers, which stand in display
 * order.
 */
#include <gtest/gtest.h>

#include "core/achievements/achievement_item_actions.h"
#include "core/achievements/in_game_achievements_manager.h"
#include "core/localization/language_library.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/progress/achievement_item.h"
#include "core/progress/progress.h"
#include "core/shop/price_config.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "menus/achievements/achievements_view.h"
#include "tests/game/support/game_fixture.h"

namespace {

using Status = AchievementItem::AchievementStatus;

struct AchievementsListTest : GameFixture {
    // The view receives the address of each element, so fill this before Open and don't resize it
    // afterwards: a reallocation would leave the view with dangling pointers.
    std::vector<AchievementItem> items;
    // Set by the scene builder, so it is null until Open has loaded the scene.
    AchievementsView* view = nullptr;

    // Opened rows are ranked by count divided by goal, so these two numbers fix a row's place
    // among them.
    AchievementItem Item(const char* name, float count, float goal, Status status, int reward = 100) {
        AchievementItem a(name);
        a.realName = name;
        a.currentCount = count;
        a._countNeeded = goal;
        a.statusOfAchievement = status;
        a.reward = reward;
        return a;
    }
    void Open() {
        // The builder runs when the scene is loaded, not at this call, and so reads items as they
        // are then.
        world->RegisterScene("L", [this](engine::Scene& s) {
            engine::GameObject& o = s.CreateObject("AchievementsRoot");
            view = &o.AddComponent<AchievementsView>();
            view->useManager = false;
            for (auto& i : items) view->items.push_back(&i);
            view->_contentTransform = &o.CreateChild("Content");
            // The view calls this for a row and passes the object to put it under. The fields of
            // the returned container have to be wired here, since the row switches its three state
            // children and fills its two texts through them.
            view->makeRow = [](engine::GameObject& content) {
                engine::GameObject& row = content.CreateChild("Row");
                auto& c = row.AddComponent<AchievementContainer>();
                c._openedAchievementTransform = &row.CreateChild("Opened");
                c._completedAchievementTransform = &row.CreateChild("Completed");
                c._claimedAchievementTransform = &row.CreateChild("Claimed");
                // The button hangs below the Completed child, so it disappears with that child
                // once the reward is claimed.
                c._btnClaimReward = &c._completedAchievementTransform.Get()
                                         ->CreateChild("Claim")
                                         .AddComponent<engine::Button>();
                // Just two icons, so that rows with other names cover the case where no icon
                // matches.
                engine::GameObject& icons = row.CreateChild("Icons");
                icons.CreateChild("Fast");
                icons.CreateChild("Slow");
                c._typeOfAchievementsTransform = &icons;
                c._textAchievementName = &row.CreateChild("Name").AddComponent<engine::Text>();
                c._textAchievementDescription = &row.CreateChild("Description").AddComponent<engine::Text>();
                return &c;
            };
        });
        world->LoadScene("L");
        Frame();
    }
    // Reads the names through the containers, so it reflects the current order, also after a claim
    // has moved a row.
    std::vector<std::string> Order() const {
        std::vector<std::string> out;
        for (auto& h : view->_containers) out.push_back(h.Get()->currentAchievement->name);
        return out;
    }
};

}  // namespace

TEST_F(AchievementsListTest, RowsInProgressComeFirstTheMostAdvancedOnTopThenCompletedThenClaimed) {
    items = {Item("Claimed", 5, 5, Status::Claimed), Item("Slow", 4, 10, Status::Opened),
             Item("Done", 3, 3, Status::Completed), Item("Fast", 75, 100, Status::Opened),
             Item("Also40", 2, 5, Status::Opened)};
    Open();
    // Fast stands at 75/100 = 0.75. Slow at 4/10 and Also40 at 2/5 tie at 0.4 and keep their order
    // from items, which a sort that isn't stable could swap.
    EXPECT_EQ(Order(), (std::vector<std::string>{"Fast", "Slow", "Also40", "Done", "Claimed"}));
    // Sibling order follows the display order.
    EXPECT_EQ(view->_containers[0].Get()->gameObject().siblingIndex(), 0);
    AchievementContainer& claimed = *view->_containers[4].Get();
    EXPECT_TRUE(claimed._claimedAchievementTransform.Get()->activeSelf());
    EXPECT_FALSE(claimed._openedAchievementTransform.Get()->activeSelf());
    EXPECT_FALSE(claimed._completedAchievementTransform.Get()->activeSelf());
    // Only the icon named like the row shows; a name without an icon shows none.
    AchievementContainer& fast = *view->_containers[0].Get();
    EXPECT_TRUE(fast._typeOfAchievementsTransform.Get()->Find("Fast")->activeSelf());
    EXPECT_FALSE(fast._typeOfAchievementsTransform.Get()->Find("Slow")->activeSelf());
    AchievementContainer& done = *view->_containers[3].Get();
    EXPECT_FALSE(done._typeOfAchievementsTransform.Get()->Find("Fast")->activeSelf());
    EXPECT_FALSE(done._typeOfAchievementsTransform.Get()->Find("Slow")->activeSelf());
}

TEST_F(AchievementsListTest, ClaimingPaysTheRewardOnceAndMovesTheRowBelowTheCompletedOnes) {
    items = {Item("First", 3, 3, Status::Completed, 250), Item("Second", 1, 1, Status::Completed, 10),
             Item("Open", 1, 4, Status::Opened)};
    Open();
    // Read after Open, so that the difference below comes from the claim alone.
    const int coins = Progress::game().currency;
    // The opened item leads the list, so the completed ones start at index 1, in the order of
    // items.
    AchievementContainer& first = *view->_containers[1].Get();
    ASSERT_EQ(first.currentAchievement->name, "First");
    first._btnClaimReward.Get()->Press();
    // Claims a second time, now by calling the handler directly: the total must rise by 250, not
    // by 500.
    first.OnBtnClaimRewardClick();
    EXPECT_EQ(Progress::game().currency, coins + 250);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Open", "Second", "First"}));
    // The reference still means the row called First, although the claim has moved it from index 1
    // to 2.
    EXPECT_TRUE(first._claimedAchievementTransform.Get()->activeSelf());
}

TEST_F(AchievementsListTest, EveryRowSpeaksThePlayersLanguageWithItsGoalFilledIn) {
    InGameAchievementsManager::Instance().Setup();
    // Copies the manager's items, and does so before Open, because Open hands out the addresses of
    // the copies.
    for (AchievementItem* a : InGameAchievementsManager::Instance().achievements()) items.push_back(*a);
    Open();
    ASSERT_EQ(view->_containers.size(), items.size());
    for (const auto& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
        // A search limited to position 0 is a starts-with test: "en" and "en-GB" would match, "fr"
        // would not.
        const bool english = language.code.rfind("en", 0) == 0;
        for (auto& h : view->_containers) {
            AchievementContainer& row = *h.Get();
            // Builds the texts again in the language just saved. The row still has its achievement
            // after a null argument, and the next line relies on that.
            row.Init(nullptr);
            const AchievementItem& a = *row.currentAchievement;
            SCOPED_TRACE(a.name);
            const std::string& name = row._textAchievementName.Get()->text();
            const std::string& description = row._textAchievementDescription.Get()->text();
            // Compares two truth values: the text has to equal the item's own in English and has
            // to differ in every other language, so a row left untranslated fails too.
            EXPECT_EQ(english, name == *a.realName) << name;
            EXPECT_EQ(english, description == *a.description) << description;
            EXPECT_EQ(description.find("{X}"), std::string::npos) << description;
            const auto* entry = PriceConfig::instance().achievements.Find(a.name);
            // Ends the test when the price table lacks the entry, because entry is dereferenced
            // next.
            ASSERT_NE(entry, nullptr);
            // Only a template with the {X} mark has a goal to fill in; for other descriptions
            // there is no number to look for.
            if (entry->description.find("{X}") != std::string::npos) {
                EXPECT_NE(description.find(AchievementItemActions::FormatGoal(entry->value)),
                          std::string::npos)
                    << description;
            }
        }
    }
}
