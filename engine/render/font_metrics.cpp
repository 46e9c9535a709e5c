/*
 * Turns a TrueType file into per-character advances and line metrics, and measures text with them.
 * FontMetrics::Of loads each face once under a lock and hands out the cached object. Load fills
 * the advance table and the character ranges; GlyphIndex maps a code point through those ranges to
 * a glyph, whose advance is then scaled from font units to pixels. Measure splits text at newlines
 * and adds up the decoded characters of each line. Without a loaded face, the sizes are fixed
 * fractions of the pixel size.
 */
#include "engine/render/font_metrics.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <mutex>

#include "engine/core/log.h"
#include "engine/data/resources.h"

namespace engine {
namespace {

// Big-endian reads from the file's bytes, which must outlive the reader. A read past the end gives
// 0 instead of failing, so a table cut short reads as zeros.
struct Reader {
    const std::string& d;
    bool ok(size_t at, size_t n) const { return at + n <= d.size(); }
    uint16_t u16(size_t at) const {
        return ok(at, 2) ? static_cast<uint16_t>((static_cast<unsigned char>(d[at]) << 8) |
                                                 static_cast<unsigned char>(d[at + 1]))
                         : 0;
    }
    int16_t s16(size_t at) const { return static_cast<int16_t>(u16(at)); }
    uint32_t u32(size_t at) const { return (static_cast<uint32_t>(u16(at)) << 16) | u16(at + 2); }
};

}  // namespace

// The directory is settled on the first call and kept for the whole run; an environment variable
// set to an empty string counts as unset.
const std::string& FontFile(FontStyle font) {
    static const std::string dir = [] {
        const char* env = std::getenv("ENGINE_FONT_DIR");
        return std::string(env && *env ? env : "/usr/share/fonts/truetype/dejavu");
    }();
    static const std::string regular = dir + "/DejaVuSans.ttf";
    static const std::string bold = dir + "/DejaVuSans-Bold.ttf";
    return font == FontStyle::Bold ? bold : regular;
}

std::vector<uint32_t> DecodeUtf8(const std::string& text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the number of continuation bytes; a stray continuation
        // byte or one from 0xF8 up gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits, then each continuation byte adds six. E2 82 AC: 2,
        // then 130, then 8364 (U+20AC).
        uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool bad = false;
        for (int k = 1; k <= extra; ++k) {
            unsigned char n = static_cast<unsigned char>(text[i + k]);
            if ((n & 0xC0) != 0x80) {
                bad = true;
                break;
            }
            cp = (cp << 6) | (n & 0x3F);
        }
        // Only the lead byte is given up, so the byte that broke the sequence is read again as a
        // new start: C3 41 gives U+FFFD and then A.
        if (bad) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

const FontMetrics& FontMetrics::Of(FontStyle font) {
    static std::mutex mutex;
    static std::map<FontStyle, FontMetrics> cache;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = cache.find(font);
    if (it != cache.end()) return it->second;
    FontMetrics m;
    if (!m.Load(FontFile(font)))
        Log::Warning("Font can't be read: " + FontFile(font) + " (text sizes are estimates)");
    // A face that failed to load is cached too, so the warning isn't repeated. Map nodes don't
    // move, so references handed out earlier stay valid when the other face is added.
    return cache.emplace(font, std::move(m)).first->second;
}

bool FontMetrics::Load(const std::string& file) {
    auto data = ReadFile(file);
    if (!data) return false;
    const std::string& d = *data;
    Reader r{d};
    uint16_t numTables = r.u16(4);
    size_t head = 0, hhea = 0, hmtx = 0, cmap = 0;
    for (int i = 0; i < numTables; ++i) {
        // Table records of 16 bytes follow a 12-byte header, with the table's offset 8 bytes into
        // each. Offset 0 stands for a table not found.
        size_t rec = 12 + 16 * i;
        std::string tag = r.ok(rec, 4) ? d.substr(rec, 4) : "";
        uint32_t off = r.u32(rec + 8);
        if (tag == "head") head = off;
        if (tag == "hhea") hhea = off;
        if (tag == "hmtx") hmtx = off;
        if (tag == "cmap") cmap = off;
    }
    if (!head || !hhea || !hmtx || !cmap) return false;
    unitsPerEm_ = r.u16(head + 18);
    ascender_ = r.s16(hhea + 4);
    descender_ = r.s16(hhea + 6);
    lineGap_ = r.s16(hhea + 8);
    uint16_t numMetrics = r.u16(hhea + 34);
    advances_.resize(numMetrics);
    // Each entry is four bytes, the advance and then a side bearing that is skipped.
    for (int i = 0; i < numMetrics; ++i) advances_[i] = r.u16(hmtx + 4 * i);

    // Prefer a full Unicode table (format 12), else the BMP one (format 4).
    uint16_t numSub = r.u16(cmap + 2);
    size_t best4 = 0, best12 = 0;
    for (int i = 0; i < numSub; ++i) {
        uint16_t platform = r.u16(cmap + 4 + 8 * i), encoding = r.u16(cmap + 6 + 8 * i);
        size_t off = cmap + r.u32(cmap + 8 + 8 * i);
        uint16_t format = r.u16(off);
        bool unicode = platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10));
        if (!unicode) continue;
        if (format == 12) best12 = off;
        if (format == 4 && !best4) best4 = off;
    }
    if (best12) {
        uint32_t n = r.u32(best12 + 12);
        for (uint32_t g = 0; g < n && r.ok(best12 + 16 + 12 * g, 12); ++g) {
            size_t at = best12 + 16 + 12 * g;
            uint32_t s = r.u32(at), e = r.u32(at + 4), gl = r.u32(at + 8);
            // The delta is taken from the range's start so that both formats share one sum: a
            // range starting at 65 with glyph 36 stores -29, and code 66 gives 37.
            groups_.push_back({s, e, static_cast<int32_t>(gl) - static_cast<int32_t>(s), -1});
        }
    } else if (best4) {
        uint16_t segX2 = r.u16(best4 + 6);
        // Four parallel arrays of segX2 bytes each; the extra 2 skips a padding word after the end
        // codes.
        size_t ends = best4 + 14, starts = ends + segX2 + 2, deltas = starts + segX2, ranges = deltas + segX2;
        size_t arrayStart = ranges + segX2;
        size_t length = r.u16(best4 + 2);
        for (size_t at = arrayStart; at + 2 <= best4 + length; at += 2) glyphArray_.push_back(r.u16(at));
        for (int s = 0; s < segX2 / 2; ++s) {
            uint16_t end = r.u16(ends + 2 * s), start = r.u16(starts + 2 * s);
            int16_t delta = r.s16(deltas + 2 * s);
            uint16_t ro = r.u16(ranges + 2 * s);
            int32_t rangeIndex = -1;
            // idRangeOffset points from its own slot into the glyph array.
            if (ro) rangeIndex = static_cast<int32_t>((ranges + 2 * s + ro - arrayStart) / 2);
            groups_.push_back({start, end, delta, rangeIndex});
        }
    }
    return unitsPerEm_ > 0 && !advances_.empty();
}

// The first range that holds the code decides. Glyph 0, the font's missing glyph, is the answer
// for codes in no range.
uint16_t FontMetrics::GlyphIndex(uint32_t cp) const {
    for (const Group& g : groups_) {
        if (cp < g.start || cp > g.end) continue;
        if (g.rangeOffset < 0) return static_cast<uint16_t>((cp + g.delta) & 0xFFFF);
        size_t idx = static_cast<size_t>(g.rangeOffset) + (cp - g.start);
        if (idx >= glyphArray_.size()) return 0;
        uint16_t glyph = glyphArray_[idx];
        return glyph ? static_cast<uint16_t>((glyph + g.delta) & 0xFFFF) : 0;
    }
    return 0;
}

float FontMetrics::Advance(uint32_t cp, int size) const {
    if (!loaded()) return std::round(size * 0.6f);
    uint16_t g = GlyphIndex(cp);
    // Glyphs past the end of the table share its last advance, as the format lays down for a tail
    // of equal widths.
    uint16_t adv = advances_.empty() ? 0 : advances_[std::min<size_t>(g, advances_.size() - 1)];
    return std::round(static_cast<float>(adv) * size / unitsPerEm_);
}

float FontMetrics::LineWidth(const std::string& line, int size) const {
    float w = 0;
    for (uint32_t cp : DecodeUtf8(line)) w += Advance(cp, size);
    return w;
}

float FontMetrics::Ascent(int size) const {
    return loaded() ? std::ceil(static_cast<float>(ascender_) * size / unitsPerEm_)
                    : std::round(size * 0.93f);
}

float FontMetrics::Descent(int size) const {
    // The file stores the descender as a negative number below the baseline, hence the sign
    // change.
    return loaded() ? std::ceil(static_cast<float>(-descender_) * size / unitsPerEm_)
                    : std::round(size * 0.24f);
}

float FontMetrics::LineHeight(int size) const {
    if (!loaded()) return std::round(size * 1.17f);
    return Ascent(size) + Descent(size) + std::round(static_cast<float>(lineGap_) * size / unitsPerEm_);
}

// Empty text is still one line high, and a trailing newline adds an empty line.
TextSize FontMetrics::Measure(const std::string& utf8, int size) const {
    TextSize out;
    out.lineHeight = LineHeight(size);
    out.ascent = Ascent(size);
    int lines = 1;
    size_t start = 0;
    while (true) {
        size_t nl = utf8.find('\n', start);
        std::string line = utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        out.width = std::max(out.width, LineWidth(line, size));
        if (nl == std::string::npos) break;
        ++lines;
        start = nl + 1;
    }
    out.height = out.lineHeight * lines;
    return out;
}

}  // namespace engine
