/*
 * Builds the wheel's whole screen in code and wires its parts together. BuildFortuneScene loads
 * the settings, lays out the wheel, counters, mascot, booster banks and free-candy dialogs, and
 * stores links to them in Fortune and FortuneView, which share one object and point at each other.
 * Drags on the wheel's face go to Fortune, while a press on a sector goes through FortuneSector.
 * The same settings place the sectors and feed the logic, so sector order, weights and zero angle
 * must agree between the two. The screen is switched off as the last step, and an opener outside
 * it shows it when the scene runs alone.
 */
#include "minigames/fortune/fortune_scene.h"

#include <cmath>
#include <string>

#include "core/game/screen_build.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "minigames/coins_animation.h"
#include "minigames/fortune/fortune.h"
#include "minigames/fortune/fortune_booster_anim.h"
#include "minigames/fortune/fortune_effect.h"
#include "minigames/fortune/fortune_view.h"
#include "minigames/free_candy/free_candy_view.h"

using engine::GameObject;
using engine::Vec2;
using engine::UiBuild::MakeButton;
using engine::UiBuild::MakeImage;
using engine::UiBuild::MakeRect;
using engine::UiBuild::MakeText;
using Effect = FortuneEffect;

namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGoldInk{0.45f, 0.24f, 0.02f, 1};
constexpr float kPointerAngle = 90;  // the pointer stands above the wheel's centre
// The wheel's diameter. The rim, lamps, pointer and sector positions are derived from it, but the
// sector slots, the spin button and the hint have fixed sizes and need a look of their own when it
// changes.
constexpr float kWheelSize = 700;
const Vec2 kWheelCentre{-230, -50};

// Opens the wheel when the scene was loaded on its own rather than over the menu.
class FortuneSceneOpener : public engine::Component {
public:
    void Start() override {
        // Over the menu another scene is the active one, so this returns at once and leaves the
        // camera and the call to Show to the loader.
        if (world().activeSceneName() != kFortuneScene) return;
        if (engine::Scene* scene = gameObject().scene())
            engine::UiBuild::MakeCamera(*scene, {0.16f, 0.08f, 0.34f, 1});
        // The view sits on a screen that the builder leaves switched off, hence the argument that
        // widens the search to inactive objects.
        if (FortuneView* view = world().FindObjectOfType<FortuneView>(true)) view->Show({});
    }
};

// Reuses the effect already on the object, so a second call adds another clip to the same
// component. The clip added first is the one that Play starts when no name is given. The returned
// reference lets the caller set flags or keep a link.
Effect& AddEffect(GameObject& o, const std::string& clip, Effect::ClipDef def) {
    auto& e = o.GetOrAddComponent<Effect>();
    e.AddClip(clip, def);
    return e;
}

// The "0" is a placeholder that shows until the view writes a real value. Callers keep the
// returned text in a handle for that purpose.
engine::Text& Number(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, int fontSize,
                     engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
    return MakeText(parent, name, {.position = position, .size = size},
                    {.text = "0",
                     .size = fontSize,
                     .color = kWhite,
                     .alignment = alignment,
                     .font = engine::FontStyle::Bold});
}

// A counter box of the top bar: an icon and a number.
engine::Text& Counter(GameObject& parent, const std::string& name, const std::string& icon, Vec2 position,
                      GameObject** iconObject) {
    auto& box = MakeImage(parent, name, {.position = position, .size = {300, 96}},
                          {.sprite = "ui/panel_dark", .color = {1, 1, 1, 0.9f}});
    // The icon's centre lies 104 left of the box's centre. The flying candy further down starts
    // from a position worked out from this offset, so the two must be changed together.
    auto& image = MakeImage(box.gameObject(), "Icon", {.position = {-104, 0}, .size = {80, 80}},
                            {.sprite = icon, .sliced = false});
    image.preserveAspect = true;
    // A caller that has no use for the icon may pass null. The coin counter's icon becomes the
    // target of the coin flight.
    if (iconObject) *iconObject = &image.gameObject();
    // Big balances (seven digits and more) shrink to fit the box.
    engine::Text& value = Number(box.gameObject(), "Value", {40, 0}, {170, 80}, 48);
    value.bestFit = true;
    value.bestFitMinSize = 20;
    value.bestFitMaxSize = 48;
    return value;
}

// Pairs a booster's sector type with its picture, so that the wheel, the bank boxes and the flying
// prizes show the same sprite.
struct Booster {
    FortuneSector::SectorType type;
    const char* sprite;
};
// The order matters: the loop that builds the bank boxes uses the index here for its lists of
// counters and win effects too. A new booster needs an entry in all three, at the same place, and
// a higher loop limit.
constexpr Booster kBoosters[] = {{FortuneSector::SectorType::Magnet, "minigames/booster_magnet"},
                                 {FortuneSector::SectorType::Turbo, "minigames/booster_turbo"},
                                 {FortuneSector::SectorType::TripleRockets, "minigames/booster_rockets"},
                                 {FortuneSector::SectorType::Revive, "minigames/booster_revive"}};

// Coins has no entry in the table, so it falls through to the coin icon, as would a type added to
// the enum but not to the table.
const char* SectorSprite(FortuneSector::SectorType type) {
    for (const Booster& b : kBoosters)
        if (b.type == type) return b.sprite;
    return "ui/icon_coin";
}

// Builds two dialogs side by side under a root that stays on: the offer and the "no video" notice.
// Since neither is the other's parent, either can be shown without the other.
void BuildFreeCandyPanel(GameObject& screen, FortuneView& view) {
    auto& root = MakeRect(screen, "FreeCandy", engine::StretchRect());
    auto& panelView = root.gameObject().AddComponent<FreeCandyView>();
    view.freeCandyView = &panelView;

    // The half-transparent shade covers the whole screen and takes pointer hits, so that presses
    // beside the card do not land on the wheel behind it.
    auto& main = MakeImage(root.gameObject(), "MainPanel", engine::StretchRect(),
                           {.sprite = "ui/shade", .color = {0, 0, 0, 0.6f}, .raycastTarget = true});
    auto& card = MakeImage(main.gameObject(), "Card", {.size = {820, 560}}, {.sprite = "ui/panel"});
    MakeImage(card.gameObject(), "Header", {.position = {0, 220}, .size = {820, 120}},
              {.sprite = "ui/panel_header"});
    MakeText(card.gameObject(), "Title", {.position = {0, 222}, .size = {700, 100}},
             {.text = "FREE CANDY",
              .key = "FREE CANDY",
              .size = 56,
              .color = kWhite,
              .font = engine::FontStyle::Bold});
    auto& candy = MakeImage(card.gameObject(), "Candy", {.position = {0, 70}, .size = {170, 142}},
                            {.sprite = "minigames/candy", .sliced = false});
    candy.preserveAspect = true;
    // Nothing keeps a link to this effect, so it has to start by itself whenever the dialog is
    // switched on.
    AddEffect(candy.gameObject(), "Idle",
              {.kind = Effect::Kind::Pulse, .length = 1.6f, .loop = true, .amount = 0.08f})
        .playAutomatically = true;
    MakeText(card.gameObject(), "Text", {.position = {0, -60}, .size = {720, 100}},
             {.text = "Watch a video and get a candy for the wheel!",
              .key = "Watch a video and get a candy for the wheel!",
              .size = 38,
              .color = screen_build::kInk,
              .bestFit = true});
    auto& watch = MakeButton(card.gameObject(), "Watch", {.position = {0, -190}, .size = {400, 120}},
                             {.sprite = "ui/button_green",
                              .label = "WATCH",
                              .labelKey = "WATCH",
                              .labelSize = 48,
                              .icon = "ui/icon_play"});
    // Has the same place and size as the watch button, so that the view can swap one for the other
    // without the card shifting. It starts switched off, with the button showing.
    auto& greyed = MakeImage(card.gameObject(), "WatchDisabled", {.position = {0, -190}, .size = {400, 120}},
                             {.sprite = "ui/button_grey"});
    auto& countdown =
        MakeText(greyed.gameObject(), "Countdown", {.size = {360, 100}},
                 {.text = "03:00", .size = 50, .color = kWhite, .font = engine::FontStyle::Bold});
    greyed.gameObject().SetActive(false);
    auto& close = MakeButton(card.gameObject(), "Close", {.position = {370, 250}, .size = {100, 100}},
                             {.sprite = "ui/button_red", .icon = "ui/icon_close"});

    auto& noVideo = MakeImage(root.gameObject(), "NoVideoPanel", engine::StretchRect(),
                              {.sprite = "ui/shade", .color = {0, 0, 0, 0.6f}, .raycastTarget = true});
    auto& noCard = MakeImage(noVideo.gameObject(), "Card", {.size = {760, 380}}, {.sprite = "ui/panel"});
    MakeText(noCard.gameObject(), "Text", {.position = {0, 60}, .size = {680, 160}},
             {.text = "NO VIDEO RIGHT NOW. TRY AGAIN LATER.",
              .key = "NO VIDEO RIGHT NOW. TRY AGAIN LATER.",
              .size = 44,
              .color = screen_build::kInk,
              .font = engine::FontStyle::Bold,
              .bestFit = true});
    auto& ok = MakeButton(noCard.gameObject(), "Ok", {.position = {0, -110}, .size = {300, 110}},
                          {.sprite = "ui/button_blue", .label = "OK", .labelKey = "OK", .labelSize = 48});

    // The view is given its links by hand here; a widget replaced above must be linked again, or
    // the view keeps nothing to drive.
    panelView._mainPanel = &main.gameObject();
    panelView._noVideoPanel = &noVideo.gameObject();
    panelView._videoBtn = &watch;
    panelView._videoBtnDisabled = &greyed.gameObject();
    panelView._countdownText = &countdown;
    panelView._closeCandyBtn = &close;
    panelView._closeNoVideoBtn = &ok;
    // The dialogs are switched off one by one while their root stays on, so FreeCandyView itself,
    // which sits on the root, is not switched off with them.
    main.gameObject().SetActive(false);
    noVideo.gameObject().SetActive(false);
}

}  // namespace

// The order of steps counts in a few places: the win spot and the coin icon must exist before the
// flights that use them, and the screen is switched off after all links are set.
void BuildFortuneScene(engine::Scene& scene) {
    // Read once for each build, so a changed settings file shows up when the scene is built again.
    // Load falls back to built-in values, so there is always a wheel to lay out.
    const FortuneSettings settings = FortuneSettings::Load();
    GameObject& canvas = engine::UiBuild::MakeCanvas(scene, "FortuneCanvas", 40);
    // The opener gets an object of its own, outside the screen, because the screen is inactive by
    // the time the opener has to start.
    scene.CreateObject("FortuneOpener").AddComponent<FortuneSceneOpener>();

    auto& screenRect = MakeRect(canvas, "Fortune", engine::StretchRect());
    GameObject& screen = screenRect.gameObject();
    // Fortune and FortuneView must stay on the same object: a pressed sector finds the view by
    // asking Fortune's object for it.
    auto& fortune = screen.AddComponent<Fortune>();
    auto& view = screen.AddComponent<FortuneView>();
    view.fortune = &fortune;
    fortune.fortuneView = &view;

    MakeImage(screen, "Backdrop", engine::StretchRect(),
              {.sprite = "minigames/backdrop", .sliced = false, .raycastTarget = true});

    // The wheel: lamps, the turning face with its sectors, the rim, the pointer and the spin button.
    auto& wheelRoot =
        MakeRect(screen, "WheelRoot", {.position = kWheelCentre, .size = {kWheelSize, kWheelSize}});
    GameObject& wheelGroup = wheelRoot.gameObject();
    MakeImage(wheelGroup, "Shadow", {.position = {0, -18}, .size = {kWheelSize + 70, kWheelSize + 70}},
              {.sprite = "minigames/wheel_rim", .color = {0, 0, 0, 0.35f}, .sliced = false});

    // The sectors become children of this face, so turning the face carries them along. The
    // shadow, rim, lamps and pointer are its siblings and stand still.
    auto& face = MakeImage(wheelGroup, "Wheel", {.size = {kWheelSize, kWheelSize}},
                           {.sprite = "minigames/wheel_face", .sliced = false, .raycastTarget = true});
    GameObject& wheel = face.gameObject();
    const int n = static_cast<int>(settings.sectors.size());
    // The count is at least two, because Parse refuses a shorter list and the built-in wheel has
    // eight. With eight sectors a step is 45 degrees.
    const float sectorDegrees = 360.0f / n;
    for (int k = 0; k < n; ++k) {
        const FortuneSectorSettings& s = settings.sectors[k];
        // Sector k stops under the pointer when the wheel stands at ZeroSectorAngle + (k − ½)·360/n.
        float centre = kPointerAngle - settings.zeroSectorAngle - (k - 0.5f) * sectorDegrees;
        // With eight sectors and a zero angle of 0, sector 0 is centred at 90 + 22.5 = 112.5
        // degrees and sector 1 at 67.5, so rising numbers run clockwise. Turning the wheel by 22.5
        // brings sector 1 to 90, under the pointer.
        float rad = centre * 3.14159265f / 180;
        // 700 · 0.355 = 248.5 from the hub, so sector 1 of the example stands at about (95, 230).
        float radius = kWheelSize * 0.355f;
        auto& slot =
            MakeRect(wheel, "Sector" + std::to_string(k),
                     {.position = {radius * std::cos(rad), radius * std::sin(rad)}, .size = {150, 190}});
        // Turns the slot so that its own "up" points away from the hub: a centre of 67.5 gives
        // -22.5. Inside a slot, a larger y therefore means nearer to the rim.
        slot.transform().SetLocalRotation(centre - 90);
        auto& sector = slot.gameObject().AddComponent<FortuneSector>();
        sector.fortune = &fortune;
        sector.sectorType = s.type;
        sector.amount = s.amount;
        // Sector and weight are added in the same pass, so one index fits both lists. Skipping a
        // sector in just one of them would pair prizes with the wrong weights.
        fortune.sectors.push_back(&sector);
        // The cast loses nothing, since parsed weights are held to 0–255 and the built-in ones are
        // small.
        fortune.weight.push_back(static_cast<uint8_t>(s.weight));
        // An image with zero alpha: it cannot be seen, but it takes the presses for the whole
        // slot, including the space around the icon and the amount.
        auto& hit = MakeImage(slot.gameObject(), "Hit", {.size = {150, 190}},
                              {.sprite = "ui/white", .color = {1, 1, 1, 0}, .raycastTarget = true});
        auto& press = hit.gameObject().AddComponent<engine::PointerEvents>();
        // The listener holds a handle and not a reference, and tests it on each press, so a sector
        // that has gone makes the press do nothing.
        engine::Handle<FortuneSector> sectorHandle = &sector;
        press.onClick.AddListener([sectorHandle](engine::PointerEventData&) {
            if (FortuneSector* fs = sectorHandle.Get()) fs->OnPress();
        });
        // Coin sectors share the slot between a smaller icon (86, towards the hub) and the amount
        // (towards the rim). Booster sectors have no text, so their icon is larger (110) and
        // nearly centred.
        bool coins = s.type == FortuneSector::SectorType::Coins;
        // A coin sector's amount stands inside the rim: its text stays level while the wheel turns,
        // so at the wheel's sides it reaches further out than the sector's middle.
        auto& icon = MakeImage(slot.gameObject(), "Icon",
                               {.position = {0, coins ? -44.0f : 6.0f},
                                .size = {coins ? 86.0f : 110.0f, coins ? 86.0f : 110.0f}},
                               {.sprite = SectorSprite(s.type), .sliced = false});
        icon.preserveAspect = true;
        sector.staticPart = &icon.gameObject();
        if (coins)
            MakeText(slot.gameObject(), "Amount", {.position = {0, 26}, .size = {150, 50}},
                     {.text = std::to_string(s.amount),
                      .size = 40,
                      .color = kWhite,
                      .font = engine::FontStyle::Bold});
    }
    auto& drag = wheel.AddComponent<engine::DragEvents>();
    engine::Handle<Fortune> fortuneHandle = &fortune;
    // A drag is reported after the pointer has already moved a little. Starting from the place of
    // the press keeps that first stretch of movement in the gesture.
    drag.onBeginDrag.AddListener([fortuneHandle](engine::PointerEventData& e) {
        if (Fortune* f = fortuneHandle.Get()) {
            // Works on a copy, so that the event itself keeps its current position for whoever
            // reads it next.
            engine::PointerEventData press = e;
            press.position = e.pressPosition;
            f->TouchBegin(press);
        }
    });
    drag.onDrag.AddListener([fortuneHandle](engine::PointerEventData& e) {
        if (Fortune* f = fortuneHandle.Get()) f->TouchMove(e);
    });
    drag.onEndDrag.AddListener([fortuneHandle](engine::PointerEventData& e) {
        if (Fortune* f = fortuneHandle.Get()) f->TouchEnd(e);
    });

    MakeImage(wheelGroup, "Rim", {.size = {kWheelSize + 40, kWheelSize + 40}},
              {.sprite = "minigames/wheel_rim", .sliced = false});
    auto& lamps = MakeRect(wheelGroup, "Lamps", {.size = {kWheelSize, kWheelSize}});
    // Sixteen lamps at 22.5 degrees fill the circle. The half-step start of 11.25 leaves a gap at
    // the very top for the pointer; lamp 0 stands at about (345, 69).
    for (int i = 0; i < 16; ++i) {
        float a = (i * 22.5f + 11.25f) * 3.14159265f / 180;
        float r = kWheelSize / 2 + 2;
        MakeImage(lamps.gameObject(), "Lamp" + std::to_string(i),
                  {.position = {r * std::cos(a), r * std::sin(a)}, .size = {40, 40}},
                  {.sprite = "minigames/lamp", .sliced = false});
    }
    // Eight steps a second for 60 seconds make 480 steps, an exact multiple of the 16 lamps, so
    // the loop can restart without a jump. Another lamp count or speed should keep that.
    AddEffect(lamps.gameObject(), "Lamp_rotation",
              {.kind = Effect::Kind::Blink, .length = 60, .loop = true, .amount = 8});
    // Goes onto the same component as the running light, so the two clips replace each other and
    // cannot play together. It runs once: 2 seconds at 4 flashes a second are 8 flashes.
    AddEffect(lamps.gameObject(), "Lamp_whill", {.kind = Effect::Kind::BlinkAll, .length = 2, .amount = 4});

    // Its centre is 231 above the hub, close to the middle of whichever sector has stopped at the
    // top. It belongs to the still group and not to the face, so it does not turn away with the
    // wheel.
    auto& glow = MakeImage(wheelGroup, "WinGlow", {.position = {0, kWheelSize * 0.33f}, .size = {260, 260}},
                           {.sprite = "minigames/win_glow", .sliced = false});
    auto& glowEffect =
        AddEffect(glow.gameObject(), "Show", {.kind = Effect::Kind::Pulse, .length = 1.6f, .amount = 0.3f});
    // The glow has no business on the wheel between wins, so its picture is shown just while the
    // clip plays.
    glowEffect.hiddenAtRest = true;

    auto& pointer =
        MakeImage(wheelGroup, "Pointer", {.position = {0, kWheelSize / 2 + 10}, .size = {120, 120}},
                  {.sprite = "minigames/pointer", .sliced = false});
    // An invisible mark from which prizes fly. The pointer is 360 above the hub, so 120 below it
    // is 240, near the sector middles at 248.5.
    auto& winSpot = MakeRect(pointer.gameObject(), "WinSpot", {.position = {0, -120}, .size = {10, 10}});

    auto& spark = MakeImage(wheelGroup, "SpinSpark", {.size = {330, 330}},
                            {.sprite = "minigames/win_glow", .sliced = false});
    // A single pulse of 0.8 seconds around the spin button, linked below as the spin-start effect
    // and hidden the rest of the time.
    auto& sparkEffect =
        AddEffect(spark.gameObject(), "Push", {.kind = Effect::Kind::Pulse, .length = 0.8f, .amount = 0.4f});
    sparkEffect.hiddenAtRest = true;

    auto& spin = MakeButton(wheelGroup, "Spin", {.size = {230, 230}},
                            {.sprite = "minigames/spin_button", .pressedSprite = "minigames/spin_button"});
    view.btnSpin = &spin;
    auto& spinGlow = MakeImage(spin.gameObject(), "Glow", {.size = {250, 250}},
                               {.sprite = "minigames/spin_glow", .sliced = false});
    AddEffect(spinGlow.gameObject(), "Pulse",
              {.kind = Effect::Kind::Pulse, .length = 1.2f, .loop = true, .amount = 0.08f});
    MakeText(spin.gameObject(), "Label", {.position = {0, 6}, .size = {200, 90}},
             {.text = "SPIN",
              .key = "SPIN",
              .size = 58,
              .color = kWhite,
              .font = engine::FontStyle::Bold,
              .bestFit = true});

    // Pressing SPIN without candy says why, under the button.
    auto& hint = MakeImage(wheelGroup, "NoCandyHint", {.position = {0, -175}, .size = {660, 90}},
                           {.sprite = "ui/panel_dark", .color = {1, 1, 1, 0.92f}});
    MakeText(hint.gameObject(), "Text", {.size = {620, 70}},
             {.text = "NO CANDY! TAP + TO GET ONE",
              .key = "NO CANDY! TAP + TO GET ONE",
              .size = 36,
              .color = kWhite,
              .font = engine::FontStyle::Bold,
              .bestFit = true});
    // Starts hidden; the view holds the link and decides when to show it.
    hint.gameObject().SetActive(false);
    view.noCandyHint = &hint.gameObject();

    // Top bar: the coins, the candy with its "+" (free candy), the title and the close button.
    GameObject* coinIcon = nullptr;
    GameObject* candyIcon = nullptr;
    // The address of a local pointer goes in and comes back filled, so coinIcon can be used once
    // this line has run. The coin emitter below depends on it.
    view.txtCoins = &Counter(screen, "Coins", "ui/icon_coin", {-770, 460}, &coinIcon);
    view.txtCandies = &Counter(screen, "Candy", "minigames/candy", {-430, 460}, &candyIcon);
    auto& plus = MakeButton(screen, "GetCandy", {.position = {-300, 460}, .size = {76, 76}},
                            {.sprite = "minigames/plus_button", .pressedSprite = "minigames/plus_button"});
    view.btnCandy = &plus;
    // Does not loop, so each nudge towards the plus button needs its own call to Play.
    view.animCandyPlus = &AddEffect(plus.gameObject(), "Pulse",
                                    {.kind = Effect::Kind::Pulse, .length = 0.6f, .amount = 0.25f});
    auto& ribbon = MakeImage(screen, "Title", {.position = {180, 460}, .size = {720, 100}},
                             {.sprite = "minigames/title_ribbon", .sliced = false});
    MakeText(ribbon.gameObject(), "Text", {.position = {0, 6}, .size = {560, 80}},
             {.text = "FORTUNE WHEEL",
              .key = "FORTUNE WHEEL",
              .size = 52,
              .color = kGoldInk,
              .font = engine::FontStyle::Bold,
              .bestFit = true});
    auto& close = MakeButton(screen, "Close", {.position = {860, 460}, .size = {110, 110}},
                             {.sprite = "ui/button_red", .icon = "ui/icon_close"});
    fortune.btnClose = &close;

    // The mascot: a tap makes it squeak; its eyes follow the turning wheel; it eats the candy.
    auto& mascotRoot = MakeRect(screen, "Mascot", {.position = {560, 30}, .size = {420, 420}});
    auto& body = MakeImage(mascotRoot.gameObject(), "Body", {.size = {420, 420}},
                           {.sprite = "minigames/mascot", .sliced = false, .raycastTarget = true});
    // The mascot is a plain image, so the button is added by hand and told which picture it works
    // with; the image itself already takes pointer hits.
    auto& tap = body.gameObject().AddComponent<engine::Button>();
    tap.SetTargetGraphic(&body);
    view.btnClick = &tap;
    view.animSmile = &AddEffect(body.gameObject(), "Breathe",
                                {.kind = Effect::Kind::Pulse, .length = 2.4f, .loop = true, .amount = 0.03f});
    // The eyes use two nested objects because an effect keeps one current clip and one clock. The
    // outer one wobbles at idle and the inner one circles, and neither overwrites the other's
    // pose.
    auto& pupils = MakeRect(body.gameObject(), "Pupils", {.position = {0, 62}, .size = {200, 60}});
    view.animEyesClip = &AddEffect(pupils.gameObject(), "Look",
                                   {.kind = Effect::Kind::Wobble, .length = 3, .loop = true, .amount = 6});
    auto& pupilsInner = MakeRect(pupils.gameObject(), "Inner", {.size = {200, 60}});
    for (float x : {-63.0f, 63.0f})
        MakeImage(pupilsInner.gameObject(), "Pupil", {.position = {x, -8}, .size = {46, 46}},
                  {.sprite = "minigames/mascot_pupil", .sliced = false});
    // The pupils circle at radius 12, and at 400 degrees a second a turn takes 0.9 seconds. The
    // length of 3600 seconds holds exactly 4000 turns, so the loop closes where it began.
    view.animEyesRotate = &AddEffect(
        pupilsInner.gameObject(), "Follow",
        {.kind = Effect::Kind::Orbit, .length = 3600, .loop = true, .amount = -400, .offset = {12, 0}});
    // Starts exactly over the candy counter's icon: the box is at -430 and its icon at -104, which
    // gives -534. Moving the counter means moving this too.
    auto& eatenCandy = MakeImage(screen, "EatenCandy", {.position = {-534, 460}, .size = {80, 67}},
                                 {.sprite = "minigames/candy", .sliced = false});
    // The offset carries the candy from (-534, 460) to (560, -20), just below the centre of the
    // mascot at (560, 30). Moving the mascot calls for a new offset.
    auto& eat = AddEffect(eatenCandy.gameObject(), "Eat",
                          {.kind = Effect::Kind::MoveTo, .length = 1.4f, .offset = {1094, -480}});
    eat.hiddenAtRest = true;
    view.animEatCandy = &eat;
    view.animSpinStart = &sparkEffect;
    view.animWinShowSector = &glowEffect;
    // The lamps' single effect holds both clips, so the view picks between the running light and
    // the flashing by clip name.
    view.animLasVegas = lamps.gameObject().GetComponent<Effect>();

    // The boosters' counters and their win flights from the pointer to the counter.
    const engine::Handle<engine::Text>* counters[] = {&view.txtMagnet, &view.txtTurbo, &view.txtTripleRockets,
                                                      &view.txtRevive};
    // Both lists point at the view's own handles, which the loop fills in. They follow the order
    // of kBoosters; swapping two entries would send a prize to another booster's counter.
    engine::Handle<FortuneEffect>* wins[] = {&view.animWinMagnet, &view.animWinTurbo,
                                             &view.animWinTripleRockets, &view.animWinRevive};
    for (int i = 0; i < 4; ++i) {
        // The boxes stand at x = 335, 495, 655 and 815. They are 140 wide, which leaves gaps of
        // 20.
        Vec2 at{335.0f + i * 160, -390};
        auto& box = MakeImage(screen, std::string("Bank") + SectorTypeName(kBoosters[i].type),
                              {.position = at, .size = {140, 170}},
                              {.sprite = "ui/panel_dark", .color = {1, 1, 1, 0.9f}});
        auto& icon = MakeImage(box.gameObject(), "Icon", {.position = {0, 22}, .size = {100, 100}},
                               {.sprite = kBoosters[i].sprite, .sliced = false});
        auto& count =
            Number(box.gameObject(), "Value", {0, -56}, {120, 56}, 42, engine::TextAnchor::MiddleCenter);
        *const_cast<engine::Handle<engine::Text>*>(counters[i]) = &count;
        // The flying prize is a child of the screen and not of the bank box, since it travels
        // between the wheel and the box.
        auto& flyer = MakeImage(screen, std::string("Win") + SectorTypeName(kBoosters[i].type),
                                {.size = {130, 130}}, {.sprite = kBoosters[i].sprite, .sliced = false});
        auto& flight = flyer.gameObject().AddComponent<FortuneBoosterAnim>();
        // Flight time and bend come from the settings. The pulse added below lasts 0.4 seconds
        // longer than the flight, so changing the time in the settings keeps the two in step.
        flight.animTime = settings.boosterFlightSeconds;
        flight.offsetCoof = settings.boosterFlightBend;
        flight.startItemTransform = &winSpot.gameObject();
        flight.itemBank = &icon.gameObject();
        *wins[i] = &AddEffect(
            flyer.gameObject(), "Win",
            {.kind = Effect::Kind::Pulse, .length = settings.boosterFlightSeconds + 0.4f, .amount = 0.35f});
        // Switched off after its parts are linked, so that no prize picture lies on the screen
        // before a win.
        flyer.gameObject().SetActive(false);
    }

    auto& emitterRect = MakeRect(screen, "CoinsEmitter", engine::StretchRect());
    auto& emitter = emitterRect.gameObject().AddComponent<CoinsAnimation>();
    // Coins leave from the same spot as the boosters and end at the icon in the coin counter, not
    // at the centre of its box.
    emitter.pointA = &winSpot.gameObject();
    emitter.pointB = coinIcon;
    emitter.iconSize = 60;
    emitter.creditSavedState = false;
    view.coinsEmitter = &emitter;

    BuildFreeCandyPanel(screen, view);

    // The settings object ends with this function, so what the wheel needs while turning is handed
    // over here.
    fortune.wheelTransform = &wheel;
    fortune.SpinCurve = settings.spinCurve;
    // Must be the same angle that placed the sectors above; with a different one the wheel would
    // stop with another sector under the pointer than the one chosen.
    fortune.ZeroSectorAngle = settings.zeroSectorAngle;
    fortune.omission = settings.omission;
    fortune.minTouchRadius = settings.minTouchRadius;
    fortune.ignoreMoveLessThan = settings.ignoreMoveLessThan;
    fortune.spinSeconds = settings.spinSeconds;
    (void)candyIcon;
    // Comes last, so the screen first appears fully built and linked.
    screen.SetActive(false);
}
