#pragma once
// A software renderer turns a picture smoothly by sampling it at fixed-point steps, one row of the
// turned box at a time, and then blends the turned picture. These give the same turned pixels by a
// shorter way: no new surfaces, four channels at once.
#include <SDL2/SDL.h>

#include <cstdint>

namespace engine {

// Where a picture w x h turned by `degrees` (clockwise on the screen) about `pivot` lies, from the
// corner of its own place, and the fixed-point steps through the picture along a row of it. False
// for a multiple of a right angle, which the renderer turns another way.
struct TurnPlace {
    SDL_Rect box;
    int sinStep = 0, cosStep = 0;
};
bool PlaceTurn(int w, int h, double degrees, SDL_FPoint pivot, TurnPlace& place);

// The picture's pixels (ARGB, `pitch` pixels a row) turned into `out` (box.w x box.h, `outPitch`
// pixels a row), smoothed as the renderer smooths them; pixels of the box the picture doesn't
// reach are cleared. `flip` is SDL's.
// Eight pixels are turned at once where the processor has AVX2.
void TurnPixels(const uint32_t* pixels, int w, int h, int pitch, int flip, SDL_FPoint pivot,
                const TurnPlace& place, uint32_t* out, int outPitch);
// The same, one pixel at a time whatever the processor (for comparisons).
void TurnPixelsOneAtATime(const uint32_t* pixels, int w, int h, int pitch, int flip, SDL_FPoint pivot,
                          const TurnPlace& place, uint32_t* out, int outPitch);
// Only the pixels of `part` of the box (from its corner) turned, into `out` (part.w x part.h): each
// the same as in the whole turn.
void TurnPixels(const uint32_t* pixels, int w, int h, int pitch, int flip, SDL_FPoint pivot,
                const TurnPlace& place, SDL_Rect part, uint32_t* out, int outPitch);
void TurnPixelsOneAtATime(const uint32_t* pixels, int w, int h, int pitch, int flip, SDL_FPoint pivot,
                          const TurnPlace& place, SDL_Rect part, uint32_t* out, int outPitch);

// The part of the box (from its corner) whose pixels can show anything of `shown`, a rectangle of
// the picture as it is drawn (flipped, where it is): every pixel outside it samples only pixels of
// the picture outside `shown` (or none).
SDL_Rect TurnedPart(double degrees, SDL_FPoint pivot, const TurnPlace& place, SDL_Rect shown);
// The same for a picture w x h whose pixels that aren't clear all have their centres within
// `radius` of its centre (a wheel): where that circle turns to. A flip leaves the centre where it is.
SDL_Rect TurnedPart(double degrees, SDL_FPoint pivot, const TurnPlace& place, int w, int h, float radius);
// How far from the centre of a picture w x h (`pitch` pixels a row) the centres of its pixels that
// aren't clear lie at most (-1 when all are clear).
float DrawnRadius(const uint32_t* pixels, int w, int h, int pitch);

}  // namespace engine
