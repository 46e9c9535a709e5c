#pragma once
#include <filesystem>
#include <optional>

#include "engine/core/math.h"

namespace engine {

// Pixel size of an image file without decoding it: a PNG's IHDR chunk, an SVG root's width and
// height (or its viewBox). Nothing when the file is missing or not a PNG or SVG.
std::optional<Vec2> ReadImageSize(const std::filesystem::path& file);

// Images larger than this a side are refused before they are decoded: one would take gigabytes.
constexpr int kMaxImageSide = 8192;

// True when the file's header declares a size above maxSide pixels a side (a PNG's IHDR, an SVG's
// width and height or viewBox), so it must not be decoded. False when the size can't be told.
bool ImageTooLarge(const std::filesystem::path& file, int maxSide = kMaxImageSide);

}  // namespace engine
