/*
 * Wraps the engine's UiBuild in calls with plain positional arguments for the services' screens.
 * The helpers create a root canvas in a scene or a child under a given parent, and return a
 * reference to the new part so that the caller can go on adjusting it. MakeButton is put together
 * from MakeImage and MakeText, so a change to either reaches the buttons as well.
 */
#include "services/ui/ui_build.h"

#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

namespace service_ui {

using namespace engine;

GameObject& MakeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    return UiBuild::MakeCanvas(scene, name, sortingOrder);
}

RectTransform& MakeRect(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    return UiBuild::MakeRect(parent, name, {.position = position, .size = size});
}

RectTransform& MakeStretch(GameObject& parent, const std::string& name) {
    return UiBuild::MakeRect(parent, name, StretchRect());
}

Image& MakeImage(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 position,
                 Vec2 size, bool sliced) {
    Image& image = UiBuild::MakeImage(parent, name, {.position = position, .size = size}, {.sprite = sprite});
    image.type = sliced ? Image::Type::Sliced : Image::Type::Simple;
    return image;
}

Image& MakeShade(GameObject& parent, const std::string& name, Color color) {
    // Being a raycast target is what lets the shade take the pointer; without it, presses would go
    // through to the controls below.
    return UiBuild::MakeImage(parent, name, StretchRect(), {.color = color, .raycastTarget = true});
}

Text& MakeText(GameObject& parent, const std::string& name, const std::string& text, Vec2 position, Vec2 size,
               int fontSize, bool bold, Color color, TextAnchor alignment, bool localize) {
    // The text doubles as the lookup key. With localize false the key stays empty, so a number is
    // shown as written. Best fit matters for translations longer than the English text.
    return UiBuild::MakeText(parent, name, {.position = position, .size = size},
                             {.text = text,
                              .key = localize ? text : std::string(),
                              .size = fontSize,
                              .color = color,
                              .alignment = alignment,
                              .font = bold ? FontStyle::Bold : FontStyle::Regular,
                              .bestFit = true});
}

Button& MakeButton(GameObject& parent, const std::string& name, const std::string& sprite,
                   const std::string& label, Vec2 position, Vec2 size, int fontSize) {
    Image& image = MakeImage(parent, name, sprite, position, size, true);
    // The same image takes the pointer and serves as the button's target graphic.
    image.raycastTarget = true;
    auto& button = image.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&image);
    // The label is smaller than the button and sits 4 units above its centre: a 300×100 button
    // gets a 260×84 label, with 20 units free at either side, 4 above and 12 below.
    MakeText(image.gameObject(), "Label", label, {0, 4}, {size.x - 40, size.y - 16}, fontSize, true, kCream);
    return button;
}

}  // namespace service_ui
