/*
 * Builds the three start-up scenes in code, taking positions, sizes, colours and picture names
 * from one layout file. Each builder reads its own section, makes a camera and a canvas, then adds
 * children from back to front and connects the components through handles. The logo scene's
 * trigger leads through its loader to "FakePreloader", whose widgets are handed to a
 * PreloaderModelView. Missing layout values fall back to the numbers written beside each key.
 */
#include "core/game/startup_scenes.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/game/preloader_model_view.h"
#include "core/game/screen_build.h"
#include "core/game/splash_randomiser_mv.h"
#include "core/game/start_up_loader.h"
#include "core/game/startup_screens_file.h"
#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

#ifndef DROVIK_VERSION
// Used when the build defines no version of its own; the logo scene shows it as "v0.0.0".
#define DROVIK_VERSION "0.0.0"
#endif

using namespace engine;
namespace sb = screen_build;

namespace {

// The screens' layout file, read once; missing values keep the defaults below.
const nlohmann::json& Settings() {
    // Being static, the document lives until the program ends, so the section references the
    // builders hold stay valid. The price is that a changed layout file is seen only after a
    // restart. A file that can't be loaded gives an empty object, and every value then takes its
    // default.
    static const nlohmann::json doc = [] {
        auto text = Resources::LoadText("startup/startup_screens");
        return text ? startup_screens::Read(*text) : nlohmann::json::object();
    }();
    return doc;
}

const nlohmann::json& Section(const char* name) { return startup_screens::Section(Settings(), name); }

using startup_screens::Hex;
using startup_screens::Names;

Vec2 V2(const nlohmann::json& section, const char* key, Vec2 fallback) {
    const std::string name = key;
    // The key's ending chooses the check: "logoSize" ends in "Size" and must not be negative,
    // while "logoPosition" may be, as in {-680, -330}. A new size key has to keep that ending to
    // get the stricter check.
    const bool isSize = name.size() >= 4 && name.compare(name.size() - 4, 4, "Size") == 0;
    return isSize ? startup_screens::Size(section, key, fallback)
                  : startup_screens::Position(section, key, fallback);
}

// A loading picture with its frame and the "loading" caption under it.
SplashRandomiserMV& LoadingPicture(GameObject& canvas, const nlohmann::json& s, Vec2 defPos, Vec2 defSize) {
    // The picture's section decides its place, and the arguments serve only when the section has
    // no usable value.
    Vec2 pos = V2(s, "picturePosition", defPos);
    Vec2 size = V2(s, "pictureSize", defSize);
    GameObject& holder =
        UiBuild::MakeRect(canvas, "LoadingPicture", {.position = pos, .size = size}).gameObject();
    // The frame is 36 larger each way, so 18 shows on every side: a picture of 800 x 450 gets a
    // frame of 836 x 486. Frame, picture and corners are made in this order so that the corners
    // lie over the picture and the frame under it.
    UiBuild::MakeImage(holder, "Frame", {.size = {size.x + 36, size.y + 36}},
                       {.sprite = "preloader/picture_frame", .sliced = false});
    Image& picture = UiBuild::MakeImage(holder, "Picture", {.size = size}, {.sliced = false});
    UiBuild::MakeImage(holder, "Corners", {.size = size},
                       {.sprite = "preloader/picture_corners", .sliced = false});
    // For a height of 450 the caption's centre is at -225 - 70 = -295. With its height of 80 it
    // reaches up to -255, just clear of the frame's lower edge at -243.
    Text& caption =
        UiBuild::MakeText(holder, "Loading", {.position = {0, -size.y / 2 - 70}, .size = {size.x, 80}},
                          {.size = 54, .color = sb::kCream, .font = FontStyle::Bold, .bestFit = true});
    // These words stay if the language table has no "LOADING *" entry; otherwise the randomiser
    // replaces them when it is enabled.
    caption.SetText("LOADING ...");
    auto& randomiser = holder.AddComponent<SplashRandomiserMV>();
    // An empty list is allowed: the randomiser then hides the picture and leaves the frame and
    // caption.
    randomiser.textureNames = Names(s, "loadingPictures");
    randomiser.image = &picture;
    randomiser.loadingText = &caption;
    return randomiser;
}

void BuildSplash(Scene& scene) {
    const auto& s = Section("splash");
    UiBuild::MakeCamera(scene, Hex(s, "background", "#f08a3c"));
    GameObject& canvas = UiBuild::MakeCanvas(scene, "Canvas");
    UiBuild::MakeImage(canvas, "Background", StretchRect(), {.sprite = "splash/background", .sliced = false});

    // The loader sits on an object of its own outside the canvas, and the trigger on the logo
    // reaches it through a handle.
    GameObject& loaderObject = scene.CreateObject("StartUp");
    auto& loader = loaderObject.AddComponent<StartUpLoader>();
    loader.version = DROVIK_VERSION;
    loader.nextScreenPictures = Names(s, "nextScreenPictures");

    Image& logo = UiBuild::MakeImage(
        canvas, "Logo", {.position = V2(s, "logoPosition", {0, 60}), .size = V2(s, "logoSize", {1100, 440})},
        {.sprite = "splash/logo", .sliced = false});
    auto& anim = logo.gameObject().AddComponent<AnimationPlayer>();
    anim.defaultClip = engine::JsonGet(s, "logoClip", "splash_logo");
    anim.useRealTime = true;
    auto& trigger = logo.gameObject().AddComponent<NewLogoAnimTrigger>();
    trigger.startUpLoader = &loader;
    // The trigger must name the same clip as the player. It inspects this clip for a "Load" event,
    // and with another name it would decide about the fallback from a clip that isn't playing.
    trigger.clipName = anim.defaultClip;

    Text& version = UiBuild::MakeText(
        canvas, "Version", {.size = {400, 50}},
        {.size = 30, .color = sb::kCream, .alignment = TextAnchor::LowerRight, .bestFit = true});
    version.SetText(std::string("v") + DROVIK_VERSION);
    auto& vr = version.gameObject().GetOrAddComponent<RectTransform>();
    // Anchor and pivot are both the lower right corner, so the offset below means 30 in from the
    // right edge and 24 up from the bottom, whatever the canvas size.
    vr.SetAnchors({1, 0});
    vr.SetPivot({1, 0});
    vr.SetAnchoredPosition({-30, 24});
}

// Builds the screen the player taps to leave. The view component is made first, so that each
// widget can be stored in its handles as it is made. The order of the children matters as well:
// the leave area comes first, so the gift box made later lies above it and gets its own taps.
void BuildFakePreloader(Scene& scene) {
    const auto& s = Section("fakePreloader");
    UiBuild::MakeCamera(scene, Hex(s, "background", "#7cc4ea"));
    GameObject& canvas = UiBuild::MakeCanvas(scene, "Canvas");
    UiBuild::MakeImage(canvas, "Background", StretchRect(),
                       {.sprite = "preloader/background", .sliced = false});

    GameObject& viewObject = UiBuild::MakeRect(canvas, "PreloaderView", StretchRect()).gameObject();
    auto& view = viewObject.AddComponent<PreloaderModelView>();
    view._delayAfterFullLoad = startup_screens::Seconds(s, "delayAfterFullLoad", 0.5f);

    // The leave area: the whole screen under everything else that takes the pointer, so a tap
    // anywhere outside the gift box leaves.
    Image& leaveArea = UiBuild::MakeImage(viewObject, "LeaveArea", StretchRect(), {.sliced = false});
    // Alpha 0 makes the area invisible while the image stays active, as the button needs an image
    // to sit on.
    leaveArea.color = Color{0, 0, 0, 0};
    view._buttonLeaveScene = &UiBuild::AddButton(leaveArea);

    UiBuild::MakeImage(viewObject, "Logo",
                       {.position = V2(s, "logoPosition", {0, 330}), .size = V2(s, "logoSize", {700, 280})},
                       {.sprite = "splash/logo", .sliced = false});
    // The caption is switched off here because the pill below carries this screen's prompt; the
    // randomiser still picks the picture.
    LoadingPicture(viewObject, s, {0, 10}, {800, 450}).loadingText->gameObject().SetActive(false);

    GameObject& aliens = UiBuild::MakeImage(viewObject, "Aliens",
                                            {.position = V2(s, "aliensPosition", {-680, -330}),
                                             .size = V2(s, "aliensSize", {560, 240})},
                                            {.sprite = "preloader/aliens", .sliced = false})
                             .gameObject();
    // Starts hidden; the view gets the object itself, so it can be switched on later.
    aliens.SetActive(false);
    view._aliensBlock = &aliens;

    // The gift box, off the centre: its holder moves (to the centre and away), the box itself
    // shakes and opens.
    Vec2 boxPos = V2(s, "giftBoxPosition", {640, -250});
    Vec2 boxSize = V2(s, "giftBoxSize", {300, 300});
    // Holder and box are separate objects with a player each, so a movement clip on the holder and
    // a shaking clip on the box don't write to the same object.
    GameObject& boxHolder =
        UiBuild::MakeRect(viewObject, "GiftBox", {.position = boxPos, .size = boxSize}).gameObject();
    auto& move = boxHolder.AddComponent<AnimationPlayer>();
    // Neither this player nor the box's own starts a clip by itself; both are handed to the view.
    move.playAutomatically = false;
    move.AddClip("preloader_box_center");
    move.AddClip("preloader_box_off");
    view._boxMovementAnimation = &move;
    GameObject& box = UiBuild::MakeRect(boxHolder, "Box", {.size = boxSize}).gameObject();
    // Body and lid overlap so that no gap shows. For a box 300 high the body runs from -150 to 78
    // and the lid from 27 to 153, an overlap of 51. The lid is 8% wider, 324 against 300. All
    // parts are fractions of boxSize, so a new size in the layout file keeps the proportions.
    Image& body = UiBuild::MakeImage(
        box, "Body", {.position = {0, -boxSize.y * 0.12f}, .size = {boxSize.x, boxSize.y * 0.76f}},
        {.sprite = "preloader/gift_box", .sliced = false});
    UiBuild::MakeImage(box, "Lid",
                       {.position = {0, boxSize.y * 0.3f}, .size = {boxSize.x * 1.08f, boxSize.y * 0.42f}},
                       {.sprite = "preloader/gift_lid", .sliced = false});
    auto& boxAnim = box.AddComponent<AnimationPlayer>();
    boxAnim.playAutomatically = false;
    boxAnim.AddClip("preloader_box_open");
    boxAnim.AddClip("preloader_box_remind");
    view._boxAnimation = &boxAnim;
    // The button is on the body alone; the lid gets none.
    view._buttonBox = &UiBuild::AddButton(body);

    GameObject& connect =
        UiBuild::MakeRect(viewObject, "ConnectButton",
                          {.position = {boxPos.x, boxPos.y - boxSize.y * 0.62f}, .size = {300, 90}})
            .gameObject();
    connect.SetActive(false);  // no social sign-in in this game
    auto& connectImage = connect.AddComponent<Image>();
    connectImage.SetSprite("ui/button_blue");
    // The button is connected though its object is inactive, so the view's handle isn't left
    // empty.
    view._buttonFacebookConnect = &UiBuild::AddButton(connectImage);

    // "Tap to play" on a dark pill, gently pulsing.
    Vec2 tapPos = V2(s, "tapTextPosition", {0, -420});
    Image& pill = UiBuild::MakeImage(viewObject, "TapToPlay", {.position = tapPos, .size = {700, 120}},
                                     {.sprite = "preloader/pill", .sliced = false});
    // The text is looked up now and the key is passed too, so the label has words from the first
    // frame and can still follow the language. It is a child of the pill and so moves with the
    // pill's animation.
    UiBuild::MakeText(pill.gameObject(), "Label", {.position = {0, 2}, .size = {620, 90}},
                      {.text = sb::Word("TAP TO PLAY"),
                       .key = "TAP TO PLAY",
                       .size = 60,
                       .color = sb::kSun,
                       .font = FontStyle::Bold,
                       .bestFit = true});
    auto& pulse = pill.gameObject().AddComponent<AnimationPlayer>();
    pulse.defaultClip = "preloader_tap_pulse";
    pulse.useRealTime = true;
}

// Only the picture and its caption: no view and no button is built here, so nothing in this scene
// answers a tap.
void BuildPreloader(Scene& scene) {
    const auto& s = Section("preloader");
    UiBuild::MakeCamera(scene, Hex(s, "background", "#1b2a4a"));
    GameObject& canvas = UiBuild::MakeCanvas(scene, "Canvas");
    UiBuild::MakeImage(canvas, "Background", StretchRect(),
                       {.sprite = "preloader/loading_background", .sliced = false});
    LoadingPicture(canvas, s, {0, 40}, {960, 540});
}

}  // namespace

// The names are what LoadScene is called with. "FakePreloader" must stay equal to
// StartUpLoader::kNextScene, or the logo scene would ask for a scene nobody registered.
void RegisterStartupScenes(World& world) {
    world.RegisterScene("Splash", BuildSplash);
    world.RegisterScene("FakePreloader", BuildFakePreloader);
    world.RegisterScene("Preloader", BuildPreloader);
}
