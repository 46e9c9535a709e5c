/*
 * Reads just enough of a file to tell its picture's size. Both public functions try the first 32
 * bytes as a PNG header, and only when that fails and the extension is exactly ".svg" parse the
 * whole file as XML. They keep no state and differ in how they treat huge PNGs.
 */
#include "engine/render/image_info.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

// A side above cap gives nothing, just like a bad header, so the caller's cap decides whether a
// huge PNG has a size.
std::optional<Vec2> PngSize(const std::string& head, uint32_t cap = 1u << 15) {
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Signature 8, chunk length 4, "IHDR" 4, width 4, height 4: 24 bytes.
    if (head.size() < 24) return std::nullopt;
    for (int i = 0; i < 8; ++i)
        if (static_cast<unsigned char>(head[i]) != sig[i]) return std::nullopt;
    if (head.compare(12, 4, "IHDR") != 0) return std::nullopt;
    // Big-endian: bytes 00 00 01 2C give 300.
    auto be32 = [&](size_t at) {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(head[at + i]);
        return v;
    };
    uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > cap || h > cap) return std::nullopt;
    return Vec2(static_cast<float>(w), static_cast<float>(h));
}

// "120", "120px", "120.5" → 120.5; percentages and other units are not sizes we can use.
std::optional<float> SvgLength(const char* text) {
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    float v = std::strtof(text, &end);
    if (end == text || v <= 0) return std::nullopt;
    std::string unit = end;
    if (!unit.empty() && unit != "px") return std::nullopt;
    return v;
}

std::optional<Vec2> SvgSize(const std::filesystem::path& file) {
    pugi::xml_document doc;
    if (!doc.load_file(file.c_str())) return std::nullopt;
    pugi::xml_node svg = doc.child("svg");
    if (!svg) return std::nullopt;
    auto w = SvgLength(svg.attribute("width").value());
    auto h = SvgLength(svg.attribute("height").value());
    // Both must be usable: width="100%" falls through to the viewBox, where "0 0 24 12" gives 24
    // by 12.
    if (w && h) return Vec2(*w, *h);
    std::istringstream box(svg.attribute("viewBox").value());
    float x, y, bw, bh;
    if (box >> x >> y >> bw >> bh && bw > 0 && bh > 0) return Vec2(bw, bh);
    return std::nullopt;
}

}  // namespace

std::optional<Vec2> ReadImageSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string head(32, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Cut to what was read, so a short file fails PngSize's length check.
    head.resize(static_cast<size_t>(in.gcount()));
    if (auto png = PngSize(head)) return png;
    if (file.extension() == ".svg") return SvgSize(file);
    return std::nullopt;
}

bool ImageTooLarge(const std::filesystem::path& file, int maxSide) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::string head(32, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    // With the default cap, a 40000-pixel side would give no size and pass as not too large.
    std::optional<Vec2> size = PngSize(head, UINT32_MAX);
    if (!size && file.extension() == ".svg") size = SvgSize(file);
    const float limit = static_cast<float>(maxSide);
    return size && (size->x > limit || size->y > limit);
}

}  // namespace engine
