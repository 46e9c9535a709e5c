#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/render/render_types.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_types.h"

namespace engine {

class Button;
class GameObject;
class InputField;
class RectTransform;
class Scene;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// Definitions for building UI trees in code (scene builders): plain aggregates with defaults
// from the UI kit in content/sprites/ui/, so a builder reads like the screen it lays out:
//   UiBuild::MakeButton(panel, "Play", {.position = {0, -200}, .size = {360, 120}},
//                       {.sprite = "ui/button_green", .label = "Play"});
struct RectDef {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{};
    Vec2 size{100, 100};
};
// Fills the parent inset by margins.
RectDef StretchRect(float left = 0, float bottom = 0, float right = 0, float top = 0);

struct ImageDef {
    std::string sprite{};  // empty: a plain colour
    Color color = Color::White();
    bool sliced = true;  // a sprite with borders is drawn nine-sliced
    bool raycastTarget = false;
};

struct TextDef {
    std::string text{};
    std::string key{};  // a localisation key, applied over text
    int size = 36;
    Color color{0.17f, 0.2f, 0.25f, 1};
    TextAnchor alignment = TextAnchor::MiddleCenter;
    FontStyle font = FontStyle::Regular;
    bool bestFit = false;
};

struct ButtonDef {
    std::string sprite = "ui/button_blue";
    std::string pressedSprite{};  // empty: "<sprite>_pressed" when the kit has it, else a colour tint
    std::string label{};
    std::string labelKey{};
    int labelSize = 40;
    Color labelColor = Color::White();
    std::string icon{};  // shown left of the label (or alone)
    bool interactable = true;
};

struct SliderDef {
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    std::string track = "ui/slider_track";
    std::string fill = "ui/slider_fill";
    std::string handle = "ui/slider_handle";
    float handleSize = 64;
};

struct ToggleDef {
    bool isOn = false;
    std::string box = "ui/toggle_box";
    std::string check = "ui/toggle_check";
    std::string label{};
    std::string labelKey{};
    int labelSize = 36;
    Color labelColor{0.17f, 0.2f, 0.25f, 1};
};

struct InputFieldDef {
    std::string sprite = "ui/list_item";
    std::string text{};
    std::string placeholder{};
    std::string placeholderKey{};
    int textSize = 34;
    size_t characterLimit = 0;
};

struct ScrollListDef {
    bool vertical = true;
    float spacing = 12;
    Padding padding{12, 12, 12, 12};
    std::string background{};  // empty: a clear background that still takes drags
    bool scrollbar = true;
};

namespace UiBuild {
// The scene's main camera, clearing the screen to a colour (the canvases draw over it).
GameObject& MakeCamera(Scene& scene, Color background);
// A root object with a canvas (1920×1080 reference, matched to the screen's height).
GameObject& MakeCanvas(Scene& scene, const std::string& name, int sortingOrder = 0);
RectTransform& MakeRect(GameObject& parent, const std::string& name, const RectDef& rect);
Image& MakeImage(GameObject& parent, const std::string& name, const RectDef& rect, const ImageDef& image);
Text& MakeText(GameObject& parent, const std::string& name, const RectDef& rect, const TextDef& text);
Button& MakeButton(GameObject& parent, const std::string& name, const RectDef& rect, const ButtonDef& button);
// A button on an image already built (the image takes the pointer and shows the presses).
Button& AddButton(Image& image);
Slider& MakeSlider(GameObject& parent, const std::string& name, const RectDef& rect, const SliderDef& slider);
Toggle& MakeToggle(GameObject& parent, const std::string& name, const RectDef& rect, const ToggleDef& toggle);
InputField& MakeInputField(GameObject& parent, const std::string& name, const RectDef& rect,
                           const InputFieldDef& field);
// A masked viewport with a content object that lines its children up; add items under
// the returned scroll view's content().
ScrollRect& MakeScrollList(GameObject& parent, const std::string& name, const RectDef& rect,
                           const ScrollListDef& list);
}  // namespace UiBuild

}  // namespace engine
