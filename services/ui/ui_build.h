#pragma once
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

// Small helpers that lay out the services' screens (canvas units, y up, positions from the
// parent's centre unless anchors say otherwise).
namespace service_ui {

// A root canvas (1920×1080 reference, matched on height) with the given sorting order.
engine::GameObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);
engine::RectTransform& MakeRect(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                                engine::Vec2 size);
// A rect filling its parent.
engine::RectTransform& MakeStretch(engine::GameObject& parent, const std::string& name);
engine::Image& MakeImage(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                         engine::Vec2 position, engine::Vec2 size, bool sliced = false);
// A full-size colour that blocks the pointer from what lies below.
engine::Image& MakeShade(engine::GameObject& parent, const std::string& name, engine::Color color);
engine::Text& MakeText(engine::GameObject& parent, const std::string& name, const std::string& text,
                       engine::Vec2 position, engine::Vec2 size, int fontSize, bool bold, engine::Color color,
                       engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool localize = true);
// Texts are looked up in the current language's table with their English text as the key (they stay
// as written where the table has no entry); pass localize false for numbers.
// A sliced sprite button with a centred label.
engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                           const std::string& label, engine::Vec2 position, engine::Vec2 size,
                           int fontSize = 44);

// The services' colours.
inline constexpr engine::Color kInk{0.106f, 0.165f, 0.290f, 1};    // #1b2a4a
inline constexpr engine::Color kCream{0.992f, 0.965f, 0.890f, 1};  // #fdf6e3
inline constexpr engine::Color kMuted{0.35f, 0.40f, 0.50f, 1};
inline constexpr engine::Color kLink{0.15f, 0.45f, 0.80f, 1};

}  // namespace service_ui
