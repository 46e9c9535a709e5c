#pragma once
// Pictures that arrive as bytes (downloads) rather than as image files.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;  // 0xAARRGGBB, rows from the top
};

// The pixel size a PNG or JPEG declares in its header, read without decoding; nothing when the
// bytes are neither or the header is cut short.
std::optional<Vec2> DeclaredImageSize(std::string_view bytes);

// Decodes a PNG or JPEG held in memory. Refused, with the reason in why: bytes past maxBytes,
// anything else than a PNG or JPEG, a declared size of nothing or above maxSide pixels a side
// (told from the header, before anything is decoded), a JPEG cut off before its end, and data that does not
// decode.
std::optional<DecodedImage> DecodeImageBytes(std::string_view bytes, size_t maxBytes, int maxSide,
                                             std::string* why = nullptr);

}  // namespace engine
