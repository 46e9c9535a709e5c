/*
 * Builds the whole hidden-object screen in code: the room picture with its tappable items, the
 * bars, the windows and the effects, under one screen object. BuildHiddenScene is the entry. It
 * puts config, logic, timer and view on that object, then hands the view to the helpers, which
 * store the widgets they make in its handles. Later steps read handles filled by earlier ones,
 * such as the coin and fuel texts, so the calls can't be reordered freely. Creation order also
 * decides what covers what. The screen stays inactive until everything is wired.
 */
#include "minigames/hidden/hidden_scene.h"

#include <string>

#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "minigames/coins_animation.h"
#include "minigames/fortune/fortune_effect.h"
#include "minigames/hidden/hidden_timer.h"
#include "minigames/hidden/hidden_view.h"
#include "minigames/mini_games_timer_manager.h"
#include "minigames/minigame_widgets.h"

using engine::GameObject;
using engine::Vec2;
using engine::UiBuild::MakeImage;
using engine::UiBuild::MakeRect;
using Effect = FortuneEffect;
namespace ui = minigame_ui;

namespace {

// Where each kind may hide, in pixels of the room picture from its top left. Every spot stays
// clear of the bars over the picture (close button, clock, task slots), so a drawn item can be tapped.
struct Spot {
    // Goes into the object names and picks the sprite. Keep underscores out of it, since they
    // separate the key from the suffix in names like Item_Sock_0.
    const char* kind;
    Vec2 at;
    // Side of the square used for both the holder and the item. The item keeps its sprite's
    // aspect, so a sprite that isn't square fills less of it.
    float size;
};
// Sock and Jar have three spots and the other kinds two, so no kind is tied to a single place. The
// row order gives the suffixes: the first HatAmigo row has index 3 and becomes Item_HatAmigo_3.
constexpr Spot kSpots[] = {
    {"Sock", {1500, 520}, 80},      {"Sock", {150, 960}, 84},       {"Sock", {1290, 790}, 78},
    {"HatAmigo", {460, 112}, 96},   {"HatAmigo", {1650, 585}, 100}, {"KeySilver", {605, 538}, 70},
    {"KeySilver", {1000, 424}, 66}, {"KeyGold", {200, 282}, 66},    {"KeyGold", {1720, 730}, 70},
    {"Magnet", {300, 168}, 74},     {"Magnet", {860, 858}, 82},     {"Turbo", {690, 535}, 66},
    {"Turbo", {1130, 392}, 62},     {"Rockets", {1330, 282}, 84},   {"Rockets", {700, 730}, 88},
    {"Revive", {1445, 250}, 76},    {"Revive", {205, 795}, 80},     {"Fuel", {95, 760}, 80},
    {"Fuel", {1540, 960}, 86},      {"Wallet", {1590, 548}, 84},    {"Wallet", {555, 620}, 80},
    {"Pig", {430, 352}, 78},        {"Pig", {1400, 862}, 92},       {"Jar", {500, 178}, 70},
    {"Jar", {860, 420}, 66},        {"Jar", {1775, 1010}, 80},
};

// The picture counts from its top left with y down, the canvas from its centre with y up, on a
// 1920 by 1080 layout. So 960 is taken from x, and y is taken from 540: the sock at {1500, 520}
// lands at {540, 20}.
Vec2 Canvas(Vec2 picture) { return {picture.x - 960, 540 - picture.y}; }

// The room is created first and the spots after it, so the items lie over the room and get a tap
// before it does. Each spot is a pair: a holder that carries the position and, inside it, the item
// that carries the picture and the button.
void BuildPicture(GameObject& screen, HiddenView& view) {
    auto& picture = MakeRect(screen, "Picture", engine::StretchRect());
    view._itemsContainer = &picture.gameObject();
    auto& room = MakeImage(picture.gameObject(), "Room", engine::StretchRect(),
                           {.sprite = "hidden/room", .sliced = false, .raycastTarget = true});
    // The full-size room is itself a button, so a tap that lands on no item still arrives
    // somewhere and can be counted as a miss.
    auto& miss = room.gameObject().AddComponent<engine::Button>();
    miss.SetTargetGraphic(&room);
    // Without this the entire room would change its look on each press.
    miss.transition = engine::Selectable::Transition::None;
    view._fakeInputButton = &miss;
    int n = 0;
    for (const Spot& s : kSpots) {
        // The running number keeps names unique among spots of one kind; holder and item share it.
        std::string suffix = std::to_string(n++);
        auto& holder = MakeRect(picture.gameObject(), std::string("Spot_") + s.kind + "_" + suffix,
                                {.position = Canvas(s.at), .size = {s.size, s.size}});
        // HiddenLogic::KeyOf takes the kind back out of this name, so the pattern of prefix, kind
        // and suffix has to stay in step with it.
        auto& item = MakeImage(
            holder.gameObject(), std::string("Item_") + s.kind + "_" + suffix, {.size = {s.size, s.size}},
            {.sprite = HiddenKindLook::Sprite(s.kind), .sliced = false, .raycastTarget = true});
        item.preserveAspect = true;
        auto& button = item.gameObject().AddComponent<engine::Button>();
        button.SetTargetGraphic(&item);
        // A button that reacted to the pointer would give the hiding place away.
        button.transition = engine::Selectable::Transition::None;
    }
}

// The offset is relative to the object's resting place, so a bar can be moved in the layout
// without touching its slide.
HiddenSlide& Slider(GameObject& o, Vec2 offset) {
    auto& slide = o.AddComponent<HiddenSlide>();
    slide.hiddenOffset = offset;
    return slide;
}

// Each slide offset must carry its bar fully past the nearest screen edge. For the resources, 650
// + 600 puts the centre at 1250 and the left edge at 970, beyond the half width of 960. For the
// tasks, -450 - 320 + 85 puts the top edge at -685, below -540. A larger bar may need a larger
// offset.
void BuildBars(GameObject& screen, HiddenView& view, HiddenInGameTimer& timer) {
    auto& close = ui::IconButton(screen, "Close", "ui/icon_close", {-860, 470}, 110, "ui/button_red");
    view._closeButton = &close;
    view._animCloseButton = &Slider(close.gameObject(), {-300, 0});

    auto& clock =
        MakeImage(screen, "Timer", {.position = {0, 468}, .size = {330, 118}}, {.sprite = "ui/panel_dark"});
    view._animTimer = &Slider(clock.gameObject(), {0, 260});
    auto& icon = MakeImage(clock.gameObject(), "Clock", {.position = {-108, 2}, .size = {92, 92}},
                           {.sprite = "hidden/clock", .sliced = false});
    auto& shake = icon.gameObject().AddComponent<Effect>();
    // HiddenInGameTimer::Alarm plays this clip by the same literal name. Its 0.6 seconds end
    // before the alarm's next beat, which comes after one second at the earliest.
    shake.AddClip("clock_anim", {.kind = Effect::Kind::Wobble, .length = 0.6f, .amount = 16});
    timer._timerAnim = &shake;
    view._timerText = &ui::Label(clock.gameObject(), "Time", "01:00", {40, 0}, {200, 100}, 70);
    for (int i = 0; i < 3; ++i) {
        // The label is fixed text, so a different time penalty needs a different label here.
        auto& minus = ui::Label(screen, "Minus" + std::to_string(i), "-5", {150, 380}, {200, 90}, 64,
                                {1, 0.25f, 0.2f, 1});
        auto& fly = minus.gameObject().AddComponent<Effect>();
        fly.AddClip("TimerMinusTimeAnim",
                    {.kind = Effect::Kind::MoveTo, .length = 0.9f, .offset = {40, -90}});
        // The labels stay active objects and are hidden by the effect while no clip runs.
        fly.hiddenAtRest = true;
        view.minusTimeAnimations.push_back(&fly);
    }

    auto& resources = MakeRect(screen, "Resources", {.position = {650, 468}, .size = {560, 110}});
    view._animResource = &Slider(resources.gameObject(), {600, 0});
    // Counter returns the number's text and hands the icon back through its last argument. The
    // icons are kept as the view's banks for coins and fuel.
    GameObject* coinIcon = nullptr;
    GameObject* fuelIcon = nullptr;
    view._coinsText =
        &ui::Counter(resources.gameObject(), "Coins", "ui/icon_coin", {-130, 0}, {270, 96}, &coinIcon);
    auto& fuel = ui::Counter(resources.gameObject(), "Fuel", "ui/icon_fuel", {150, 0}, {250, 96}, &fuelIcon);
    view._fuelText = &fuel;
    // Attached to the parent of the fuel number, not to the number itself, so either can be shown
    // while the other is hidden.
    auto& infinite = ui::Label(*fuel.gameObject().parent(), "Infinite", "∞", {40, 4}, {120, 90}, 70);
    view._infiniteFuel = &infinite.gameObject();
    view._coinsBank = coinIcon;
    view._fuelBank = fuelIcon;

    auto& tasks = MakeRect(screen, "Tasks", {.position = {0, -450}, .size = {1040, 170}});
    view._animTasks = &Slider(tasks.gameObject(), {0, -320});
    // One slot for each of HiddenLogic::kCountOfTasks; the 3 here must follow that constant. The
    // centres fall at -340, 0 and 340, and with 300 wide cards that leaves gaps of 40.
    for (int i = 0; i < 3; ++i) {
        auto& slotImage = MakeImage(tasks.gameObject(), "Task" + std::to_string(i),
                                    {.position = {(i - 1) * 340.0f, 0}, .size = {300, 150}},
                                    {.sprite = "hidden/task_slot", .sliced = false, .raycastTarget = true});
        GameObject& slotObject = slotImage.gameObject();
        auto& slot = slotObject.AddComponent<HiddenTaskContainer>();
        slot.view = &view;
        auto& button = slotObject.AddComponent<engine::Button>();
        button.SetTargetGraphic(&slotImage);
        slot.buttonDescription = &button;
        auto& glow = MakeImage(slotObject, "Glow", {.position = {-74, 6}, .size = {140, 140}},
                               {.sprite = "minigames/win_glow", .color = {1, 1, 1, 0.55f}, .sliced = false});
        slot.glowPanel = &glow.gameObject();
        auto& icons = MakeRect(slotObject, "Icons", {.position = {-74, 6}, .size = {110, 110}});
        // Centred at -74 and 96 wide, the icon ends at -26. The name, centred at 58 and 144 wide,
        // starts at -14, which leaves 12 between them.
        auto& icon = MakeImage(icons.gameObject(), "Icon", {.size = {96, 96}},
                               {.sprite = "hidden/sock", .sliced = false});
        icon.preserveAspect = true;
        slot.icon = &icon;
        slot.iconsPanel = &icons.gameObject();
        // The name keeps a margin from the card's right edge and a gap after the icon.
        slot.nameText = &ui::Label(slotObject, "Name", "SOCK", {58, 20}, {144, 84}, 30, ui::kInk);
        // This mark and the check below share one centre, so they cover each other if both are
        // active.
        auto& notFound = MakeImage(slotObject, "NotFound", {.position = {60, -36}, .size = {48, 48}},
                                   {.sprite = "hidden/question", .sliced = false});
        slot.notFoundObject = &notFound.gameObject();
        auto& found = MakeImage(slotObject, "Found", {.position = {60, -36}, .size = {60, 60}},
                                {.sprite = "ui/icon_check", .color = {0.2f, 0.7f, 0.3f, 1}, .sliced = false});
        slot.foundObject = &found.gameObject();
        // Floats above its card: the panel spans 95 to 285 in height while the card ends at 75. At
        // 420 wide it is broader than the 340 step between slots, so two open neighbours would
        // overlap.
        auto& description = MakeImage(slotObject, "Description", {.position = {0, 190}, .size = {420, 190}},
                                      {.sprite = "ui/panel"});
        slot.descriptionText =
            &ui::Label(description.gameObject(), "Text", "", {0, 0}, {380, 160}, 32, ui::kInk, false);
        description.gameObject().SetActive(false);
        slot.descriptionPanel = &description.gameObject();
        // Pushed from left to right, so an index into _tasks is also the position on the bar.
        view._tasks.push_back(&slot);
    }
    // Dev tool: a new draw on the same picture.
    view._refreshButton =
        &ui::IconButton(screen, "Refresh", "ui/icon_play", {860, -460}, 90, "ui/button_orange");
}

// Makes one reusable item picture, used both for the flights of found items and for the reward
// copies. It starts inactive with a sock sprite; the image handle allows the sprite to be swapped
// for another kind.
HiddenCollectedItemController& FlyingCopy(GameObject& parent, const std::string& name, HiddenView& view) {
    auto& image = MakeImage(parent, name, {.size = {110, 110}}, {.sprite = "hidden/sock", .sliced = false});
    image.preserveAspect = true;
    auto& copy = image.gameObject().AddComponent<HiddenCollectedItemController>();
    copy.image = &image;
    auto& effect = image.gameObject().AddComponent<Effect>();
    effect.AddClip("show_item", {.kind = Effect::Kind::Pulse, .length = 0.5f, .amount = 0.35f});
    effect.AddClip("itm_collectIn", {.kind = Effect::Kind::Pulse, .length = 0.25f, .amount = 0.25f});
    // Neither MoveTo clip gets an offset here, unlike the minus labels, because the builder knows
    // no fixed destination for them.
    effect.AddClip("itm_collectOut", {.kind = Effect::Kind::MoveTo, .length = 0.5f});
    effect.AddClip("hide_item", {.kind = Effect::Kind::MoveTo, .length = 0.3f});
    copy._animationController = &effect;
    (void)view;
    image.gameObject().SetActive(false);
    return copy;
}

// Called after everything else is built, so the windows cover the picture, the bars and the flying
// copies. Each one is deactivated once its contents are wired.
void BuildWindows(GameObject& screen, HiddenView& view, HiddenLogic& logic) {
    auto& cleared = MakeRect(screen, "SceneCleared", {.position = {0, 120}, .size = {900, 260}});
    MakeImage(cleared.gameObject(), "Ribbon", {.size = {900, 130}},
              {.sprite = "minigames/title_ribbon", .sliced = false});
    ui::Label(cleared.gameObject(), "Text", "SCENE CLEARED!", {0, 4}, {700, 100}, 64,
              {0.45f, 0.24f, 0.02f, 1});
    for (float x : {-380.0f, 380.0f}) {
        auto& star = MakeImage(cleared.gameObject(), "Star", {.position = {x, 90}, .size = {110, 110}},
                               {.sprite = "gameman/deco_star", .sliced = false});
        auto& spin = star.gameObject().AddComponent<Effect>();
        // Loops and starts by itself, so showing the banner needs no separate call for the stars.
        spin.AddClip("Spin", {.kind = Effect::Kind::Wobble, .length = 1.4f, .loop = true, .amount = 18});
        spin.playAutomatically = true;
    }
    view._sceneClearedObject = &cleared.gameObject();
    cleared.gameObject().SetActive(false);

    // Window returns the card that takes the contents and gives the window's root through the
    // pointer. The root is what gets stored and switched on or off, so the card goes with it.
    GameObject* leave = nullptr;
    GameObject& leaveCard = ui::Window(screen, "LeaveWindow", {900, 520}, &leave);
    ui::Label(leaveCard, "Text", "ARE YOU SURE YOU WANT TO LEAVE THIS GAME?", {0, 120}, {800, 150}, 46,
              ui::kInk);
    // This tells the player what leaving pays, so it has to change together with the payout rules
    // of a close.
    ui::Label(leaveCard, "Note",
              "Boosters, keys and hats found so far are yours, but not their coins and fuel.", {0, -10},
              {780, 100}, 32, ui::kInk, false);
    view._buttonConfirmLeave =
        &ui::TextButton(leaveCard, "Yes", "YES", {-180, -160}, {300, 120}, "ui/button_red");
    view._buttonDeclineLeave =
        &ui::TextButton(leaveCard, "Stay", "STAY", {180, -160}, {300, 120}, "ui/button_green");
    view._leaveGameWindow = leave;
    leave->SetActive(false);

    GameObject* offer = nullptr;
    GameObject& offerCard = ui::Window(screen, "TimeUpWindow", {900, 600}, &offer, "TIME IS UP!");
    // The component sits on the root, not on the card, so it is switched on and off with the whole
    // window.
    auto& window = offer->AddComponent<HiddenFinishWindow>();
    window._hiddenLogic = &logic;
    MakeImage(offerCard, "Clock", {.position = {-250, 40}, .size = {170, 170}},
              {.sprite = "hidden/clock", .sliced = false});
    // The 20 is fixed text and must match the seconds that a video really gives.
    ui::Label(offerCard, "Text", "Watch a video and get 20 more seconds!", {110, 70}, {520, 150}, 40,
              ui::kInk, false);
    window._textTimer =
        &ui::Label(offerCard, "Countdown", "00:05", {110, -40}, {300, 80}, 60, {0.8f, 0.2f, 0.15f, 1});
    window._buyTimeButton = &ui::TextButton(offerCard, "MoreTime", "MORE TIME", {-190, -200}, {380, 120},
                                            "ui/button_green", "ui/icon_play");
    window._exitGameButton =
        &ui::TextButton(offerCard, "NoThanks", "NO, THANKS", {210, -200}, {340, 120}, "ui/button_blue");
    view._hiddenFinishWindow = &window;
    offer->SetActive(false);
}

}  // namespace

void BuildHiddenScene(engine::Scene& scene) {
    GameObject& canvas = engine::UiBuild::MakeCanvas(scene, HiddenView::kRootName, 45);
    auto& opener = scene.CreateObject("HiddenOpener").AddComponent<MiniGameSceneOpener>();
    opener.sceneName = kHiddenScene;
    opener.root = &canvas;
    MiniGamesTimerManager::AddWithSettings(scene.CreateObject("HiddenCooldowns"));

    auto& screenRect = MakeRect(canvas, "Hidden", engine::StretchRect());
    GameObject& screen = screenRect.gameObject();
    screen.SetActive(false);  // wired first, enabled last
    auto& config = screen.AddComponent<HiddenConfig>();
    // Has to come before the timer setup below, which copies timeForGame out of the config once.
    config.Load();
    auto& logic = screen.AddComponent<HiddenLogic>();
    auto& timer = screen.AddComponent<HiddenInGameTimer>();
    timer._timeForGame = config.timeForGame;
    timer._logic = &logic;
    logic._hiddenConfig = &config;
    logic._hiddenTimer = &timer;

    auto& view = screen.AddComponent<HiddenView>();
    view._hiddenLogic = &logic;

    // The picture, the shade and the bars are created in this order so that the shade dims only
    // the picture.
    BuildPicture(screen, view);
    // The results shade dims the picture under the bars and windows.
    auto& results =
        MakeImage(screen, "Results", engine::StretchRect(), {.sprite = "ui/shade", .color = {0, 0, 0, 0.5f}});
    view._rewardsWindow = &results.gameObject();
    auto& fade = results.gameObject().AddComponent<HiddenSlide>();
    fade.fade = true;
    // Same value as the alpha of the shade's colour above; change both together.
    fade.fadeTo = 0.5f;
    view._rewardsWindowAnimation = &fade;
    BuildBars(screen, view, timer);

    // A burst where an item is found, the flights of found items, the not-found rings and the
    // rising copies of paid items.
    auto& burst = MakeImage(screen, "FoundBurst", {.size = {220, 220}},
                            {.sprite = "minigames/win_glow", .sliced = false});
    auto& pop = burst.gameObject().AddComponent<Effect>();
    pop.AddClip("Burst", {.kind = Effect::Kind::Pulse, .length = 0.6f, .amount = 0.5f});
    pop.hiddenAtRest = true;
    view.collectEmitter = &burst.gameObject();
    // An empty rect with no image: it only marks a point 320 above the centre for the flights.
    auto& marker = MakeRect(screen, "FlyMarker", {.position = {0, 320}, .size = {10, 10}});
    view.flyAnimMarker = &marker.gameObject();
    // Three rings, three flying copies and three reward copies, one per task, so all tasks can be
    // served at once.
    for (int i = 0; i < 3; ++i) {
        auto& ring = MakeImage(screen, "NotFound" + std::to_string(i), {.size = {150, 150}},
                               {.sprite = "hidden/miss_ring", .sliced = false});
        auto& picture = MakeImage(ring.gameObject(), "Picture", {.size = {100, 100}},
                                  {.sprite = "hidden/sock", .sliced = false});
        picture.preserveAspect = true;
        auto& notFound = ring.gameObject().AddComponent<HiddenNotFound>();
        auto& show = ring.gameObject().AddComponent<Effect>();
        show.AddClip("show_unfound", {.kind = Effect::Kind::Pulse, .length = 0.9f, .amount = 0.3f});
        notFound._animationController = &show;
        view._itemsNotFound.push_back(&notFound);
        ring.gameObject().SetActive(false);
    }
    for (int i = 0; i < 3; ++i)
        view._collectedItems.push_back(&FlyingCopy(screen, "Flying" + std::to_string(i), view));
    for (int i = 0; i < 3; ++i)
        view._itemsToShowAsReward.push_back(&FlyingCopy(screen, "Reward" + std::to_string(i), view));

    auto& emitterRect = MakeRect(screen, "CoinsEmitter", engine::StretchRect());
    auto& emitter = emitterRect.gameObject().AddComponent<CoinsAnimation>();
    // Both texts were set by BuildBars, so the emitter must be wired after it.
    emitter.text = view._coinsText;
    emitter.textFuel = view._fuelText;
    emitter.iconSize = 56;
    emitter.hiddenScale = 100;
    view._coinsEmittor = &emitter;

    BuildWindows(screen, view, logic);
    // Enabling comes last because HiddenLogic::OnEnable must find its handles and the view's
    // widgets in place.
    screen.SetActive(true);
}
