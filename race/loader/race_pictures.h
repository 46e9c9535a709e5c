#pragma once
// The pictures the race loads behind its loading overlay (content/race/race_pictures.json): the
// ones nothing draws while the overlay shows, such as decor further along the level and HUD hints
// shown later, which would otherwise be loaded in the middle of a race frame.
#include <string>
#include <vector>

namespace engine {
class RenderBackend;
struct Sprite;
}  // namespace engine

namespace race_pictures {

// The sprites the list names for a race that starts in `location`, each once, in the list's order.
// A name or collection that isn't found logs one line and is left out.
std::vector<const engine::Sprite*> ForLocation(int location);
// Loads the textures of those sprites now.
void Load(engine::RenderBackend& backend, int location);

}  // namespace race_pictures
