/*
 * Turns hex colour text into channels from 0 to 1, with white standing in for a failed parse in
 * FromHex.
 */
#include "engine/core/math.h"

#include <cstring>

namespace engine {

Color Color::FromHex(const char* hex) { return TryFromHex(hex).value_or(White()); }

std::optional<Color> Color::TryFromHex(const char* hex) {
    if (!hex) return std::nullopt;
    if (*hex == '#') ++hex;
    size_t n = std::strlen(hex);
    if (n != 6 && n != 8) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Six digits fill only the first three, so alpha stays 1.
    float parts[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < n / 2; ++i) {
        int hi = nibble(hex[2 * i]), lo = nibble(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Two digits make one byte: "80" is 8 * 16 + 0 = 128, giving about 0.502.
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace engine
