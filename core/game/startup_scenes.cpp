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

#ifndef DROVIK_VERSION
#define DROVIK_VERSION "0.0.0"
#endif

using namespace engine;
namespace sb = screen_build;

namespace {

// The screens' layout file, read once; missing values keep the defaults below.
const nlohmann::json& Settings() {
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
    const bool isSize = name.size() >= 4 && name.compare(name.size() - 4, 4, "Size") == 0;
    return isSize ? startup_screens::Size(section, key, fallback)
                  : startup_screens::Position(section, key, fallback);
}

// A loading picture with its frame and the "loading" caption under it.
SplashRandomiserMV& LoadingPicture(GameObject& canvas, const nlohmann::json& s, Vec2 defPos, Vec2 defSize) {
    Vec2 pos = V2(s, "picturePosition", defPos);
    Vec2 size = V2(s, "pictureSize", defSize);
    GameObject& holder = sb::Rect(canvas, "LoadingPicture", pos, size).gameObject();
    sb::Picture(holder, "Frame", "preloader/picture_frame", {0, 0}, {size.x + 36, size.y + 36});
    Image& picture = sb::Picture(holder, "Picture", "", {0, 0}, size);
    sb::Picture(holder, "Corners", "preloader/picture_corners", {0, 0}, size);
    Text& caption =
        sb::Label(holder, "Loading", "", {0, -size.y / 2 - 70}, {size.x, 80}, 54, true, sb::kCream);
    caption.SetText("LOADING ...");
    auto& randomiser = holder.AddComponent<SplashRandomiserMV>();
    randomiser.textureNames = Names(s, "loadingPictures");
    randomiser.image = &picture;
    randomiser.loadingText = &caption;
    return randomiser;
}

void BuildSplash(Scene& scene) {
    const auto& s = Section("splash");
    sb::Camera(scene, Hex(s, "background", "#f08a3c"));
    GameObject& canvas = sb::Canvas(scene, "Canvas", 0);
    sb::StretchPicture(canvas, "Background", "splash/background");

    GameObject& loaderObject = scene.CreateObject("StartUp");
    auto& loader = loaderObject.AddComponent<StartUpLoader>();
    loader.version = DROVIK_VERSION;

    Image& logo = sb::Picture(canvas, "Logo", "splash/logo", V2(s, "logoPosition", {0, 60}),
                              V2(s, "logoSize", {1100, 440}));
    auto& anim = logo.gameObject().AddComponent<AnimationPlayer>();
    anim.defaultClip = engine::JsonGet(s, "logoClip", "splash_logo");
    anim.useRealTime = true;
    auto& trigger = logo.gameObject().AddComponent<NewLogoAnimTrigger>();
    trigger.startUpLoader = &loader;
    trigger.clipName = anim.defaultClip;

    Text& version =
        sb::Label(canvas, "Version", "", {0, 0}, {400, 50}, 30, false, sb::kCream, TextAnchor::LowerRight);
    version.SetText(std::string("v") + DROVIK_VERSION);
    auto& vr = version.gameObject().GetOrAddComponent<RectTransform>();
    vr.SetAnchors({1, 0});
    vr.SetPivot({1, 0});
    vr.SetAnchoredPosition({-30, 24});
}

void BuildFakePreloader(Scene& scene) {
    const auto& s = Section("fakePreloader");
    sb::Camera(scene, Hex(s, "background", "#7cc4ea"));
    GameObject& canvas = sb::Canvas(scene, "Canvas", 0);
    sb::StretchPicture(canvas, "Background", "preloader/background");

    GameObject& viewObject = sb::Stretch(canvas, "PreloaderView").gameObject();
    auto& view = viewObject.AddComponent<PreloaderModelView>();
    view._delayAfterFullLoad = startup_screens::Seconds(s, "delayAfterFullLoad", 0.5f);

    // The leave area: the whole screen under everything else that takes the pointer, so a tap
    // anywhere outside the gift box leaves.
    Image& leaveArea = sb::StretchPicture(viewObject, "LeaveArea", "");
    leaveArea.color = Color{0, 0, 0, 0};
    view._buttonLeaveScene = &sb::ButtonOn(leaveArea);

    sb::Picture(viewObject, "Logo", "splash/logo", V2(s, "logoPosition", {0, 330}),
                V2(s, "logoSize", {700, 280}));
    LoadingPicture(viewObject, s, {0, 10}, {800, 450}).loadingText->gameObject().SetActive(false);

    GameObject& aliens = sb::Picture(viewObject, "Aliens", "preloader/aliens",
                                     V2(s, "aliensPosition", {-680, -330}), V2(s, "aliensSize", {560, 240}))
                             .gameObject();
    aliens.SetActive(false);
    view._aliensBlock = &aliens;

    // The gift box, off the centre: its holder moves (to the centre and away), the box itself
    // shakes and opens.
    Vec2 boxPos = V2(s, "giftBoxPosition", {640, -250});
    Vec2 boxSize = V2(s, "giftBoxSize", {300, 300});
    GameObject& boxHolder = sb::Rect(viewObject, "GiftBox", boxPos, boxSize).gameObject();
    auto& move = boxHolder.AddComponent<AnimationPlayer>();
    move.playAutomatically = false;
    move.AddClip("preloader_box_center");
    move.AddClip("preloader_box_off");
    view._boxMovementAnimation = &move;
    GameObject& box = sb::Rect(boxHolder, "Box", {0, 0}, boxSize).gameObject();
    Image& body = sb::Picture(box, "Body", "preloader/gift_box", {0, -boxSize.y * 0.12f},
                              {boxSize.x, boxSize.y * 0.76f});
    sb::Picture(box, "Lid", "preloader/gift_lid", {0, boxSize.y * 0.3f},
                {boxSize.x * 1.08f, boxSize.y * 0.42f});
    auto& boxAnim = box.AddComponent<AnimationPlayer>();
    boxAnim.playAutomatically = false;
    boxAnim.AddClip("preloader_box_open");
    boxAnim.AddClip("preloader_box_remind");
    view._boxAnimation = &boxAnim;
    view._buttonBox = &sb::ButtonOn(body);

    GameObject& connect =
        sb::Rect(viewObject, "ConnectButton", {boxPos.x, boxPos.y - boxSize.y * 0.62f}, {300, 90})
            .gameObject();
    connect.SetActive(false);  // no social sign-in in this game
    auto& connectImage = connect.AddComponent<Image>();
    connectImage.SetSprite("ui/button_blue");
    view._buttonFacebookConnect = &sb::ButtonOn(connectImage);

    // "Tap to play" on a dark pill, gently pulsing.
    Vec2 tapPos = V2(s, "tapTextPosition", {0, -420});
    Image& pill = sb::Picture(viewObject, "TapToPlay", "preloader/pill", tapPos, {700, 120});
    sb::Label(pill.gameObject(), "Label", "TAP TO PLAY", {0, 2}, {620, 90}, 60, true, sb::kSun);
    auto& pulse = pill.gameObject().AddComponent<AnimationPlayer>();
    pulse.defaultClip = "preloader_tap_pulse";
    pulse.useRealTime = true;
}

void BuildPreloader(Scene& scene) {
    const auto& s = Section("preloader");
    sb::Camera(scene, Hex(s, "background", "#1b2a4a"));
    GameObject& canvas = sb::Canvas(scene, "Canvas", 0);
    sb::StretchPicture(canvas, "Background", "preloader/loading_background");
    LoadingPicture(canvas, s, {0, 40}, {960, 540});
}

}  // namespace

void RegisterStartupScenes(World& world) {
    world.RegisterScene("Splash", BuildSplash);
    world.RegisterScene("FakePreloader", BuildFakePreloader);
    world.RegisterScene("Preloader", BuildPreloader);
}
