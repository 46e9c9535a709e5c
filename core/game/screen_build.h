#pragma once
// Small helpers that lay out the start-up screens (canvas units of a 1920×1080 canvas matched on
// height, y up, positions from the parent's centre unless anchors say otherwise).
#include <string>

#include "engine/core/math.h"
#include "engine/ui/ui_types.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Scene;
class Text;
}  // namespace engine

namespace screen_build {

engine::GameObject& Canvas(engine::Scene& scene, const std::string& name, int sortingOrder);
// A camera that clears the screen to a colour (the canvases draw over it).
void Camera(engine::Scene& scene, engine::Color background);
engine::RectTransform& Rect(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                            engine::Vec2 size);
engine::RectTransform& Stretch(engine::GameObject& parent, const std::string& name);
engine::Image& Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vec2 position, engine::Vec2 size);
engine::Image& StretchPicture(engine::GameObject& parent, const std::string& name, const std::string& sprite);
// Text whose words come from the text tables by key (empty key: the text as given).
engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& key,
                    engine::Vec2 position, engine::Vec2 size, int fontSize, bool bold, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter);
// A button on an image (the image takes the pointer).
engine::Button& ButtonOn(engine::Image& image);
// The words of a text-table key in the current language, or the key itself: a label built with
// UiBuild::MakeText shows them before the language manager hooks the texts.
std::string Word(const std::string& key);

inline constexpr engine::Color kInk{0.176f, 0.165f, 0.196f, 1};    // #2d2a32
inline constexpr engine::Color kCream{0.992f, 0.965f, 0.890f, 1};  // #fdf6e3
inline constexpr engine::Color kSun{0.957f, 0.773f, 0.259f, 1};    // #f4c542

}  // namespace screen_build
