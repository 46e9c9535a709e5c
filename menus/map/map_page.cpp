/*
 * Builds the hub's map page: the board with roads, level points and Bob's marker slots, the photos
 * and level cards on the right, and the video, missions and follow-us buttons on the left.
 * BuildMapPage adds MapView first, and the builders then fill its lists and handles by reference,
 * in level order. Level names tie points, photos and cards together, so they must stay the same in
 * all three. Draw order comes from the order of siblings, which is why several layers are made
 * empty first or moved last. Panels that open on demand are built in full and then switched off.
 */
#include "menus/map/map_page.h"

#include <cmath>
#include <string>

#include "core/shop/shop_manager.h"
#include "engine/anim/animation_player.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/hub/hub_layout.h"
#include "menus/map/map_card_names.h"
#include "menus/map/map_focus_sign.h"
#include "menus/map/map_progress_storage.h"
#include "menus/map/map_screen.h"
#include "menus/map/map_video_new.h"
#include "menus/map/subscribe_controller.h"
#include "menus/menu_window_kit.h"
#include "menus/missions/achievements_new_controller.h"

using namespace engine;
namespace mk = menu_kit;
namespace hl = hub_layout;

namespace {

const Color kInk{0.17f, 0.2f, 0.25f, 1};
const Color kCream{1, 0.98f, 0.93f, 1};
// Sizes the tables below and the loops over levels. Emblem and photo sprites are numbered from 1
// to this value, so another level needs those images as well as new table entries.
constexpr int kLevels = 4;
// Each dot index makes a dark dot, a lit dot and a marker slot, so the three roads hold 42 of
// each.
constexpr int kDotsPerRoad = 14;
// These are identifiers, not display texts: points, photos and card types are all labelled with
// them. The texts on screen come from the place keys below, at the same index.
const char* const kLevelNames[kLevels] = {"Level1", "Level2", "Level3", "Level4"};
const char* const kPlaceKeys[kLevels] = {"GREEN VALLEY", "SUNNY DESERT", "SNOWY PEAKS", "FIRE VOLCANO"};
const char* const kPlaceInfoKeys[kLevels] = {"GREEN VALLEY INFO", "SUNNY DESERT INFO", "SNOWY PEAKS INFO",
                                             "FIRE VOLCANO INFO"};
// Level points on the page (canvas units from the page's centre).
const Vec2 kPoints[kLevels] = {{-585, -215}, {-290, -20}, {-10, 115}, {300, 245}};
// How far each road bends off the straight line between its points.
const float kBend[kLevels - 1] = {-110, 120, -90};

// Returns a point on a quadratic Bezier curve from level point `road` to the next one, with t
// running from 0 to 1. The road must be 0 to 2, since the point after it is read too.
Vec2 RoadPoint(int road, float t) {
    const Vec2 a = kPoints[road], b = kPoints[road + 1];
    const Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const Vec2 d{b.x - a.x, b.y - a.y};
    // Used as a divisor below, so two neighbouring level points must not coincide.
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // The control point is the midpoint pushed along the line's normal by the bend. For road 0 the
    // midpoint is (-437.5, -117.5) and the length about 353.6, so a bend of -110 puts it near
    // (-376.8, -209.3). The curve itself passes halfway, 55 units off the straight line. Changing
    // the sign bends the road to the other side.
    const Vec2 c{mid.x - d.y / len * kBend[road], mid.y + d.x / len * kBend[road]};
    const float u = 1 - t;
    return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

// Makes each road as three matching rows of dark dots, lit dots and marker slots, and gives the
// storage the last two. Dark dots are fixed scenery and no handle to them is kept.
void BuildRoads(GameObject& map, MapView& view) {
    GameObject& roadsObject = UiBuild::MakeRect(map, "Roads", StretchRect()).gameObject();
    auto& storage = roadsObject.AddComponent<MapProgressStorage>();
    view.mapProgressStorage = &storage;
    // Track is made before Lit, so a lit dot of 30 units lies over its dark one of 24 and covers
    // it.
    GameObject& track = UiBuild::MakeRect(roadsObject, "Track", StretchRect()).gameObject();
    GameObject& lit = UiBuild::MakeRect(roadsObject, "Lit", StretchRect()).gameObject();
    // Bob's marker is drawn over the level points.
    GameObject& markers = UiBuild::MakeRect(map, "Markers", StretchRect()).gameObject();
    for (int r = 0; r < kLevels - 1; ++r) {
        MapProgressStorage::Road road;
        for (int k = 0; k < kDotsPerRoad; ++k) {
            // Dots sit between the points, clear of the point markers at both ends.
            const float t = 0.12f + 0.76f * (k + 0.5f) / kDotsPerRoad;
            // Dots take the middle of 14 equal steps between t 0.12 and 0.88: the first sits at
            // about 0.147 and the last at about 0.853.
            const Vec2 p = RoadPoint(r, t);
            mk::Picture(track, "Track" + std::to_string(r) + "_" + std::to_string(k), "map/dot_dark", p,
                        {24, 24});
            GameObject& dot = mk::Picture(lit, "Dot" + std::to_string(r) + "_" + std::to_string(k),
                                          "map/dot_lit", p, {30, 30})
                                  .gameObject();
            dot.SetActive(false);
            // Dots are added from the road's lower level towards the next, and the containers
            // below in the same order, so one index means the same place in both lists.
            road.fill.emplace_back(&dot);
            // The slot is raised so that the pin stands on its dot: it is 130 high, and its lower
            // edge lies at 62 - 65 = -3 from the dot's centre.
            GameObject& slot =
                UiBuild::MakeRect(markers, "Slot" + std::to_string(r) + "_" + std::to_string(k),
                                  {.position = {p.x, p.y + 62}, .size = {110, 130}})
                    .gameObject();
            auto& c = slot.AddComponent<MapFriendContainer>();
            c.friendContainer = &UiBuild::MakeRect(slot, "Friend", StretchRect()).gameObject();
            GameObject& player = UiBuild::MakeRect(slot, "Player", StretchRect()).gameObject();
            c.playerContainer = &player;
            c.playerPlaceUnlogged =
                &mk::Picture(player, "Bob", "map/bob_pin", {0, 0}, {110, 130}).gameObject();
            // The logged and unlogged markers use the same picture at the same place, so Bob looks
            // alike in either case.
            c.playerPlaceLogged =
                &mk::Picture(player, "BobLogged", "map/bob_pin", {0, 0}, {110, 130}).gameObject();
            c.friendContainer.Get()->SetActive(false);
            // All slots start off, so no marker shows until one of them is switched on.
            slot.SetActive(false);
            road.containers.emplace_back(&c);
        }
        storage.roads.push_back(std::move(road));
    }
}

// Makes each level's point in one layer and its GO! sign in another, with the same position and
// size. Points, race buttons and containers are added in level order.
void BuildPoints(GameObject& map, MapView& view) {
    GameObject& points = UiBuild::MakeRect(map, "Points", StretchRect()).gameObject();
    // The points' signs are drawn over Bob's pin (the page puts this layer last).
    GameObject& signs = UiBuild::MakeRect(map, "Signs", StretchRect()).gameObject();
    for (int i = 0; i < kLevels; ++i) {
        GameObject& point =
            UiBuild::MakeRect(points, kLevelNames[i], {.position = kPoints[i], .size = {170, 170}})
                .gameObject();
        auto& c = point.AddComponent<MapObjectContainer>();
        c.currentLevelName = kLevelNames[i];
        GameObject& focus = UiBuild::MakeRect(point, "Focus", StretchRect()).gameObject();
        mk::Picture(focus, "Ring", "map/focus_ring", {0, 0}, {210, 210});
        // The focus and the GO! sign both start hidden, so the two are in step before MapFocusSign
        // first runs.
        focus.SetActive(false);
        // The holder copies the point's centre because it takes over the focus's scale. At scale
        // 0.5 the sign, placed 118 above, sits 59 above the point, as it would inside the point
        // itself.
        GameObject& holder =
            UiBuild::MakeRect(signs, kLevelNames[i], {.position = kPoints[i], .size = {170, 170}})
                .gameObject();
        Image& go = mk::Picture(holder, "Go", "map/go_flag", {0, 118}, {150, 86});
        mk::Label(go.gameObject(), "Text", "GO!", {0, 6}, {120, 60}, 40, true, Color::White());
        go.gameObject().SetActive(false);
        // The component is on the holder, which stays active, and not on the sign. On the sign it
        // would stop updating once hidden and could not show it again.
        auto& sign = holder.AddComponent<MapFocusSign>();
        sign.focus = &focus;
        sign.sign = &go.gameObject();
        c.focusAnim = &hl::Player(point, {MapObjectContainer::FOCUS_SHOW, MapObjectContainer::FOCUS_HIDE});
        // The button is made after the focus, so it is drawn over the ring. At 140 units it leaves
        // the outer part of the 210 ring in view.
        Button& race = mk::KitButton(point, "Race", {0, 0}, {140, 140}, "map/point", "");
        view._buttonsToRaceOnMap.emplace_back(&race);
        // A point has a single type, its own level with one emblem, unlike a card, which carries a
        // type for all four levels.
        MapObjectContainer::MapTypes types{kLevelNames[i], {}};
        types.icos.emplace_back(
            &mk::Picture(race.gameObject(), "Emblem", "map/emblem_" + std::to_string(i + 1), {0, 4}, {96, 96})
                 .gameObject());
        c.types.push_back(std::move(types));
        c.checkPointDot = &mk::Picture(point, "Flag", "map/flag", {52, 58}, {64, 80}).gameObject();
        c.lockObject = &mk::Picture(point, "Lock", "map/lock", {0, -4}, {64, 64}).gameObject();
        Image& badge = mk::Picture(point, "NumberBadge", "map/number_badge", {-54, -50}, {58, 58});
        Text& number =
            mk::Label(badge.gameObject(), "Number", "", {0, 2}, {50, 50}, 32, true, Color::White());
        // The number is plain digits, so it is written straight into the label, which was made
        // with an empty key. Index 0 shows as 1.
        number.SetText(std::to_string(i + 1));
        view.mapPointsContainers.emplace_back(&c);
    }
}

// Piles the four photos at one spot: the slots all fill the same rectangle, so a later one lies
// over those before it.
void BuildPhotos(GameObject& dock, MapView& view) {
    GameObject& pile =
        UiBuild::MakeRect(dock, "Photos", {.position = {735, 200}, .size = {420, 300}}).gameObject();
    for (int i = 0; i < kLevels; ++i) {
        GameObject& slot =
            UiBuild::MakeRect(pile, "Slot" + std::to_string(i + 1), StretchRect()).gameObject();
        Image& frame =
            UiBuild::MakeImage(slot, "Photo", StretchRect(), {.sprite = "map/photo_frame", .sliced = false});
        mk::Picture(frame.gameObject(), "Picture", "map/photo_" + std::to_string(i + 1), {0, 22}, {372, 214});
        mk::Label(frame.gameObject(), "Caption", kPlaceKeys[i], {0, -116}, {360, 46}, 30, true, kInk);
        // Each photo has its own pair of clips by number, so the first plays photo_1_show and
        // photo_1_hide.
        auto& anim = hl::Player(frame.gameObject(), {("photo_" + std::to_string(i + 1) + "_show").c_str(),
                                                     ("photo_" + std::to_string(i + 1) + "_hide").c_str()});
        view.mapPhotos.push_back({kLevelNames[i], &anim, false});
    }
}

// Makes the column of four cards. Each card holds the emblem, name, title and text of all four
// levels, grouped by level name, so it can stand for whichever level it is given.
void BuildCards(GameObject& dock, MapView& view) {
    // One component on the dock gathers the place names of all cards, 4 by 4 or 16 labels, so that
    // those on show share one font size. The larger titles in the descriptions are left out.
    auto& names = dock.AddComponent<MapCardNames>();
    for (int i = 0; i < kLevels; ++i) {
        // Cards stand at y 10, -88, -186 and -284. A step of 98 with a height of 90 leaves a gap
        // of 8.
        const Vec2 at{740, 10.0f - i * 98};
        Image& card =
            UiBuild::MakeImage(dock, "Card" + std::to_string(i + 1), {.position = at, .size = {400, 90}},
                               {.sprite = "map/card", .raycastTarget = true});
        GameObject& o = card.gameObject();
        auto& c = o.AddComponent<MapContainer>();
        // The card shows the level its slot pages to; every level's emblem and name are on it.
        for (int l = 0; l < kLevels; ++l) {
            MapContainer::ItemType type{kLevelNames[l], {}};
            type.items.emplace_back(&mk::Picture(o, "Emblem" + std::to_string(l + 1),
                                                 "map/emblem_" + std::to_string(l + 1), {-158, 0}, {70, 70})
                                         .gameObject());
            // Two lines' room: many languages name a place in two long words.
            Text& place = mk::Label(o, "Place" + std::to_string(l + 1), kPlaceKeys[l], {-37, -16}, {162, 48},
                                    30, true, kInk, TextAnchor::MiddleLeft);
            names.names.emplace_back(&place);
            type.items.emplace_back(&place.gameObject());
            c.types.push_back(std::move(type));
        }
        Text& level = mk::Label(o, "Level", "LEVEL *", {-37, 24}, {162, 28}, 24, false,
                                Color{0.35f, 0.38f, 0.45f, 1}, TextAnchor::MiddleLeft);
        c.txtLe.emplace_back(&level);
        // Choose, Active, Locked and Soon are all placed around x 100 to 104 on the card, so they
        // overlap if more than one is visible.
        c._buttonChoose =
            &mk::KitButton(o, "Choose", {100, 0}, {104, 64}, "ui/button_green", "CHOOSE", "", 22);
        c._activeObject = &mk::Picture(o, "Active", "map/active_tick", {104, 0}, {70, 70}).gameObject();
        c._buttonLocked = &mk::Picture(o, "Locked", "map/lock", {104, 0}, {56, 56}).gameObject();
        c._buttonComingSoon =
            &mk::Label(o, "Soon", "OPENING SOON", {100, 0}, {104, 60}, 20, true, kInk).gameObject();
        c._buttonDescription =
            &mk::KitButton(o, "Info", {180, 0}, {52, 52}, "ui/button_blue", "", "map/icon_info");
        // The description opens beside the card, over the map.
        Image& d = mk::Panel(o, "Description", {-470, 0}, {520, 250});
        // A second pass, because these texts belong inside the description panel, made after the
        // types. It relies on the first loop having added the types in level order, and brings
        // each type to four items: emblem, place, title and text.
        for (int l = 0; l < kLevels; ++l) {
            MapContainer::ItemType& type = c.types[l];
            type.items.emplace_back(&mk::Label(d.gameObject(), "Title" + std::to_string(l + 1), kPlaceKeys[l],
                                               {0, 84}, {470, 56}, 38, true, kInk)
                                         .gameObject());
            type.items.emplace_back(&mk::Label(d.gameObject(), "Text" + std::to_string(l + 1),
                                               kPlaceInfoKeys[l], {0, -22}, {470, 150}, 30, false, kInk)
                                         .gameObject());
        }
        // The panel spans x -730 to -210 from the card's centre, and the card's left edge is at
        // -200, so 10 units stay free between them.
        c.description = &d.gameObject();
        d.gameObject().SetActive(false);
        view._containers.emplace_back(&c);
    }
}

// Makes a docked button with an icon. The handle is filled through the last parameter, and the
// object is returned so that the caller can hang a badge or label on it.
GameObject& SideButton(GameObject& dock, const std::string& name, Vec2 at, const std::string& sprite,
                       const std::string& icon, Handle<Button>& button) {
    Button& b = mk::KitButton(dock, name, at, {150, 112}, sprite, "");
    mk::Picture(b.gameObject(), "Icon", icon, {-14, 6}, {84, 84});
    button = &b;
    return b.gameObject();
}

// Builds the fuel, coins and key buttons from parallel tables: one index picks the icon, the name
// and the three handles in `videos`. Reordering a single table would wire a button to another
// reward.
void BuildVideos(GameObject& dock, MapVideo_new& videos) {
    const char* const icons[] = {"ui/icon_fuel", "ui/icon_coin", "hub/key_golden"};
    const char* const names[] = {"Fuel", "Coins", "Key"};
    Handle<Button>* buttons[] = {&videos.FuelBut, &videos.CoinsBut, &videos.KeyBut};
    Handle<GameObject>* timers[] = {&videos.FuelTimerObj, &videos.CoinsTimerObj, &videos.KeyTimerObj};
    Handle<Text>* texts[] = {&videos.NextVideoFuel, &videos.NextVideoCoins, &videos.NextVideoKey};
    for (int i = 0; i < 3; ++i) {
        // The buttons stand at y 95, -27 and -149, 10 units apart at a height of 112.
        const Vec2 at{-855, 95.0f - i * 122};
        GameObject& b =
            SideButton(dock, std::string("Video") + names[i], at, "ui/button_orange", icons[i], *buttons[i]);
        mk::Picture(b, "Play", "map/video_badge", {44, -26}, {56, 56});
        // The timer has the button's position and size and is made after it in the same dock, so
        // it covers the button while it is on.
        Image& timer = UiBuild::MakeImage(dock, std::string("Timer") + names[i],
                                          {.position = at, .size = {150, 112}}, {.sprite = "ui/button_grey"});
        mk::Picture(timer.gameObject(), "Icon", icons[i], {0, 18}, {60, 60});
        *texts[i] = &mk::Label(timer.gameObject(), "Time", "", {0, -30}, {140, 40}, 28, true, Color::White());
        *timers[i] = &timer.gameObject();
        timer.gameObject().SetActive(false);
    }
}

// Puts the opening button in the dock and the window in the front layer, and wires both to one
// controller. The window's shade and sliding panel are separate children of the root, so one
// switch hides them together.
void BuildMissions(GameObject& front, GameObject& dock, HubPageContext& page) {
    // BuildMapPage finds this object by its name to move it above the docks, so the name must
    // match there. The controller sits here and not on the root, which is switched off while the
    // window is closed.
    GameObject& holder = UiBuild::MakeRect(front, "Missions", StretchRect()).gameObject();
    auto& controller = holder.AddComponent<AchievementsNew_Controller>();
    GameObject& button = SideButton(dock, "MissionsButton", {-855, 245}, "ui/button_blue",
                                    "map/icon_missions", controller.ShowBut);
    mk::Label(button, "Label", "MISSIONS", {0, -74}, {180, 36}, 26, true, kCream);
    controller.MarkerNew = &hl::Badge(button, {60, 40});

    GameObject& root = UiBuild::MakeRect(holder, "MissionsRoot", StretchRect()).gameObject();
    controller.Root = &root;
    // The shade takes touches, so they do not reach the page behind it. It is outside the sliding
    // object, so it stays put while the panel moves.
    UiBuild::MakeImage(root, "Shade", StretchRect(), {.sprite = "ui/shade", .raycastTarget = true});
    GameObject& slide = UiBuild::MakeRect(root, "Slide", StretchRect()).gameObject();
    controller.ShowAnimator = &hl::Player(slide, {"missions_show", "missions_hide"});
    Image& panel = mk::Panel(slide, "Panel", {0, 10}, {1240, 660});
    GameObject& p = panel.gameObject();
    Image& header = UiBuild::MakeImage(p, "Header", {.position = {0, 312}, .size = {620, 110}},
                                       {.sprite = "ui/panel_header"});
    mk::Label(header.gameObject(), "Title", "MISSIONS", {0, 4}, {560, 84}, 56, true, Color::White());
    controller.CloseBtn = &mk::CloseButton(p, {1240, 660});
    // Rows lie at y 150, -35 and -220. With a height of 168 and a step of 185 there are 17 units
    // between them.
    for (int s = 0; s < 3; ++s) {
        Image& row = UiBuild::MakeImage(p, "Slot" + std::to_string(s + 1),
                                        {.position = {0, 150.0f - s * 185}, .size = {1140, 168}},
                                        {.sprite = "ui/list_item"});
        GameObject& r = row.gameObject();
        auto& slot = r.AddComponent<AchievementsNew_Panel>();
        Image& iconBack = mk::Picture(r, "IconBack", "map/mission_icon_back", {-484, 0}, {136, 136});
        slot.Icon = &mk::Picture(iconBack.gameObject(), "Icon", "map/icon_missions", {0, 0}, {96, 96});
        // The names run from map/mission_0 to map/mission_20, so an index into this list equals
        // the number in the sprite's name.
        for (int i = 0; i < 21; ++i) slot.iconSprites.push_back("map/mission_" + std::to_string(i));
        slot.Name = &mk::Label(r, "Name", "", {-150, 46}, {520, 56}, 40, true, kInk, TextAnchor::MiddleLeft);
        slot.Info = &mk::Label(r, "Info", "", {-150, 0}, {520, 44}, 30, false, kInk, TextAnchor::MiddleLeft);
        Image& track = UiBuild::MakeImage(r, "Progress", {.position = {-150, -50}, .size = {520, 40}},
                                          {.sprite = "ui/slider_track"});
        Image& fill = UiBuild::MakeImage(track.gameObject(), "Fill", StretchRect(4, 4, 4, 4),
                                         {.sprite = "map/progress_fill", .sliced = false});
        // Progress is shown by how much of the picture is filled from one side, so the bar keeps
        // its full width and its shape is not squeezed.
        fill.type = Image::Type::Filled;
        fill.fillMethod = FillMethod::Horizontal;
        slot.ProgressImg = &fill;
        slot.ProgressText = &mk::Label(track.gameObject(), "Count", "", {0, 0}, {300, 36}, 28, true, kInk);
        // The slot's WinCounter gets a real label, but a hidden one of 1 by 1 unit; the count the
        // player sees is ProgressText on the bar.
        slot.WinCounter = &mk::Label(r, "Goal", "", {-150, -50}, {1, 1}, 10, false, kInk);
        slot.WinCounter.Get()->gameObject().SetActive(false);
        // Coins, keys and fuel share the same place in the row. Each has its own object and value
        // label, so one kind can be shown while the others are hidden.
        Image& coins = mk::Picture(r, "RewardCoins", "ui/icon_coin", {250, 0}, {70, 70});
        slot.RevardCoinsObj = &coins.gameObject();
        slot.RevardCoinsText = &mk::Label(coins.gameObject(), "Value", "", {95, 0}, {120, 60}, 40, true, kInk,
                                          TextAnchor::MiddleLeft);
        Image& keys = mk::Picture(r, "RewardKeys", "hub/key_golden", {250, 0}, {78, 78});
        slot.RevardKeysObj = &keys.gameObject();
        slot.RevardKeysText = &mk::Label(keys.gameObject(), "Value", "", {95, 0}, {120, 60}, 40, true, kInk,
                                         TextAnchor::MiddleLeft);
        Image& fuel = mk::Picture(r, "RewardFuel", "ui/icon_fuel", {250, 0}, {70, 70});
        slot.RevardFuelObj = &fuel.gameObject();
        slot.RevardFuelText = &mk::Label(fuel.gameObject(), "Value", "", {95, 0}, {120, 60}, 40, true, kInk);
        slot.DoneObj = &mk::Picture(r, "Done", "map/active_tick", {-484, -52}, {60, 60}).gameObject();
        slot.TakeBtn = &mk::KitButton(r, "Take", {470, 0}, {200, 110}, "ui/button_green", "TAKE", "", 40);
        // Written by index, so the controller's panels keep the order of the rows from top to
        // bottom.
        controller.Panels[s] = &slot;
    }
    // Switched off last; the controller's holder stays on, so the window can be opened from the
    // dock button.
    root.SetActive(false);
    (void)page;
}

// Builds the follow-us button in the dock and its panel in the front layer. As with the missions,
// the component is on an outer holder that stays active while the panel below it is hidden.
void BuildFollowUs(GameObject& front, GameObject& dock) {
    GameObject& holder = UiBuild::MakeRect(front, "FollowUs", StretchRect()).gameObject();
    auto& c = holder.AddComponent<SubscribeController>();
    // SideButton hands its button back through a reference, so a local handle receives it and is
    // then copied to the component.
    Handle<Button> show;
    SideButton(dock, "FollowUsButton", {-855, -270}, "ui/button_green", "map/icon_follow", show);
    c._btnShow = show;
    GameObject& panelRoot = UiBuild::MakeRect(holder, "Panel", StretchRect()).gameObject();
    c._gameObj = &panelRoot;
    GameObject& slide = UiBuild::MakeRect(panelRoot, "Slide", StretchRect()).gameObject();
    c._anim = &hl::Player(slide, {"follow_show", "follow_hide"});
    Image& panel = mk::Panel(slide, "Back", {-470, -60}, {560, 480});
    GameObject& p = panel.gameObject();
    mk::Label(p, "Title", "FOLLOW US", {0, 190}, {480, 64}, 44, true, kInk);
    c._btnClose = &mk::CloseButton(p, {560, 480});
    // The five tables run in parallel: index 0 is the video channel, 1 the social page and 2 the
    // photo account. The links, prizes and ticks follow the same order.
    const char* const icons[] = {"map/follow_video", "map/follow_social", "map/follow_photo"};
    const char* const keys[] = {"OUR VIDEO CHANNEL", "OUR SOCIAL PAGE", "OUR PHOTO ACCOUNT"};
    Handle<Button>* buttons[] = {&c._btnYouTube, &c._btnFaceBook, &c._btnInstagram};
    Handle<GameObject>* checks[] = {&c._checkYouTube, &c._checkFaceBook, &c._checkInstagram};
    Handle<Text>* prizes[] = {&c._textPrizeYouTube, &c._textPrizeFaceBook, &c._textPrizeInstagram};
    for (int i = 0; i < 3; ++i) {
        // Links stand at y 80, -40 and -160, with 16 units between rows of 104.
        const float y = 80.0f - i * 120;
        Button& b =
            mk::KitButton(p, std::string("Link") + std::to_string(i), {0, y}, {500, 104}, "ui/list_item", "");
        mk::Picture(b.gameObject(), "Icon", icons[i], {-196, 0}, {80, 80});
        mk::Label(b.gameObject(), "Name", keys[i], {-30, 0}, {240, 80}, 28, true, kInk,
                  TextAnchor::MiddleLeft);
        // The coin stands left of x 196, the place that the prize amount and the tick share. The
        // tick is made later and so lies over the amount if both are on.
        mk::Picture(b.gameObject(), "Coin", "ui/icon_coin", {136, 0}, {48, 48});
        *prizes[i] = &mk::Label(b.gameObject(), "Prize", "", {196, 0}, {80, 50}, 32, true, kInk);
        *checks[i] = &mk::Picture(b.gameObject(), "Tick", "map/active_tick", {196, 0}, {64, 64}).gameObject();
        *buttons[i] = &b;
    }
    panelRoot.SetActive(false);
}

}  // namespace

// Puts the page together and returns its hook to the hub. The view must be added before the
// builders run, because they store their handles in it.
HubPageHooks BuildMapPage(HubPageContext& page) {
    GameObject& front = page.front;
    Image& board = UiBuild::MakeImage(front, "Board", {.position = {-145, 15}, .size = {1290, 720}},
                                      {.sprite = "map/board", .sliced = false});
    GameObject& map = board.gameObject();
    auto& view = front.AddComponent<MapView>();
    front.AddComponent<MapModel>();
    // Map-local positions are page positions: the board's own offset is taken back out.
    GameObject& mapLayer =
        UiBuild::MakeRect(map, "Layer", {.position = {145, -15}, .size = {1920, 1080}}).gameObject();
    BuildRoads(mapLayer, view);
    BuildPoints(mapLayer, view);
    // The layers were made as Roads, Markers, Points and Signs. Moving Markers and then Signs to
    // the end gives Roads, Points, Markers, Signs, so Bob covers the points and the signs cover
    // Bob. Swapping these two lines would put the pin over the signs.
    if (GameObject* markers = mapLayer.Find("Markers")) markers->SetAsLastSibling();
    if (GameObject* signs = mapLayer.Find("Signs")) signs->SetAsLastSibling();
    // The day counter on the board's corner.
    Image& plaque = mk::Picture(mapLayer, "Days", "map/days_plaque", {-660, 300}, {220, 120});
    mk::Label(plaque.gameObject(), "Label", "DAY", {0, 28}, {180, 40}, 28, true, kCream);
    // Left empty here; the view holds the handle through which the day is written.
    view.days = &mk::Label(plaque.gameObject(), "Value", "", {0, -16}, {180, 56}, 48, true, Color::White());

    BuildPhotos(page.rightDock, view);
    BuildCards(page.rightDock, view);
    auto& videos = page.leftDock.AddComponent<MapVideo_new>();
    BuildVideos(page.leftDock, videos);
    BuildMissions(front, page.leftDock, page);
    BuildFollowUs(front, page.leftDock);
    // The missions and follow-us panels open over the page's side panels.
    if (GameObject* pageObject = front.parent())
        for (const char* overlay : {"Missions", "FollowUs"})
            if (GameObject* o = front.Find(overlay)) {
                // Both were built under `front`, and moving them up to its parent as last child
                // puts them above the docks. FollowUs is moved second, so it ends up above
                // Missions. Without a parent they stay where they are.
                o->SetParent(pageObject, false);
                o->SetAsLastSibling();
            }
    // The hook calls a static method and captures nothing, so it does not depend on the locals of
    // this function after it returns.
    return {.closeDescriptions = [] { MapView::OnSomethingClicked(); }};
}
