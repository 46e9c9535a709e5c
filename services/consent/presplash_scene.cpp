#include "services/consent/presplash_scene.h"

#include <cmath>
#include <pugixml.hpp>

#include "core/localization/localization_manager_drovik.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "services/consent/age_controller.h"
#include "services/consent/gdpr_controller.h"
#include "services/ui/ui_build.h"
#include "services/ui/ui_views.h"

using namespace engine;
using namespace service_ui;

PreSplashSettings PreSplashSettings::Load() {
    PreSplashSettings s;
    auto text = Resources::LoadText(kResource);
    if (!text) return s;
    pugi::xml_document doc;
    pugi::xml_node root;
    if (!doc.load_string(text->c_str()) || !(root = doc.child("PreSplash"))) {
        Log::Error(std::string("Start-up scene settings are not readable: ") + kResource +
                   "; using the built-in ones");
        return s;
    }
    pugi::xml_node c = root.child("Consent");
    s.url = c.attribute("url").as_string(s.url.c_str());
    s.needCheckRegion = c.attribute("needCheckRegion").as_bool(s.needCheckRegion);
    s.consentTitle = c.attribute("title").as_string(s.consentTitle.c_str());
    s.consentBody = c.attribute("body").as_string(s.consentBody.c_str());
    s.yes = c.attribute("yes").as_string(s.yes.c_str());
    s.no = c.attribute("no").as_string(s.no.c_str());
    s.link = c.attribute("link").as_string(s.link.c_str());
    pugi::xml_node a = root.child("Age");
    s.ageTitle = a.attribute("title").as_string(s.ageTitle.c_str());
    s.ageHint = a.attribute("hint").as_string(s.ageHint.c_str());
    s.ok = a.attribute("ok").as_string(s.ok.c_str());
    // Numbers the wheel can't turn or show by keep their defaults, so the age wheel is never empty.
    const float snap = a.attribute("snapSpeed").as_float(s.snapSpeed);
    if (std::isfinite(snap) && snap > 0 && snap <= 1000)
        s.snapSpeed = snap;
    else
        Log::Warning(std::string(kResource) + ": snapSpeed " + a.attribute("snapSpeed").value() +
                     " isn't a speed from 0 to 1000; the default is used");
    const int panels = a.attribute("visiblePanels").as_int(s.visiblePanels);
    if (panels >= 1 && panels <= 15)
        s.visiblePanels = panels;
    else
        Log::Warning(std::string(kResource) + ": visiblePanels " + a.attribute("visiblePanels").value() +
                     " isn't a count from 1 to 15; the default is used");
    return s;
}

namespace {

constexpr int kSortingOrder = 500;

// The wheel: a masked viewport whose content holds the 103 panels, position i at y = 50 i from the
// content's pivot, with room above and below so that the ends can reach the centre line.
void BuildWheel(GameObject& panel, AgeController& age, const PreSplashSettings& s) {
    const float spacing = AgeWheel::kSpacing;
    const float viewHeight = spacing * static_cast<float>(s.visiblePanels);
    const float width = 340;
    const float pad = viewHeight / 2 - spacing / 2;
    const float contentHeight = spacing * AgeWheel::kPanelCount + 2 * pad;

    Image& frame =
        MakeImage(panel, "Wheel", "presplash/wheel_frame", {0, -30}, {width + 40, viewHeight + 40}, true);
    frame.raycastTarget = true;
    GameObject& wheel = frame.gameObject();
    MakeImage(wheel, "Band", "presplash/wheel_band", {0, 0}, {width, spacing + 6}, true);

    RectTransform& viewport = MakeRect(wheel, "Viewport", {0, 0}, {width, viewHeight});
    viewport.gameObject().AddComponent<RectMask>();
    RectTransform& content = MakeRect(viewport.gameObject(), "Content", {0, 0}, {width, contentHeight});
    content.SetPivot({0.5f, (viewHeight / 2) / contentHeight});
    content.SetAnchoredPosition({0, 0});

    for (int i = 0; i < AgeWheel::kPanelCount; ++i) {
        RectTransform& p =
            MakeRect(content.gameObject(), "Pan" + std::to_string(i), {0, 0}, {width - 40, spacing});
        p.SetAnchors({0.5f, 0});
        p.SetAnchoredPosition({0, viewHeight / 2 + spacing * static_cast<float>(i)});
        Image& plate =
            MakeImage(p.gameObject(), "Plate", "presplash/wheel_plate", {0, 0}, {150, spacing - 8}, true);
        plate.gameObject().SetActive(AgeWheel::ShowsImage(i));
        MakeText(p.gameObject(), "Age", AgeWheel::LabelOf(i), {0, 0}, {150, spacing - 6}, 36, true, kInk,
                 TextAnchor::MiddleCenter, false);
        age.panelLocalX[i] = p.anchoredPosition().x;
    }

    auto& scroll = wheel.AddComponent<ScrollRect>();
    scroll.horizontal = false;
    scroll.vertical = true;
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    auto& relay = wheel.AddComponent<WheelDragRelay>();
    age.scrollRect = std::make_unique<ScrollRectWheelView>(&scroll, &relay);
}

void BuildAgeGate(GameObject& canvas, GDPR_Controller& gdpr, const PreSplashSettings& s) {
    RectTransform& root = MakeStretch(canvas, "AgeGate");
    auto& age = root.gameObject().AddComponent<AgeController>();
    age.snapSpeed = s.snapSpeed;
    age.gdprController = &gdpr;

    Image& panel = MakeImage(root.gameObject(), "AgePanel", "presplash/panel", {0, -30}, {720, 820}, true);
    panel.raycastTarget = true;  // the panel takes the taps that miss its buttons
    GameObject& p = panel.gameObject();
    age.obj = &p;
    MakeImage(p, "Cake", "presplash/cake", {0, 410}, {190, 190});
    MakeText(p, "Title", s.ageTitle, {0, 268}, {620, 80}, 60, true, kInk);
    MakeText(p, "Hint", s.ageHint, {0, 205}, {620, 50}, 32, false, kMuted);
    BuildWheel(p, age, s);

    Button& ok = MakeButton(p, "Ok", "presplash/button_green", s.ok, {0, -322}, {320, 120}, 52);
    age.btnOk = std::make_unique<ButtonClickView>(&ok);
    age.btnOkObject = &ok.gameObject();
    Image& inactive = MakeImage(p, "OkInactive", "presplash/button_grey", {0, -322}, {320, 120}, true);
    MakeText(inactive.gameObject(), "Label", s.ok, {0, 4}, {280, 100}, 52, true, kCream);
    age.btnOkInactive = &inactive.gameObject();
    ok.gameObject().SetActive(false);
}

GDPR_Controller& BuildConsent(GameObject& canvas, const PreSplashSettings& s) {
    RectTransform& root = MakeStretch(canvas, "Consent");
    auto& gdpr = root.gameObject().AddComponent<GDPR_Controller>();
    gdpr.SetEnabled(false);  // the age gate hands over to it
    gdpr.URL = s.url;
    gdpr.NeedCheckRegion = s.needCheckRegion;

    // The window comes with a shade over whatever is behind it (the menu, when reopened from the
    // settings), shown and hidden together.
    GameObject& layer = MakeStretch(root.gameObject(), "GdprLayer").gameObject();
    Image& shade = MakeStretch(layer, "Shade").gameObject().AddComponent<Image>();
    shade.SetColor({0.06f, 0.09f, 0.14f, 0.55f});
    shade.raycastTarget = true;
    Image& window = MakeImage(layer, "GdprWindow", "presplash/panel", {0, -20}, {1160, 820}, true);
    window.raycastTarget = true;
    GameObject& w = window.gameObject();
    layer.SetActive(false);
    gdpr._GdprWindow = &layer;
    MakeImage(w, "Shield", "presplash/shield", {0, 400}, {190, 190});
    MakeText(w, "Title", s.consentTitle, {0, 250}, {1000, 80}, 60, true, kInk);
    // Five lines in the longer languages; the link and the answers keep clear below them.
    MakeText(w, "Body", s.consentBody, {0, 95}, {980, 230}, 40, false, kInk);

    // The link's words keep left of its icon, on one line (Datenschutzerklärung, Politique de
    // confidentialité).
    const Vec2 linkSize{640, 90};
    Button& link = MakeButton(w, "PrivacyLink", "presplash/button_blue", s.link, {0, -90}, linkSize, 36);
    gdpr._link = std::make_unique<ButtonClickView>(&link);
    constexpr float kIcon = 56;
    MakeImage(link.gameObject(), "Icon", "presplash/link_icon", {linkSize.x / 2 - 14 - kIcon / 2, 2},
              {kIcon, kIcon});
    if (Text* words = link.gameObject().GetComponentInChildren<Text>(true)) {
        words->rectTransform().SetAnchoredPosition({-kIcon / 2, 4});
        words->rectTransform().SetSizeDelta({linkSize.x - 40 - kIcon, linkSize.y - 16});
        words->bestFitKeepsLines = true;
    }

    // The answers shrink on one line rather than break in two.
    Button& yes = MakeButton(w, "Yes", "presplash/button_green", s.yes, {265, -275}, {500, 130}, 46);
    Button& no = MakeButton(w, "No", "presplash/button_grey", s.no, {-265, -275}, {500, 130}, 46);
    no.gameObject().GetComponentInChildren<Text>(true)->color = kInk;
    for (Button* answer : {&yes, &no})
        answer->gameObject().GetComponentInChildren<Text>(true)->bestFitKeepsLines = true;
    gdpr._yesGdprBtn = std::make_unique<ButtonClickView>(&yes);
    gdpr._noGdprBtn = std::make_unique<ButtonClickView>(&no);
    return gdpr;
}

}  // namespace

void BuildPreSplashScene(Scene& scene) {
    PreSplashSettings s = PreSplashSettings::Load();
    // The first scene of a start: its texts look their keys up before anything else has picked the
    // player's language and set the texts' look-up up.
    LocalizationManagerDrovik::LookUp("");
    // Above the menu, for when the settings window reopens the consent window over it.
    GameObject& canvas = MakeCanvas(scene, "PreSplashCanvas", kSortingOrder);
    Image& background = MakeStretch(canvas, "Background").gameObject().AddComponent<Image>();
    background.SetSprite("presplash/background");
    background.raycastTarget = true;
    // The consent window is built first so the age gate can hand over to it. Over the menu the
    // scene's own backdrop (its "camera") is switched off and only the window shows.
    GDPR_Controller& gdpr = BuildConsent(canvas, s);
    gdpr.cam = &background.gameObject();
    BuildAgeGate(canvas, gdpr, s);
}
