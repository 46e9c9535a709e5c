#pragma once
// The pictures the race loads where the player doesn't see it (content/race/race_pictures.json):
// behind its loading overlay, the ones nothing draws while the overlay shows, such as decor further
// along the level, HUD hints shown later and the portals; and while the location change's flash
// covers the screen, the next location's sky, parallax, ground and decor, which would otherwise be
// loaded in the frames that first draw them.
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

// The same for a location change that goes on to `location`; this also prepares the pictures
// `location` draws scaled (see ScaledIn).
std::vector<const engine::Sprite*> ForLocationChange(int location);
void LoadForLocationChange(engine::RenderBackend& backend, int location);

// The large pictures `location` draws at other sizes than their own (its parallax layers, under
// the zooming camera): the first such draw of each makes what scaling it needs, a frame-long
// hitch where it shows, so they are prepared where nothing shows (behind the loading overlay one
// a frame, PrepareScaled loading each first).
std::vector<const engine::Sprite*> ScaledIn(int location);
void PrepareScaled(engine::RenderBackend& backend, const engine::Sprite& sprite);

}  // namespace race_pictures
