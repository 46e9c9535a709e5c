/*
 * Builds the shared parts of the shop pages on top of UiBuild, so that sizes, sprites and text
 * settings are decided in one place. The small helpers make one element each and return it; Flash,
 * Notice, Bar and Tab combine several and set their starting state, such as what is hidden.
 * StandalonePage puts together a whole scene with a camera, a background and live counters, and
 * returns the empty page rect for the caller to fill. Elements are added in drawing order, since
 * later siblings cover earlier ones.
 */
#include "menus/shop/shop_layout.h"

#include "core/progress/progress.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/interface_controllers_view.h"
#include "menus/shop/shop_ui.h"

using namespace engine;

namespace shop_layout {

GameObject& Rect(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    return UiBuild::MakeRect(parent, name, {.position = position, .size = size}).gameObject();
}

Image& Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 position,
               Vec2 size, bool keepAspect) {
    Image& i = UiBuild::MakeImage(parent, name, {.position = position, .size = size},
                                  {.sprite = sprite, .sliced = false});
    // The aspect is set after building: with keepAspect the sprite keeps its proportions inside
    // size, otherwise it is stretched to fill it.
    i.preserveAspect = keepAspect;
    return i;
}

Image& Panel(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 position, Vec2 size,
             Color color) {
    // A panel is a raycast target, so it catches presses over its whole area. A caller that lays
    // one over something clickable has to switch that off, as Tab does.
    return UiBuild::MakeImage(parent, name, {.position = position, .size = size},
                              {.sprite = sprite, .color = color, .raycastTarget = true});
}

Text& Label(GameObject& parent, const std::string& name, const std::string& key, const std::string& text,
            Vec2 position, Vec2 size, int fontSize, bool bold, Color color, TextAnchor alignment) {
    // The key doubles as the first text when no text is given. Counter does the reverse: it passes
    // "0" with an empty key, because its value is a number and not a phrase to look up.
    return UiBuild::MakeText(parent, name, {.position = position, .size = size},
                             {.text = text.empty() ? key : text,
                              .key = key,
                              .size = fontSize,
                              .color = color,
                              .alignment = alignment,
                              .font = bold ? FontStyle::Bold : FontStyle::Regular,
                              .bestFit = true});
}

// Inside this namespace the name Button means this function, which hides the engine's class, so
// the class has to be written as engine::Button.
engine::Button& Button(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                       const std::string& sprite, const std::string& labelKey, const std::string& icon,
                       int labelSize) {
    return UiBuild::MakeButton(
        parent, name, {.position = position, .size = size},
        {.sprite = sprite, .label = labelKey, .labelKey = labelKey, .labelSize = labelSize, .icon = icon});
}

engine::Button& IconButton(GameObject& parent, const std::string& name, Vec2 position, float size,
                           const std::string& sprite, const std::string& icon) {
    return UiBuild::MakeButton(parent, name, {.position = position, .size = {size, size}},
                               {.sprite = sprite, .icon = icon});
}

ShopPurchaseFlash& Flash(GameObject& parent, Vec2 position, Vec2 size) {
    Image& glow = Picture(parent, "PurchaseFlash", "shop/purchase_glow", position, size);
    auto& flash = glow.gameObject().AddComponent<ShopPurchaseFlash>();
    // The glow is switched off only once the component is on it; ShopPurchaseFlash::Play switches
    // the same object on again.
    glow.gameObject().SetActive(false);
    return flash;
}

ShopNotice& Notice(GameObject& page, Vec2 position) {
    // The holder stays active and carries both ShopNotice and Follow, so they keep updating while
    // the text is hidden. The text is a child of the banner, which in turn is a child of the
    // holder.
    GameObject& holder = Rect(page, "Notice", position, {900, 110});
    auto& notice = holder.AddComponent<ShopNotice>();
    Image& back = UiBuild::MakeImage(holder, "Banner", StretchRect(),
                                     {.sprite = "ui/panel_dark", .color = {1, 1, 1, 0.92f}});
    Text& t = Label(back.gameObject(), "Text", "", "", {0, 0}, {840, 90}, 46, true, kGold);
    notice.text = &t;
    back.gameObject().SetActive(true);
    t.gameObject().SetActive(false);
    // The banner follows its text.
    struct Follow : Component {
        Handle<Text> text;
        Handle<Image> back;
        // Only the banner's Image component is switched, not its object: deactivating the object
        // would hide the text below it as well, and a later notice could not appear.
        void LateUpdate() override {
            if (back && text) {
                const bool on = text->gameObject().activeSelf();
                if (back->enabled() != on) back->SetEnabled(on);
                // 0.92 is the banner's full opacity, as in its starting colour, so it fades in
                // step with the text: a text alpha of 0.5 gives 0.46.
                back->color.a = 0.92f * text->color.a;
            }
        }
    };
    auto& f = holder.AddComponent<Follow>();
    f.text = &t;
    f.back = &back;
    return notice;
}

Image& Bar(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, Color fill) {
    Image& track = UiBuild::MakeImage(parent, name, {.position = position, .size = size},
                                      {.sprite = "ui/slider_track", .color = {1, 1, 1, 0.9f}});
    // The fill is inset by 3 units on each side so that the track shows as a frame: a bar of 200
    // by 30 gets a fill of 194 by 24. The fill is returned, so moving or hiding the result leaves
    // the track where it is.
    Image& f = UiBuild::MakeImage(track.gameObject(), "Fill", StretchRect(3, 3, 3, 3),
                                  {.sprite = "ui/slider_fill", .color = fill});
    f.type = Image::Type::Filled;
    f.fillMethod = FillMethod::Horizontal;
    return f;
}

namespace {

// The coin and key counters of a page started on its own (the hub has its own).
class StandaloneCounters : public Component {
public:
    Handle<Text> coins, silver, golden;
    // The values are read from the saved state every frame, so a purchase shows up without the
    // page having to report it.
    void Update() override {
        const auto& g = Progress::game();
        if (coins) coins->SetText(std::to_string(g.currency));
        if (silver) silver->SetText(std::to_string(g.silverKeys));
        if (golden) golden->SetText(std::to_string(g.goldenKeys));
    }
};

Text& Counter(GameObject& bar, const std::string& name, const std::string& icon, Vec2 position) {
    Image& box = UiBuild::MakeImage(bar, name, {.position = position, .size = {260, 84}},
                                    {.sprite = "ui/panel_dark", .color = {1, 1, 1, 0.9f}});
    // Measured from the centre of the 260-unit box, the icon spans -123 to -53 and the value -46
    // to 114, which leaves 7 units between them. Changing one width means moving the other.
    Picture(box.gameObject(), "Icon", icon, {-88, 0}, {70, 70});
    return Label(box.gameObject(), "Value", "", "0", {34, 0}, {160, 70}, 44, true, kWhite,
                 TextAnchor::MiddleLeft);
}

}  // namespace

engine::Button& Tab(GameObject& parent, const std::string& name, const std::string& key, Vec2 position,
                    Image** inactive, GameObject** badge) {
    engine::Button& tab =
        shop_layout::Button(parent, name, position, {330, 100}, "ui/button_blue", key, "", 32);
    // The word is looked up before the cover and the badge are added, and the search includes
    // inactive objects.
    engine::Text* word = tab.gameObject().GetComponentInChildren<engine::Text>(true);
    // The inactive look is a grey cover that only fades in and out; the tab's one word stays over
    // it (a second word on the cover showed through beside the first once a long word shrank).
    Image& shade = Panel(tab.gameObject(), "Inactive", "ui/button_grey", {0, 0}, {330, 100});
    // Panel made the cover a raycast target; it is switched off so that the cover does not take
    // the presses meant for the tab.
    shade.raycastTarget = false;
    if (word) word->gameObject().SetAsLastSibling();
    if (inactive) *inactive = &shade;
    // Added after the word was moved to the end, so the badge is drawn above both cover and word.
    // It spans 122 to 178 across while the tab ends at 165, so it overhangs the corner on purpose
    // of its position.
    GameObject& b = Picture(tab.gameObject(), "Badge", "hub/badge", {150, 40}, {56, 56}).gameObject();
    b.SetActive(false);
    if (badge) *badge = &b;
    return tab;
}

GameObject& StandalonePage(Scene& scene, const std::string& name, const std::string& background) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition(Vec3{0, 0, -10});
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 3.6f;
    camera.backgroundColor = Color::FromHex("#2b3a55");
    // For the name "Garage" the objects are "GarageCanvas", "Garage" for the page rect and
    // "GarageCounters". The background is made before the page so that it lies behind it.
    GameObject& canvas = UiBuild::MakeCanvas(scene, name + "Canvas", 0);
    UiBuild::MakeImage(canvas, "Background", StretchRect(), {.sprite = background, .sliced = false});
    GameObject& page = UiBuild::MakeRect(canvas, name, StretchRect()).gameObject();
    GameObject& top = UiBuild::MakeCanvas(scene, name + "Counters", 5);
    auto& counters = top.AddComponent<StandaloneCounters>();
    // The counters stand 300 units apart and are 260 wide, which leaves gaps of 40.
    counters.coins = &Counter(top, "Coins", "ui/icon_coin", {-560, 480});
    counters.silver = &Counter(top, "SilverKeys", "hub/key_silver", {-260, 480});
    counters.golden = &Counter(top, "GoldenKeys", "hub/key_golden", {40, 480});
    return page;
}

}  // namespace shop_layout
