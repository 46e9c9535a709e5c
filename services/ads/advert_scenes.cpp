/*
 * Builds the two advert screens in code: the panel saying that no video is available and the
 * loader with its turning spinner. Each builder reads the texts afresh through LoadTexts, creates
 * a canvas and fills it with UI elements. The object names matter as much as the looks, because
 * other code finds the screens by them.
 */
#include "services/ads/advert_scenes.h"

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/ads/advert_wrapper.h"
#include "services/ads/no_video_available.h"
#include "services/ui/ui_build.h"
#include "services/ui/ui_views.h"

using namespace engine;
using namespace service_ui;

namespace {

constexpr const char* kResource = "services/AdvertPanels";
constexpr int kNoVideoSortingOrder = 900;
constexpr int kLoaderSortingOrder = 950;

struct PanelTexts {
    std::string noVideoTitle = "NO VIDEO RIGHT NOW";
    std::string noVideoBody = "Please try again later.";
    std::string close = "OK";
    std::string loading = "LOADING...";
    float spinSpeed = 240;
};

// Begins with the built-in texts and overrides them one attribute at a time, so a partial file is
// fine. A missing resource gives the defaults without a log line here; an unreadable one logs an
// error.
PanelTexts LoadTexts() {
    PanelTexts t;
    auto text = Resources::LoadText(kResource);
    if (!text) return t;
    pugi::xml_document doc;
    pugi::xml_node root;
    if (!doc.load_string(text->c_str()) || !(root = doc.child("AdvertPanels"))) {
        Log::Error(std::string("Advert panel texts are not readable: ") + kResource +
                   "; using the built-in ones");
        return t;
    }
    pugi::xml_node n = root.child("NoVideo");
    // The default applies only when the attribute is absent; an attribute that is present but
    // empty gives an empty title.
    t.noVideoTitle = n.attribute("title").as_string(t.noVideoTitle.c_str());
    t.noVideoBody = n.attribute("body").as_string(t.noVideoBody.c_str());
    t.close = n.attribute("close").as_string(t.close.c_str());
    pugi::xml_node l = root.child("Loader");
    t.loading = l.attribute("text").as_string(t.loading.c_str());
    t.spinSpeed = l.attribute("spinDegreesPerSecond").as_float(t.spinSpeed);
    return t;
}

// Turns its object at a steady rate in real time (adverts stop game time).
class LoaderSpinner : public Component {
public:
    float degreesPerSecond = 240;
    void Update() override {
        // At 240 degrees per second a frame of 1/60 s turns the spinner by 4 degrees, a full turn
        // in 1.5 s.
        angle_ -= degreesPerSecond * Time::UnscaledDeltaTime();
        // Keeps the angle small during a long wait without a visible jump: -362 becomes -2, the
        // same orientation.
        if (angle_ <= -360) angle_ += 360;
        transform().SetLocalRotation(angle_);
    }

private:
    float angle_ = 0;
};

}  // namespace

void BuildNoVideoPanelScene(Scene& scene) {
    PanelTexts t = LoadTexts();
    GameObject& canvas = MakeCanvas(scene, "NoVideoCanvas", kNoVideoSortingOrder);
    GameObject& root = MakeStretch(canvas, NoVideoAvailable::kPanelName).gameObject();
    MakeShade(root, "Shade", Color{0.05f, 0.08f, 0.15f, 0.65f});
    Image& panel = MakeImage(root, "Panel", "presplash/panel", {0, 0}, {900, 640}, true);
    panel.raycastTarget = true;
    GameObject& p = panel.gameObject();
    MakeImage(p, "Icon", "services/no_video", {0, 220}, {220, 200});
    MakeText(p, "Title", t.noVideoTitle, {0, 60}, {800, 80}, 56, true, kInk);
    MakeText(p, "Body", t.noVideoBody, {0, -40}, {780, 120}, 38, false, kInk);
    Button& close = MakeButton(p, "Close", "presplash/button_green", t.close, {0, -220}, {300, 120}, 52);
    // The component sits on the root named kPanelName and receives the close button as a click
    // view; the button gets no other handler here.
    auto& panelComponent = root.AddComponent<NoVideoAvailable>();
    panelComponent.buttonCloseNoVideo = std::make_unique<ButtonClickView>(&close);
}

void BuildLoaderScene(Scene& scene) {
    PanelTexts t = LoadTexts();
    // AdvertWrapper looks the loader up by this very name. Under another name it could neither
    // find the canvas nor hide it.
    GameObject& canvas = MakeCanvas(scene, AdvertWrapper::kLoaderObject, kLoaderSortingOrder);
    MakeShade(canvas, "Shade", Color{0.05f, 0.08f, 0.15f, 0.7f});
    Image& spinner = MakeImage(canvas, "Spinner", "services/spinner", {0, 40}, {160, 160});
    spinner.gameObject().AddComponent<LoaderSpinner>().degreesPerSecond = t.spinSpeed;
    MakeText(canvas, "Loading", t.loading, {0, -110}, {600, 70}, 48, true, kCream);
}
