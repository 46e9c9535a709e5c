#pragma once
// Small layout pieces shared by the hub and its map page.
#include <string>

#include "engine/core/math.h"

namespace engine {
class AnimationPlayer;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace hub_layout {

constexpr float kPageWidth = 1920;
constexpr float kPageHeight = 1080;

// Loads the hub's clips (content/menus/clips/<name>.json) once and gives an animation player in
// real time with those of the list that exist.
engine::AnimationPlayer& Player(engine::GameObject& object, std::initializer_list<const char*> clips,
                                bool realTime = true);
// A dark rounded counter pill with an icon and a number text (returned); the text keeps clear of
// reserveRight units at the pill's right end (where a "+" button sits).
engine::Text& Counter(engine::GameObject& parent, const std::string& name, const std::string& icon,
                      engine::Vec2 position, float width, float reserveRight = 0);
// A red dot with a "!" at a button's corner, hidden until a check shows it.
engine::GameObject& Badge(engine::GameObject& button, engine::Vec2 at);

}  // namespace hub_layout
