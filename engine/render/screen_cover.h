#pragma once
// What of a box of the screen is left to draw when calls drawn after it cover parts of the screen
// with opaque pixels: those pixels end up as the later calls leave them, whatever is under them.
#include <cstddef>
#include <vector>

#include "engine/render/screen_box.h"

namespace engine {

// The parts of `box` outside every one of the `count` hidden boxes, as boxes that don't overlap:
// bands of rows, each cut where hidden boxes cross it, the same cuts in bands one above the
// other merged. Nothing when all of it is hidden; `box` itself when none of it is.
void UncoveredParts(const ScreenBox& box, const ScreenBox* hidden, size_t count, std::vector<ScreenBox>& out);

// Whether any of the hidden boxes meets `box`.
bool AnyHidden(const ScreenBox& box, const ScreenBox* hidden, size_t count);

}  // namespace engine
