#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/render_types.h"

namespace engine {

// The files behind the two faces the game uses.
const std::string& FontFile(FontStyle font);

// Advance widths and line metrics read straight from a TrueType file (head, hhea, hmtx, cmap),
// so text is measured the same with and without a window. Advances are rounded to whole pixels
// per glyph, as a hinted rasteriser places them.
class FontMetrics {
public:
    // The metrics of a face, loaded once. A missing file logs one line and gives rough estimates.
    static const FontMetrics& Of(FontStyle font);
    bool Load(const std::string& file);

    float Advance(uint32_t codepoint, int pixelSize) const;
    float LineWidth(const std::string& utf8Line, int pixelSize) const;
    float Ascent(int pixelSize) const;
    float Descent(int pixelSize) const;  // positive, below the baseline
    float LineHeight(int pixelSize) const;
    TextSize Measure(const std::string& utf8, int pixelSize) const;
    bool loaded() const { return unitsPerEm_ > 0; }

private:
    uint16_t GlyphIndex(uint32_t codepoint) const;
    int unitsPerEm_ = 0;
    int ascender_ = 0, descender_ = 0, lineGap_ = 0;
    std::vector<uint16_t> advances_;  // by glyph index
    // cmap format 4 / 12 groups: [start, end] → glyph start (or delta for format 4).
    struct Group {
        uint32_t start, end;
        int32_t delta;  // glyph = code + delta (format 4 without a glyph array, format 12 as start-relative)
        int32_t rangeOffset;  // format 4 glyph array position, -1 when unused
    };
    std::vector<Group> groups_;
    std::vector<uint16_t> glyphArray_;
};

// Splits UTF-8 into code points; bad bytes become U+FFFD.
std::vector<uint32_t> DecodeUtf8(const std::string& text);

}  // namespace engine
