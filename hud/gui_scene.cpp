// Lays out the race HUD: the top bar (health, booster timer, progress, coins, candy, pause), the
// bottom bar (jump, fire, skill), banners, the pause panel, the booster menu with the revive
// offer, the result window, Bob's speech bubble and the first-race tutorial.
#include <string>

#include "engine/anim/animation_player.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "hud/bob_shouts.h"
#include "hud/booster_panel.h"
#include "hud/coins_animation_gui.h"
#include "hud/gui_container.h"
#include "hud/gui_controls.h"
#include "hud/gui_logic.h"
#include "hud/gui_view.h"
#include "hud/hud_demo.h"
#include "hud/hud_scenes.h"
#include "hud/result_view.h"
#include "hud/skill_bar.h"
#include "hud/tutorial_race.h"
#include "menus/menu_window_kit.h"

using namespace engine;
namespace mk = menu_kit;

namespace {

// The palette is shared by all the builders below. Ink is for writing on light panels, cream and
// gold for writing on dark plates, and red and blue also colour the health and armour bars, so a
// change here shows in several windows at once.
const Color kInk{0.17f, 0.2f, 0.25f, 1};
const Color kGold = Color::FromHex("#f2b632");
const Color kCream = Color::FromHex("#fff6df");
const Color kRed = Color::FromHex("#e0514a");
const Color kBlue = Color::FromHex("#4aa3df");

// Adds a player that knows the named clips but starts none of them, because automatic play is
// switched off. A caller that wants a clip to run by itself sets defaultClip and turns
// playAutomatically back on, as the tutorial hand does. The realTime flag chooses the clock: the
// pause panel's fuel clip and the window clips pass true, while the boss and wave banners pass
// false and so follow game time.
AnimationPlayer& Anim(GameObject& o, bool realTime, std::initializer_list<const char*> clips) {
    auto& a = o.AddComponent<AnimationPlayer>();
    a.playAutomatically = false;
    a.useRealTime = realTime;
    for (const char* c : clips) a.AddClip(c);
    return a;
}

// The position is an offset from the parent's centre. Pictures that must be measured from a corner
// get new anchors afterwards, and their position has to be set again after that, as is done for
// the flying booster icons and the tutorial hand.
Image& Pic(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 pos, Vec2 size) {
    return mk::Picture(parent, name, sprite, pos, size);
}

// A horizontal bar: a track and a fill of one colour.
Image& FillBar(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, Color color,
               GameObject** back) {
    // The track is the root of the bar: the fill and the gloss are its children, so switching the
    // track off hides the whole bar. The returned fill alone is not enough for that, which is why
    // callers that toggle a bar ask for the track through back.
    Image& track =
        UiBuild::MakeImage(parent, name, {.position = pos, .size = size}, {.sprite = "hud/bar_track"});
    // The fill is inset by 6 on each side, so in a 340 by 52 track it is 328 by 40. Its rectangle
    // stays that size; the Filled type draws a horizontal part of it according to fillAmount.
    Image& fill = UiBuild::MakeImage(track.gameObject(), "Fill", StretchRect(6, 6, 6, 6), {.color = color});
    fill.type = Image::Type::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    // Made after the fill, so the gloss is drawn over it. For a 340 by 52 bar it measures 326 by
    // 40, just inside the fill's area.
    Pic(track.gameObject(), "Gloss", "hud/bar_gloss", {0, 0}, {size.x - 14, size.y - 12});
    // The out pointer is optional; passing null means that the caller does not need the track.
    if (back) *back = &track.gameObject();
    return fill;
}

Text& Caption(GameObject& parent, const std::string& name, const std::string& key, Vec2 pos, Vec2 size,
              int fontSize, Color color = Color::White()) {
    return mk::Label(parent, name, key, pos, size, fontSize, true, color);
}

// ---- top bar ----

void BuildTopBar(GameObject& canvas, GUIView& view) {
    // The anchors stretch the bar along the whole top edge. A width of 0 therefore means no
    // difference from the canvas width, while the height is a fixed 240 hanging down from the
    // edge.
    RectTransform& top = UiBuild::MakeRect(
        canvas, "HudTop", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 240}});
    GameObject& bar = top.gameObject();
    view._hudTopAnim = &Anim(bar, true, {GUIView::HUD_TOP_SHOW, GUIView::HUD_TOP_HIDE});

    // Health: the car's armour, or Bob's health once he is on foot.
    Image& plate = UiBuild::MakeImage(bar, "HealthPlate",
                                      {.anchorMin = {0, 1},
                                       .anchorMax = {0, 1},
                                       .pivot = {0, 1},
                                       .position = {28, -22},
                                       .size = {470, 112}},
                                      {.sprite = "hud/hud_plate"});
    GameObject& hp = plate.gameObject();
    // Index 0 is the car and index 1 is Bob. Both icons share one spot, as do the two bars below,
    // so exactly one of each pair should be active. The icon ends at -178 + 46 = -132 and the bar
    // begins at 40 - 170 = -130, so they do not overlap.
    view._healthIcons[0] = &Pic(hp, "CarIcon", "hud/icon_armor", {-178, 0}, {92, 92}).gameObject();
    view._healthIcons[1] = &Pic(hp, "BobIcon", "hud/icon_bob", {-178, 0}, {92, 92}).gameObject();
    GameObject* armorBack = nullptr;
    GameObject* healthBack = nullptr;
    view._armorSlider = &FillBar(hp, "ArmorBar", {40, 0}, {340, 52}, kBlue, &armorBack);
    view._healthSlider = &FillBar(hp, "HealthBar", {40, 0}, {340, 52}, kRed, &healthBack);
    view._armorBar = armorBack;
    view._healthBar = healthBack;
    // The HUD starts in the car state: Bob's bar and icon are hidden, and the armour pair stays
    // on. Hiding the track takes the red fill and its gloss with it.
    healthBack->SetActive(false);
    view._healthIcons[1]->SetActive(false);

    // The booster timer slides in under the health plate while a booster runs.
    Image& boost = UiBuild::MakeImage(bar, "BoosterBarPanel",
                                      {.anchorMin = {0, 1},
                                       .anchorMax = {0, 1},
                                       .pivot = {0, 1},
                                       .position = {-520, -150},
                                       .size = {470, 92}},
                                      {.sprite = "hud/hud_plate"});
    // The panel's left edge is at -520 and it is 470 wide, so its right edge is at -50 and it
    // rests wholly outside the left side of the bar. It cannot be seen until something moves it
    // in.
    GameObject& bp = boost.gameObject();
    view._boosterAnimPanel = &Anim(bp, false, {"BoosterBar"});
    // Each row carries pointers to the view's own handle fields, so that one loop can build three
    // boosters and store each result in the right field. The pointers are used inside this
    // function and not kept.
    struct Kind {
        const char* name;
        const char* icon;
        Color color;
        Handle<Image>* fill;
        Handle<GameObject>* back;
        Handle<GameObject>* ico;
        Handle<GameObject>* fly;
    };
    Kind kinds[] = {
        {"Turbo", "hud/icon_turbo", Color::FromHex("#ff9f1c"), &view._sliderTurbo, &view.turboImgFillBack,
         &view.TurboIco, &view.TurboFlyIco},
        {"Berserk", "hud/icon_berserk", Color::FromHex("#b23a48"), &view._sliderBerserk,
         &view.berserkImgFillBack, &view.BerserkIco, &view.BerserkFlyIco},
        {"Repair", "hud/icon_repair", Color::FromHex("#59c173"), &view._sliderRepair, &view.repairImgFillBack,
         &view.RepairIco, &view.RepairFlyIco},
    };
    // The three bars and icons are stacked on the same places of the one panel and all start
    // hidden, so whoever starts a booster has to switch on that booster's bar and icon and leave
    // the others off.
    for (auto& k : kinds) {
        GameObject* back = nullptr;
        *k.fill = &FillBar(bp, std::string(k.name) + "Bar", {44, 0}, {340, 44}, k.color, &back);
        *k.back = back;
        *k.ico = &Pic(bp, std::string(k.name) + "Icon", k.icon, {-180, 0}, {76, 76}).gameObject();
        back->SetActive(false);
        k.ico->Get()->SetActive(false);
        // The pickup's icon rests on the timer's icon and flies there from the pickup.
        GameObject& fly = Pic(bar, std::string(k.name) + "FlyIco", k.icon, {0, 0}, {90, 90}).gameObject();
        // The flying icon hangs on the top bar and not on the timer panel, so it does not move
        // when the panel slides. Anchored to the top left corner, its height of -196 is the middle
        // of the panel's row: the top at -150 less half of 92.
        auto* r = fly.GetComponent<RectTransform>();
        r->SetAnchors({0, 1});
        r->SetAnchoredPosition({100, -196});
        fly.SetActive(false);
        *k.fly = &fly;
    }

    // Progress through the location: from this location's picture to the next one's.
    RectTransform& prog = UiBuild::MakeRect(bar, "Progress",
                                            {.anchorMin = {0.5f, 1},
                                             .anchorMax = {0.5f, 1},
                                             .pivot = {0.5f, 1},
                                             .position = {0, -28},
                                             .size = {760, 150}});
    // The pieces inside fit end to end. The slider is 540 wide, so it runs from -270 to 270; the
    // location pictures are 100 wide and centred at -320 and 320, so they begin exactly where the
    // slider ends.
    GameObject& pg = prog.gameObject();
    Slider& slider = UiBuild::MakeSlider(
        pg, "PlayerSlider", {.position = {0, 20}, .size = {540, 34}},
        {.track = "hud/bar_track", .fill = "hud/bar_fill", .handle = "hud/icon_bob", .handleSize = 74});
    // Shown only, never dragged: not interactable, and without the tint that would grey Bob out.
    slider.SetInteractable(false);
    slider.transition = engine::Selectable::Transition::None;
    // The fill is found by its object name, with inactive children included. If the slider builder
    // or a later edit names that child differently, nothing fails: the bar simply keeps its
    // default colour.
    for (auto* img : slider.gameObject().GetComponentsInChildren<Image>(true))
        if (img->gameObject().name() == "Fill") img->color = kGold;
    view._playerSlider = &slider;
    // The best distance is a second slider laid on the same rectangle as the player's, so the flag
    // and Bob's head are read along one line. It starts hidden, and the view holds both the slider
    // and its object in order to set and show it.
    Slider& best =
        UiBuild::MakeSlider(pg, "BestMarker", {.position = {0, 20}, .size = {540, 34}},
                            {.track = "", .fill = "", .handle = "hud/icon_flag", .handleSize = 70});
    best.SetInteractable(false);
    best.transition = engine::Selectable::Transition::None;
    // The marker has no track or fill picture, and an image without a sprite would be drawn as a
    // plain block over the player's slider. Those images are made transparent, which leaves just
    // the flag.
    for (auto* img : best.gameObject().GetComponentsInChildren<Image>(true))
        if (img->sprite() == nullptr) img->color = Color::Clear();
    view.bestPositionMarkerSlider = &best;
    view._bestPositionTransform = &best.gameObject();
    best.gameObject().SetActive(false);
    // Later siblings are drawn on top. The flag was made after the player's slider, so without
    // this move it would cover Bob's head when the two meet.
    slider.gameObject().SetAsLastSibling();
    // All five pictures at each end lie on the same spot and are left active here, so the view
    // must pick one per end. Index i holds the picture of location i + 1: index 0 is
    // hud/location_1. The push order is what ties an index to its location.
    for (int i = 0; i < 5; ++i) {
        std::string pic = "hud/location_" + std::to_string(i + 1);
        GameObject& s = Pic(pg, "Start" + std::to_string(i), pic, {-320, 20}, {100, 100}).gameObject();
        GameObject& e = Pic(pg, "End" + std::to_string(i), pic, {320, 20}, {100, 100}).gameObject();
        view.startProgressIcos.push_back(&s);
        view.endProgressIcos.push_back(&e);
    }
    Image& distPlate = UiBuild::MakeImage(pg, "DistancePlate", {.position = {0, -48}, .size = {260, 64}},
                                          {.sprite = "hud/hud_plate"});
    view._distanceText = &Caption(distPlate.gameObject(), "Distance", "", {0, 0}, {240, 56}, 42);
    view._distanceText->SetText("0 m");

    // Coins and candy.
    Image& coins = UiBuild::MakeImage(bar, "CoinsPlate",
                                      {.anchorMin = {1, 1},
                                       .anchorMax = {1, 1},
                                       .pivot = {1, 1},
                                       .position = {-196, -22},
                                       .size = {310, 104}},
                                      {.sprite = "hud/hud_plate"});
    GameObject& cp = coins.gameObject();
    // This icon is kept by reference because it is also the target of the coin swarm set up
    // further down.
    GameObject& coinIcon = Pic(cp, "CoinIcon", "ui/icon_coin", {-104, 0}, {86, 86}).gameObject();
    view._currencyText =
        &mk::Label(cp, "Coins", "", {36, 0}, {200, 80}, 54, true, kGold, TextAnchor::MiddleLeft);
    view._currencyText->SetText("0");
    // The two arrays go together by index: the first gives the child's name, the second the tint
    // for the shared candy sprite. White leaves the sprite as it is painted. Adding a colour means
    // extending both arrays and the loop bound of 5.
    const char* colors[] = {"red", "green", "blue", "yellow", "purple"};
    const char* tints[] = {"#ffffff", "#7be08a", "#7fc4ff", "#ffe066", "#c59bff"};
    // The slots are placed by their right edges, at -414, -338 and -262 for i = 0, 1 and 2. A step
    // of 76 with a width of 70 leaves gaps of 6. Their top at -134 is 8 below the coins plate,
    // which ends at -22 - 104 = -126.
    for (int i = 0; i < 3; ++i) {
        Image& slot = UiBuild::MakeImage(bar, "CandySlot" + std::to_string(i),
                                         {.anchorMin = {1, 1},
                                          .anchorMax = {1, 1},
                                          .pivot = {1, 1},
                                          .position = {-196 - 218 + static_cast<float>(i) * 76, -134},
                                          .size = {70, 70}},
                                         {.sprite = "hud/hud_plate"});
        GameObject& icon = UiBuild::MakeRect(slot.gameObject(), "Candy", {.size = {64, 64}}).gameObject();
        for (int c = 0; c < 5; ++c)
            Pic(icon, colors[c], "pickups/candy", {0, 0}, {64, 64}).color = Color::FromHex(tints[c]);
        // Hiding the holder empties the slot while its plate stays visible. All five tinted
        // pictures inside remain active, so a collected candy needs both the holder shown and the
        // other colours switched off. CandyIcos keeps the slots from left to right.
        icon.SetActive(false);
        view.CandyIcos.push_back(&icon);
    }

    // The button covers 30 to 166 units from the right edge, and the coins plate starts at 196,
    // which leaves 30 between them. Changing this width means moving the coins plate and the candy
    // slots too.
    Button& pause = UiBuild::MakeButton(bar, "PauseButton",
                                        {.anchorMin = {1, 1},
                                         .anchorMax = {1, 1},
                                         .pivot = {1, 1},
                                         .position = {-30, -20},
                                         .size = {136, 136}},
                                        {.sprite = "ui/button_blue", .icon = "ui/icon_pause"});
    view._pauseBtnOff = &pause;

    // The coin swarm of a boss's reward flies to the coin counter.
    GameObject& swarm = UiBuild::MakeRect(canvas, "CoinsAnimation", StretchRect()).gameObject();
    auto& flight = swarm.AddComponent<CoinsAnimationGUI>();
    // A bare rectangle with no image: it only marks a position for the flight, as the coin icon of
    // the counter does at the other end.
    GameObject& pointA = UiBuild::MakeRect(swarm, "PointA", {.size = {10, 10}}).gameObject();
    flight.pointA = &pointA;
    flight.pointB = &coinIcon;
    flight.text = view._currencyText;
    flight.shakeTarget = &cp;
    // The coins are made once, hidden, and handed over as a pool, so a reward does not have to
    // create objects during the race. The size of the pool, 40, is the most coins that can be in
    // the air from it at one time.
    for (int i = 0; i < 40; ++i) {
        GameObject& c = Pic(swarm, "Coin" + std::to_string(i), "ui/icon_coin", {0, 0}, {58, 58}).gameObject();
        c.SetActive(false);
        flight.coins.push_back(&c);
    }
    view.coinsAnimationGUI = &flight;
}

// ---- bottom bar: the three controls ----

void BuildBottomBar(GameObject& canvas, GUIView& view, IGUIContainer& container) {
    RectTransform& bottom =
        UiBuild::MakeRect(canvas, "HudBottom",
                          {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 420}});
    GameObject& bar = bottom.gameObject();
    view._hudBottomAnim = &Anim(bar, true, {GUIView::HUD_BOTTOM_SHOW, GUIView::HUD_BOTTOM_HIDE});
    GameObject& controlsObject = UiBuild::MakeRect(bar, "Controls", StretchRect()).gameObject();
    auto& controls = controlsObject.AddComponent<IGUIControllsMessenger>();
    // BuildTutorial reads this field to find the controls, so this function has to run before it.
    container.interface_Controls = &controls;

    // Places a round control relative to one corner of the screen. The anchor is a single point,
    // so the button keeps its distance from that corner whatever the width of the canvas; offsets
    // from the right corner are negative.
    auto control = [&](const std::string& name, Vec2 anchor, Vec2 pos, float size) -> GameObject& {
        Image& img = UiBuild::MakeImage(
            controlsObject, name,
            {.anchorMin = anchor, .anchorMax = anchor, .position = pos, .size = {size, size}},
            {.sprite = "hud/control_round", .sliced = false});
        return img.gameObject();
    };
    GameObject& jump = control("JumpButton", {0, 0}, {210, 210}, 250);
    Pic(jump, "Icon", "hud/icon_jump", {0, 4}, {130, 130});
    auto& jumpButton = jump.AddComponent<IGUIControllsButton>();
    jumpButton.isButtonJump = true;
    // The key is bound on the same component as the touch button, so both kinds of input reach the
    // controls through one object.
    jumpButton.keys[0] = "Space";
    controls.buttonJump = &jumpButton;

    GameObject& fire = control("FireButton", {1, 0}, {-210, 210}, 250);
    auto& fireButton = fire.AddComponent<IGUIControllsButton>();
    fireButton.keys[0] = "F";
    fireButton.keys[1] = "Return";
    controls.buttonFire = &fireButton;
    // The fire button has two faces, ready and reloading, each with a rocket and a gun picture.
    // The face follows the weapon's state and the picture follows the weapon in use, so the two
    // choices are switched separately.
    GameObject& ready = UiBuild::MakeRect(fire, "Rearmed", StretchRect()).gameObject();
    controls.rearmedButtonFire = &ready;
    controls.readyRocket = &Pic(ready, "ReadyRocket", "hud/icon_rocket", {0, 0}, {150, 150}).gameObject();
    controls.readyGun = &Pic(ready, "ReadyGun", "hud/icon_gun", {0, 0}, {150, 150}).gameObject();
    GameObject& reload = UiBuild::MakeRect(fire, "Reloading", StretchRect()).gameObject();
    controls.reloadingButtonFire = &reload;
    // Made before the reload pictures, so the radial sweep lies under them. Its alpha of 0.45 lets
    // the round button show through while it fills.
    Image& fill = Pic(reload, "RearmFill", "hud/control_fill", {0, 0}, {200, 200});
    fill.color = Color{1, 1, 1, 0.45f};
    fill.type = Image::Type::Filled;
    fill.fillMethod = FillMethod::Radial360;
    controls.rearmFill = &fill;
    controls.reloadRocket = &Pic(reload, "ReloadRocket", "hud/icon_rocket", {0, 0}, {150, 150}).gameObject();
    controls.reloadGun = &Pic(reload, "ReloadGun", "hud/icon_gun", {0, 0}, {150, 150}).gameObject();
    controls.reloadRocket.Get()->GetComponent<Image>()->color = Color{1, 1, 1, 0.5f};
    controls.reloadGun.Get()->GetComponent<Image>()->color = Color{1, 1, 1, 0.5f};
    // The starting look is a loaded rocket: the gun picture is off in both faces, so the rocket is
    // already the right one when the reloading face is first switched on.
    controls.readyGun.Get()->SetActive(false);
    controls.reloadGun.Get()->SetActive(false);
    reload.SetActive(false);

    // The suit skill: a ring that fills while the skill recharges; a tap fires a full one.
    GameObject& skill = control("SkillButton", {1, 0}, {-470, 150}, 170);
    auto& skillBar = skill.AddComponent<GuiSkillBarController>();
    skillBar.root = &skill;
    const char* suits[] = {"BoyScout", "UltraForce", "Punk", "Amigo", "Tank", "Afro", "Rasta"};
    // Each suit gets its own entry with a ring and an icon, all stacked and hidden. The name is
    // used three times, as the object name, as the key for the ring's colour and as the key in
    // types, so a suit is added or renamed in this one list and in RingColor.
    for (const char* suit : suits) {
        GameObject& entry = UiBuild::MakeRect(skill, suit, StretchRect()).gameObject();
        Image& ring = Pic(entry, "Fill", "hud/control_fill", {0, 0}, {150, 150});
        ring.color = GuiSkillBarController::RingColor(suit);
        ring.type = Image::Type::Filled;
        ring.fillMethod = FillMethod::Radial360;
        // An empty ring is the uncharged state, so a skill does not look ready before the
        // controller has set its first value.
        ring.fillAmount = 0;
        Pic(entry, "Icon", "hud/icon_skill", {0, 0}, {96, 96});
        entry.SetActive(false);
        skillBar.types.push_back({suit, &entry, &ring});
    }
    // The tap area is made after the suit entries so that it lies on top of them and takes the
    // touch whichever suit is shown. Its image is made clear below, or it would cover the ring and
    // icon.
    Button& skillTap =
        UiBuild::MakeButton(skill, "Tap", {.size = {170, 170}}, {.sprite = "", .interactable = true});
    if (auto* img = skillTap.gameObject().GetComponent<Image>()) img->color = Color::Clear();
    // The listener keeps handles and not the local references. They are looked up again on each
    // tap, so a bar or messenger that has been destroyed gives null and the tap is ignored.
    Handle<GuiSkillBarController> barHandle(&skillBar);
    Handle<IGUIControllsMessenger> controlsHandle(&controls);
    skillTap.onClick.AddListener(&skillBar, [barHandle, controlsHandle] {
        auto* b = barHandle.Get();
        // The order matters: TryUseSkill is asked first, and the event is raised only when it
        // returns true. Raising it without that check would announce a skill on a tap that the bar
        // refused.
        if (b && b->TryUseSkill())
            if (auto* c = controlsHandle.Get()) c->OnSkillButtonClicked.Raise();
    });
    view._skillsBarController = &skillBar;
}

// ---- banners, teleport, bubble ----

void BuildBanners(GameObject& canvas, GUIView& view) {
    // The boss and wave banners share the same height on the screen and both start hidden. Their
    // clips do not start automatically, so showing one takes two steps: activate the object, then
    // play its clip. The view is given the object and the player separately for that.
    Image& boss = UiBuild::MakeImage(canvas, "BossBanner", {.position = {0, 170}, .size = {980, 190}},
                                     {.sprite = "hud/banner"});
    Pic(boss.gameObject(), "SkullL", "hud/icon_skull", {-380, 4}, {120, 120});
    Pic(boss.gameObject(), "SkullR", "hud/icon_skull", {380, 4}, {120, 120});
    Caption(boss.gameObject(), "Text", "BOSS FIGHT!", {0, 6}, {600, 120}, 84);
    view.animBoss = &boss.gameObject();
    view.animBossFight = &Anim(boss.gameObject(), false, {"bossFight"});
    boss.gameObject().SetActive(false);

    Image& wave = UiBuild::MakeImage(canvas, "NewWaveBanner", {.position = {0, 170}, .size = {900, 170}},
                                     {.sprite = "hud/banner_blue"});
    Pic(wave.gameObject(), "Wave", "hud/icon_wave", {-340, 0}, {110, 110});
    Caption(wave.gameObject(), "Text", "NEW WAVE!", {40, 6}, {620, 110}, 80);
    view.newWaveBanner = &wave.gameObject();
    view._newWaveAnimation = &Anim(wave.gameObject(), false, {"countDown_1"});
    wave.gameObject().SetActive(false);

    GameObject& teleport = Pic(canvas, "Teleport", "hud/portal", {0, -40}, {360, 470}).gameObject();
    view._teleport = &teleport;
    teleport.SetActive(false);
    // Made after the portal, so the flash covers it. Its clip runs on real time and is therefore
    // not tied to the speed of the game clock.
    Image& flash = Pic(canvas, "TeleportFlash", "hud/flash", {0, 0}, {1400, 1400});
    view._teleportFlash = &flash.gameObject();
    view._teleportAnimation = &Anim(flash.gameObject(), true, {"portal_flash_1"});
    flash.gameObject().SetActive(false);
}

void BuildBubble(GameObject& canvas, GUILogic& logic) {
    // The component sits on a holder that stays active, while the cloud below it is switched on
    // and off. Hiding the cloud therefore does not stop the component itself.
    GameObject& holder = UiBuild::MakeRect(canvas, "BobShouts", StretchRect()).gameObject();
    auto& shouts = holder.AddComponent<BobShouts>();
    shouts.shouts = BobShouts::LoadShouts();
    Image& cloud = UiBuild::MakeImage(holder, "Cloud", {.pivot = {0.25f, 0}, .size = {460, 170}},
                                      {.sprite = "hud/bubble"});
    // With the anchor in the bottom left corner, the cloud's position is counted from that corner
    // of the canvas. The pivot at a quarter of the width puts the position 115 units from the
    // cloud's left edge and 345 from its right, on the bottom edge.
    cloud.gameObject().GetComponent<RectTransform>()->SetAnchors({0, 0});
    shouts.cloud = &cloud.gameObject();
    shouts.text = &mk::Label(cloud.gameObject(), "Text", "", {0, 14}, {410, 110}, 40, true, kInk);
    shouts.animation = &Anim(cloud.gameObject(), false, {"ShowShoutAnim", "HideShoutAnim"});
    cloud.gameObject().SetActive(false);
    logic.shouts = &shouts;
}

// ---- pause panel ----

void BuildPausePanel(GameObject& canvas, GUIView& view) {
    // Everything of the pause screen hangs under this root, so one switch shows or hides it all.
    // The shade is made first and so lies behind the panel.
    GameObject& root = UiBuild::MakeRect(canvas, "PausePanel", StretchRect()).gameObject();
    mk::Shade(root);
    const Vec2 size{1060, 760};
    GameObject& p = mk::Panel(root, "Panel", {0, -30}, size).gameObject();
    mk::Title(p, "PAUSE", size.y, 760);
    Text& day = mk::Label(p, "DayLine", "DAY *", {0, 230}, {800, 70}, 48, true, kInk);
    view._planText = &day;

    // The fuel, live, with the way to more.
    Image& fuel = UiBuild::MakeImage(p, "Fuel", {.position = {-250, 110}, .size = {400, 110}},
                                     {.sprite = "ui/list_item"});
    Pic(fuel.gameObject(), "Icon", "ui/icon_fuel", {-140, 0}, {84, 84});
    // The number and the infinity sign occupy the same place, and both are left active here. The
    // view has to show one and hide the other according to the player's fuel.
    view._pauseFuelText = &mk::Label(fuel.gameObject(), "Count", "", {10, 0}, {170, 80}, 56, true, kRed);
    view._infinityFuelIcon =
        &Pic(fuel.gameObject(), "Infinity", "hud/icon_infinity", {10, 0}, {130, 80}).gameObject();
    view._fuelBtn = &UiBuild::MakeButton(fuel.gameObject(), "More", {.position = {150, 0}, .size = {90, 90}},
                                         {.sprite = "ui/button_green", .icon = "ui/icon_plus"});

    Button& music = UiBuild::MakeButton(p, "Music", {.position = {180, 110}, .size = {130, 130}},
                                        {.sprite = "ui/button_blue"});
    // Index 0 is the picture for on and index 1 for off, for both music and sound. The two lie on
    // top of each other, so the view must switch them as a pair.
    view._musicIcons[0] = &Pic(music.gameObject(), "On", "ui/icon_music", {0, 0}, {86, 86}).gameObject();
    view._musicIcons[1] = &Pic(music.gameObject(), "Off", "menus/music_off", {0, 0}, {86, 86}).gameObject();
    view._musicBtn = &music;
    Button& sound = UiBuild::MakeButton(p, "Sound", {.position = {340, 110}, .size = {130, 130}},
                                        {.sprite = "ui/button_blue"});
    view._soundIcons[0] = &Pic(sound.gameObject(), "On", "ui/icon_sound", {0, 0}, {86, 86}).gameObject();
    view._soundIcons[1] = &Pic(sound.gameObject(), "Off", "menus/sound_off", {0, 0}, {86, 86}).gameObject();
    view._soundBtn = &sound;

    // Wide enough for the longer languages' words at their full size (ПРОДОЛЖИТЬ, RICOMINCIA).
    view._resumeBtn =
        &mk::KitButton(p, "Resume", {0, -70}, {640, 140}, "ui/button_green", "RESUME", "ui/icon_play", 52);
    view._homeBtn =
        &mk::KitButton(p, "Home", {-220, -250}, {400, 124}, "ui/button_orange", "MAP", "hud/icon_map", 44);
    Button& restart = mk::KitButton(p, "Restart", {220, -250}, {400, 124}, "ui/button_blue", "RESTART",
                                    "hud/icon_restart", 40);
    view._restartBtn = &restart;
    // The price tag is a child of the restart button and moves with it. It overhangs the corner on
    // purpose of its numbers: the button reaches 200 by 62 from its centre, while the tag reaches
    // 215 by 96.
    Image& cost = UiBuild::MakeImage(restart.gameObject(), "Cost", {.position = {150, 66}, .size = {130, 60}},
                                     {.sprite = "ui/list_item"});
    Pic(cost.gameObject(), "Fuel", "ui/icon_fuel", {-38, 0}, {44, 44});
    view._restartCostText = &mk::Label(cost.gameObject(), "Text", "", {18, 0}, {70, 50}, 34, true, kRed);

    // The fuel a restart costs flies off the panel.
    Image& dec = UiBuild::MakeImage(root, "FuelDecrease", {.position = {0, -40}, .size = {320, 130}},
                                    {.sprite = "hud/hud_plate"});
    Pic(dec.gameObject(), "Icon", "ui/icon_fuel", {-80, 0}, {96, 96});
    view._textFuel__ =
        &mk::Label(dec.gameObject(), "Amount", "", {50, 0}, {170, 100}, 70, true, Color::FromHex("#ff8a80"));
    view.animfuel = &Anim(dec.gameObject(), true, {"decreaseFuel"});
    dec.gameObject().SetActive(false);

    view._pausePanel = &root;
    root.SetActive(false);
}

// ---- booster menu and revive offer ----

void BuildBoosterPanel(GameObject& canvas, GUIView& view, IGUIContainer& container) {
    // The holder stays active, and the menu and the revive offer are separate children. That lets
    // the offer appear in the middle of a race while the menu is hidden, with one component
    // looking after both.
    GameObject& holder = UiBuild::MakeRect(canvas, "Boosters", StretchRect()).gameObject();
    auto& panel = holder.AddComponent<IGUIBoosterPanel>();
    container.interface_Boosters = &panel;
    GameObject& menu = UiBuild::MakeRect(holder, "Menu", StretchRect()).gameObject();
    mk::Shade(menu);
    const Vec2 size{1500, 700};
    GameObject& p = mk::Panel(menu, "Panel", {0, -80}, size).gameObject();
    mk::Title(p, "BOOSTERS", size.y, 700);
    mk::Label(p, "About", "TAKE A BOOSTER FOR THIS RACE", {0, 192}, {1100, 56}, 40, false, kInk);
    // The player's coins and fuel, each with the way to more.
    auto counter = [&](const std::string& name, const char* icon, float x, Color ink) -> Text& {
        Image& back = UiBuild::MakeImage(p, name, {.position = {x, 340}, .size = {300, 92}},
                                         {.sprite = "ui/list_item"});
        Pic(back.gameObject(), "Icon", icon, {-110, 0}, {72, 72});
        return mk::Label(back.gameObject(), "Value", "", {0, 0}, {140, 70}, 44, true, ink);
    };
    panel._curencyText = &counter("Coins", "ui/icon_coin", -560, Color::FromHex("#c98a12"));
    panel._fuelText = &counter("Fuel", "ui/icon_fuel", 560, kRed);
    // The plate itself was not returned, so it is fetched as the panel's last child, which at this
    // moment is the fuel counter. Anything added to the panel between the two statements would
    // receive the infinity sign instead.
    panel._infiniteFuel = &Pic(*p.transform().gameObject().GetChild(p.childCount() - 1), "Infinity",
                               "hud/icon_infinity", {0, 0}, {110, 64})
                               .gameObject();
    panel._buttonCoins = &UiBuild::MakeButton(p, "MoreCoins", {.position = {-380, 340}, .size = {80, 80}},
                                              {.sprite = "ui/button_green", .icon = "ui/icon_plus"});
    panel._buttonFuel = &UiBuild::MakeButton(p, "MoreFuel", {.position = {740, 340}, .size = {80, 80}},
                                             {.sprite = "ui/button_green", .icon = "ui/icon_plus"});

    const char* names[] = {"MAGNET", "TURBO", "TRIPLE ROCKETS"};
    const char* icons[] = {"hud/icon_magnet", "hud/icon_turbo", "hud/icon_triple_rockets"};
    // The index is the booster's slot in panel.boosters, so names and icons must keep the same
    // order as that array. The cards stand at -460, 0 and 460; with a width of 380 this leaves
    // gaps of 80.
    for (int i = 0; i < 3; ++i) {
        float x = -460 + 460.0f * i;
        Button& card =
            UiBuild::MakeButton(p, std::string("Booster") + std::to_string(i),
                                {.position = {x, -40}, .size = {380, 390}}, {.sprite = "hud/card"});
        GameObject& c = card.gameObject();
        Pic(c, "Icon", icons[i], {0, 70}, {190, 190});
        // One line, as wide as the card allows: a name broken in two shrank to half its size.
        mk::Label(c, "Name", names[i], {0, -70}, {350, 60}, 40, true, kInk).bestFitKeepsLines = true;
        // This reference gathers the parts of one card in its slot. Price, stock and tick share
        // one place on the card and are alternatives; the tick is hidden here, and the panel has
        // to choose between the other two.
        auto& w = panel.boosters[static_cast<size_t>(i)];
        w.button = &card;
        GameObject& buy = UiBuild::MakeImage(c, "Buy", {.position = {0, -150}, .size = {300, 84}},
                                             {.sprite = "ui/button_orange"})
                              .gameObject();
        Pic(buy, "Coin", "ui/icon_coin", {-90, 2}, {62, 62});
        w.price = &mk::Label(buy, "Price", "", {30, 2}, {180, 64}, 44, true, Color::White());
        w.buyLook = &buy;
        GameObject& stock = UiBuild::MakeImage(c, "Stock", {.position = {0, -150}, .size = {300, 84}},
                                               {.sprite = "ui/button_green"})
                                .gameObject();
        w.count = &mk::Label(stock, "Count", "", {0, 2}, {260, 64}, 46, true, Color::White());
        w.stockLook = &stock;
        // A taken booster's card says so with a tick where its price or stock was.
        GameObject& taken = Pic(c, "Taken", "ui/icon_check", {0, -150}, {84, 84}).gameObject();
        taken.GetComponent<Image>()->color = Color::FromHex("#3aa655");
        taken.SetActive(false);
        w.takenLook = &taken;
        GameObject& hint = Pic(c, "Hint", "hud/hand", {120, -190}, {130, 130}).gameObject();
        // The helper turns automatic play off, so it is turned on again on the next line. The hand
        // can then pulse on its default clip without a call from the panel, which just switches
        // the object on.
        Anim(hint, true, {"tuttorAnim_02"}).defaultClip = "tuttorAnim_02";
        hint.GetComponent<AnimationPlayer>()->playAutomatically = true;
        hint.SetActive(false);
        w.hint = &hint;
    }
    panel._menu = &menu;
    // The bottom bar is reached through the view's animation player, so BuildBottomBar must have
    // run already. If it has not, the panel gets null here and has no controls to act on.
    panel._controls = view._hudBottomAnim.Get() ? &view._hudBottomAnim->gameObject() : nullptr;
    menu.SetActive(false);

    // The start button sits under the cards.
    Button& go = mk::KitButton(canvas, "GoButton", {0, -420}, {480, 150}, "ui/button_green", "GO!",
                               "ui/icon_play", 64);
    view._goBtn = &go;
    go.gameObject().SetActive(false);

    // The revive offer, at the right edge, while Bob is on foot after the car is gone.
    Image& revive = UiBuild::MakeImage(holder, "ReviveOffer",
                                       {.anchorMin = {1, 0.5f},
                                        .anchorMax = {1, 0.5f},
                                        .pivot = {1, 0.5f},
                                        .position = {420, 40},
                                        .size = {380, 380}},
                                       {.sprite = "hud/card"});
    // The pivot is on the card's right edge, which sits 420 past the right side of the screen.
    // With a width of 380 the left edge is still 40 outside, so even an active card is out of
    // sight until it is moved in.
    GameObject& r = revive.gameObject();
    panel._revivePanel = &r;
    panel._reviveAnimation = &Anim(r, true, {"Booster_revive"});
    mk::Label(r, "Title", "REVIVE", {0, 140}, {330, 64}, 48, true, kInk);
    Pic(r, "Icon", "hud/icon_revive", {0, 10}, {170, 170});
    Image& badge = UiBuild::MakeImage(r, "Stored", {.position = {110, 80}, .size = {110, 70}},
                                      {.sprite = "ui/button_red"});
    panel._reviveCountText =
        &mk::Label(badge.gameObject(), "Count", "", {0, 2}, {96, 56}, 40, true, Color::White());
    panel._buyReviveBtnEnabledMore1 = &badge.gameObject();
    // This button and the count badge are children of the card, so they slide in with it and are
    // hidden by the one switch below.
    panel._buyReviveBtn =
        &mk::KitButton(r, "Take", {0, -130}, {320, 100}, "ui/button_green", "REVIVE NOW", "", 40);
    GameObject& reviveHint = Pic(r, "Hint", "hud/hand", {110, -200}, {120, 120}).gameObject();
    Anim(reviveHint, true, {"tuttorAnim_02"}).defaultClip = "tuttorAnim_02";
    reviveHint.SetActive(false);
    panel._tutorialRevive = &reviveHint;
    r.SetActive(false);
}

// ---- result window ----

void BuildResultWindow(GameObject& canvas, GUIView& view) {
    GameObject& root = UiBuild::MakeRect(canvas, "ResultWindow", StretchRect()).gameObject();
    // The model and the view live on the same root and are joined here, before any of the window's
    // parts are filled in.
    auto& model = root.AddComponent<GUIResultModel>();
    auto& result = root.AddComponent<GUIResultView>();
    result.model = &model;
    GameObject& shade = mk::Shade(root);
    // The shade has its own player, apart from the panel's, so the darkening and the movement of
    // the window can be started and timed separately.
    result._shadowAnim = &mk::WindowAnimation(shade);
    const Vec2 size{1240, 840};
    GameObject& p = mk::Panel(root, "Panel", {0, -20}, size).gameObject();
    result._windowAnim = &Anim(p, true, {"show_results", "hide_result"});
    mk::Title(p, "RESULTS", size.y, 760);
    result._textDay = &mk::Label(p, "Day", "", {0, 262}, {700, 56}, 44, true, kInk);

    // A row points at the result view's handle for its value, so the loop can store each new label
    // in its field. The key serves as both the object name and the label's text key.
    struct Row {
        const char* key;
        const char* icon;
        Handle<engine::Text>* value;
        float y;
    };
    Row rows[] = {{"DISTANCE", "hud/icon_flag", &result._textDistanceCoins, 180},
                  {"COLLECTED", "pickups/coin", &result._textCollectedCoins, 80},
                  {"ENEMIES", "hud/icon_skull", &result._textEnemyCoins, -20}};
    // The rows stand at 180, 80 and -20. A step of 100 with a height of 88 leaves 12 between them,
    // and the total's plate begins at -85, below the last row's edge at -64. A fourth row would
    // need the total moved down.
    for (auto& row : rows) {
        Image& line = UiBuild::MakeImage(p, row.key, {.position = {0, row.y}, .size = {900, 88}},
                                         {.sprite = "ui/list_item"});
        Pic(line.gameObject(), "Icon", row.icon, {-390, 0}, {70, 70});
        mk::Label(line.gameObject(), "Label", row.key, {-110, 0}, {460, 64}, 42, true, kInk,
                  TextAnchor::MiddleLeft);
        Pic(line.gameObject(), "Coin", "ui/icon_coin", {390, 0}, {60, 60});
        *row.value = &mk::Label(line.gameObject(), "Value", "0", {250, 0}, {220, 64}, 46, true,
                                Color::FromHex("#c98a12"), TextAnchor::MiddleRight);
    }
    Image& total = UiBuild::MakeImage(p, "Total", {.position = {0, -140}, .size = {900, 110}},
                                      {.sprite = "ui/panel_dark"});
    mk::Label(total.gameObject(), "Label", "TOTAL", {-200, 0}, {400, 80}, 52, true, Color::White(),
              TextAnchor::MiddleLeft);
    Pic(total.gameObject(), "Coin", "ui/icon_coin", {380, 0}, {80, 80});
    result._textAllCoins = &mk::Label(total.gameObject(), "Value", "0", {180, 0}, {300, 90}, 64, true, kGold,
                                      TextAnchor::MiddleRight);

    // The active video button and the grey plate have the same place and size, so swapping them
    // looks like one button being used up. Each has its own bonus label, so the amount must be set
    // on both.
    Button& video = UiBuild::MakeButton(p, "Video", {.position = {-260, -300}, .size = {440, 130}},
                                        {.sprite = "ui/button_orange"});
    Pic(video.gameObject(), "Icon", "hud/icon_video", {-130, 4}, {96, 96});
    Pic(video.gameObject(), "Coin", "ui/icon_coin", {140, 4}, {70, 70});
    result._textVideoReward =
        &mk::Label(video.gameObject(), "Bonus", "", {10, 4}, {190, 80}, 52, true, Color::White());
    result._buttonVideoEnabled = &video;
    GameObject& spent = UiBuild::MakeImage(p, "VideoSpent", {.position = {-260, -300}, .size = {440, 130}},
                                           {.sprite = "ui/button_grey"})
                            .gameObject();
    result._textVideoRewardDisabled =
        &mk::Label(spent, "Bonus", "", {0, 0}, {300, 80}, 52, true, Color::White());
    // The window starts with the video button available; the view has to hide that one when it
    // shows this plate.
    spent.SetActive(false);
    result._buttonObjectVideoDisabled = &spent;
    result._buttonHome =
        &mk::KitButton(p, "Home", {260, -300}, {440, 130}, "ui/button_green", "MAP", "hud/icon_map", 52);

    GameObject& best = Pic(p, "BestBadge", "hud/badge_best", {520, 350}, {190, 190}).gameObject();
    // The words go on a ribbon across the star's foot, wide enough for every language.
    Image& ribbon = UiBuild::MakeImage(best, "Ribbon", {.position = {0, -78}, .size = {236, 60}},
                                       {.sprite = "hud/hud_plate"});
    // The ribbon is 236 wide against the star's 190, so it reaches 23 past it on each side and
    // gives the words a width of 212.
    Caption(ribbon.gameObject(), "Text", "NEW BEST!", {0, 0}, {212, 50}, 32, kCream);
    result._bestDistanceAnim = &Anim(best, true, {"best_badge"});
    // This names the clip but does not start it, as automatic play stays off from the helper.
    result._bestDistanceAnim->defaultClip = "best_badge";
    GameObject& box = Pic(p, "GiftBox", "hud/gift_box", {-540, 330}, {170, 170}).gameObject();
    result._boxAnimation = &Anim(box, true, {"box_remind"});

    GameObject& endless = UiBuild::MakeImage(p, "EndlessBest", {.position = {0, 250}, .size = {600, 60}},
                                             {.sprite = "ui/list_item"})
                              .gameObject();
    // No handle to this label is stored; the view gets its parent object. The label's name is
    // therefore the means of finding it, and should not be changed without checking who looks it
    // up.
    mk::Label(endless, "TextBestScore", "", {0, 0}, {560, 50}, 40, true, kInk);
    // The plate covers nearly the same strip as the day line and is made later, so it would hide
    // that line if it were left on.
    endless.SetActive(false);
    view._endlessBest = &endless;

    view.resultView = &result;
    view._resultPanel = &root;
    root.SetActive(false);
}

// ---- tutorial ----

void BuildTutorial(GameObject& canvas, GUIView& view, IGUIContainer& container) {
    // The controls come from the container, where BuildBottomBar put them. If that has not run,
    // this is null and both tutorial components below receive null.
    auto* controls = container.interface_Controls.Get();
    GameObject& root = UiBuild::MakeRect(canvas, "TutorialRace", StretchRect()).gameObject();
    auto& tutorial = root.AddComponent<TutorialRace>();
    view.lesson = &tutorial;
    tutorial.controls = controls;
    // All captions are built on the same spot in the middle of the screen and start hidden, so the
    // lesson should show one at a time. The returned reference stays valid after the lambda,
    // because the object belongs to the scene.
    auto caption = [&](const std::string& name, const std::string& key) -> GameObject& {
        Image& plate = UiBuild::MakeImage(root, name, {.position = {0, 120}, .size = {1100, 120}},
                                          {.sprite = "hud/hud_plate"});
        mk::Label(plate.gameObject(), "Text", key, {0, 0}, {1040, 100}, 56, true, kCream);
        plate.gameObject().SetActive(false);
        return plate.gameObject();
    };
    tutorial.jumpSingle = &caption("JumpSingle", "TAP TO JUMP");
    tutorial.jumpDouble = &caption("JumpDouble", "TAP TWICE FOR A DOUBLE JUMP");
    tutorial.shootAnimLoaded = &caption("ShootLoaded", "TAP TO FIRE A ROCKET");
    tutorial.shootAnimRecharge = &caption("ShootRecharge", "WAIT FOR THE RELOAD");
    GameObject& hand = Pic(root, "JumpHand", "hud/hand", {0, 0}, {170, 170}).gameObject();
    auto* r = hand.GetComponent<RectTransform>();
    // The hand is measured from the bottom left corner, like the jump button. At 300 by 120 with a
    // size of 170 it overlaps the lower right part of the button, which covers 85 to 335 in both
    // directions.
    r->SetAnchors({0, 0});
    r->SetAnchoredPosition({300, 120});
    auto& pulse = Anim(hand, true, {"tuttorAnim_02"});
    pulse.defaultClip = "tuttorAnim_02";
    pulse.playAutomatically = true;
    hand.SetActive(false);
    tutorial.jumpAnim = &hand;

    // The two hint cards over the controls.
    GameObject& hints = UiBuild::MakeRect(canvas, "TutorialGUI", StretchRect()).gameObject();
    // The hints are a second component on their own root, so they can be shown or hidden without
    // touching the step-by-step lesson above.
    auto& gui = hints.AddComponent<TutorialGUI>();
    view.lessonHints = &gui;
    gui.controls = controls;
    auto card = [&](const std::string& name, const std::string& key, Vec2 anchor, Vec2 pos,
                    const char* icon) {
        Image& c = UiBuild::MakeImage(
            hints, name, {.anchorMin = anchor, .anchorMax = anchor, .position = pos, .size = {520, 130}},
            {.sprite = "hud/hud_plate"});
        // Wide enough that both English hints read on one line, as a matching pair.
        Pic(c.gameObject(), "Icon", icon, {-195, 0}, {90, 90});
        mk::Label(c.gameObject(), "Text", key, {52, 0}, {376, 110}, 36, true, kCream);
        c.gameObject().SetActive(false);
        return &c.gameObject();
    };
    // Each card hangs over its control: the centre at 400 less half of 130 gives a lower edge at
    // 335, which is exactly where the jump and fire buttons end, at 210 + 125. Moving or resizing
    // those buttons means changing these heights.
    gui.jump = card("JumpHint", "LEFT SIDE: JUMP", {0, 0}, {330, 400}, "hud/icon_jump");
    gui.shoot = card("ShootHint", "RIGHT SIDE: FIRE", {1, 0}, {-330, 400}, "hud/icon_rocket");
}

}  // namespace

// Builds the whole HUD under one canvas. The logic, view and container are added and joined first,
// because the builders write their parts into them. The order of the builders then matters in two
// ways: the bottom bar comes before the tutorial and the booster panel, which read what it stored,
// and later children are drawn over earlier ones, so the pause panel covers the bars and the
// booster menu, and the result window covers everything before it.
void BuildGUIScene(Scene& scene) {
    // The answer is taken before this function creates anything and is kept for the end, so the
    // backdrop and the demo race are always added together or not at all.
    bool standalone = mk::IsStandalone(scene);
    if (standalone) mk::AddStandaloneBackdrop(scene);
    // Installed before any builder runs, since the builders refer to clips by name when they set
    // up their players.
    mk::InstallWindowClips();
    GameObject& canvas = UiBuild::MakeCanvas(scene, "GUI", 20);
    auto& logic = canvas.AddComponent<GUILogic>();
    auto& view = canvas.AddComponent<GUIView>();
    auto& container = canvas.AddComponent<IGUIContainer>();
    view._container = &container;
    view.guiCanvas = &canvas;
    logic.view = &view;
    logic._igui_container = &container;

    BuildTopBar(canvas, view);
    BuildBottomBar(canvas, view, container);
    BuildBanners(canvas, view);
    BuildTutorial(canvas, view, container);
    BuildBubble(canvas, logic);
    BuildBoosterPanel(canvas, view, container);
    BuildPausePanel(canvas, view);
    BuildResultWindow(canvas, view);
    // Not started by a race: a stand-in race drives the HUD so it can be seen and played alone.
    if (standalone) scene.CreateObject("HudDemo").AddComponent<HudDemo>();
}
