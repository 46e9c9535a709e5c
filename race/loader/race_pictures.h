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
// Loads the textures of those sprites now, and of the ones `location` draws scaled, which it
// has the backend make ready for that (see ScaledIn).
void Load(engine::RenderBackend& backend, int location);

// The same for a location change that goes on to `location`.
std::vector<const engine::Sprite*> ForLocationChange(int location);
void LoadForLocationChange(engine::RenderBackend& backend, int location);

// The large pictures `location` draws at other sizes than their own (its parallax layers, under
// the zooming camera): the first such draw of each makes what scaling it needs, a frame-long
// hitch where it shows, so the loads above prepare them where nothing shows.
std::vector<const engine::Sprite*> ScaledIn(int location);

}  // namespace race_pictures
