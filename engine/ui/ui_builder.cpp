/*
 * Assembles whole widgets out of game objects, rects, images and texts. MakeRect creates a child
 * and places it; MakeImage and MakeText build on it, and the larger makers on those, adding the
 * behaviour component and wiring it to its parts before returning it. Children are placed by
 * anchors, so they follow a parent that is resized, but several makers also read rect.size.y as a
 * real height, which holds only where the rect's vertical anchors meet.
 */
#include "engine/ui/ui_builder.h"

#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace engine {

// The insets become a size delta and an offset of the centre, so this is meant for a centred
// pivot. Left 10 and right 30 give a width of -40 and a shift of -10: in a parent 200 wide the
// rect runs from 10 to 170.
RectDef StretchRect(float left, float bottom, float right, float top) {
    RectDef d;
    d.anchorMin = {0, 0};
    d.anchorMax = {1, 1};
    d.size = {-(left + right), -(bottom + top)};
    d.position = {(left - right) / 2, (bottom - top) / 2};
    return d;
}

namespace UiBuild {

GameObject& MakeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    GameObject& o = scene.CreateObject(name);
    o.AddComponent<RectTransform>();
    o.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return o;
}

// d.size is the size itself where the anchors meet, and the difference from the parent's span
// where they stretch.
RectTransform& MakeRect(GameObject& parent, const std::string& name, const RectDef& d) {
    GameObject& o = parent.CreateChild(name);
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchors(d.anchorMin, d.anchorMax);
    rt.SetPivot(d.pivot);
    rt.SetSizeDelta(d.size);
    rt.SetAnchoredPosition(d.position);
    return rt;
}

Image& MakeImage(GameObject& parent, const std::string& name, const RectDef& rect, const ImageDef& def) {
    RectTransform& rt = MakeRect(parent, name, rect);
    auto& img = rt.gameObject().AddComponent<Image>();
    img.SetSprite(def.sprite);
    img.color = def.color;
    img.raycastTarget = def.raycastTarget;
    // Slicing needs a sprite with a border; without one the image keeps its default type.
    if (def.sliced && img.sprite() && !img.sprite()->border.IsZero()) img.type = Image::Type::Sliced;
    return img;
}

GameObject& MakeCamera(Scene& scene, Color background) {
    GameObject& o = scene.CreateObject("Main Camera");
    o.SetTag("MainCamera");
    o.transform().SetPosition(Vec3{0, 0, -10});
    auto& cam = o.AddComponent<Camera>();
    cam.orthographicSize = 3.6f;
    cam.backgroundColor = background;
    return o;
}

Button& AddButton(Image& image) {
    image.raycastTarget = true;
    auto& button = image.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    return button;
}

Text& MakeText(GameObject& parent, const std::string& name, const RectDef& rect, const TextDef& def) {
    RectTransform& rt = MakeRect(parent, name, rect);
    auto& t = rt.gameObject().AddComponent<Text>();
    t.SetText(def.text);
    t.fontSize = def.size;
    t.color = def.color;
    t.alignment = def.alignment;
    t.font = def.font;
    if (def.bestFit) {
        t.bestFit = true;
        // def.size is the upper limit, so text here only shrinks: 36 may go down to 18, while 16
        // stops at 10.
        t.bestFitMaxSize = def.size;
        t.bestFitMinSize = std::max(10, def.size / 2);
    }
    // Set after the text, which stays as the fallback when no localiser knows the key.
    if (!def.key.empty()) t.SetLocalizationKey(def.key);
    return t;
}

Button& MakeButton(GameObject& parent, const std::string& name, const RectDef& rect, const ButtonDef& def) {
    Image& img = MakeImage(parent, name, rect, {.sprite = def.sprite, .raycastTarget = true});
    GameObject& o = img.gameObject();
    auto& b = o.AddComponent<Button>();
    std::string pressed = def.pressedSprite;
    // A pressed sprite can be found by name: for "ui/play", "ui/play_pressed" is used if the
    // library has it. One given in def goes first. Without either, the button keeps its default
    // transition.
    if (pressed.empty() && !def.sprite.empty() && SpriteLibrary::Find(def.sprite + "_pressed"))
        pressed = def.sprite + "_pressed";
    if (!pressed.empty()) {
        b.transition = Selectable::Transition::SpriteSwap;
        b.spriteState.pressed = &SpriteLibrary::Get(pressed);
    }
    b.SetTargetGraphic(&img);
    b.SetInteractable(def.interactable);
    bool hasLabel = !def.label.empty() || !def.labelKey.empty();
    float iconSize = rect.size.y * 0.6f;
    if (!def.icon.empty()) {
        RectDef ir;
        ir.size = {iconSize, iconSize};
        if (hasLabel) {
            // For a button 100 high the icon is 60 wide and centred 55 from the left edge, so it
            // covers 25 to 85, and the label further down starts at 95.
            ir.anchorMin = ir.anchorMax = {0, 0.5f};
            ir.position = {iconSize * 0.5f + rect.size.y * 0.25f, 4};
        } else {
            ir.position = {0, 4};
        }
        MakeImage(o, "Icon", ir, {.sprite = def.icon, .sliced = false});
    }
    if (hasLabel) {
        float left = def.icon.empty() ? 16 : iconSize + rect.size.y * 0.35f;
        Text& t = MakeText(o, "Label", StretchRect(left, 14, 16, 8),
                           {.text = def.label,
                            .key = def.labelKey,
                            .size = def.labelSize,
                            .color = def.labelColor,
                            .font = FontStyle::Bold,
                            .bestFit = true});
        t.bestFitKeepsLines = true;
        t.raycastTarget = false;
    }
    return b;
}

Slider& MakeSlider(GameObject& parent, const std::string& name, const RectDef& rect, const SliderDef& def) {
    Image& track = MakeImage(parent, name, rect, {.sprite = def.track, .raycastTarget = true});
    GameObject& o = track.gameObject();
    auto& s = o.AddComponent<Slider>();
    // The range goes in before the value, which is clamped to it: 50 would become 1 under the
    // default 0..1.
    s.minValue = def.minValue;
    s.maxValue = def.maxValue;
    s.wholeNumbers = def.wholeNumbers;
    s.transition = Selectable::Transition::None;
    Image& fill = MakeImage(o, "Fill", StretchRect(), {.sprite = def.fill});
    // Inset by half a handle at each end, so the handle's edges stay on the track: with a track of
    // 300 and a handle of 40, its centre runs from 20 to 280. As the handle's parent, this area is
    // also what the slider's FollowPointer measures along.
    RectTransform& area =
        MakeRect(o, "Handle Slide Area", StretchRect(def.handleSize / 2, 0, def.handleSize / 2, 0));
    Image& handle = MakeImage(area.gameObject(), "Handle", {.size = {def.handleSize, def.handleSize}},
                              {.sprite = def.handle, .sliced = false});
    // Slider stretches the handle across its area's height, so its height is given as a
    // difference: 40 on a track 24 high is +16.
    handle.rectTransform().SetSizeDelta({def.handleSize, def.handleSize - rect.size.y});
    s.SetFillRect(&fill.rectTransform());
    s.SetHandleRect(&handle.rectTransform());
    s.SetTargetGraphic(&handle);
    s.transition = Selectable::Transition::ColorTint;
    s.SetValueWithoutNotify(def.value);
    s.UpdateVisuals();
    return s;
}

Toggle& MakeToggle(GameObject& parent, const std::string& name, const RectDef& rect, const ToggleDef& def) {
    RectTransform& rt = MakeRect(parent, name, rect);
    GameObject& o = rt.gameObject();
    float box = rect.size.y;
    // A square as wide as the toggle is high, its centre half a box in, so its left edge meets the
    // toggle's.
    Image& bg = MakeImage(
        o, "Box",
        {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {box / 2, 0}, .size = {box, box}},
        {.sprite = def.box, .raycastTarget = true});
    Image& check =
        MakeImage(bg.gameObject(), "Check", StretchRect(6, 6, 6, 6), {.sprite = def.check, .sliced = false});
    // The label is part of the hit area too.
    Image& hit = o.AddComponent<Image>();
    hit.color = Color::Clear();
    hit.raycastTarget = true;
    auto& t = o.AddComponent<Toggle>();
    t.SetTargetGraphic(&bg);
    // Also hides the check while the toggle is off; the next line changes nothing when def.isOn is
    // false.
    t.SetGraphic(&check);
    t.SetIsOnWithoutNotify(def.isOn);
    if (!def.label.empty() || !def.labelKey.empty())
        MakeText(o, "Label", StretchRect(box + 20, 0, 0, 0),
                 {.text = def.label,
                  .key = def.labelKey,
                  .size = def.labelSize,
                  .color = def.labelColor,
                  .alignment = TextAnchor::MiddleLeft});
    return t;
}

InputField& MakeInputField(GameObject& parent, const std::string& name, const RectDef& rect,
                           const InputFieldDef& def) {
    Image& bg = MakeImage(parent, name, rect, {.sprite = def.sprite, .raycastTarget = true});
    GameObject& o = bg.gameObject();
    auto& field = o.AddComponent<InputField>();
    field.characterLimit = def.characterLimit;
    Text& placeholder = MakeText(o, "Placeholder", StretchRect(22, 6, 22, 6),
                                 {.text = def.placeholder,
                                  .key = def.placeholderKey,
                                  .size = def.textSize,
                                  .color = {0.45f, 0.49f, 0.55f, 1},
                                  .alignment = TextAnchor::MiddleLeft});
    // Same insets, size and alignment as the placeholder, so typed text appears exactly in its
    // place.
    Text& value = MakeText(o, "Text", StretchRect(22, 6, 22, 6),
                           {.size = def.textSize, .alignment = TextAnchor::MiddleLeft});
    value.horizontalOverflow = Text::HorizontalOverflow::Overflow;
    field.SetTargetGraphic(&bg);
    field.SetTextComponent(&value);
    field.SetPlaceholder(&placeholder);
    field.SetText(def.text);
    return field;
}

ScrollRect& MakeScrollList(GameObject& parent, const std::string& name, const RectDef& rect,
                           const ScrollListDef& def) {
    // Without a background sprite the image is clear, but still there to take raycasts over the
    // whole list.
    Image& bg = MakeImage(parent, name, rect,
                          {.sprite = def.background,
                           .color = def.background.empty() ? Color::Clear() : Color::White(),
                           .raycastTarget = true});
    GameObject& o = bg.gameObject();
    // Of the 28 reserved, the bar takes 22, leaving a gap of 6 to the viewport; without a bar the
    // viewport fills the list.
    float barWidth = def.scrollbar ? 28 : 0;
    RectTransform& viewport = MakeRect(
        o, "Viewport", def.vertical ? StretchRect(0, 0, barWidth, 0) : StretchRect(0, barWidth, 0, 0));
    viewport.gameObject().AddComponent<RectMask>();
    RectDef cd;
    if (def.vertical) {
        // The content hangs from the viewport's top edge and, with its pivot there, grows
        // downward. A width delta of 0 means the viewport's width; the height is left to the
        // fitter. The other branch does the same from the left edge.
        cd.anchorMin = {0, 1};
        cd.anchorMax = {1, 1};
        cd.pivot = {0.5f, 1};
        cd.size = {0, 0};
    } else {
        cd.anchorMin = {0, 0};
        cd.anchorMax = {0, 1};
        cd.pivot = {0, 0.5f};
        cd.size = {0, 0};
    }
    RectTransform& content = MakeRect(viewport.gameObject(), "Content", cd);
    auto& fitter = content.gameObject().AddComponent<ContentSizeFitter>();
    if (def.vertical) {
        auto& g = content.gameObject().AddComponent<VerticalLayoutGroup>();
        g.spacing = def.spacing;
        g.padding = def.padding;
        g.childAlignment = TextAnchor::UpperCenter;
        g.childControlWidth = true;
        g.childForceExpandWidth = true;
        // Makes the content as tall as its children ask for, so it can outgrow the viewport and
        // scroll.
        fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    } else {
        auto& g = content.gameObject().AddComponent<HorizontalLayoutGroup>();
        g.spacing = def.spacing;
        g.padding = def.padding;
        g.childAlignment = TextAnchor::MiddleLeft;
        g.childControlHeight = true;
        g.childForceExpandHeight = true;
        fitter.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    }
    auto& scroll = o.AddComponent<ScrollRect>();
    scroll.horizontal = !def.vertical;
    scroll.vertical = def.vertical;
    scroll.SetViewport(&viewport);
    scroll.SetContent(&content);
    if (def.scrollbar) {
        RectDef br;
        if (def.vertical) {
            br.anchorMin = {1, 0};
            br.anchorMax = {1, 1};
            br.pivot = {1, 0.5f};
            br.size = {barWidth - 6, -12};
        } else {
            br.anchorMin = {0, 0};
            br.anchorMax = {1, 0};
            br.pivot = {0.5f, 0};
            br.size = {-12, barWidth - 6};
        }
        Image& track = MakeImage(o, "Scrollbar", br, {.sprite = "ui/scroll_track", .raycastTarget = true});
        auto& bar = track.gameObject().AddComponent<Scrollbar>();
        // Set before SetHandleRect, which places the handle along this axis at once. BottomToTop
        // puts value 1 at the top.
        bar.direction = def.vertical ? Scrollbar::Direction::BottomToTop : Scrollbar::Direction::LeftToRight;
        Image& handle =
            MakeImage(track.gameObject(), "Handle", StretchRect(), {.sprite = "ui/scroll_handle"});
        // Having no insets, the handle fills exactly the anchors that Scrollbar gives it: 0 to 0.2
        // of the track with the default value and size.
        bar.SetHandleRect(&handle.rectTransform());
        bar.SetTargetGraphic(&handle);
        if (def.vertical)
            scroll.SetVerticalScrollbar(&bar);
        else
            scroll.SetHorizontalScrollbar(&bar);
    }
    return scroll;
}

}  // namespace UiBuild
}  // namespace engine
