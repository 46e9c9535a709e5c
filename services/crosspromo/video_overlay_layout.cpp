// The cross-promotion overlay's template: a dark full-screen container with the video's area, a
// spinning preloader, the sound and skip buttons and the countdown at the top, the download button
// at the bottom, and the end banner with the game's icon, name and line and its own download button.
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "services/crosspromo/video_show_on_canvas.h"
#include "services/ui/ui_build.h"

using namespace engine;
using namespace service_ui;

namespace {

constexpr int kSortingOrder = 960;
const Color kAccent{0.98f, 0.62f, 0.12f, 1};
const Color kScreen{0.02f, 0.03f, 0.05f, 1};

// Turns its object in real time (the overlay may open while the game is stopped).
class OverlaySpinner : public Component {
public:
    void Update() override {
        angle_ -= 240 * Time::UnscaledDeltaTime();
        if (angle_ <= -360) angle_ += 360;
        transform().SetLocalRotation(angle_);
    }

private:
    float angle_ = 0;
};

Button& RoundButton(GameObject& parent, const std::string& name, Vec2 position, const std::string& icon) {
    Button& b = MakeButton(parent, name, "ui/button_blue", "", position, {120, 120});
    MakeImage(b.gameObject(), "Icon", icon, {0, 0}, {70, 70});
    return b;
}

std::unique_ptr<GameObject> BuildOverlay() {
    auto root = GameObject::Make(Video_ShowOnCanvas::kTemplate);
    root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>().sortingOrder = kSortingOrder;
    auto& v = root->AddComponent<Video_ShowOnCanvas>();
    v.ColorElements = kAccent;

    GameObject& container = MakeStretch(*root, "Container").gameObject();
    v.ContainerObj = &container;
    MakeShade(container, "Shade", Color{0.04f, 0.06f, 0.10f, 0.94f});

    GameObject& part = MakeStretch(container, "VideoPart").gameObject();
    v.VideoPart = &part;
    Image& video = MakeImage(part, "Video", "ui/white", {0, 20}, {1440, 810});
    video.color = kScreen;
    video.gameObject().SetActive(false);
    v.RawForVideo = &video;

    GameObject& preloader = MakeRect(container, "Preloader", {0, 20}, {600, 400}).gameObject();
    v.PreloaderObj = &preloader;
    MakeImage(preloader, "Spinner", "services/spinner", {0, 50}, {160, 160})
        .gameObject()
        .AddComponent<OverlaySpinner>();
    MakeText(preloader, "Loading", "LOADING...", {0, -100}, {600, 70}, 48, true, kCream);

    // Top bar: sound at the left, countdown and skip at the right.
    Button& sound = RoundButton(container, "Sound", {-840, 440}, "ui/icon_sound");
    v.SoundBut = &sound;
    v.SoundIco_ON = sound.gameObject().Find("Icon");
    v.SoundIco_OFF =
        &MakeImage(sound.gameObject(), "IconOff", "menus/sound_off", {0, 0}, {70, 70}).gameObject();
    Image& timerBack = MakeImage(part, "Timer", "ui/slider_track", {700, 440}, {300, 44}, true);
    Image& timerFill = MakeImage(timerBack.gameObject(), "Fill", "ui/slider_fill", {0, 0}, {292, 36}, true);
    timerFill.type = Image::Type::Filled;
    v.TimerFill = &timerFill;
    v.TimerText = &MakeText(part, "TimerText", "", {880, 440}, {90, 70}, 44, true, kCream,
                            TextAnchor::MiddleCenter, false);
    Button& skip = MakeButton(part, "Skip", "ui/button_grey", "SKIP", {760, 330}, {260, 96}, 40);
    v.GoToBanerBut = &skip;

    // The download button under the video, with a glow once the video has run five seconds.
    GameObject& download = MakeRect(part, "VideoDownload", {620, -440}, {480, 130}).gameObject();
    Image& glow = MakeImage(download, "Glow", "hub/location_glow", {0, 0}, {560, 220});
    v.VideoDownloadAnim = &glow.gameObject();
    v.ColorPikerList.emplace_back(&glow);
    Button& downloadButton =
        MakeButton(download, "Button", "ui/button_green", "DOWNLOAD", {40, 0}, {400, 120}, 44);
    v.VideoDownload = &downloadButton;
    v.VideoDownloadIco = &MakeImage(download, "Icon", "ui/icon_play", {-220, 0}, {110, 110});

    // The end banner.
    Image& banner = MakeImage(container, "Banner", "ui/panel", {0, 0}, {1200, 780}, true);
    banner.raycastTarget = true;
    GameObject& b = banner.gameObject();
    v.BanerObj = &b;
    // The other game's picture across the top; its icon, name and line in a row under it.
    Image& picture = MakeImage(b, "Picture", "ui/panel_dark", {0, 150}, {1080, 422}, true);
    v.BanerImg = &picture;
    Image& iconBack = MakeImage(b, "IconBack", "ui/panel_dark", {-445, -160}, {170, 170}, true);
    v.BanerIco = &MakeImage(iconBack.gameObject(), "Icon", "ui/icon_play", {0, 0}, {150, 150});
    v.BunerNameText =
        &MakeText(b, "Name", "", {110, -120}, {860, 80}, 58, true, kInk, TextAnchor::MiddleLeft, false);
    v.BunerQuillopText =
        &MakeText(b, "Line", "", {110, -195}, {860, 60}, 36, false, kMuted, TextAnchor::MiddleLeft, false);
    v.BanerDownloadBut = &MakeButton(b, "Download", "ui/button_green", "DOWNLOAD", {0, -315}, {440, 110}, 46);
    b.SetActive(false);

    Button& close = RoundButton(container, "Close", {840, 440}, "ui/icon_close");
    v.CloseBut = &close;
    close.gameObject().SetActive(false);
    return root;
}

}  // namespace

void RegisterCrossPromoTemplates(World& world) {
    world.RegisterTemplate(Video_ShowOnCanvas::kTemplate, BuildOverlay);
}
