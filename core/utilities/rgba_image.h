#pragma once
// A plain image in memory: RGBA, 8 bits per channel, rows from the bottom up.
#include <cstdint>
#include <string>
#include <vector>

struct Rgba32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba32&) const = default;
};

struct RgbaImage {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<Rgba32> pixels;  // width * height, row by row from the bottom

    RgbaImage() = default;
    RgbaImage(std::string imageName, int w, int h, Rgba32 fill = {})
        : name(std::move(imageName)),
          width(w < 0 ? 0 : w),
          height(h < 0 ? 0 : h),
          pixels(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {}

    // Size and pixel buffer agree, so every (x, y) inside the size can be read and written.
    bool IsValid() const {
        return width >= 0 && height >= 0 &&
               pixels.size() == static_cast<size_t>(width) * static_cast<size_t>(height);
    }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgba32& At(int x, int y) {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
    const Rgba32& At(int x, int y) const {
        return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
    }
};
