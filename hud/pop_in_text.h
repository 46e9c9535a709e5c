#pragma once
// A HUD piece that pops in and out (Bob's bubble, the wave and boss banners): its clips scale it
// from small to a little over its size and back, and the text on it is drawn at a new font size
// nearly every frame of that. Each size is rendered the first time it is drawn, so the sizes are
// prepared ahead, while the race's loading overlay still shows.
#include <utility>

namespace engine {
class AnimationPlayer;
class GameObject;
class RenderBackend;
class Text;
}  // namespace engine

namespace pop_in_text {

// The smallest and largest scale the player's clips give the player's own object ({1, 1} when
// none scales it).
std::pair<float, float> ClipScaleRange(const engine::AnimationPlayer& player);

// Has the backend render `text` now at every size it is drawn at while the player's clips scale
// `popping` (the text's object or one above it) through their range.
void PrepareSizes(engine::RenderBackend& backend, const engine::Text& text, const engine::GameObject& popping,
                  const engine::AnimationPlayer& player);

}  // namespace pop_in_text
