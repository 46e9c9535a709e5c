/*
 * Turns a rectangle and an optional sprite into triangles and draws them. BuildGeometry picks the
 * layout by type and works in local space with uvs of 0..1 over the sprite; types whose needs
 * aren't met fall through to one stretched quad. DrawUi maps those points through the transform
 * and the uvs into the whole picture, then keeps the vertices. Later draws reuse them while the
 * recorded inputs stay equal, and a colour change alone only rewrites the vertex colours.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/object/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_library.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr float kReferencePixelsPerUnit = 100;

void AddFill(Image::Geometry& g, const Rect& r, const Image& img) {
    float a = math::Clamp01(img.fillAmount);
    if (a <= 0) return;
    if (img.fillMethod == FillMethod::Horizontal) {
        // The uvs are cut along with the shape, so the sprite is revealed and not squeezed: a
        // width of 200 filled to 0.25 from origin 1 covers the last 50 units with u from 0.75 to
        // 1.
        float w = r.width * a;
        if (img.fillOrigin == 1)
            g.AddQuad({r.xMax() - w, r.y}, {r.xMax(), r.yMax()}, {1 - a, 0}, {1, 1});
        else
            g.AddQuad({r.x, r.y}, {r.x + w, r.yMax()}, {0, 0}, {a, 1});
        return;
    }
    if (img.fillMethod == FillMethod::Vertical) {
        float h = r.height * a;
        if (img.fillOrigin == 1)
            g.AddQuad({r.x, r.yMax() - h}, {r.xMax(), r.yMax()}, {0, 1 - a}, {1, 1});
        else
            g.AddQuad({r.x, r.y}, {r.xMax(), r.y + h}, {0, 0}, {1, a});
        return;
    }
    // Radial: a fan from the centre, swept from the origin side, corners included so every
    // triangle lies on one edge and the filled shape is exact.
    Vec2 c = r.Center();
    float hw = r.width / 2, hh = r.height / 2;
    if (hw <= 0 || hh <= 0) return;
    // Degrees counter-clockwise from the right: origin 0 starts at the bottom, 1 at the right, 2
    // at the top and 3 at the left.
    static const float kStart[4] = {-90, 0, 90, 180};
    float start = kStart[std::clamp(img.fillOrigin, 0, 3)];
    float sweep = a * 360 * (img.fillClockwise ? -1.0f : 1.0f);
    // Finds where a ray from the centre leaves the rectangle: the nearer of the hits on a vertical
    // and a horizontal side. A ray parallel to a side gets 1e9 for it, so the other side wins.
    auto boundary = [&](float deg) {
        float rad = deg * kDeg2Rad;
        float dx = std::cos(rad), dy = std::sin(rad);
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f,
                           std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f);
        return Vec2{c.x + dx * t, c.y + dy * t};
    };
    std::vector<float> angles{start};
    float corner = std::atan2(hh, hw) * kRad2Deg;
    float corners[4] = {corner, 180 - corner, 180 + corner, 360 - corner};
    float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
    std::vector<float> inner;
    // The sweep can leave 0..360, so the corners are tried over several turns. In a square, a
    // clockwise half from the bottom runs from -90 to -270 and meets the corners at -135 and -225.
    for (int turn = -2; turn <= 2; ++turn)
        for (float k : corners) {
            float ang = k + 360.0f * turn;
            // The margin drops corners that coincide with either end of the sweep, which would add
            // triangles of no area.
            if (ang > lo + 1e-4f && ang < hi - 1e-4f) inner.push_back(ang);
        }
    std::sort(inner.begin(), inner.end());
    // The angles must follow the sweep from its start, because each triangle joins two neighbours
    // in the list.
    if (sweep < 0) std::reverse(inner.begin(), inner.end());
    angles.insert(angles.end(), inner.begin(), inner.end());
    angles.push_back(start + sweep);
    auto uvOf = [&](Vec2 p) { return Vec2{(p.x - r.x) / r.width, (p.y - r.y) / r.height}; };
    int centre = static_cast<int>(g.positions.size());
    g.positions.push_back(c);
    g.uvs.push_back({0.5f, 0.5f});
    for (size_t i = 0; i < angles.size(); ++i) {
        Vec2 p = boundary(angles[i]);
        g.positions.push_back(p);
        g.uvs.push_back(uvOf(p));
        if (i > 0) {
            int n = static_cast<int>(g.positions.size());
            g.indices.insert(g.indices.end(), {centre, n - 2, n - 1});
        }
    }
}

}  // namespace

void Image::Geometry::AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1) {
    // Empty or inverted quads add nothing, so a sliced sprite with a zero border on one side
    // yields fewer than nine quads.
    if (p1.x - p0.x <= 1e-6f || p1.y - p0.y <= 1e-6f) return;
    int b = static_cast<int>(positions.size());
    positions.insert(positions.end(), {p0, {p1.x, p0.y}, p1, {p0.x, p1.y}});
    uvs.insert(uvs.end(), {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}});
    indices.insert(indices.end(), {b, b + 1, b + 2, b, b + 2, b + 3});
}

void Image::SetSprite(const std::string& name) {
    sprite_ = name.empty() ? nullptr : &SpriteLibrary::Get(name);
}

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    if (!s) return;
    // A 64-pixel sprite at 200 pixels per unit gets 64 * 100 / 200 = 32 canvas units.
    float k = kReferencePixelsPerUnit / (s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100);
    RectTransform& rt = rectTransform();
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, s->rect.width * k);
    rt.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, s->rect.height * k);
}

Image::Geometry Image::BuildGeometry() const {
    Geometry g;
    Rect r = rectTransform().rect();
    const Sprite* s = activeSprite();
    float ppu = s && s->pixelsPerUnit > 0 ? s->pixelsPerUnit : 100;
    // A larger multiplier makes borders and tiles smaller; the floor of 0.01 keeps the division
    // finite.
    float unitsPerPixel = kReferencePixelsPerUnit / ppu / std::max(0.01f, pixelsPerUnitMultiplier);

    if (type == Type::Filled) {
        AddFill(g, r, *this);
        return g;
    }
    if (type == Type::Sliced && s && !s->border.IsZero()) {
        SpriteBorder b = s->border;
        float L = b.left * unitsPerPixel, R = b.right * unitsPerPixel;
        float B = b.bottom * unitsPerPixel, T = b.top * unitsPerPixel;
        // A rect smaller than its borders shrinks them in proportion, so the corners still meet.
        if (L + R > r.width && L + R > 0) {
            float k = r.width / (L + R);
            L *= k;
            R *= k;
        }
        if (B + T > r.height && B + T > 0) {
            float k = r.height / (B + T);
            B *= k;
            T *= k;
        }
        float w = s->rect.width, h = s->rect.height;
        float xs[4] = {r.x, r.x + L, r.xMax() - R, r.xMax()};
        float ys[4] = {r.y, r.y + B, r.yMax() - T, r.yMax()};
        // These come from the sprite's full borders even when L and R were shrunk, so a tight
        // rectangle squeezes the corners instead of cropping them.
        float us[4] = {0, w > 0 ? b.left / w : 0, w > 0 ? 1 - b.right / w : 1, 1};
        float vs[4] = {0, h > 0 ? b.bottom / h : 0, h > 0 ? 1 - b.top / h : 1, 1};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 3; ++x) {
                if (x == 1 && y == 1 && !fillCenter) continue;
                g.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, {us[x], vs[y]}, {us[x + 1], vs[y + 1]});
            }
        return g;
    }
    if (type == Type::Tiled && s && s->rect.width > 0 && s->rect.height > 0) {
        float tw = s->rect.width * unitsPerPixel, th = s->rect.height * unitsPerPixel;
        // The small subtraction keeps rounding from adding a sliver tile when the rectangle is a
        // whole number of tiles wide.
        int nx = static_cast<int>(std::ceil(r.width / tw - 1e-4f)),
            ny = static_cast<int>(std::ceil(r.height / th - 1e-4f));
        // Larger grids fall through to the single stretched quad below, which bounds the vertex
        // count.
        if (nx * ny <= 4096) {
            for (int y = 0; y < ny; ++y)
                for (int x = 0; x < nx; ++x) {
                    float x0 = r.x + x * tw, y0 = r.y + y * th;
                    // The last row and column are cut at the edge: 100-unit tiles across 250 units
                    // make three columns, the third 50 wide with u ending at 0.5.
                    float x1 = std::min(x0 + tw, r.xMax()), y1 = std::min(y0 + th, r.yMax());
                    g.AddQuad({x0, y0}, {x1, y1}, {0, 0}, {(x1 - x0) / tw, (y1 - y0) / th});
                }
            return g;
        }
    }
    Rect d = r;
    if (preserveAspect && s && s->rect.width > 0 && s->rect.height > 0 && r.width > 0 && r.height > 0) {
        float spriteAspect = s->rect.width / s->rect.height;
        // The sprite is fitted inside and centred: a square one in a 300x100 rectangle is drawn
        // 100x100, starting 100 units in.
        if (r.width / r.height > spriteAspect) {
            d.width = r.height * spriteAspect;
            d.x = r.x + (r.width - d.width) / 2;
        } else {
            d.height = r.width / spriteAspect;
            d.y = r.y + (r.height - d.height) / 2;
        }
    }
    g.AddQuad({d.x, d.y}, {d.xMax(), d.yMax()}, {0, 0}, {1, 1});
    return g;
}

void Image::DrawUi(UiDrawContext& ctx) {
    Color c = DrawColor(ctx.alpha);
    if (c.a <= 0.001f) return;
    const Sprite* s = activeSprite();
    const Transform& t = gameObject().transform();
    // Whatever BuildGeometry or the vertex positions depend on has to be in this key, or a change
    // to it would keep showing the old vertices. Colour is left out because it has its own cheaper
    // path below.
    const DrawnFrom from{t.Version(),
                         rectTransform().rect(),
                         s,
                         type,
                         fillMethod,
                         fillOrigin,
                         fillAmount,
                         pixelsPerUnitMultiplier,
                         fillClockwise,
                         fillCenter,
                         preserveAspect};
    if (!drawnFrom_ || !(*drawnFrom_ == from)) {
        Geometry g = BuildGeometry();
        Vec2 img = s ? s->imageSize : Vec2{1, 1};
        // A sprite without a usable imageSize falls back to its own pixel size as the divisor.
        if (img.x <= 0 || img.y <= 0) img = s ? s->pixelSize() : Vec2{1, 1};
        drawn_.assign(g.positions.size(), Vertex{});
        for (size_t i = 0; i < drawn_.size(); ++i) {
            drawn_[i].position = t.TransformPoint({g.positions[i], 0}).xy();
            drawn_[i].color = c;
            // v is flipped here: geometry counts it from the sprite's lower edge, while the
            // picture's rows are counted from the top, so 0 maps to rect.y + rect.height.
            Vec2 uv = g.uvs[i];
            if (s && img.x > 0 && img.y > 0)
                drawn_[i].uv = {(s->rect.x + uv.x * s->rect.width) / img.x,
                                (s->rect.y + (1 - uv.y) * s->rect.height) / img.y};
        }
        drawnIndices_ = std::move(g.indices);
        drawnFrom_ = from;
        drawnColor_ = c;
    } else if (!(drawnColor_ == c)) {
        for (Vertex& v : drawn_) v.color = c;
        drawnColor_ = c;
    }
    if (drawnIndices_.empty()) return;
    // Asked for on every draw, even when the vertices are reused; without a sprite the texture id
    // is 0.
    TextureId tex = s ? ctx.backend.SpriteTexture(*s) : 0;
    ctx.backend.DrawGeometry(tex, drawn_.data(), static_cast<int>(drawn_.size()), drawnIndices_.data(),
                             static_cast<int>(drawnIndices_.size()));
}

}  // namespace engine
