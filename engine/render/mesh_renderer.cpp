#include "engine/render/mesh_renderer.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite_library.h"

namespace engine {
namespace {

struct PolyVertex {
    Vec2 p, uv;
    Color c;
};

PolyVertex LerpVertex(const PolyVertex& a, const PolyVertex& b, float t) {
    return {Vec2::Lerp(a.p, b.p, t), Vec2::Lerp(a.uv, b.uv, t), Color::Lerp(a.c, b.c, t)};
}

// Keeps the part of a convex polygon where uv[axis] * sign >= limit * sign.
void ClipPolygon(const std::vector<PolyVertex>& in, std::vector<PolyVertex>& out, int axis, float limit,
                 float sign) {
    out.clear();
    size_t n = in.size();
    for (size_t i = 0; i < n; ++i) {
        const PolyVertex& a = in[i];
        const PolyVertex& b = in[(i + 1) % n];
        float da = ((axis == 0 ? a.uv.x : a.uv.y) - limit) * sign;
        float db = ((axis == 0 ? b.uv.x : b.uv.y) - limit) * sign;
        if (da >= 0) out.push_back(a);
        if ((da >= 0) != (db >= 0)) out.push_back(LerpVertex(a, b, da / (da - db)));
    }
}

// A software renderer fills a triangle's pixels from the whole pixel of its vertex on, so two
// pieces that meet on a whole pixel only meet if both see the shared point on the same side of it.
// Each piece sums that point from its own origin, a hair apart either way. On a grid of 1/64 px
// both sums round to the same grid point, and the points halfway between grid points, where they
// could round apart, never lie on a whole pixel.
Vec2 OnSubpixelGrid(Vec2 p) {
    constexpr float kSteps = 64;
    return {std::round(p.x * kSteps) / kSteps, std::round(p.y * kSteps) / kSteps};
}

}  // namespace

Material& MeshRenderer::material() {
    if (!own_) {
        own_ = std::make_unique<Material>(shared_ ? *shared_ : Material{});
        shared_ = nullptr;
    }
    return *own_;
}

const Material& MeshRenderer::currentMaterial() const {
    static const Material plain;
    if (own_) return *own_;
    return shared_ ? *shared_ : plain;
}

void MeshRenderer::SplitRepeating(const Mesh& mesh, std::vector<Piece>& out, Vec2 scale, Vec2 offset) {
    out.clear();
    std::vector<PolyVertex> poly, colClip, a, b;
    size_t nv = mesh.vertices.size();
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        PolyVertex tri[3];
        bool ok = true;
        for (int k = 0; k < 3; ++k) {
            int i = mesh.triangles[t + k];
            if (i < 0 || static_cast<size_t>(i) >= nv) {
                ok = false;
                break;
            }
            Vec2 uv = static_cast<size_t>(i) < mesh.uv.size() ? mesh.uv[i] : Vec2{};
            tri[k] = {mesh.vertices[i],
                      {uv.x * scale.x + offset.x, uv.y * scale.y + offset.y},
                      static_cast<size_t>(i) < mesh.colors.size() ? mesh.colors[i] : Color::White()};
        }
        if (!ok) continue;
        float minU = std::min({tri[0].uv.x, tri[1].uv.x, tri[2].uv.x}),
              maxU = std::max({tri[0].uv.x, tri[1].uv.x, tri[2].uv.x});
        float minV = std::min({tri[0].uv.y, tri[1].uv.y, tri[2].uv.y}),
              maxV = std::max({tri[0].uv.y, tri[1].uv.y, tri[2].uv.y});
        int u0 = static_cast<int>(std::floor(minU)), u1 = static_cast<int>(std::ceil(maxU)) - 1;
        int v0 = static_cast<int>(std::floor(minV)), v1 = static_cast<int>(std::ceil(maxV)) - 1;
        u1 = std::max(u1, u0);
        v1 = std::max(v1, v0);
        if ((u1 - u0 + 1) * (v1 - v0 + 1) > 4096) continue;  // absurd UVs: skip rather than stall
        poly.assign(tri, tri + 3);
        for (int cu = u0; cu <= u1; ++cu) {
            ClipPolygon(poly, a, 0, static_cast<float>(cu), 1);
            ClipPolygon(a, colClip, 0, static_cast<float>(cu + 1), -1);
            if (colClip.size() < 3) continue;
            for (int cv = v0; cv <= v1; ++cv) {
                ClipPolygon(colClip, a, 1, static_cast<float>(cv), 1);
                ClipPolygon(a, b, 1, static_cast<float>(cv + 1), -1);
                if (b.size() < 3) continue;
                for (size_t k = 1; k + 1 < b.size(); ++k) {
                    Piece p;
                    const PolyVertex* src[3] = {&b[0], &b[k], &b[k + 1]};
                    for (int m = 0; m < 3; ++m) {
                        p.position[m] = src[m]->p;
                        p.uv[m] = {math::Clamp01(src[m]->uv.x - cu), math::Clamp01(src[m]->uv.y - cv)};
                        p.color[m] = src[m]->c;
                    }
                    out.push_back(p);
                }
            }
        }
    }
}

Rect MeshRenderer::bounds() const {
    if (boundsDirty_) {
        localBounds_ = mesh.LocalBounds();
        boundsDirty_ = false;
    }
    const Transform& t = transform();
    Rect l = localBounds_;
    Vec3 corners[4] = {{l.x, l.y}, {l.xMax(), l.y}, {l.xMax(), l.yMax()}, {l.x, l.yMax()}};
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec3 c : corners) {
        Vec3 w = t.TransformPoint(c);
        minX = std::min(minX, w.x);
        minY = std::min(minY, w.y);
        maxX = std::max(maxX, w.x);
        maxY = std::max(maxY, w.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void MeshRenderer::Render(RenderContext& ctx) {
    const Material& m = currentMaterial();
    if (piecesDirty_ || !(splitScale_ == m.textureScale) || !(splitOffset_ == m.textureOffset)) {
        SplitRepeating(mesh, pieces_, m.textureScale, m.textureOffset);
        ++piecesVersion_;
        splitScale_ = m.textureScale;
        splitOffset_ = m.textureOffset;
        piecesDirty_ = false;
    }
    if (pieces_.empty()) return;
    TextureId tex = 0;
    Rect src{0, 0, 1, 1};
    Vec2 texSize{1, 1};
    if (!m.mainTexture.empty()) {
        const Sprite& s = SpriteLibrary::Get(m.mainTexture);
        tex = ctx.backend.SpriteTexture(s);
        texSize = ctx.backend.TextureSize(tex);
        src = s.placeholder ? Rect{0, 0, texSize.x, texSize.y} : s.rect;
    }
    // Local → screen is affine: map two axes once instead of every vertex through the chain.
    const Transform& t = transform();
    Vec2 o = ctx.ToScreen(t.TransformPoint({0, 0}).xy());
    Vec2 ex = ctx.ToScreen(t.TransformPoint({1, 0}).xy()) - o;
    Vec2 ey = ctx.ToScreen(t.TransformPoint({0, 1}).xy()) - o;
    if (cacheWhenSlow && ctx.backend.PrefersCachedGeometry() &&
        RenderCached(ctx, tex, src, texSize, o, ex, ey))
        return;
    BuildVertices(tex, src, texSize, o, ex, ey, m.color);
    ctx.backend.DrawGeometry(tex, scratch_.data(), static_cast<int>(scratch_.size()), indices_.data(),
                             static_cast<int>(indices_.size()));
}

void MeshRenderer::BuildVertices(TextureId, const Rect& src, Vec2 texSize, Vec2 o, Vec2 ex, Vec2 ey,
                                 Color tint) {
    scratch_.resize(pieces_.size() * 3);
    indices_.resize(pieces_.size() * 3);
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& p = pieces_[i];
        for (int k = 0; k < 3; ++k) {
            Vertex& v = scratch_[i * 3 + k];
            v.position = OnSubpixelGrid(o + ex * p.position[k].x + ey * p.position[k].y);
            v.color = p.color[k] * tint;
            // Mesh UVs have v going up the picture; textures are addressed from their top.
            v.uv = {(src.x + p.uv[k].x * src.width) / texSize.x,
                    (src.y + (1 - p.uv[k].y) * src.height) / texSize.y};
            indices_[i * 3 + k] = static_cast<int>(i * 3 + k);
        }
    }
}

bool MeshRenderer::RenderCached(RenderContext& ctx, TextureId tex, const Rect& src, Vec2 texSize, Vec2 o,
                                Vec2 ex, Vec2 ey) {
    const Material& m = currentMaterial();
    // The mesh's reach in screen pixels around its origin.
    Rect l = mesh.LocalBounds();
    Vec2 c[4] = {ex * l.x + ey * l.y, ex * l.xMax() + ey * l.y, ex * l.xMax() + ey * l.yMax(),
                 ex * l.x + ey * l.yMax()};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (Vec2 p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // A pixel of margin on each side, and one for the mesh's place between pixels.
    Vec2 size{std::ceil(maxX - minX) + 3, std::ceil(maxY - minY) + 3};
    if (size.x > 4096 || size.y > 4096 || size.x * size.y > 4096.0f * 2048.0f) return false;

    // Each cached picture placed on its own rounded corner would let two neighbours round their
    // shared edge apart (a seam of background between two ground pieces). The world's origin on
    // the screen is the grid every mesh is placed on: the picture holds the mesh's place between
    // that grid's pixels, and the grid's own rounding moves every mesh of the view alike.
    const Vec2 grid = ctx.ToScreen({0, 0});
    const Vec2 fromGrid = o - grid;

    // How far (in pixels, at the mesh's edge) other axes would move its picture: the camera's
    // position leaves rounding noise in them, a zoom a real change.
    const float reachX = std::max(std::fabs(l.x), std::fabs(l.xMax()));
    const float reachY = std::max(std::fabs(l.y), std::fabs(l.yMax()));
    auto drift = [&](Vec2 ax, Vec2 ay, Vec2 bx, Vec2 by) {
        return (std::fabs(ax.x - bx.x) + std::fabs(ax.y - bx.y)) * reachX +
               (std::fabs(ay.x - by.x) + std::fabs(ay.y - by.y)) * reachY;
    };
    constexpr float kNoise = 0.05f;
    const bool zooming = drift(ex, ey, lastEx_, lastEy_) >= kNoise;
    lastEx_ = ex;
    lastEy_ = ey;
    bool sameSource = cache_.target && cache_.backend == &ctx.backend && cache_.version == piecesVersion_ &&
                      cache_.texture == tex && cache_.src == src && cache_.color == m.color;
    bool same = sameSource && drift(ex, ey, cache_.ex, cache_.ey) < kNoise;
    // While the view zooms, the cached picture is scaled (a little, the same way on both axes);
    // it is drawn again at the new size once the zoom settles.
    float scale = 1;
    if (sameSource && !same && zooming) {
        float was = cache_.ex.Length(), now = ex.Length();
        float k = was > 0 ? now / was : 0;
        float wasY = cache_.ey.Length();
        float ky = wasY > 0 ? ey.Length() / wasY : 0;
        auto parallel = [](Vec2 a, Vec2 b) {
            return a.x * b.x + a.y * b.y > 0 &&
                   std::fabs(a.x * b.y - a.y * b.x) <= 1e-4f * a.Length() * b.Length();
        };
        if (k > 0.9f && k < 1.1f && std::fabs(k - ky) < 1e-3f && parallel(ex, cache_.ex) &&
            parallel(ey, cache_.ey)) {
            scale = k;
            same = true;
        }
    }
    if (!same) {
        if (cache_.target && (cache_.backend != &ctx.backend || !(cache_.size == size))) ReleaseCache();
        if (!cache_.target) {
            cache_.target =
                ctx.backend.CreateRenderTarget(static_cast<int>(size.x), static_cast<int>(size.y));
            if (!cache_.target) return false;
            cache_.backend = &ctx.backend;
            cache_.size = size;
        }
        cache_.corner = {std::floor(minX) - 1, std::floor(minY) - 1};
        cache_.fraction = {fromGrid.x - std::floor(fromGrid.x), fromGrid.y - std::floor(fromGrid.y)};
        BuildVertices(tex, src, texSize, cache_.fraction - cache_.corner, ex, ey, m.color);
        TextureId previous = ctx.backend.CurrentRenderTarget();
        ctx.backend.SetRenderTarget(cache_.target);
        ctx.backend.Clear(Color::Clear());
        ctx.backend.DrawGeometry(tex, scratch_.data(), static_cast<int>(scratch_.size()), indices_.data(),
                                 static_cast<int>(indices_.size()), false);
        ctx.backend.SetRenderTarget(previous);
        cache_.version = piecesVersion_;
        cache_.texture = tex;
        cache_.src = src;
        cache_.color = m.color;
        cache_.ex = ex;
        cache_.ey = ey;
    }
    Rect whole{0, 0, cache_.size.x, cache_.size.y};
    const Vec2 corner = cache_.corner - cache_.fraction;  // from the mesh's origin to the picture's
    if (scale != 1) {
        ctx.backend.DrawTexture(
            cache_.target, whole,
            {o.x + corner.x * scale, o.y + corner.y * scale, cache_.size.x * scale, cache_.size.y * scale},
            Color::White());
    } else {
        // On whole pixels as the grid rounds: a mesh that stays in the world has its place between
        // pixels in the picture already.
        Vec2 at{std::round(fromGrid.x - cache_.fraction.x) + std::round(grid.x) + cache_.corner.x,
                std::round(fromGrid.y - cache_.fraction.y) + std::round(grid.y) + cache_.corner.y};
        ctx.backend.DrawTexture(cache_.target, whole, {at.x, at.y, cache_.size.x, cache_.size.y},
                                Color::White());
    }
    return true;
}

void MeshRenderer::ReleaseCache() {
    if (cache_.target && cache_.backend) cache_.backend->ReleaseTexture(cache_.target);
    cache_ = Cache{};
}

void MeshRenderer::OnDisable() {
    ReleaseCache();
    Renderer::OnDisable();
}

}  // namespace engine
