#pragma once
#include <filesystem>
#include <optional>

#include "engine/core/math.h"

namespace engine {

// Pixel size of an image file without decoding it: a PNG's IHDR chunk, an SVG root's width and
// height (or its viewBox). Nothing when the file is missing or not a PNG or SVG.
std::optional<Vec2> ReadImageSize(const std::filesystem::path& file);

}  // namespace engine
