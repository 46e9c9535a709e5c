/*
 * Builds the drawing of text, sprites and filled shapes out of the few primitives a concrete
 * backend supplies, chiefly DrawTexture and DrawGeometry. Sprite calls first go through SourceOf,
 * which finds the texture and the part of it to show, and then work out matching pieces of screen
 * and image. Screen rectangles have y up and image rectangles have y down, so the vertical source
 * sums run the other way round. Text is measured by FontMetrics and drawn as one texture per line.
 */
#include "engine/render/render_backend.h"

#include <algorithm>
#include <cmath>

#include "engine/render/font_metrics.h"

namespace engine {
namespace {

// The source rectangle and texture a sprite draws from.
struct Source {
    TextureId texture;
    // In texture pixels, from the texture's top-left corner.
    Rect src;
    // Size of the whole texture, which the radial fill divides by to turn pixels into UVs.
    Vec2 texSize;
};

}  // namespace

void RenderBackend::DrawKeptScreen(TextureId copy) {
    Rect whole{0, 0, static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())};
    DrawTexture(copy, whole, whole, Color::White());
}

void RenderBackend::DrawKeptScreenPart(TextureId copy, const ScreenBox& part) {
    if (part.empty()) return;
    float w = static_cast<float>(part.x1 - part.x0), h = static_cast<float>(part.y1 - part.y0);
    // The box counts y from the bottom and the source from the top: on a 720 pixel high screen, a
    // box from y 100 to 150 reads from row 570, 50 rows down.
    Rect src{static_cast<float>(part.x0), static_cast<float>(ScreenHeight() - part.y1), w, h};
    DrawTexture(copy, src, {static_cast<float>(part.x0), static_cast<float>(part.y0), w, h}, Color::White());
}

// The counter is shared by all backends and only goes up, so two backends don't get the same
// value, nor does one backend get an old value back after a rename.
uint64_t RenderBackend::NewNames() {
    static uint64_t last = 0;
    return ++last;
}

TextureId RenderBackend::SpriteTexture(const Sprite& sprite) {
    if (sprite.placeholder || sprite.file.empty()) return PlaceholderTexture();
    // Read before Texture() runs: should loading rename textures, the sprite keeps the older
    // number and looks its texture up again next time.
    const uint64_t names = TextureNames();
    if (sprite.texture.names != names) sprite.texture = {names, Texture(sprite.file)};
    return sprite.texture.id;
}

static Source SourceOf(RenderBackend& b, const Sprite& sprite) {
    TextureId t = b.SpriteTexture(sprite);
    Vec2 ts = b.TextureSize(t);
    Rect src = sprite.rect;
    // The sprite's rectangle was meant for its own image, so the placeholder is shown whole, as is
    // a sprite whose rectangle has no area.
    if (t == b.PlaceholderTexture() || src.width <= 0 || src.height <= 0) src = {0, 0, ts.x, ts.y};
    return {t, src, ts};
}

TextSize RenderBackend::MeasureText(const std::string& utf8, const TextStyle& style) const {
    return FontMetrics::Of(style.font).Measure(utf8, style.size);
}

void RenderBackend::DrawText(const std::string& utf8, Vec2 position, const TextStyle& style, Color color) {
    DrawText(utf8, position, style, color, 0);
}

void RenderBackend::DrawText(const std::string& utf8, Vec2 position, const TextStyle& style, Color color,
                             float alignX) {
    DrawText(utf8, position, style, color, alignX, 0);
}

void RenderBackend::DrawText(const std::string& utf8, Vec2 position, const TextStyle& style, Color color,
                             float alignX, float rotationDegrees) {
    if (utf8.empty() || color.a <= 0) return;
    const FontMetrics& fm = FontMetrics::Of(style.font);
    TextSize box = fm.Measure(utf8, style.size);
    // Lines are laid out downwards from the top of the box, while position is its lower-left
    // corner.
    float top = position.y + box.height;
    size_t start = 0;
    int index = 0;
    while (true) {
        size_t nl = utf8.find('\n', start);
        std::string line = utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        // An empty line draws nothing, but index still counts it, so the lines below keep their
        // places.
        if (!line.empty()) {
            TextureId t = TextTexture(line, style);
            if (t) {
                Vec2 ts = TextureSize(t);
                float lineW = fm.LineWidth(line, style.size);
                float x = position.x + (box.width - lineW) * alignX;
                float lineTop = top - index * box.lineHeight;
                // Upright text is put on whole pixels so that its texels aren't blended with their
                // neighbours. Turned text keeps its fractions, as rounding each line by itself
                // would shift the lines against each other.
                if (rotationDegrees == 0)
                    DrawTexture(t, {0, 0, ts.x, ts.y},
                                {std::round(x), std::round(lineTop - ts.y), ts.x, ts.y}, color);
                else  // laid out upright, then the whole box turned about its corner
                    DrawTexture(t, {0, 0, ts.x, ts.y}, {x, lineTop - ts.y, ts.x, ts.y}, color,
                                rotationDegrees, position);
            }
        }
        if (nl == std::string::npos) break;
        start = nl + 1;
        ++index;
    }
}

void RenderBackend::DrawSprite(const Sprite& sprite, const Rect& dst, Color color, bool flipX, bool flipY,
                               float rotationDegrees, Vec2 pivot) {
    Source s = SourceOf(*this, sprite);
    if (sprite.round && rotationDegrees != 0 && !sprite.placeholder) {
        // Turning it would only resample it: it is moved to where its centre turns to instead.
        const Vec2 centre{dst.x + dst.width / 2, dst.y + dst.height / 2};
        const float c = std::cos(rotationDegrees * kDeg2Rad), sn = std::sin(rotationDegrees * kDeg2Rad);
        const Vec2 r = centre - pivot;
        // A counter-clockwise turn about the pivot: a centre 10 to the right of it goes to 10
        // above it at 90 degrees.
        const Vec2 turned{pivot.x + r.x * c - r.y * sn, pivot.y + r.x * sn + r.y * c};
        DrawTexture(s.texture, s.src,
                    {dst.x + turned.x - centre.x, dst.y + turned.y - centre.y, dst.width, dst.height}, color,
                    0, {}, flipX, flipY);
        return;
    }
    DrawTexture(s.texture, s.src, dst, color, rotationDegrees, pivot, flipX, flipY);
}

void RenderBackend::DrawSlicedSprite(const Sprite& sprite, const Rect& dst, Color color, float borderScale) {
    Source s = SourceOf(*this, sprite);
    // The placeholder has no borders of its own, so it is stretched whole.
    SpriteBorder b = sprite.placeholder ? SpriteBorder{} : sprite.border;
    if (b.IsZero()) {
        DrawTexture(s.texture, s.src, dst, color);
        return;
    }
    // Screen sizes of the borders, shrunk together where the rectangle is smaller than both.
    float l = b.left * borderScale, r = b.right * borderScale, bo = b.bottom * borderScale,
          t = b.top * borderScale;
    // Both borders shrink by one factor and keep their proportion: 20 and 40 in a width of 30
    // become 10 and 20. The second test keeps the division away from zero.
    if (l + r > dst.width && l + r > 0) {
        float k = dst.width / (l + r);
        l *= k;
        r *= k;
    }
    if (bo + t > dst.height && bo + t > 0) {
        float k = dst.height / (bo + t);
        bo *= k;
        t *= k;
    }
    // Columns and rows in screen space (y up) and in the image (y down).
    // Slice edges on whole pixels, shared by neighbours, so no seam opens between them.
    float dx[4] = {std::round(dst.x), std::round(dst.x + l), std::round(dst.xMax() - r),
                   std::round(dst.xMax())};
    float dy[4] = {std::round(dst.y), std::round(dst.y + bo), std::round(dst.yMax() - t),
                   std::round(dst.yMax())};
    // The source cuts use the unscaled borders, since borderScale and the shrinking above change
    // only the size on screen.
    float sx[4] = {s.src.x, s.src.x + b.left, s.src.xMax() - b.right, s.src.xMax()};
    float sy[4] = {s.src.yMax(), s.src.yMax() - b.bottom, s.src.y + b.top, s.src.y};  // bottom → top
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            Rect d{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
            // sy falls as the row goes up, so the upper edge of a piece in the image is sy[row +
            // 1]. For an image 64 high with a bottom border of 10, row 0 reads from y 54, 10 high.
            Rect src{sx[col], sy[row + 1], sx[col + 1] - sx[col], sy[row] - sy[row + 1]};
            // A border of zero leaves an empty row or column, and borders that meet leave no
            // middle; such pieces are skipped.
            if (d.width <= 0.01f || d.height <= 0.01f || src.width <= 0 || src.height <= 0) continue;
            DrawTexture(s.texture, src, d, color);
        }
    }
}

void RenderBackend::DrawFilledSprite(const Sprite& sprite, const Rect& dst, const FillOptions& fill,
                                     Color color) {
    float amount = math::Clamp01(fill.amount);
    if (amount <= 0) return;
    Source s = SourceOf(*this, sprite);
    if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
        // Screen and source rectangles are cut by the same share, so the picture is uncovered
        // rather than squeezed. At amount 0.25 from the right, a rectangle 100 wide at x 0 shows
        // the last quarter of the image from x 75 to 100.
        Rect d = dst, src = s.src;
        if (fill.method == FillMethod::Horizontal) {
            d.width = dst.width * amount;
            src.width = s.src.width * amount;
            if (fill.origin == 1) {
                d.x = dst.xMax() - d.width;
                src.x = s.src.xMax() - src.width;
            }
        } else {
            d.height = dst.height * amount;
            src.height = s.src.height * amount;
            if (fill.origin == 1)
                d.y = dst.yMax() - d.height;  // from the top
            else
                src.y = s.src.yMax() - src.height;  // from the bottom (image y down)
        }
        DrawTexture(s.texture, src, d, color);
        return;
    }
    if (amount >= 1) {
        DrawTexture(s.texture, s.src, dst, color);
        return;
    }
    // Radial: a fan from the centre through the rectangle's edge, sweeping amount of a turn.
    Vec2 c = dst.Center();
    float hw = dst.width / 2, hh = dst.height / 2;
    // Angles in degrees, counter-clockwise from the right, indexed by origin: bottom, right, top,
    // left.
    static const float kOriginAngle[4] = {-90, 0, 90, 180};
    float start = kOriginAngle[std::clamp(fill.origin, 0, 3)];
    float sweep = 360 * amount * (fill.clockwise ? -1 : 1);
    auto edgePoint = [&](float deg) {
        float a = deg * kDeg2Rad;
        float dx = std::cos(a), dy = std::sin(a);
        // The ray ends at whichever side it meets first. A direction almost parallel to a pair of
        // sides never reaches them, so their distance is set huge and the other pair decides.
        float k = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f,
                           std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        return Vec2{c.x + dx * k, c.y + dy * k};
    };
    std::vector<float> angles{start};
    float cornerAngles[4] = {std::atan2(hh, hw) * kRad2Deg, 180 - std::atan2(hh, hw) * kRad2Deg,
                             -180 + std::atan2(hh, hw) * kRad2Deg, -std::atan2(hh, hw) * kRad2Deg};
    // The fan needs a point at each corner it passes, or the straight edge between its neighbours
    // would cut that corner off. In a square, a clockwise quarter from the top runs from 90 to 0
    // degrees: the corner at 45 is kept (rel -45), the one at 135 dropped (rel -315).
    for (float ca : cornerAngles) {
        // Put the corner into the sweep's range and keep it if it falls inside.
        float rel = ca - start;
        if (sweep > 0) {
            while (rel <= 0) rel += 360;
            while (rel > 360) rel -= 360;
            if (rel < sweep) angles.push_back(start + rel);
        } else {
            while (rel >= 0) rel -= 360;
            while (rel < -360) rel += 360;
            if (rel > sweep) angles.push_back(start + rel);
        }
    }
    // The corners were added in fixed order and must follow the sweep, or the triangles would
    // overlap. The start angle stays first and the end is added after the sort.
    std::sort(angles.begin() + 1, angles.end(), [&](float a, float b) { return sweep > 0 ? a < b : a > b; });
    angles.push_back(start + sweep);
    std::vector<Vertex> v;
    auto uvOf = [&](Vec2 p) {
        float u = (s.src.x + (p.x - dst.x) / dst.width * s.src.width) / s.texSize.x;
        // The 1 - turns screen y, which runs up, into image y, which runs down.
        float w = (s.src.y + (1 - (p.y - dst.y) / dst.height) * s.src.height) / s.texSize.y;
        return Vec2{u, w};
    };
    v.push_back({c, color, uvOf(c)});
    for (float a : angles) {
        Vec2 p = edgePoint(a);
        v.push_back({p, color, uvOf(p)});
    }
    std::vector<int> idx;
    for (size_t i = 1; i + 1 < v.size(); ++i)
        idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    DrawGeometry(s.texture, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void RenderBackend::DrawTiledSprite(const Sprite& sprite, const Rect& dst, Vec2 tileSize, Color color) {
    // The loops below advance by the tile size, so a zero or negative one would never reach the
    // end.
    if (tileSize.x <= 0.5f || tileSize.y <= 0.5f) return;
    Source s = SourceOf(*this, sprite);
    // The 0.01 keeps rounding error in the running sum from adding a sliver of a tile at the far
    // edge.
    for (float y = dst.y; y < dst.yMax() - 0.01f; y += tileSize.y) {
        float h = std::min(tileSize.y, dst.yMax() - y);
        for (float x = dst.x; x < dst.xMax() - 0.01f; x += tileSize.x) {
            float w = std::min(tileSize.x, dst.xMax() - x);
            // Tiles start at the lower left, and those at the right and top are cut, not squeezed.
            // With 40 pixel tiles over 100 pixels, the third is 20 wide and reads the left half of
            // the source. A cut height keeps the lower part of the image.
            Rect src{s.src.x, s.src.yMax() - s.src.height * h / tileSize.y, s.src.width * w / tileSize.x,
                     s.src.height * h / tileSize.y};
            DrawTexture(s.texture, src, {x, y, w, h}, color);
        }
    }
}

// The triangles fan out from the first point, which covers the shape exactly only if it is convex.
// Five points give (0,1,2), (0,2,3) and (0,3,4); fewer than three draw nothing.
void RenderBackend::FillConvexPolygon(const std::vector<Vec2>& points, Color color) {
    if (points.size() < 3) return;
    std::vector<Vertex> v;
    for (Vec2 p : points) v.push_back({p, color, {}});
    std::vector<int> idx;
    for (size_t i = 1; i + 1 < points.size(); ++i)
        idx.insert(idx.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    DrawGeometry(0, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

}  // namespace engine
