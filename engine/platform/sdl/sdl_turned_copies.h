#pragma once
// A software renderer turns a picture pixel by pixel each time it is drawn. A turned copy holds a
// picture turned once by a step of the angle, blended from there as the renderer blends its own
// turned picture.
#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/platform/sdl/sdl_faded_copies.h"
#include "engine/platform/sdl/sdl_raster_cache.h"

namespace engine {

// A picture as drawn (raster or texture part) turned by one step about a pivot (1/16 pixel).
struct TurnKey {
    RasterKey picture;
    int step;
    int pivotX, pivotY;
    auto operator<=>(const TurnKey&) const = default;
};

// Turns the picture into `out` itself, `place` where its pixels go from the corner of the picture's
// own place: false when it can't (the renderer turns it then).
using TurnPictureInto = std::function<bool(std::vector<uint32_t>& out, SDL_Rect& place)>;

class SdlTurnedCopies {
public:
    // Up to this many pixels each and in all.
    static constexpr int64_t kMostPixels = 384 * 384;
    static constexpr size_t kBudget = 4u << 20;

    SdlTurnedCopies() = default;
    SdlTurnedCopies(const SdlTurnedCopies&) = delete;
    SdlTurnedCopies& operator=(const SdlTurnedCopies&) = delete;
    ~SdlTurnedCopies();

    // 0.5 / radius radians, in degrees: the nearest step is at most half of it away.
    static float TurnStep(float radius);
    // The nearest step of the angle at which the pixel farthest from the pivot (`radius` pixels
    // away) moves a quarter of a pixel at most.
    static float TurnAngle(float degrees, float radius);

    // A picture up to this many pixels gets its copy only once the same turn is asked for in three
    // frames running: making a small copy costs about two turns, and a dust puff or a spark that
    // grows or spins keeps one turn for a frame or two.
    static constexpr int64_t kSmallPixels = 64 * 64;

    // Draws `tex` turned through a kept copy: false when it has none yet (one is made the second
    // time the same turn is asked for, in this frame or the next; for a small picture, in the third
    // frame running). The copy takes `tex`'s colour and alpha modulation. It is made by `turn`
    // where it can, else by the renderer (`restoreClip` sets the clip again after the render
    // target changes). A copy made by the renderer has its pixels read when it is drawn a second
    // time; from its pixels it is blended straight on the screen where it can be.
    bool Draw(SDL_Renderer* renderer, const TurnKey& key, SDL_Texture* tex, SDL_Rect si, SDL_Rect at,
              double angle, SDL_FPoint pivot, int flip, const std::function<void()>& restoreClip,
              const ReadTexturePixels& read, const BlendPixelsOnScreen& blend, const TurnPictureInto& turn);
    void NextFrame();
    void DropOf(TextureId texture);
    size_t count() const { return turned_.size(); }

private:
    struct Turned {
        SDL_Texture* texture = nullptr;  // none while only its pixels are needed
        SDL_Rect place;                  // from the corner of the picture's own place
        uint64_t lastUse = 0;
        int draws = 0;
        std::vector<uint32_t> pixels;  // read once it is drawn again
    };
    bool Make(SDL_Renderer* renderer, const TurnKey& key, SDL_Texture* tex, SDL_Rect si, SDL_Rect at,
              double angle, SDL_FPoint pivot, int flip, const std::function<void()>& restoreClip,
              const TurnPictureInto& turn);
    void Forget(Turned& c);
    std::map<TurnKey, Turned> turned_;
    std::set<TurnKey> askedNow_, askedBefore_, askedTwoBefore_;
    size_t pixels_ = 0;
    uint64_t use_ = 0;
};

}  // namespace engine
