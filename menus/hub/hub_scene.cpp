// Lays out the menu scene "Map": the four location pages on one scrolling canvas with their back
// layer, the counters, the location buttons, the race button, the side panel, Bob's hints and the
// loading cover; the page owners fill the pages (hub_pages.h).
#include "menus/hub/hub_scene.h"

#include "core/energy/game_energy.h"
#include "core/shop/price_config.h"
#include "engine/anim/animation_player.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/achievements/achievements_view.h"
#include "menus/hub/hub_layout.h"
#include "menus/hub/hub_pages.h"
#include "menus/hub/interface_controllers_model.h"
#include "menus/hub/interface_pointer_scroll.h"
#include "menus/hub/interfaces_scroller.h"
#include "menus/hub/market_notificator.h"
#include "menus/hub/menu_initializator.h"
#include "menus/hub/tutorial_market.h"
#include "menus/map/map_page.h"
#include "menus/menu_window_kit.h"
#include "menus/rate_us_window.h"

using namespace engine;
namespace mk = menu_kit;
namespace hl = hub_layout;
using Location = InterfaceControllersView::Location;

namespace {

const Color kInk{0.17f, 0.2f, 0.25f, 1};
const Color kCream{1, 0.98f, 0.93f, 1};

// These arrays are indexed by location number, 0 to 3, so their order must follow
// InterfaceControllersView::Location. The keys serve as label texts and also as parts of object
// names, such as "PageGARAGE" for 1.
const char* const kLocationIcons[] = {"hub/icon_map", "hub/icon_garage", "hub/icon_office",
                                      "hub/icon_playroom"};
const char* const kLocationKeys[] = {"MAP", "GARAGE", "OFFICE", "PLAYROOM"};
const char* const kBackgrounds[] = {"hub/back_map", "hub/back_garage", "hub/back_office",
                                    "hub/back_playroom"};

// A page nobody fills yet: a card saying what comes here.
HubPageHooks ComingSoon(HubPageContext& page, int location) {
    Image& card = mk::Panel(page.front, "ComingSoon", {0, 0}, {900, 520});
    mk::Picture(card.gameObject(), "Icon", kLocationIcons[location], {0, 110}, {220, 220});
    mk::Label(card.gameObject(), "Title", kLocationKeys[location], {0, -60}, {800, 100}, 72, true, kInk);
    mk::Label(card.gameObject(), "About", "OPENING SOON", {0, -160}, {800, 70}, 44, false, kInk);
    // Empty hooks are valid, so the hub simply has nothing to call on this page.
    return {};
}

// Fills two layers in step: page i lies at x = i * 1920 in the scrolled content and its background
// at the same x in the back content, so the office, 2, is at 3840 in both. The back layer is
// created first and is therefore drawn behind the scroll area.
void BuildPages(GameObject& canvas, InterfaceControllersView& hub, InterfacesScroller& scroller,
                MarketNotificator& badges) {
    // The back layer: one background per location, following the front layer.
    GameObject& backLayer = UiBuild::MakeRect(canvas, "BackLayer", StretchRect()).gameObject();
    RectTransform& backContent =
        UiBuild::MakeRect(backLayer, "BackContent", {.size = {hl::kPageWidth, hl::kPageHeight}});
    // The scroll area takes the drags of everything on the pages.
    Image& area = UiBuild::MakeImage(canvas, "ScrollArea", StretchRect(),
                                     {.color = Color{0, 0, 0, 0}, .raycastTarget = true});
    // The content is one page wide although four pages hang in it; pages 1 to 3 reach out past its
    // right side.
    RectTransform& content =
        UiBuild::MakeRect(area.gameObject(), "Content", {.size = {hl::kPageWidth, hl::kPageHeight}});
    auto& scroll = area.gameObject().AddComponent<InterfacePointerScroll>();
    hub.pointerScroll = &scroll;
    scroll.rectToScroll = &content;
    // The scroller gets both content rects and the length of one page. That length has to equal
    // the step between the pages in the loop below, or the scroller would count in other units
    // than the layout.
    scroller.frontLayer = &content;
    scroller.backCanvasStorage = &backContent;
    scroller.pointerScroll = &scroll;
    scroller.singleObjectLength = static_cast<int>(hl::kPageWidth);

    // The service may not exist. The pointer is then null and the lookup below is skipped, which
    // leaves each page with its card.
    const HubPages* pages = World::Current().FindService<HubPages>();
    for (int i = 0; i < InterfaceControllersView::kLocations; ++i) {
        const float x = i * hl::kPageWidth;
        // The background is 4 units wider than the page. The first one ends at 962 and the second
        // begins at 958, so neighbours overlap and no gap opens at the seam.
        Image& back = UiBuild::MakeImage(backContent.gameObject(), std::string("Back") + kLocationKeys[i],
                                         {.position = {x, 0}, .size = {hl::kPageWidth + 4, hl::kPageHeight}},
                                         {.sprite = kBackgrounds[i], .sliced = false});
        RectTransform& page =
            UiBuild::MakeRect(content.gameObject(), std::string("Page") + kLocationKeys[i],
                              {.position = {x, 0}, .size = {hl::kPageWidth, hl::kPageHeight}});
        // Pages are added in location order, so an index into scrollPages is also a location
        // number.
        scroll.scrollPages.emplace_back(&page);
        // A side panel rolled out of its page does not show on the neighbouring one.
        page.gameObject().AddComponent<RectMask>();
        // The docks are created after the front and so are drawn over the page's content.
        GameObject& front = UiBuild::MakeRect(page.gameObject(), "Front", StretchRect()).gameObject();
        GameObject& leftDock = UiBuild::MakeRect(page.gameObject(), "LeftDock", StretchRect()).gameObject();
        GameObject& rightDock = UiBuild::MakeRect(page.gameObject(), "RightDock", StretchRect()).gameObject();
        // The map, 0, and the playroom, 3, use the playroom's clips for the right dock; the garage
        // and the office use the plain ones.
        const bool wide = i == 0 || i == 3;
        InterfaceControllersView::AnimationBlock block;
        block.name = InterfaceControllersView::kLocationNames[i];
        block.leftAnimations.emplace_back(&hl::Player(
            leftDock,
            {InterfaceControllersView::animPanelLeftIn, InterfaceControllersView::animPanelLeftOut}));
        // The plain out clip closes the list for each page. On the map and the playroom it is an
        // extra beside their own out clip; on the other two it is the same clip as the second
        // entry.
        block.rightAnimations.emplace_back(
            &hl::Player(rightDock, {wide ? InterfaceControllersView::animPanelRightInPlayroom
                                         : InterfaceControllersView::animPanelRightIn,
                                    wide ? InterfaceControllersView::animPanelRightOutPlayroom
                                         : InterfaceControllersView::animPanelRightOut,
                                    InterfaceControllersView::animPanelRightOut}));
        // The block is moved into the view and must not be used after this line. Its place in
        // _animationBlocks matches the location number, as with scenes and scrollPages.
        hub._animationBlocks.push_back(std::move(block));
        hub.scenes[i] = {i, &back.gameObject(), &page.gameObject()};

        // The context is a local of this loop pass, while the objects it refers to belong to the
        // scene. Hooks that a builder returns are kept by the hub, so they must capture the
        // objects they need and not the context itself.
        HubPageContext ctx{front, back.gameObject(), leftDock, rightDock, hub, badges};
        const HubPageBuilder* builder = pages ? pages->Find(static_cast<Location>(i)) : nullptr;
        // The builder runs as the last step for its page, when scenes[i], the mask and the dock
        // players are in place. Later pages are not there yet, and neither are the bars: while the
        // garage is built, scenes[2] is still unset and so are the location buttons and their
        // badges.
        hub.SetPageHooks(i, builder ? (*builder)(ctx) : ComingSoon(ctx, i));
    }
}

void BuildTopBar(GameObject& canvas, InterfaceControllersView& hub) {
    // Anchored to both upper corners with a width of 0, the bar takes the canvas's full width and
    // hangs 150 units down from the top.
    RectTransform& bar = UiBuild::MakeRect(
        canvas, "TopBar", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 150}});
    GameObject& top = bar.gameObject();
    hub._objectsToHide.emplace_back(&top);
    hub._shadesContainer = &UiBuild::MakeImage(top, "Shade", StretchRect(0, 0, 0, 0),
                                               {.sprite = "hub/top_shade", .sliced = false})
                                .gameObject();
    // Coins, keys and fuel in the middle.
    RectTransform& mid = UiBuild::MakeRect(
        top, "Counters", {.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .size = {1200, 120}});
    GameObject& m = mid.gameObject();
    // The 60 reserved units make room for the add button. The pill's value ends at x = -295 and
    // the button, 76 wide around -250, starts at -288. The fuel pill keeps the same gap of 7: its
    // value ends at 575 and its button starts at 582. Moving a pill means moving its button by the
    // same amount.
    hub._textCoins = &hl::Counter(m, "Coins", "ui/icon_coin", {-380, 0}, 330, 60);
    hub._buttonAddCoins =
        &mk::KitButton(m, "AddCoins", {-250, 0}, {76, 76}, "ui/button_green", "", "ui/icon_plus");
    // The key counters have no add button, so they reserve nothing and their value may run to 20
    // units from the right edge.
    hub._textSilverKeys = &hl::Counter(m, "SilverKeys", "hub/key_silver", {-20, 0}, 230);
    hub._textGoldenKeys = &hl::Counter(m, "GoldenKeys", "hub/key_golden", {240, 0}, 230);
    Text& fuel = hl::Counter(m, "Fuel", "ui/icon_fuel", {520, 0}, 270, 60);
    hub._textFuel = &fuel;
    // Counter returns the number text, whose parent is the pill. Hanging the infinity picture on
    // the pill and not on the text lets each of the two be switched on or off without the other.
    hub._infinityFuel =
        &mk::Picture(*fuel.gameObject().parent(), "Infinity", "menus/infinity", {0, 0}, {110, 60})
             .gameObject();
    hub._buttonAddFuel =
        &mk::KitButton(m, "AddFuel", {620, 0}, {76, 76}, "ui/button_green", "", "ui/icon_plus");

    // The side panel at the top left: settings, achievements, leaderboard.
    RectTransform& side = UiBuild::MakeRect(top, "Side",
                                            {.anchorMin = {0, 1},
                                             .anchorMax = {0, 1},
                                             .pivot = {0, 1},
                                             .position = {30, -22},
                                             .size = {120, 120}});
    GameObject& s = side.gameObject();
    // Creation order decides what this covers. It comes after the pages and the top bar and so
    // lies over them, but before the side panel, which stays on top and can be pressed. The bottom
    // bar is built later still and lies over it too. It starts inactive, since it would otherwise
    // take presses meant for the pages.
    Image& catcher = UiBuild::MakeImage(canvas, "SidePanelCatcher", StretchRect(),
                                        {.color = Color{0, 0, 0, 0.25f}, .raycastTarget = true});
    catcher.gameObject().SetActive(false);
    hub._closePanelMenu1 = &catcher.gameObject().AddComponent<Button>();
    RectTransform& drop = UiBuild::MakeRect(canvas, "SidePanel",
                                            {.anchorMin = {0, 1},
                                             .anchorMax = {0, 1},
                                             .pivot = {0, 1},
                                             .position = {24, -20},
                                             .size = {300, 560}});
    // The player sits on this inner object and not on SidePanel, so the anchored position above
    // stays a matter of layout alone.
    GameObject& dropHolder = UiBuild::MakeRect(drop.gameObject(), "Slide", StretchRect()).gameObject();
    hub.sidePanelAnimation = &hl::Player(dropHolder, {"show_settings", "hide_settings"});
    // Puts the panel straight into the pose that the hide clip has at 1.0, without playing it, so
    // the hub starts with the panel put away.
    dropHolder.GetComponent<AnimationPlayer>()->SampleAt("hide_settings", 1.0f);
    mk::Panel(dropHolder, "Back", {0, 0}, {280, 540});
    hub._closePanelMenu =
        &mk::KitButton(dropHolder, "Close", {0, 190}, {120, 120}, "ui/button_red", "", "ui/icon_close");
    hub._closePanelMenu.Get()->gameObject().SetActive(false);
    hub._buttonSettings =
        &mk::KitButton(dropHolder, "Settings", {0, 50}, {120, 120}, "ui/button_blue", "", "ui/icon_settings");
    hub._buttonAchievements = &mk::KitButton(dropHolder, "Achievements", {0, -80}, {120, 120},
                                             "ui/button_orange", "", "hub/icon_trophy");
    // The column uses up the panel's height: this button is 120 high around -210 and ends at -270,
    // exactly the lower edge of the 540-high back. Another button needs a taller panel.
    hub._buttonLeaderboard = &mk::KitButton(dropHolder, "Leaderboard", {0, -210}, {120, 120},
                                            "ui/button_green", "", "hub/icon_leaderboard");
    hub._buttonSidePanelOpen =
        &mk::KitButton(s, "Open", {60, -60}, {120, 120}, "ui/button_blue", "", "hub/icon_menu");
    // Shares the place of the open button but measures 1 by 1 and starts inactive, so the view's
    // field is bound while nothing of it shows at the start.
    hub._buttonSidePanelHide = &mk::KitButton(s, "Hide", {60, -60}, {1, 1}, "ui/button_blue", "");
    hub._buttonSidePanelHide.Get()->gameObject().SetActive(false);
    // The slot hangs from the bar's upper right corner; 75 down is half of the bar's 150, which
    // centres the button vertically.
    RectTransform& mailSlot = UiBuild::MakeRect(
        top, "MailSlot",
        {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .position = {-90, -75}, .size = {110, 110}});
    hub._buttonMail = &mk::KitButton(mailSlot.gameObject(), "Mail", {0, 0}, {110, 110}, "ui/button_orange",
                                     "", "ui/icon_mail");
}

void BuildBottomBar(GameObject& canvas, InterfaceControllersView& hub, MarketNotificator& badges) {
    RectTransform& bar =
        UiBuild::MakeRect(canvas, "BottomBar",
                          {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 190}});
    GameObject& bottom = bar.gameObject();
    hub._objectsToHide.emplace_back(&bottom);
    UiBuild::MakeImage(bottom, "Shade", StretchRect(), {.sprite = "hub/bottom_shade", .sliced = false});
    RectTransform& row = UiBuild::MakeRect(bottom, "Locations", {.position = {-150, 0}, .size = {1000, 180}});
    // Both arrays hold addresses of fields in location order, so pass i of the loop binds the
    // button and the badge of the same location. A new order here would tie buttons to the wrong
    // pages.
    Handle<Button>* buttons[] = {&hub._buttonMap, &hub._buttonGarage, &hub._buttonOffice,
                                 &hub._buttonPlayroom};
    Handle<GameObject>* badgeSlots[] = {&badges._mapNotificator, &badges._garageNotificator,
                                        &badges._officeNotificator, &badges._playroomNotificator};
    for (int i = 0; i < 4; ++i) {
        // The four slots are centred at -375, -125, 125 and 375, even about the row's middle, with
        // 50 units free between slots 200 wide.
        GameObject& slot = UiBuild::MakeRect(row.gameObject(), kLocationKeys[i],
                                             {.position = {-375.0f + i * 250, 10}, .size = {200, 170}})
                               .gameObject();
        // The player is on the slot, the common parent of the glow, the button and the label.
        hub.locationButtonAnimations[i] = &hl::Player(
            slot, {InterfaceControllersView::animButtonCollapse, InterfaceControllersView::animButtonExpand});
        // Created before the button and so drawn behind it. Both are centred on the same point,
        // and 190 against 136 leaves a rim of 27 units around the button. It starts hidden for all
        // four locations; choosing the selected one is left to later code.
        GameObject& selected =
            mk::Picture(slot, "Selected", "hub/location_glow", {0, 20}, {190, 190}).gameObject();
        selected.SetActive(false);
        Button& b = mk::KitButton(slot, "Button", {0, 20}, {136, 136}, "hub/location_button", "");
        mk::Picture(b.gameObject(), "Icon", kLocationIcons[i], {0, 4}, {104, 104});
        *buttons[i] = &b;
        mk::Label(slot, "Label", kLocationKeys[i], {0, -66}, {240, 44}, 30, true, kCream);
        *badgeSlots[i] = &hl::Badge(b.gameObject(), {52, 52});
    }
    // The race button with the fuel a race takes.
    RectTransform& raceSlot = UiBuild::MakeRect(bottom, "Race",
                                                {.anchorMin = {1, 0},
                                                 .anchorMax = {1, 0},
                                                 .pivot = {1, 0},
                                                 .position = {-30, 24},
                                                 .size = {380, 150}});
    Button& race = mk::KitButton(raceSlot.gameObject(), "Button", {0, 0}, {380, 150}, "ui/button_green", "");
    hub._buttonRace = &race;
    hub._textRace =
        &mk::Label(race.gameObject(), "Label", "RACE", {-40, 6}, {240, 90}, 64, true, Color::White());
    // The fuel icon rides on the cost, so both go while fuel is unlimited.
    hub._textRaceCost =
        &mk::Label(race.gameObject(), "Cost", "", {112, -34}, {90, 44}, 34, true, Color::White());
    mk::Picture(hub._textRaceCost.Get()->gameObject(), "FuelIcon", "ui/icon_fuel", {0, 52}, {56, 56});
    // The cost is read once, while the scene is built, so a later change of the price does not
    // reach the label through this line.
    hub._textRaceCost.Get()->SetText("-" + std::to_string(PriceConfig::instance().energy.eachStart));
    // The lock sits on the button's upper right corner: 60 high around 50, it ends at 80, 5 units
    // above the button's edge at 75.
    GameObject& closed =
        mk::Picture(race.gameObject(), "Closed", "ui/icon_lock", {150, 50}, {60, 60}).gameObject();
    closed.SetActive(false);
    hub._raceButtonClosed = &closed;
    // The test drive shows over the garage's car preview, clear of the car cards and their buttons.
    RectTransform& testSlot = UiBuild::MakeRect(
        bottom, "TestDriveSlot",
        {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {340, 770}, .size = {380, 110}});
    // Although it stands 770 units up, far above the 190-high bar, the button is a child of the
    // bar, so switching the bar off takes it away as well.
    Button& test = mk::KitButton(testSlot.gameObject(), "TestDrive", {0, 0}, {380, 110}, "ui/button_orange",
                                 "TEST DRIVE", "", 40);
    test.gameObject().SetActive(false);
    hub._buttonRaceTest = &test;
    hub.raceTestAnimation = &hl::Player(test.gameObject(), {"show_testDrive"});
}

// Runs after the pages are built, so hub.tutorial is not yet bound while a page builder runs; a
// builder that needs it has to fetch it later, from a hook for example.
void BuildTutorial(GameObject& canvas, InterfaceControllersView& hub) {
    auto& tutorial = canvas.AddComponent<TutorialMarket>();
    hub.tutorial = &tutorial;
    RectTransform& holder = UiBuild::MakeRect(
        canvas, "TutorialBob",
        {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .position = {0, 0}, .size = {1200, 520}});
    GameObject& slide = UiBuild::MakeRect(holder.gameObject(), "Slide", StretchRect()).gameObject();
    // Passing false makes Bob's clips follow game time, unlike the other players in this scene,
    // which keep the real-time default.
    tutorial.bobAnim =
        &hl::Player(slide, {TutorialMarket::SHOW_TUTORIAL, TutorialMarket::HIDE_TUTORIAL}, false);
    // Bob starts in the end pose of his hide clip, by the same means as the side panel.
    slide.GetComponent<AnimationPlayer>()->SampleAt(TutorialMarket::HIDE_TUTORIAL, 1.0f);
    mk::Picture(slide, "Bob", "hub/bob", {-360, -10}, {380, 440});
    for (int i = 0; i < 4; ++i) {
        if (i == 2) continue;  // the office's hint comes with its suits tab
        Image& bubble = mk::Picture(slide, std::string("Hint") + kLocationKeys[i], "comics/bubble_left",
                                    {170, 90}, {640, 300});
        mk::Label(bubble.gameObject(), "Text", std::string("HINT ") + kLocationKeys[i], {10, 12}, {540, 220},
                  40, true, kInk);
        // The bubbles lie on the same spot, so all start hidden and just the one for the current
        // location should be shown.
        bubble.gameObject().SetActive(false);
        // As the office is skipped, an entry's index is not a location number: the playroom, 3,
        // becomes entry 2. Look a set up by its name.
        tutorial.tutorialSets.push_back(
            {InterfaceControllersView::kLocationNames[i], {&bubble.gameObject()}});
    }
}

// Built last, the cover lies over everything else on the canvas, and as a raycast target it also
// keeps presses from the hub below. It is left active here, so the hub stays covered until
// something switches hub.preloader off.
void BuildCover(GameObject& canvas, InterfaceControllersView& hub) {
    // The same picture and place for the word as the race's loading screen, so that every loading
    // looks alike.
    Image& cover =
        UiBuild::MakeImage(canvas, "Preloader", StretchRect(),
                           {.sprite = "preloader/background", .sliced = false, .raycastTarget = true});
    // The cover has no progress to show: the plain word (a key with a placeholder would show its "*"
    // again whenever the texts are localised anew).
    mk::Label(cover.gameObject(), "Text", "LOADING...", {0, -300}, {900, 120}, 64, true, kCream);
    hub.preloader = &cover.gameObject();
}

// Creates the camera, the canvas and the hub's components, then lets the build functions fill the
// view's fields. Their order is the drawing order on the shared canvas, so moving one call changes
// what covers what.
void BuildHub(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(Vec3{0, 0, -10});
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 3.6f;
    camera.backgroundColor = Color::FromHex("#3a6f9e");

    GameObject& canvas = UiBuild::MakeCanvas(scene, "MenuCanvas", 0);
    // This object carries the hub's components, but the pages, bars and cover are children of the
    // canvas beside it. Deactivating it would stop the components and leave the visuals on screen.
    GameObject& hubObject = UiBuild::MakeRect(canvas, "Hub", StretchRect()).gameObject();
    auto& badges = hubObject.AddComponent<MarketNotificator>();
    auto& scroller = hubObject.AddComponent<InterfacesScroller>();
    hubObject.AddComponent<InterfaceControllersModel>();
    auto& view = hubObject.AddComponent<InterfaceControllersView>();
    view.interfacesScroller = &scroller;

    // Pages first (drawn at the back), then the bars, the hints and the cover.
    BuildPages(canvas, view, scroller, badges);
    BuildTopBar(canvas, view);
    BuildBottomBar(canvas, view, badges);
    BuildTutorial(canvas, view);
    BuildCover(canvas, view);
    // Added when the build functions have run, so the view's widgets are already bound by then. It
    // has an object of its own outside the canvas.
    scene.CreateObject("MenuInitializator").AddComponent<MenuInitializator>();
    hubObject.SetActive(true);
}

}  // namespace

// Passes BuildHub as a function to be run when the scene is built. Page builders are looked up at
// that moment, so other owners may register before or after this call as long as they do so before
// the scene is loaded.
void RegisterHubScene(World& world) {
    world.RegisterScene("Map", BuildHub);
    RegisterHubPage(world, Location::Map, BuildMapPage);
    RegisterAchievementsScene(world);
    RegisterRateUsScene(world);
}
