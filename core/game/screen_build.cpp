#include "core/game/screen_build.h"

#include "core/localization/localization_manager_drovik.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

namespace screen_build {

using namespace engine;

GameObject& Canvas(Scene& scene, const std::string& name, int sortingOrder) {
    return UiBuild::MakeCanvas(scene, name, sortingOrder);
}

void Camera(Scene& scene, Color background) { UiBuild::MakeCamera(scene, background); }

RectTransform& Rect(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    return UiBuild::MakeRect(parent, name, {.position = position, .size = size});
}

RectTransform& Stretch(GameObject& parent, const std::string& name) {
    return UiBuild::MakeRect(parent, name, StretchRect());
}

engine::Image& Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 position,
                       Vec2 size) {
    return UiBuild::MakeImage(parent, name, {.position = position, .size = size},
                              {.sprite = sprite, .sliced = false});
}

engine::Image& StretchPicture(GameObject& parent, const std::string& name, const std::string& sprite) {
    return UiBuild::MakeImage(parent, name, StretchRect(), {.sprite = sprite, .sliced = false});
}

Text& Label(GameObject& parent, const std::string& name, const std::string& key, Vec2 position, Vec2 size,
            int fontSize, bool bold, Color color, TextAnchor alignment) {
    Text& t = UiBuild::MakeText(parent, name, {.position = position, .size = size},
                                {.text = key,
                                 .size = fontSize,
                                 .color = color,
                                 .alignment = alignment,
                                 .font = bold ? FontStyle::Bold : FontStyle::Regular,
                                 .bestFit = true});
    if (!key.empty()) {
        // Looked up here too, so the words are right even before the language manager hooks the texts.
        if (auto word = LocalizationManagerDrovik::LookUp(key)) t.SetText(*word);
        t.SetLocalizationKey(key);
    }
    return t;
}

std::string Word(const std::string& key) { return LocalizationManagerDrovik::LookUp(key).value_or(key); }

Button& ButtonOn(engine::Image& image) { return UiBuild::AddButton(image); }

}  // namespace screen_build
