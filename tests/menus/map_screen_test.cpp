/*
 * Checks the map screen inside the hub: the level cards and photos, the race buttons, and the
 * roads of dots that show how far the player has come. Choosing a level on a card moves the focus,
 * the photo and the go sign together. SetProgress takes a level count and a fraction, and draws at
 * once when the static prog is -1, but otherwise lights the new dots one by one from the last
 * drawn place. The last tests measure the cards' texts in each language, for which they add a
 * RenderSystem to the world.
 */
#include "menus/map/map_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/localization/language_library.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/progress/progress.h"
#include "engine/anim/animation_player.h"
#include "engine/render/render_system.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menus/hub/interfaces_scroller.h"
#include "menus/map/map_progress_storage.h"
#include "tests/menus/support/hub_fixture.h"

namespace {

struct MapTest : HubFixture {
    MapView* view = nullptr;
    MapProgressStorage* road = nullptr;
    void SetUp() override {
        // Both values are static and survive the scene, so they are reset before the hub loads.
        // With -1 the next SetProgress counts as a first draw.
        MapView::prog = -1;
        MapView::current = 0;
        HubFixture::SetUp();
        view = Find<MapView>();
        ASSERT_NE(view, nullptr);
        road = view->mapProgressStorage.Get();
        ASSERT_NE(road, nullptr);
        // The tests index three roads directly. A failed assertion here keeps the test body from
        // running.
        ASSERT_EQ(road->roads.size(), 3u);
    }
    void TearDown() override {
        MapView::prog = -1;
        MapView::current = 0;
        HubFixture::TearDown();
    }
    MapContainer& Card(int i) { return *view->_containers[i].Get(); }
    // The names come in the order of mapPhotos, not in the order the photos were opened, and from
    // the isActive flag rather than from the objects, which can be hidden later.
    std::vector<std::string> PhotosShown() const {
        std::vector<std::string> out;
        for (const auto& p : view->mapPhotos)
            if (p.isActive) out.push_back(p.levelName);
        return out;
    }
    int Lit(int r) const {
        int n = 0;
        for (const auto& d : road->roads[r].fill) n += d.Get()->activeSelf() ? 1 : 0;
        return n;
    }
    // The road and slot of every marker shown, as "road:slot".
    std::vector<std::string> Markers() const {
        // Roads count from 1 and slots from 0, so "2:7" is roads[1].containers[7].
        std::vector<std::string> out;
        for (size_t r = 0; r < road->roads.size(); ++r)
            for (size_t k = 0; k < road->roads[r].containers.size(); ++k)
                if (road->roads[r].containers[k].Get()->gameObject().activeSelf())
                    out.push_back(std::to_string(r + 1) + ":" + std::to_string(k));
        return out;
    }
    void Open(const char* level) { Progress::game().gameLevels.Set(level, true); }
};

}  // namespace

TEST_F(MapTest, ChoosingALevelMovesTheFocusRebuildsTheCardsAndLeavesOnlyItsPhoto) {
    Open("Level2");
    // Open changes just the saved progress. ChangeIndexes(0) rebuilds the cards with Level1 still
    // chosen, so that the card of Level2 gets a working choose button.
    view->model()->ChangeIndexes(0);
    EXPECT_EQ(PhotosShown(), std::vector<std::string>{"Level1"});
    Press(Card(1)._buttonChoose);
    Seconds(1);
    EXPECT_EQ(Progress::game().activeLevel, "Level2");
    EXPECT_TRUE(view->mapPointsContainers[1].Get()->_isActive);
    EXPECT_FALSE(view->mapPointsContainers[0].Get()->_isActive);
    EXPECT_TRUE(Shown(Card(1)._activeObject));
    EXPECT_TRUE(Shown(Card(0)._buttonChoose));
    EXPECT_FALSE(Shown(Card(1)._buttonChoose));
    EXPECT_EQ(PhotosShown(), std::vector<std::string>{"Level2"});
    // The flag in mapPhotos is not enough here: the photo's object itself must be hidden after the
    // second has passed.
    EXPECT_FALSE(Shown(&view->mapPhotos[0].photo.Get()->gameObject())) << "the old photo is put away";
}

TEST_F(MapTest, ALockedLevelShowsOnlyItsLockAndItsChooseButtonDoesNothing) {
    MapContainer& locked = Card(3);
    EXPECT_TRUE(Shown(locked._buttonLocked));
    EXPECT_FALSE(Shown(locked._buttonChoose));
    EXPECT_FALSE(Shown(locked._activeObject));
    // The button is hidden and also has no listener, so even a press that reached it would do
    // nothing.
    EXPECT_EQ(locked._buttonChoose.Get()->onClick.listenerCount(), 0u);
}

TEST_F(MapTest, DescriptionsShowTheDescribedPhotoBesideTheActiveOneAndOneAtATime) {
    Press(Card(2)._buttonDescription);
    EXPECT_TRUE(Card(2).descriptionShown());
    EXPECT_EQ(PhotosShown(), (std::vector<std::string>{"Level1", "Level3"}));
    // Opening a second description closes the first and swaps its photo, while the photo of the
    // active Level1 stays throughout. Pressing the same button again closes the description and
    // leaves Level1 alone.
    Press(Card(3)._buttonDescription);
    EXPECT_FALSE(Card(2).descriptionShown());
    EXPECT_TRUE(Card(3).descriptionShown());
    EXPECT_EQ(PhotosShown(), (std::vector<std::string>{"Level1", "Level4"}));
    Press(Card(3)._buttonDescription);
    EXPECT_EQ(PhotosShown(), std::vector<std::string>{"Level1"});
    // A hub button closes an open description too.
    Press(Card(1)._buttonDescription);
    // This is a static call, so no button of the hub has to be found and pressed for the check.
    InterfacesScroller::ButtonClickIsBlocked();
    EXPECT_FALSE(Card(1).descriptionShown());
}

TEST_F(MapTest, OnlyTheActiveLevelsRaceButtonStartsARace) {
    // Index 2 belongs to Level3, which is not active. The final count of 1 also proves that this
    // press did not start a race late.
    Press(view->_buttonsToRaceOnMap[2]);
    Frames(3);
    EXPECT_EQ(std::count(loadedScenes.begin(), loadedScenes.end(), "Trip"), 0);
    Press(view->_buttonsToRaceOnMap[0]);
    Frames(3);
    EXPECT_EQ(std::count(loadedScenes.begin(), loadedScenes.end(), "Trip"), 1);
}

TEST_F(MapTest, AFirstDrawShowsTheStateAtOnce) {
    // A full road has 14 lit dots. Two levels at 0.5 fill road 1 and light 0.5 * 14 = 7 dots of
    // road 2, with the marker in slot 7. Level 4 has no road of its own, so all three are full and
    // the marker stays in the last slot, 13. Level 1 at 0 lights nothing and puts the marker in
    // slot 0.
    struct Case {
        int levels;
        float fraction;
        int lit[3];
        std::vector<std::string> markers;
    } cases[] = {
        {2, 0.5f, {14, 7, 0}, {"2:7"}},
        {4, 0.3f, {14, 14, 14}, {"3:13"}},
        {1, 0.0f, {0, 0, 0}, {"1:0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels);
        // Without this reset the second case would walk on from the first instead of being drawn
        // at once.
        MapView::prog = -1;
        view->SetProgress(c.levels, c.fraction);
        for (int r = 0; r < 3; ++r) EXPECT_EQ(Lit(r), c.lit[r]) << "road " << r + 1;
        EXPECT_EQ(Markers(), c.markers);
        EXPECT_FLOAT_EQ(Progress::statistics().maxDistancePercentOnLevelShownOnMap, c.fraction);
    }
}

TEST_F(MapTest, NewProgressLightsOneDotEvery25MillisecondsWithBobWalking) {
    MapView::prog = -1;
    view->SetProgress(2, 0.5f);
    view->SetProgress(2, 0.75f);  // dots 7, 8, 9 to walk
    // Seven dots were lit before, so right after the call there may be one more at most.
    EXPECT_LE(Lit(1), 8) << "the new dots come one by one";
    Frames(3);
    EXPECT_LT(Lit(1), 10);
    // Three dots at 25 milliseconds take 75, well inside this wait. Then 0.75 * 14 = 10.5 gives 10
    // lit dots, and the marker stands on the last of them, slot 9.
    Seconds(0.2);
    EXPECT_EQ(Lit(1), 10);
    EXPECT_EQ(Markers(), std::vector<std::string>{"2:9"});
    EXPECT_EQ(road->indexPlayer, 9);
    // A gain of less than a dot keeps Bob on the road.
    view->SetProgress(2, 0.76f);
    // 0.76 * 14 = 10.64 is still 10 dots, so there is no dot to walk to, yet one marker has to
    // remain visible.
    Seconds(0.2);
    EXPECT_EQ(Markers().size(), 1u);
}

TEST_F(MapTest, AfterTwoNewLevelsEveryRoadBetweenLightsUpWithoutAGap) {
    MapView::prog = -1;
    view->SetProgress(1, 0.5f);
    view->SetProgress(3, 0.25f);
    // The walk covers the 7 dots left on road 1, 14 on road 2 and 0.25 * 14 = 3 on road 3. These
    // 24 dots need 0.6 seconds at 25 milliseconds each.
    Seconds(1.5);
    EXPECT_EQ(Lit(0), 14);
    EXPECT_EQ(Lit(1), 14);
    EXPECT_EQ(Lit(2), 3);
    EXPECT_EQ(Markers(), std::vector<std::string>{"3:2"});
}

namespace {

// The place of an object in the order the UI draws its tree (parents before children, siblings in order).
int DrawIndex(const engine::GameObject& target) {
    // The climb starts from the target itself, so two indexes can be compared only when both
    // objects share a root.
    const engine::GameObject* root = &target;
    while (root->parent()) root = root->parent();
    int index = 0;
    // Index grows by one for each object passed before the target, and the walk stops on finding
    // it. The lambda is held in a std::function so that it can call itself.
    std::function<bool(const engine::GameObject&)> walk = [&](const engine::GameObject& o) {
        if (&o == &target) return true;
        ++index;
        for (const auto& c : o.children())
            if (walk(*c)) return true;
        return false;
    };
    return walk(*root) ? index : -1;
}

}  // namespace

TEST_F(MapTest, TheChosenPointsGoSignFollowsItsFocusAndIsDrawnOverBobsPin) {
    Open("Level2");
    view->model()->ChangeIndexes(0);
    MapView::prog = -1;
    view->SetProgress(1, 0.0f);  // Bob's pin at the start of the first road, beside the first point
    Seconds(1);
    engine::GameObject* layer = view->mapPointsContainers[0].Get()->gameObject().parent()->parent();
    ASSERT_NE(layer, nullptr);
    engine::GameObject* signs[] = {layer->Find("Signs/Level1/Go"), layer->Find("Signs/Level2/Go")};
    ASSERT_TRUE(signs[0] && signs[1]);
    EXPECT_TRUE(Shown(signs[0]));
    EXPECT_FALSE(Shown(signs[1]));
    engine::GameObject* pin = road->roads[0].containers[0].Get()->playerPlaceUnlogged.Get();
    ASSERT_TRUE(Shown(pin));
    // A higher index is drawn later and so lies on top.
    EXPECT_GT(DrawIndex(*signs[0]), DrawIndex(*pin));

    Press(Card(1)._buttonChoose);
    Seconds(1);
    EXPECT_FALSE(Shown(signs[0]));
    EXPECT_TRUE(Shown(signs[1]));
    // The sign hangs under a parent that is scaled while the focus pops in, so a scale of 1 shows
    // that the animation ran to its end.
    EXPECT_FLOAT_EQ(signs[1]->parent()->transform().localScale().x, 1) << "the focus's pop-in has ended";
}

// Each card's place name and level line, laid out with the game's fonts, keep a readable size in
// every language, and the name's box stays clear of the emblem and of the choose button, the
// tick and the lock.
TEST_F(MapTest, TheCardsPlaceNamesStayReadableInEveryLanguage) {
    // The render system supplies the font measuring that ComputeLayout and the best-fit sizes
    // depend on.
    world->AddSystem<engine::RenderSystem>();
    auto rectOf = [](engine::GameObject* o) {
        return o->GetComponent<engine::RectTransform>()->ScreenRect();
    };
    for (const LanguageInfo& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
        // Texts already on the screen do not count as translated until they are told to look up
        // their strings again.
        engine::Text::RelocalizeAll();
        for (int i = 0; i < 4; ++i) {
            MapContainer& card = Card(i);
            engine::Text* level = card.txtLe.front().Get();
            ASSERT_NE(level, nullptr);
            EXPECT_GE(level->ComputeLayout().fontSize, 20) << level->text();
            // The card of slot i shows the place of level i + 1.
            engine::GameObject* place = card.gameObject().Find("Place" + std::to_string(i + 1));
            ASSERT_NE(place, nullptr);
            ASSERT_TRUE(place->activeInHierarchy());
            engine::Text* name = place->GetComponent<engine::Text>();
            EXPECT_GE(name->ComputeLayout().fontSize, 20) << name->text();
            const engine::Rect box = rectOf(place);
            EXPECT_FALSE(box.Overlaps(rectOf(card.gameObject().Find("Emblem" + std::to_string(i + 1)))));
            // The boxes of the choose button, the tick and the lock are all compared, shown or
            // not, so the result does not depend on which state the card is in.
            for (engine::GameObject* o : {&card._buttonChoose->gameObject(), card._activeObject.Get(),
                                          card._buttonLocked.Get(), &level->gameObject()})
                EXPECT_FALSE(box.Overlaps(rectOf(o))) << o->name();
        }
    }
    // The language manager is a singleton, so later tests would otherwise start in the last
    // language of the list.
    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage("en-US");
}

// The four cards show their place names at one size in every language, the largest at which the
// longest of them fits (Grünes Tal was half as large again as Sonnenwüste below it).
TEST_F(MapTest, TheCardsShowTheirPlaceNamesAtOneSize) {
    world->AddSystem<engine::RenderSystem>();
    for (const LanguageInfo& language : LanguageLibrary::Get().languages()) {
        SCOPED_TRACE(language.code);
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
        engine::Text::RelocalizeAll();
        // The shared size depends on all four names, so a frame passes after the change of
        // language before anything is measured.
        Frame();
        std::set<int> sizes;
        int longestNeeds = 1000;  // the size at which the hardest name fits on its own
        for (int i = 0; i < 4; ++i) {
            engine::GameObject* place = Card(i).gameObject().Find("Place" + std::to_string(i + 1));
            ASSERT_NE(place, nullptr);
            engine::Text& name = *place->GetComponent<engine::Text>();
            sizes.insert(name.ComputeLayout().fontSize);
            EXPECT_LE(name.ComputeLayout().size.y, name.rectTransform().rect().height) << name.text();
            const int shared = name.bestFitMaxSize;
            // bestFitMaxSize holds the size shared by the cards. Raising it to the text's own font
            // size lets ResolvedFontSize tell what this name could take alone, and the shared cap
            // is then put back. If the names alone fit at 30, 26, 34 and 28, all four must show at
            // 26.
            name.bestFitMaxSize = name.fontSize;
            longestNeeds = std::min(longestNeeds, name.ResolvedFontSize());
            name.bestFitMaxSize = shared;
        }
        // The next check reads one size from the set, which means something only when the four
        // cards agree.
        ASSERT_EQ(sizes.size(), 1u) << "sizes from " << *sizes.begin() << " to " << *sizes.rbegin();
        EXPECT_EQ(*sizes.begin(), longestNeeds);
    }
    LocalizationManagerDrovik::instance().SaveNextAvailableLanguage("en-US");
}
