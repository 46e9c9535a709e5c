#include "engine/platform/sdl/sdl_render_backend.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/sdl/sdl_blend_pixels.h"
#include "engine/platform/sdl/sdl_coverage_drawing.h"
#include "engine/platform/sdl/sdl_upright_quad.h"
#include "engine/platform/sdl/sdl_window_pixels.h"
#include "engine/render/font_metrics.h"
#include "engine/render/image_info.h"
#include "engine/render/screen_cover.h"

namespace engine {
namespace {

constexpr size_t kTextCacheLimit = 768;
constexpr size_t kVariantLimit = 512;

bool SurfaceIsOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return false;
    bool opaque = true;
    for (int y = 0; y < argb->h && opaque; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    SDL_FreeSurface(argb);
    return opaque;
}

Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255)); }

// The upright box around `n` (at least one) points, each read from an element by `at`.
template <class Element, class At>
Rect BoundsOf(const Element* e, int n, At at) {
    Vec2 first = at(e[0]);
    float x0 = first.x, x1 = x0, y0 = first.y, y1 = y0;
    for (int i = 1; i < n; ++i) {
        const Vec2 q = at(e[i]);
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height), targetHeight_(static_cast<float>(height)) {
    stale_.Resize(width, height);
    unshown_.Resize(width, height);
    if (TTF_Init() == 0)
        ttfStarted_ = true;
    else
        Log::Error(std::string("Text can't be drawn: ") + TTF_GetError());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // Never more than the renderer can hold in one texture.
        int most = std::min(info.max_texture_width > 0 ? info.max_texture_width : kMaxImageSide,
                            info.max_texture_height > 0 ? info.max_texture_height : kMaxImageSide);
        maxImageSide_ = std::min(kMaxImageSide, most);
    }
}

SdlRenderBackend::~SdlRenderBackend() {
    for (auto& [key, v] : variants_) SDL_DestroyTexture(v.texture);
    for (auto& t : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [key, face] : faces_) {
        if (face.font) TTF_CloseFont(face.font);
        SDL_free(face.bytes);
    }
    if (ttfStarted_) TTF_Quit();
}

TextureId SdlRenderBackend::Add(SDL_Texture* texture, Vec2 logicalSize) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Tex t;
    t.texture = texture;
    t.size = logicalSize;
    t.scale = {logicalSize.x > 0 ? w / logicalSize.x : 1, logicalSize.y > 0 ? h / logicalSize.y : 1};
    t.serial = ++serial_;
    if (!freeIds_.empty()) {
        TextureId id = freeIds_.back();
        freeIds_.pop_back();
        textures_[id] = t;
        return id;
    }
    textures_.push_back(t);
    return static_cast<TextureId>(textures_.size() - 1);
}

TextureId SdlRenderBackend::Texture(const std::string& file) {
    auto it = byFile_.find(file);
    if (it != byFile_.end()) return it->second;
    if (ImageTooLarge(file, maxImageSide_)) {
        Log::Warning("Image is larger than " + std::to_string(maxImageSide_) + " pixels a side: " + file +
                     "; a placeholder is shown");
        return byFile_[file] = PlaceholderTexture();
    }
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // The window's own channel order: a software renderer then blends without swizzling.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            SDL_FreeSurface(surface);
            surface = argb;
        }
    }
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!texture) {
        if (reported_.insert(file).second)
            Log::Warning("Image can't be loaded: " + file + " (" + IMG_GetError() +
                         "); a placeholder is shown");
        if (surface) SDL_FreeSurface(surface);
        return byFile_[file] = PlaceholderTexture();
    }
    // Sprites are laid out in the file's own pixel size; the texture may be rasterised finer.
    Vec2 logical =
        ReadImageSize(file).value_or(Vec2(static_cast<float>(surface->w), static_cast<float>(surface->h)));
    bool opaque = SurfaceIsOpaque(surface);
    SDL_FreeSurface(surface);
    TextureId id = Add(texture, logical);
    textures_[id].opaque = opaque;
    textures_[id].fixedPixels = true;
    return byFile_[file] = id;
}

TextureId SdlRenderBackend::TextureFromPixels(const std::string& name, const DecodedImage& image) {
    RenameTextures();
    if (image.width < 1 || image.height < 1 ||
        image.argb.size() != static_cast<size_t>(image.width) * image.height)
        return byFile_[name] = PlaceholderTexture();
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(image.argb.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!texture) {
        Log::Warning("A picture can't be made into a texture: " + name + " (" + SDL_GetError() +
                     "); a placeholder is shown");
        if (surface) SDL_FreeSurface(surface);
        return byFile_[name] = PlaceholderTexture();
    }
    const bool opaque = SurfaceIsOpaque(surface);
    SDL_FreeSurface(surface);
    TextureId id = Add(texture, {static_cast<float>(image.width), static_cast<float>(image.height)});
    textures_[id].opaque = opaque;
    textures_[id].fixedPixels = true;  // a new picture under the name is another texture
    return byFile_[name] = id;
}

TextureId SdlRenderBackend::PlaceholderTexture() {
    if (placeholder_) return placeholder_;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s) {
        auto* px = static_cast<Uint32*>(s->pixels);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                px[y * (s->pitch / 4) + x] = ((x / 16 + y / 16) % 2) ? 0xFFFF00FFu : 0xFF202020u;
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (t) placeholder_ = Add(t, {64, 64});
    }
    return placeholder_;
}

Vec2 SdlRenderBackend::TextureSize(TextureId t) const {
    return t < textures_.size() ? textures_[t].size : Vec2{};
}

void SdlRenderBackend::DrawTexture(TextureId texture, const Rect& src, const Rect& dst, Color color,
                                   float rotationDegrees, Vec2 pivot, bool flipX, bool flipY) {
    if (color.a <= 0 || dst.width == 0 || dst.height == 0) return;
    if (target_ == 0) DrawingOnScreen();
    ScreenTouch touch{target_ == 0 ? this : nullptr,
                      target_ == 0 ? ReachOf(dst, rotationDegrees, pivot) : SDL_Rect{}};
    SDL_FRect d{dst.x, FlipY(dst.yMax()), dst.width, dst.height};
    if (texture == 0 || texture >= textures_.size() || !textures_[texture].texture) {
        SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
        if (rotationDegrees == 0) {
            // An opaque fill needs no blending (a software renderer blends every pixel otherwise).
            bool opaque = color.a >= 1;
            if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            FillOnWindowPixels(renderer_, d);
            if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            return;
        }
        // A turned plain rectangle goes through geometry.
        float c = std::cos(rotationDegrees * kDeg2Rad), s = std::sin(rotationDegrees * kDeg2Rad);
        Vec2 corners[4] = {
            {dst.x, dst.y}, {dst.xMax(), dst.y}, {dst.xMax(), dst.yMax()}, {dst.x, dst.yMax()}};
        Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            Vec2 r = corners[i] - pivot;
            v[i] = {{pivot.x + r.x * c - r.y * s, pivot.y + r.x * s + r.y * c}, color, {}};
        }
        int idx[6] = {0, 1, 2, 0, 2, 3};
        DrawGeometry(0, v, 4, idx, 6, true);
        return;
    }
    Tex& t = textures_[texture];
    SDL_FRect sr{src.x * t.scale.x, src.y * t.scale.y, src.width * t.scale.x, src.height * t.scale.y};
    SDL_Rect si{static_cast<int>(std::floor(sr.x + 0.001f)), static_cast<int>(std::floor(sr.y + 0.001f)),
                static_cast<int>(std::lround(sr.w)), static_cast<int>(std::lround(sr.h))};
    // A picture drawn at its own size goes on whole pixels: it stays crisp, and a software renderer
    // copies it instead of rescaling it (a rounding error of 0.00001 px would make it rescale).
    if (std::fabs(d.w - si.w) < 0.01f && std::fabs(d.h - si.h) < 0.01f) {
        d.w = static_cast<float>(si.w);
        d.h = static_cast<float>(si.h);
        float x = std::round(d.x), y = std::round(d.y);
        d.x = x;
        d.y = y;
    }
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_Texture* tex = t.texture;
    bool tinted =
        ToByte(color.r) != 255 || ToByte(color.g) != 255 || ToByte(color.b) != 255 || ToByte(color.a) != 255;
    bool rastered = false;
    RasterKey fadeKey{texture, t.serial, si.x, si.y, si.w, si.h, si.w, si.h, 0xFFFFFFu, 0};
    // The picture `tex` holds now while it is one of the kept pixels' (the picture itself, its
    // raster or a tinted or flipped copy), named as its raster is.
    RasterKey keptKey = fadeKey;
    SDL_Texture* keptTex = t.texture;
    // A small translucent picture scaled and turned or fading (a dust puff, a spark) is drawn from
    // its own pixels in one pass, tinted there: no raster for each size it grows through.
    if (software_ && smallTurns_ && (rotationDegrees != 0 || ToByte(color.a) != 255) && t.fixedPixels &&
        !t.opaque && PlainScale()) {
        const int w = static_cast<int>(d.w), h = static_cast<int>(d.h);
        if ((w != si.w || h != si.h) && w > 0 && h > 0) {
            const SDL_FPoint center{std::round((pivot.x - dst.x) * 16) / 16,
                                    std::round((dst.yMax() - pivot.y) * 16) / 16};
            float radius = 0;
            for (float cx : {0.0f, static_cast<float>(w)})
                for (float cy : {0.0f, static_cast<float>(h)})
                    radius = std::max(radius, std::hypot(cx - center.x, cy - center.y));
            const uint32_t rgb =
                (static_cast<uint32_t>(ToByte(color.r)) << 16) | (ToByte(color.g) << 8) | ToByte(color.b);
            const SDL_Rect at{static_cast<int>(d.x), static_cast<int>(d.y), w, h};
            const double degrees = rotationDegrees != 0 ? -TurnAngle(rotationDegrees, radius) : 0.0;
            if (turnBuffer_.DrawSmall(renderer_, fadeKey, t.texture, si, at, degrees, center, flip, rgb,
                                      ToByte(color.a), readPixels_, blendOnScreen_))
                return;
        }
    }
    if (software_ && t.fixedPixels) {
        // A scaled picture is copied from a raster at the size it is shown (SDL's sizes are whole
        // pixels, cut toward zero), tinted and flipped in it: a plain copy instead of a rescale.
        int w = static_cast<int>(d.w), h = static_cast<int>(d.h);
        if ((w != si.w || h != si.h) && w > 0 && h > 0 &&
            static_cast<int64_t>(w) * h <= SdlRasterCache::kMostPixels) {
            uint32_t rgb =
                (static_cast<uint32_t>(ToByte(color.r)) << 16) | (ToByte(color.g) << 8) | ToByte(color.b);
            RasterKey key{texture, t.serial, si.x, si.y, si.w, si.h, w, h, rgb, flip};
            if (SDL_Texture* r = RasterFor(key)) {
                fadeKey = key;
                keptKey = key;
                keptTex = r;
                tex = r;
                si = {0, 0, w, h};
                d.w = static_cast<float>(w);
                d.h = static_cast<float>(h);
                flip = 0;
                rastered = true;
                SDL_SetTextureAlphaMod(r, ToByte(color.a));
                SDL_SetTextureBlendMode(
                    r, t.opaque && ToByte(color.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            }
        }
    }
    // A large picture scaled to a size it has no raster for (a zoom asks for another every frame):
    // the renderer would stretch it into a new surface each time (the whole of it, when it reaches
    // past the edge) and blend that with its alpha modulated, a slow path. The part that shows is
    // stretched the same way into a kept buffer instead, an untinted fade put in the buffer's alpha,
    // and blended from there at its own size.
    if (!rastered && stretchBuffer_ && software_ && t.fixedPixels && rotationDegrees == 0 && flip == 0) {
        const int w = static_cast<int>(d.w), h = static_cast<int>(d.h);
        // Placed as the renderer places a copy: corner and size cut toward zero.
        const SDL_Rect to{static_cast<int>(d.x), static_cast<int>(d.y), w, h};
        SDL_Rect shown{};
        if ((w != si.w || h != si.h) && w > 0 && h > 0 && StretchedPart(to, shown)) {
            if (shown.w <= 0 || shown.h <= 0) return;  // none of it shows
            const Uint8 a = ToByte(color.a);
            const bool coloured = ToByte(color.r) != 255 || ToByte(color.g) != 255 || ToByte(color.b) != 255;
            // (An opaque one copied plainly onto the target the renderer stretches straight onto it.)
            const SDL_Rect window{shown.x - to.x, shown.y - to.y, shown.w, shown.h};
            if (a == 255 && !coloured && splitByCoverage_ &&
                DrawStretchedByCoverage(texture, si, w, h, to, shown))
                return;
            SDL_Texture* s = t.opaque && a == 255 && !coloured && SDL_RectEquals(&shown, &to)
                                 ? nullptr
                                 : stretch_.Stretched(renderer_, texture, t.serial, t.texture, si, w, h,
                                                      window, coloured ? 255 : a, readPixels_);
            if (s) {
                SDL_SetTextureColorMod(s, ToByte(color.r), ToByte(color.g), ToByte(color.b));
                SDL_SetTextureAlphaMod(s, coloured ? a : 255);
                SDL_SetTextureBlendMode(s,
                                        t.opaque && color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                const SDL_Rect from{0, 0, shown.w, shown.h};
                SDL_RenderCopy(renderer_, s, &from, &shown);
                return;
            }
        }
    }
    // Only full-alpha tints and flips get copies: fades change their alpha every frame.
    if (!rastered && software_ && rotationDegrees == 0 && (tinted || flip) && ToByte(color.a) == 255) {
        if (SDL_Texture* v = Variant(texture, color, flip)) {
            tex = v;
            // The copy is flipped as a whole: mirror the source rectangle inside it.
            int tw = 0, th = 0;
            SDL_QueryTexture(v, nullptr, nullptr, &tw, &th);
            if (flip & SDL_FLIP_HORIZONTAL) si.x = tw - si.x - si.w;
            if (flip & SDL_FLIP_VERTICAL) si.y = th - si.y - si.h;
            const uint32_t rgb =
                (static_cast<uint32_t>(ToByte(color.r)) << 16) | (ToByte(color.g) << 8) | ToByte(color.b);
            keptKey = {texture, t.serial, si.x, si.y, si.w, si.h, si.w, si.h, rgb, flip};
            keptTex = v;
            flip = 0;
            tinted = false;
        }
    }
    // A picture shown at its own size at part alpha (a fade, a translucent panel) is blended
    // through a copy whose alpha is scaled: the renderer's own alpha modulation is a slow path.
    const Uint8 alpha = ToByte(color.a);
    if (software_ && t.fixedPixels && rotationDegrees == 0 && flip == 0 && alpha < 255 &&
        (rastered || !tinted ||
         (ToByte(color.r) == 255 && ToByte(color.g) == 255 && ToByte(color.b) == 255)) &&
        std::fabs(d.w - si.w) < 0.01f && std::fabs(d.h - si.h) < 0.01f) {
        // Named as the raster is (the picture's part, the size shown, tint and flip): the same
        // pixels whatever texture holds them now.
        // A solid picture drawn on what is solid is blended by one alpha for it all.
        const bool solidUnder = target_ == 0 || textures_[target_].opaque;
        if (SDL_Texture* f =
                fades_.Faded(fadeKey, tex, {si.x, si.y, si.w, si.h}, alpha, t.opaque && solidUnder)) {
            tex = f;
            si = {0, 0, fadeKey.width, fadeKey.height};
        }
    }
    if (tex == t.texture) SetMod(textures_[texture], color, !(t.opaque && color.a >= 1));
    // A large translucent picture copied at its own size onto the screen, untinted: its solid
    // parts are copied, its clear ones skipped.
    if (splitByCoverage_ && software_ && target_ == 0 && rotationDegrees == 0 && flip == 0 && alpha == 255 &&
        (rastered || !tinted) && d.w == static_cast<float>(si.w) && d.h == static_cast<float>(si.h)) {
        const std::vector<CoveragePart>* parts = nullptr;
        if (rastered) {
            parts = rasters_.CoverageOf(fadeKey);
        } else if (tex == t.texture && !t.opaque) {
            parts = CoverageOf(texture);
        }
        if (parts) {
            // Placed as the renderer places a copy: its corner cut toward zero.
            const std::vector<uint32_t>* pixels =
                rastered ? rasters_.PixelsOf(fadeKey) : &textures_[texture].pixels;
            int pitch = rastered ? fadeKey.width : 0;
            if (!rastered) SDL_QueryTexture(tex, nullptr, nullptr, &pitch, nullptr);
            if (pixels && pixels->size() < static_cast<size_t>(pitch) * static_cast<size_t>(si.y + si.h))
                pixels = nullptr;
            // Drawn straight, it marks only the parts it draws.
            if (DrawByCoverage(tex, *parts, si, static_cast<int>(d.x), static_cast<int>(d.y),
                               rastered ? nullptr : &textures_[texture], pixels, pitch))
                touch.whole = false;
            return;
        }
    }
    if (t.fixedPixels && tex == keptTex && rotationDegrees == 0 && flip == 0 &&
        d.w == static_cast<float>(si.w) && d.h == static_cast<float>(si.h) &&
        BlendKept(keptKey, tex, si, {static_cast<int>(d.x), static_cast<int>(d.y)}))
        return;
    if (rotationDegrees == 0 && flip == 0) {
        // A software renderer rescales a picture reaching past the edge into a whole new one first
        // (a background several screens wide, every frame of a zoom): only the part on it is.
        if (software_ && cutScaled_ && (d.w != static_cast<float>(si.w) || d.h != static_cast<float>(si.h)) &&
            !CutToTarget(si, d))
            return;
        CopyOnWindowPixels(renderer_, tex, &si, d);
    } else if (software_ && rotationDegrees != 0) {
        // Turned about a pivot on a 1/16 pixel grid by a step of the angle (see TurnAngle).
        SDL_FPoint center{std::round((pivot.x - dst.x) * 16) / 16,
                          std::round((dst.yMax() - pivot.y) * 16) / 16};
        float radius = 0;
        for (float cx : {0.0f, d.w})
            for (float cy : {0.0f, d.h}) radius = std::max(radius, std::hypot(cx - center.x, cy - center.y));
        const float turn = TurnAngle(rotationDegrees, radius);
        // Blended ones can go through a kept copy (drawn over, a copy's edges would differ).
        SDL_BlendMode mode = SDL_BLENDMODE_NONE;
        SDL_GetTextureBlendMode(tex, &mode);
        const bool own =
            rastered || (t.fixedPixels && d.w == static_cast<float>(si.w) && d.h == static_cast<float>(si.h));
        if (keepTurned_ && own && mode == SDL_BLENDMODE_BLEND &&
            static_cast<int64_t>(si.w) * si.h <= SdlTurnedCopies::kMostPixels) {
            RasterKey picture = fadeKey;
            picture.flip = flip;
            TurnKey key{picture, static_cast<int>(std::lround(turn / SdlTurnedCopies::TurnStep(radius))),
                        static_cast<int>(std::lround(center.x * 16)),
                        static_cast<int>(std::lround(center.y * 16))};
            SDL_Rect at{static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w),
                        static_cast<int>(d.h)};
            // Made by our own turn where it can be.
            const bool ownTurn = ownTurns_ && PlainScale();
            const TurnPictureInto turnInto = [&](std::vector<uint32_t>& out, SDL_Rect& place) {
                return ownTurn &&
                       turnBuffer_.Turn(fadeKey, tex, si, at, -turn, center, flip, readPixels_, out, place);
            };
            if (turned_.Draw(renderer_, key, tex, si, at, -turn, center, flip, applyClip_, readPixels_,
                             blendOnScreen_, turnInto))
                return;
        }
        if (ownTurns_ && own && mode == SDL_BLENDMODE_BLEND && PlainScale()) {
            const SDL_Rect at{static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w),
                              static_cast<int>(d.h)};
            if (turnBuffer_.Draw(renderer_, fadeKey, tex, si, at, -turn, center, flip, readPixels_,
                                 blendOnScreen_))
                return;
        }
        SDL_RenderCopyExF(renderer_, tex, &si, &d, -turn, &center, static_cast<SDL_RendererFlip>(flip));
    } else {
        SDL_FPoint center{pivot.x - dst.x, dst.yMax() - pivot.y};
        SDL_RenderCopyExF(renderer_, tex, &si, &d, -rotationDegrees, rotationDegrees == 0 ? nullptr : &center,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderBackend::PrepareScaled(TextureId texture) {
    if (!software_ || !stretchBuffer_ || texture >= textures_.size()) return;
    const Tex& t = textures_[texture];
    if (t.texture && t.fixedPixels) stretch_.Keep(texture, t.serial, t.texture, readPixels_);
}

bool SdlRenderBackend::DrawStretchedByCoverage(TextureId texture, const SDL_Rect& si, int w, int h,
                                               const SDL_Rect& to, const SDL_Rect& shown) {
    Tex& t = textures_[texture];
    const bool hiding = hidden_ && target_ == 0;
    auto screenBox = [&](const SDL_Rect& r) {
        return ScreenBox{r.x, height_ - r.y - r.h, r.x + r.w, height_ - r.y};
    };
    // An opaque picture wholly on the target with none of it hidden the renderer stretches straight
    // onto it.
    if (t.opaque && SDL_RectEquals(&shown, &to) &&
        !(hiding && AnyHidden(screenBox(shown), hidden_, hiddenCount_)))
        return false;
    const std::vector<CoveragePart>* reads = stretch_.Keep(texture, t.serial, t.texture, readPixels_);
    if (!reads) return false;
    SdlStretchBuffer::PiecesOf(*reads, si, w, h, to, shown, pieces_);
    // The pieces in the window's pixels, less what the calls after this one cover.
    pieceBoxes_.clear();
    pieceSolid_.clear();
    for (const StretchPiece& p : pieces_) {
        if (!hiding) {
            pieceBoxes_.push_back({p.box.x - shown.x, p.box.y - shown.y, p.box.w, p.box.h});
            pieceSolid_.push_back(p.solid);
            continue;
        }
        UncoveredParts(screenBox(p.box), hidden_, hiddenCount_, unhidden_);
        for (const ScreenBox& b : unhidden_) {
            pieceBoxes_.push_back({b.x0 - shown.x, height_ - b.y1 - shown.y, b.x1 - b.x0, b.y1 - b.y0});
            pieceSolid_.push_back(p.solid);
        }
    }
    if (pieceBoxes_.empty()) return true;  // all of it clear or hidden
    const SDL_Rect window{shown.x - to.x, shown.y - to.y, shown.w, shown.h};
    SDL_Texture* s = stretch_.Stretched(renderer_, texture, t.serial, t.texture, si, w, h, window, 255,
                                        readPixels_, &pieceBoxes_);
    if (!s) return false;
    SDL_SetTextureColorMod(s, 255, 255, 255);
    SDL_SetTextureAlphaMod(s, 255);
    for (bool solid : {true, false}) {
        SDL_SetTextureBlendMode(s, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        for (size_t i = 0; i < pieceBoxes_.size(); ++i) {
            if (pieceSolid_[i] != solid) continue;
            const SDL_Rect& from = pieceBoxes_[i];
            const SDL_Rect onto{from.x + shown.x, from.y + shown.y, from.w, from.h};
            SDL_RenderCopy(renderer_, s, &from, &onto);
        }
    }
    return true;
}

SDL_Surface* SdlRenderBackend::ScreenPixels() {
    if (!software_ || target_ != 0 || !PlainScale()) return nullptr;
    SDL_Surface* screen = ScreenSurface();
    if (!screen || screen->w != width_ || screen->h != height_ || SDL_MUSTLOCK(screen) ||
        (screen->format->format != SDL_PIXELFORMAT_ARGB8888 &&
         screen->format->format != SDL_PIXELFORMAT_RGB888))
        return nullptr;
    SDL_RenderFlush(renderer_);
    return screen;
}

bool SdlRenderBackend::BlendOnScreen(const uint32_t* pixels, int w, int h, int pitch, SDL_Point to,
                                     uint32_t mod) {
    return OnScreen(pixels, w, h, pitch, to, ScreenWrite::Blend, mod);
}

bool SdlRenderBackend::OnScreen(const uint32_t* pixels, int w, int h, int pitch, SDL_Point to,
                                ScreenWrite how, uint32_t mod) {
    SDL_Surface* screen = ScreenPixels();
    if (!screen) return false;
    SDL_Rect box{to.x, to.y, w, h}, reach{0, 0, width_, height_}, inside;
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip{};
        SDL_RenderGetClipRect(renderer_, &clip);
        if (!SDL_IntersectRect(&reach, &clip, &reach)) return true;
    }
    if (!SDL_IntersectRect(&box, &reach, &inside)) return true;
    const bool screenAlpha = screen->format->format == SDL_PIXELFORMAT_ARGB8888;
    // A copy onto a screen without alpha leaves its unused byte 0, as the renderer's does.
    const uint32_t keep = screen->format->format == SDL_PIXELFORMAT_RGB888 ? 0x00FFFFFFu : 0xFFFFFFFFu;
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        const uint32_t* from = pixels + static_cast<ptrdiff_t>(y - to.y) * pitch + (inside.x - to.x);
        uint32_t* onto = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(screen->pixels) +
                                                     static_cast<ptrdiff_t>(y) * screen->pitch) +
                         inside.x;
        // The screen is larger than the caches and seldom in them: the rows two ahead are fetched
        // while this one is drawn (a row is too short for the processor to see the walk in time).
        if (y + 2 < inside.y + inside.h)
            for (int x = 0; x < inside.w; x += 16) {
                __builtin_prefetch(from + 2 * static_cast<ptrdiff_t>(pitch) + x);
                __builtin_prefetch(reinterpret_cast<const uint8_t*>(onto + x) +
                                   2 * static_cast<ptrdiff_t>(screen->pitch));
            }
        // The renderer blends a modulated picture through another blitter, with other sums.
        if (how == ScreenWrite::Copy)
            CopyRow(from, onto, inside.w, keep);
        else if (mod == 0xFFFFFFFFu)
            BlendRow(from, onto, inside.w);
        else
            BlendRowModulated(from, onto, inside.w, mod, screenAlpha);
    }
    return true;
}

bool SdlRenderBackend::BlendKept(const RasterKey& key, SDL_Texture* tex, const SDL_Rect& si, SDL_Point to) {
    if (!blendKept_ || !software_ || target_ != 0) return false;
    // Only what the renderer blends by the picture's own alpha: unmodulated, from ARGB pixels.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    Uint8 r = 0, g = 0, b = 0, a = 0;
    Uint32 format = 0;
    if (SDL_GetTextureBlendMode(tex, &mode) != 0 || mode != SDL_BLENDMODE_BLEND ||
        SDL_GetTextureColorMod(tex, &r, &g, &b) != 0 || SDL_GetTextureAlphaMod(tex, &a) != 0 ||
        (r & g & b & a) != 255 || SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    if (!ScreenPixels()) return false;
    const std::vector<uint32_t>* pixels = kept_.PixelsOf(key, tex, si, readPixels_);
    return pixels && BlendOnScreen(pixels->data(), si.w, si.h, si.w, to);
}

SDL_Surface* SdlRenderBackend::ScreenSurface() const {
    if (screenSurface_) return screenSurface_;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

Uint32 SdlRenderBackend::ScreenFormat() const {
    SDL_Surface* screen = software_ ? ScreenSurface() : nullptr;
    return screen && screen->format->format == SDL_PIXELFORMAT_RGB888 ? SDL_PIXELFORMAT_RGB888
                                                                      : SDL_PIXELFORMAT_ARGB8888;
}

SDL_Rect SdlRenderBackend::ReachOf(const Rect& dst, float rotationDegrees, Vec2 pivot) const {
    float x0 = dst.x, x1 = dst.xMax(), y0 = dst.y, y1 = dst.yMax();
    if (rotationDegrees != 0) {
        // Turned about the pivot: anywhere within the farthest corner's reach of it.
        float r = 0;
        for (float cx : {dst.x, dst.xMax()})
            for (float cy : {dst.y, dst.yMax()}) r = std::max(r, std::hypot(cx - pivot.x, cy - pivot.y));
        x0 = pivot.x - r, x1 = pivot.x + r, y0 = pivot.y - r, y1 = pivot.y + r;
    }
    if (!(std::fabs(x0) < 1e7f && std::fabs(x1) < 1e7f && std::fabs(y0) < 1e7f && std::fabs(y1) < 1e7f))
        return {0, 0, width_, height_};
    const int left = static_cast<int>(std::floor(x0)) - 1, right = static_cast<int>(std::ceil(x1)) + 1;
    const int top = static_cast<int>(std::floor(FlipY(y1))) - 1,
              bottom = static_cast<int>(std::ceil(FlipY(y0))) + 1;
    return {left, top, right - left, bottom - top};
}

bool SdlRenderBackend::PlainScale() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    SDL_Rect view{};
    SDL_RenderGetViewport(renderer_, &view);
    return sx == 1 && sy == 1 && view.x == 0 && view.y == 0;
}

bool SdlRenderBackend::StretchedPart(const SDL_Rect& to, SDL_Rect& shown) const {
    // A window larger than the game's screen scales every copy: the stretch would be done twice.
    if (!PlainScale()) return false;
    int tw = width_, th = height_;
    if (target_) SDL_QueryTexture(textures_[target_].texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect bounds{0, 0, tw, th};
    const bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_Rect clip{};
    if (clipped) SDL_RenderGetClipRect(renderer_, &clip);
    if (to.x >= 0 && to.y >= 0 && to.x + to.w <= tw && to.y + to.h <= th) {
        // Inside the target the renderer stretches straight onto it, and a clip that cuts the copy
        // makes it work out a part of the picture of its own.
        SDL_Rect inside{};
        if (clipped && !(SDL_IntersectRect(&to, &clip, &inside) && SDL_RectEquals(&inside, &to)))
            return false;
        shown = to;
        return true;
    }
    // Reaching past the edge, it is stretched whole into a picture of its own first, and that is
    // copied where it shows.
    if (!SDL_IntersectRect(&to, &bounds, &shown) || (clipped && !SDL_IntersectRect(&shown, &clip, &shown)))
        shown = {};
    return true;
}

bool SdlRenderBackend::CutToTarget(SDL_Rect& si, SDL_FRect& d) const {
    int tw = width_, th = height_;
    if (target_) SDL_QueryTexture(textures_[target_].texture, nullptr, nullptr, &tw, &th);
    if (d.x >= 0 && d.y >= 0 && d.x + d.w <= tw && d.y + d.h <= th) return true;
    // Per axis: the renderer puts the whole picture on the whole pixels from `at` cut toward zero,
    // `size` cut likewise. The part on the target keeps the picture's own edges where they show (so
    // neighbours meet as before); an edge cut off lies outside, on the source pixel past the part.
    auto cut = [](int& from, int& count, float& at, float& size, int limit) {
        const int x0 = static_cast<int>(at), n = static_cast<int>(size);
        const int v0 = std::max(x0, 0), v1 = std::min(x0 + n, limit);
        if (n <= 0 || count <= 0 || v1 <= v0) return false;
        const double k = count / static_cast<double>(n);  // source pixels a shown pixel
        int a = from, b = from + count, p0 = x0, p1 = x0 + n;
        if (v0 > x0) {
            a = std::clamp(static_cast<int>(std::floor(from + (v0 - x0) * k)), from, from + count - 1);
            p0 = x0 + static_cast<int>(std::floor((a - from) / k));
        }
        if (v1 < x0 + n) {
            b = std::clamp(static_cast<int>(std::ceil(from + (v1 - x0) * k)), a + 1, from + count);
            p1 = x0 + static_cast<int>(std::ceil((b - from) / k));
        }
        from = a;
        count = b - a;
        at = static_cast<float>(p0);
        size = static_cast<float>(p1 - p0);
        return true;
    };
    return cut(si.x, si.w, d.x, d.w, tw) && cut(si.y, si.h, d.y, d.h, th);
}

void SdlRenderBackend::SetMod(Tex& t, Color color, bool blend) {
    uint32_t mod = (static_cast<uint32_t>(ToByte(color.r)) << 24) | (ToByte(color.g) << 16) |
                   (ToByte(color.b) << 8) | ToByte(color.a);
    if (mod != t.mod) {
        SDL_SetTextureColorMod(t.texture, ToByte(color.r), ToByte(color.g), ToByte(color.b));
        SDL_SetTextureAlphaMod(t.texture, ToByte(color.a));
        t.mod = mod;
    }
    int b = blend ? 1 : 0;
    if (b != t.blend) {
        SDL_SetTextureBlendMode(t.texture, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        t.blend = b;
    }
}

const std::vector<CoveragePart>* SdlRenderBackend::CoverageOf(TextureId texture) {
    Tex& t = textures_[texture];
    int w = 0, h = 0;
    SDL_QueryTexture(t.texture, nullptr, nullptr, &w, &h);
    if (static_cast<int64_t>(w) * h < (t.fixedPixels ? kCoverageLeastPixels : kCoverageLeastTargetPixels))
        return nullptr;
    if (t.coveredAt == t.drawnInto + 1) return t.coverage.empty() ? nullptr : &t.coverage;
    coverAskedNow_[texture] = {texture, t.serial, t.drawnInto};
    return nullptr;
}

bool SdlRenderBackend::DrawByCoverage(SDL_Texture* tex, const std::vector<CoveragePart>& parts, SDL_Rect si,
                                      int x, int y, Tex* owner, const std::vector<uint32_t>* pixels,
                                      int pitch) {
    // What of the screen can be drawn on: parts wholly outside it are left out.
    SDL_Rect reach{0, 0, width_, height_};
    if (auto c = clips_.find(0); c != clips_.end()) {
        const Rect& r = c->second;
        reach = {static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(FlipY(r.yMax()))),
                 static_cast<int>(std::ceil(r.width)) + 1, static_cast<int>(std::ceil(r.height)) + 1};
    }
    // With the picture's pixels, straight into the screen's: the solid parts copied row by row,
    // the others blended with the renderer's sums four pixels at once. The renderer converts each
    // pixel of a copy onto a screen of another format, and blends one pixel at a time.
    if (pixels && ScreenPixels()) {
        bool straight = true;
        for (bool solid : {true, false}) {
            auto draw = [&](const SDL_Rect& f, const SDL_Rect& t) {
                MarkDrawn(t);
                if (straight)
                    straight = OnScreen(pixels->data() + static_cast<ptrdiff_t>(f.y) * pitch + f.x, t.w, t.h,
                                        pitch, {t.x, t.y}, solid ? ScreenWrite::Copy : ScreenWrite::Blend);
                if (straight) return;
                if (owner)
                    SetMod(*owner, Color::White(), !solid);
                else
                    SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
                CopyOnWindowPixels(renderer_, tex, &f, t);
            };
            DrawCoverageParts(renderer_, tex, parts, solid, si, x, y, reach,
                              [&](const SDL_Rect& f, const SDL_Rect& t) { EachUnhidden(f, t, draw); });
        }
        return true;
    }
    for (bool solid : {true, false}) {
        if (owner)
            SetMod(*owner, Color::White(), !solid);
        else
            SDL_SetTextureBlendMode(tex, solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (hidden_ && target_ == 0)
            DrawCoverageParts(renderer_, tex, parts, solid, si, x, y, reach,
                              [&](const SDL_Rect& from, const SDL_Rect& to) { CopyUnhidden(tex, from, to); });
        else
            DrawCoverageParts(renderer_, tex, parts, solid, si, x, y, reach);
    }
    return false;
}

size_t SdlRenderBackend::coverageCount() const {
    size_t n = rasters_.coverageCount();
    for (const Tex& t : textures_) n += t.texture && t.coveredAt != 0 && t.coveredAt == t.drawnInto + 1;
    return n;
}

bool SdlRenderBackend::ReadPixels(SDL_Texture* source, SDL_Rect part, std::vector<uint32_t>& out) {
    const int w = part.w, h = part.h;
    out.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    // A render target that holds its pixels as they are asked for is read where it is: a copy of
    // it would be fresh memory as large as the picture, paid for in page faults.
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(source, &format, &access, nullptr, nullptr) == 0 &&
        access == SDL_TEXTUREACCESS_TARGET && format == SDL_PIXELFORMAT_ARGB8888) {
        const bool read =
            SDL_SetRenderTarget(renderer_, source) == 0 &&
            SDL_RenderReadPixels(renderer_, &part, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4) == 0;
        SDL_SetRenderTarget(renderer_, previous);
        ApplyClip();
        if (read) return true;
    }
    SDL_Texture* copy =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    bool read = false;
    if (copy && SDL_SetRenderTarget(renderer_, copy) == 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_NONE);
        Uint8 r, g, b, a;
        SDL_BlendMode mode;
        SDL_GetTextureColorMod(source, &r, &g, &b);
        SDL_GetTextureAlphaMod(source, &a);
        SDL_GetTextureBlendMode(source, &mode);
        SDL_SetTextureColorMod(source, 255, 255, 255);
        SDL_SetTextureAlphaMod(source, 255);
        SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer_, source, &part, nullptr);
        read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4) == 0;
        SDL_SetTextureColorMod(source, r, g, b);
        SDL_SetTextureAlphaMod(source, a);
        SDL_SetTextureBlendMode(source, mode);
    }
    SDL_SetRenderTarget(renderer_, previous);
    ApplyClip();
    if (copy) SDL_DestroyTexture(copy);
    return read;
}

void SdlRenderBackend::KeepPixels(std::vector<uint32_t>&& buffer) {
    if (buffer.capacity() < kSmallestSparePixels) return;
    buffer.clear();
    sparePixels_.push_back(std::move(buffer));
    if (sparePixels_.size() <= kSparePixelBuffers) return;
    auto smallest =
        std::min_element(sparePixels_.begin(), sparePixels_.end(),
                         [](const auto& a, const auto& b) { return a.capacity() < b.capacity(); });
    sparePixels_.erase(smallest);
}

std::vector<uint32_t> SdlRenderBackend::TakePixels(size_t count) {
    auto best = sparePixels_.end();
    for (auto it = sparePixels_.begin(); it != sparePixels_.end(); ++it)
        if (it->capacity() >= count && (best == sparePixels_.end() || it->capacity() < best->capacity()))
            best = it;
    if (best == sparePixels_.end()) return {};
    std::vector<uint32_t> buffer = std::move(*best);
    sparePixels_.erase(best);
    return buffer;
}

SDL_Texture* SdlRenderBackend::Variant(TextureId texture, Color color, int flip) {
    uint32_t rgba = (static_cast<uint32_t>(ToByte(color.r)) << 24) | (ToByte(color.g) << 16) |
                    (ToByte(color.b) << 8) | ToByte(color.a);
    auto key = std::make_tuple(texture, rgba, flip);
    auto it = variants_.find(key);
    if (it != variants_.end()) {
        it->second.lastUse = ++variantUse_;
        return it->second.texture;
    }
    // Made at the first request, so a look is the same from its first frame on whether or not its
    // layer is kept (a copy blends through SDL's faster blitter, a level or two apart from a tint).
    Tex& t = textures_[texture];
    int w = 0, h = 0;
    SDL_QueryTexture(t.texture, nullptr, nullptr, &w, &h);
    if (w * h > 512 * 512) return nullptr;  // large pictures are drawn the slow way rather than copied
    SDL_Texture* v = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!v) return nullptr;
    if (variants_.size() >= kVariantLimit) {
        auto oldest = variants_.begin();
        for (auto i = variants_.begin(); i != variants_.end(); ++i)
            if (i->second.lastUse < oldest->second.lastUse) oldest = i;
        SDL_DestroyTexture(oldest->second.texture);
        variants_.erase(oldest);
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, v);
    SDL_SetTextureBlendMode(v, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SetMod(textures_[texture], {color.r, color.g, color.b, 1}, false);
    SDL_RenderCopyEx(renderer_, t.texture, nullptr, nullptr, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    SDL_SetRenderTarget(renderer_, previous);
    SDL_SetTextureBlendMode(v, t.opaque && color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(v, ToByte(color.a));
    variants_[key] = {v, ++variantUse_};
    return v;
}

SDL_Texture* SdlRenderBackend::RasterFor(const RasterKey& key) {
    if (SDL_Texture* kept = rasters_.Find(key)) return kept;
    if (SdlRasterCache::IsLarge(key)) {
        rasters_.Ask(key);
        return nullptr;
    }
    // Small rasters come and go within a frame: made again, one has the same pixels.
    if (rasters_.pixels() > SdlRasterCache::kBudget) DropRasters(SdlRasterCache::kBudget * 3 / 4, true);
    return MakeRaster(key);
}

SDL_Texture* SdlRenderBackend::MakeRaster(const RasterKey& key) {
    if (key.texture >= textures_.size() || !textures_[key.texture].texture) return nullptr;
    Tex& t = textures_[key.texture];
    SDL_Texture* r = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       key.width, key.height);
    if (!r) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, r);
    SDL_SetTextureBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    Color tint{((key.rgb >> 16) & 0xFF) / 255.0f, ((key.rgb >> 8) & 0xFF) / 255.0f, (key.rgb & 0xFF) / 255.0f,
               1};
    SetMod(t, tint, false);
    SDL_Rect part{key.x, key.y, key.w, key.h};
    SDL_RenderCopyEx(renderer_, t.texture, &part, nullptr, 0, nullptr,
                     static_cast<SDL_RendererFlip>(key.flip));
    const bool large = SdlRasterCache::IsLarge(key);
    std::vector<CoveragePart> coverage;
    std::vector<uint32_t> pixels;
    if (large && !t.opaque) {
        pixels.resize(static_cast<size_t>(key.width) * static_cast<size_t>(key.height));
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                 key.width * 4) == 0)
            coverage = FindCoverage(pixels.data(), key.width, key.height, key.width, kShownTileWidth,
                                    kShownTileHeight);
        if (coverage.empty()) pixels.clear();
    }
    SDL_SetRenderTarget(renderer_, previous);
    ApplyClip();
    rasters_.Add(key, r, large, std::move(coverage), std::move(pixels));
    return r;
}

void SdlRenderBackend::DropRasters(size_t keepPixels, bool smallOnly) {
    rasters_.Drop(keepPixels, smallOnly, [this](SDL_Texture* raster, bool large) {
        // A large one's calls draw the scaled copy again until it is made again.
        if (large) ++looks_;
        fades_.ForgetSource(raster);
    });
}

void SdlRenderBackend::DropRastersOf(TextureId texture) {
    fades_.DropOf(texture);
    turned_.DropOf(texture);
    turnBuffer_.DropOf(texture);
    plates_.DropOf(texture);
    kept_.DropOf(texture);
    rasters_.DropOf(texture);
}

void SdlRenderBackend::BeginFrame() {
    frameTextUse_ = textUse_;
    // Fades asked for in this frame and the one before are made, and the kept frame is drawn
    // again with them.
    looks_ += fades_.MakeAsked(renderer_, readPixels_);
    // Each one dropped is blended by the renderer again.
    if (fades_.pixels() > SdlFadedCopies::kBudget) looks_ += fades_.Drop(SdlFadedCopies::kBudget * 3 / 4);
    // Between frames: large rasters asked for in this frame and the one before are made, and the
    // kept frame is drawn again with them.
    // A picture the stretch buffer holds is stretched where it shows for about a fifth of what its
    // raster costs to make: its raster waits until the size has held for a while (the end of a
    // zoom's ease shows each size for a few frames).
    // Those are made one a frame: a parallax's layers settle on their sizes together, and
    // making all of their rasters at once would cost a frame of its own.
    bool madeHeld = false;
    for (const SdlRasterCache::Asked& asked : rasters_.Due()) {
        const bool held = asked.key.flip == 0 && stretch_.Reads(asked.key.texture, asked.key.serial);
        if (held && (asked.frames < kStretchedRasterWait || madeHeld)) continue;
        if (MakeRaster(asked.key)) {
            ++looks_;
            madeHeld = madeHeld || held;
        }
    }
    rasters_.NextFrame();
    turned_.NextFrame();
    turnBuffer_.NextFrame();
    plates_.NextFrame();
    kept_.NextFrame();
    // Textures drawn at their own size, unchanged, in this frame and the one before: their
    // coverage is read (it draws the same pixels, so the looks stay).
    for (const auto& [id, version] : coverAskedNow_) {
        auto before = coverAskedBefore_.find(id);
        if (before == coverAskedBefore_.end() || !(before->second == version) || id >= textures_.size())
            continue;
        Tex& t = textures_[id];
        if (!t.texture || t.serial != version.serial || t.drawnInto != version.drawnInto) continue;
        int w = 0, h = 0;
        SDL_QueryTexture(t.texture, nullptr, nullptr, &w, &h);
        t.coverage.clear();
        KeepPixels(std::move(t.pixels));
        t.pixels = {};
        std::vector<uint32_t> pixels = TakePixels(static_cast<size_t>(w) * static_cast<size_t>(h));
        if (ReadPixels(t.texture, {0, 0, w, h}, pixels)) {
            t.coverage = FindCoverage(pixels.data(), w, h, w, kShownTileWidth, kShownTileHeight);
            if (!t.coverage.empty()) t.pixels.swap(pixels);
        }
        KeepPixels(std::move(pixels));
        t.coveredAt = t.drawnInto + 1;
    }
    coverAskedBefore_.swap(coverAskedNow_);
    coverAskedNow_.clear();
    if (rasters_.pixels() > SdlRasterCache::kBudget) DropRasters(SdlRasterCache::kBudget * 3 / 4, false);
}

void SdlRenderBackend::DrawGeometry(TextureId texture, const Vertex* v, int n, const int* indices, int ni,
                                    bool blend) {
    if (n <= 0) return;
    if (target_ == 0) DrawingOnScreen();
    if (target_ == 0) {
        MarkDrawn(ReachOf(BoundsOf(v, n, [](const Vertex& p) { return p.position; }), 0, {}));
    }
    // Upright quads (UI pictures, nine-sliced panels) are copies: a software renderer copies a
    // rectangle far faster than it fills triangles, and fills it to the last pixel.
    if (blend && indices && n % 4 == 0 && ni == n / 4 * 6 && n <= 4 * 64) {
        Upright quads[64];
        bool all = true;
        for (int q = 0; q < n / 4 && all; ++q) all = UprightQuad(v, indices + 6 * q, 4 * q, quads[q]);
        if (all) {
            Vec2 size = texture ? TextureSize(texture) : Vec2{1, 1};
            Slice slices[64];
            int count = 0;
            for (int q = 0; q < n / 4; ++q) {
                Upright& u = quads[q];
                // Edges on whole pixels: neighbours (a panel's slices) share them, so no seam opens.
                float x0 = std::round(u.dst.x), y0 = std::round(u.dst.y);
                float x1 = std::round(u.dst.xMax()), y1 = std::round(u.dst.yMax());
                if (x1 <= x0 || y1 <= y0) continue;
                Slice& slice = slices[count++];
                slice.dst = {x0, y0, x1 - x0, y1 - y0};
                slice.flipX = u.uv.width < 0;
                slice.flipY = u.uv.height < 0;
                slice.src = {std::min(u.uv.x, u.uv.xMax()) * size.x, std::min(u.uv.y, u.uv.yMax()) * size.y,
                             std::fabs(u.uv.width) * size.x, std::fabs(u.uv.height) * size.y};
                slice.color = u.color;
            }
            if (count > 1 && DrawPlate(texture, slices, count)) return;
            for (int i = 0; i < count; ++i) {
                const Slice& slice = slices[i];
                DrawTexture(texture, slice.src, slice.dst, slice.color, 0, {}, slice.flipX, slice.flipY);
            }
            return;
        }
    }
    scratch_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        SDL_Vertex& s = scratch_[i];
        s.position = {v[i].position.x, FlipY(v[i].position.y)};
        s.color = {ToByte(v[i].color.r), ToByte(v[i].color.g), ToByte(v[i].color.b), ToByte(v[i].color.a)};
        // SDL draws none of the geometry when any coordinate lies outside the texture.
        s.tex_coord = {std::clamp(v[i].uv.x, 0.0f, 1.0f), std::clamp(v[i].uv.y, 0.0f, 1.0f)};
    }
    SDL_Texture* tex = texture && texture < textures_.size() ? textures_[texture].texture : nullptr;
    if (tex) {
        bool opaque = textures_[texture].opaque;
        for (int i = 0; i < n && opaque; ++i) opaque = scratch_[i].color.a == 255;
        SetMod(textures_[texture], Color::White(), !(opaque || !blend));
    }
    SDL_RenderGeometry(renderer_, tex, scratch_.data(), n, indices, ni);
}

bool SdlRenderBackend::DrawPlate(TextureId texture, const Slice* slices, int count) {
    if (!software_ || !composePlates_ || texture == 0 || texture >= textures_.size() ||
        !textures_[texture].texture || !textures_[texture].fixedPixels || !PlainScale())
        return false;
    Tex& t = textures_[texture];
    // Each piece placed as DrawTexture places it: untinted, unflipped, at full alpha, copied at its
    // own size or from its raster.
    struct Placed {
        SDL_Rect si, to;
        bool own;
    };
    Placed placed[64];
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int i = 0; i < count; ++i) {
        const Slice& s = slices[i];
        if (s.flipX || s.flipY || ToByte(s.color.r) != 255 || ToByte(s.color.g) != 255 ||
            ToByte(s.color.b) != 255 || ToByte(s.color.a) != 255)
            return false;
        const SDL_FRect d{s.dst.x, FlipY(s.dst.yMax()), s.dst.width, s.dst.height};
        const SDL_FRect sr{s.src.x * t.scale.x, s.src.y * t.scale.y, s.src.width * t.scale.x,
                           s.src.height * t.scale.y};
        Placed& p = placed[i];
        p.si = {static_cast<int>(std::floor(sr.x + 0.001f)), static_cast<int>(std::floor(sr.y + 0.001f)),
                static_cast<int>(std::lround(sr.w)), static_cast<int>(std::lround(sr.h))};
        p.own = std::fabs(d.w - p.si.w) < 0.01f && std::fabs(d.h - p.si.h) < 0.01f;
        p.to = p.own ? SDL_Rect{static_cast<int>(std::round(d.x)), static_cast<int>(std::round(d.y)), p.si.w,
                                p.si.h}
                     : SDL_Rect{static_cast<int>(d.x), static_cast<int>(d.y), static_cast<int>(d.w),
                                static_cast<int>(d.h)};
        if (p.to.w <= 0 || p.to.h <= 0 || p.si.w <= 0 || p.si.h <= 0) return false;
        // Pieces side by side only: where two overlapped, the plate would hold only the later one.
        for (int j = 0; j < i; ++j)
            if (SDL_HasIntersection(&p.to, &placed[j].to)) return false;
        x0 = i ? std::min(x0, p.to.x) : p.to.x, y0 = i ? std::min(y0, p.to.y) : p.to.y;
        x1 = i ? std::max(x1, p.to.x + p.to.w) : p.to.x + p.to.w;
        y1 = i ? std::max(y1, p.to.y + p.to.h) : p.to.y + p.to.h;
    }
    if (static_cast<int64_t>(x1 - x0) * (y1 - y0) > SdlComposedPlates::kMostPixels) return false;
    plateKey_.assign({static_cast<int>(texture), static_cast<int>(t.serial & 0x7FFFFFFF),
                      static_cast<int>(t.serial >> 31), x1 - x0, y1 - y0});
    for (int i = 0; i < count; ++i) {
        const Placed& p = placed[i];
        plateKey_.insert(plateKey_.end(),
                         {p.si.x, p.si.y, p.si.w, p.si.h, p.to.x - x0, p.to.y - y0, p.to.w, p.to.h});
    }
    SDL_Texture* plate = plates_.Find(plateKey_);
    if (!plate) {
        if (!plates_.Due(plateKey_)) return false;
        platePieces_.clear();
        for (int i = 0; i < count; ++i) {
            const Placed& p = placed[i];
            const SDL_Rect to{p.to.x - x0, p.to.y - y0, p.to.w, p.to.h};
            if (p.own) {
                platePieces_.push_back({t.texture, p.si, to});
                continue;
            }
            if (static_cast<int64_t>(p.to.w) * p.to.h > SdlRasterCache::kMostPixels) return false;
            SDL_Texture* raster =
                RasterFor({texture, t.serial, p.si.x, p.si.y, p.si.w, p.si.h, p.to.w, p.to.h, 0xFFFFFFu, 0});
            if (!raster) return false;
            platePieces_.push_back({raster, {0, 0, p.to.w, p.to.h}, to});
        }
        plate = plates_.Make(renderer_, plateKey_, x1 - x0, y1 - y0, platePieces_, applyClip_);
        if (!plate) return false;
    }
    if (const std::vector<uint32_t>* pixels = plates_.PixelsOf(plateKey_, readPixels_))
        if (BlendOnScreen(pixels->data(), x1 - x0, y1 - y0, x1 - x0, {x0, y0})) return true;
    const SDL_Rect to{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderCopy(renderer_, plate, nullptr, &to);
    return true;
}

void SdlRenderBackend::DrawLines(const Vec2* p, int n, Color color, bool closed) {
    if (n < 2) return;
    if (target_ == 0) DrawingOnScreen();
    if (target_ == 0) {
        MarkDrawn(ReachOf(BoundsOf(p, n, [](const Vec2& q) { return q; }), 0, {}));
    }
    points_.resize(static_cast<size_t>(n) + (closed ? 1 : 0));
    for (int i = 0; i < n; ++i) points_[i] = {p[i].x, FlipY(p[i].y)};
    if (closed) points_[n] = points_[0];
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderDrawLinesF(renderer_, points_.data(), static_cast<int>(points_.size()));
}

void SdlRenderBackend::SetClipRect(const Rect* rect) {
    if (rect)
        clips_[target_] = *rect;
    else
        clips_.erase(target_);
    ApplyClip();
}

void SdlRenderBackend::ApplyClip() {
    auto it = clips_.find(target_);
    if (it == clips_.end()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = it->second;
    SDL_Rect r{static_cast<int>(std::lround(c.x)), static_cast<int>(std::lround(FlipY(c.yMax()))),
               static_cast<int>(std::lround(c.width)), static_cast<int>(std::lround(c.height))};
    SDL_RenderSetClipRect(renderer_, &r);
}

TextureId SdlRenderBackend::CreateRenderTarget(int width, int height, bool opaque) {
    // An opaque picture is copied onto the screen unblended: in the screen's own format the
    // renderer copies it row by row, where from another one it converts every pixel (about three
    // times as long onto a window without alpha).
    const Uint32 format = opaque ? ScreenFormat() : SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* t = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) {
        if (reported_.insert("<target>").second)
            Log::Warning(std::string("Render target can't be made: ") + SDL_GetError());
        return 0;
    }
    TextureId id = Add(t, {static_cast<float>(width), static_cast<float>(height)});
    textures_[id].opaque = opaque;
    return id;
}

bool SdlRenderBackend::CanKeepFrames() const {
    if (!SDL_RenderTargetSupported(renderer_)) return false;
    // A scaled window would scale the kept copy once more than the calls drawn straight on it.
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return false;
    return w == width_ && h == height_;
}

bool SdlRenderBackend::ReadScreen(std::vector<uint32_t>& pixels) {
    if (target_ != 0) return false;
    StartScreen();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return false;
    pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4) == 0;
}

void SdlRenderBackend::DrawKeptScreen(TextureId copy) {
    if (target_ != 0 || screenStarted_ || copy == 0 || copy >= textures_.size() || !textures_[copy].texture) {
        RenderBackend::DrawKeptScreen(copy);
        return;
    }
    pendingCopy_ = copy;
    frameCopy_ = {copy, textures_[copy].serial, textures_[copy].drawnInto};
    markedFrame_ = 0;
}

bool SdlRenderBackend::ScreenShows(uint64_t frame) const {
    // Only a software renderer's screen is memory that stays as drawn (a graphics driver's
    // buffers are swapped when shown).
    return software_ && frame != 0 && markedFrame_ == frame && CanKeepFrames();
}

void SdlRenderBackend::ResumeScreen() {
    screenStarted_ = true;
    pendingCopy_ = 0;
    frameCopy_ = {};
    resumed_ = true;
    touched_ = false;
}

void SdlRenderBackend::DrawKeptScreenPart(TextureId copy, const ScreenBox& part) {
    if (part.empty() || copy == 0 || copy >= textures_.size() || !textures_[copy].texture) return;
    DrawingOnScreen();
    TextureId target = target_;
    if (target) SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SetMod(textures_[copy], Color::White(), false);
    SDL_Rect box{part.x0, height_ - part.y1, part.x1 - part.x0, part.y1 - part.y0};
    if (target) {
        SDL_RenderCopy(renderer_, textures_[copy].texture, &box, &box);
    } else {
        // The screen still shows this copy where nothing was drawn over it since it was put there.
        const Version version{copy, textures_[copy].serial, textures_[copy].drawnInto};
        if (!(staleFor_ == version)) {
            stale_.MarkAll();
            staleFor_ = version;
        }
        stale_.MarkedParts(box, staleParts_);
        keptPutBack_ = 0;
        for (const SDL_Rect& r : staleParts_) {
            CopyUnhidden(textures_[copy].texture, r, r);
            unshown_.Mark(r);
            keptPutBack_ += static_cast<int64_t>(r.w) * r.h;
        }
        stale_.Unmark(box);
    }
    if (target) SDL_SetRenderTarget(renderer_, textures_[target].texture);
    ApplyClip();
}

void SdlRenderBackend::CopyUnhidden(SDL_Texture* tex, const SDL_Rect& from, const SDL_Rect& to) {
    EachUnhidden(from, to,
                 [&](const SDL_Rect& f, const SDL_Rect& t) { CopyOnWindowPixels(renderer_, tex, &f, t); });
}

void SdlRenderBackend::EachUnhidden(const SDL_Rect& from, const SDL_Rect& to,
                                    const std::function<void(const SDL_Rect&, const SDL_Rect&)>& draw) {
    const ScreenBox box{to.x, height_ - to.y - to.h, to.x + to.w, height_ - to.y};
    if (!hidden_ || !AnyHidden(box, hidden_, hiddenCount_)) {
        draw(from, to);
        return;
    }
    UncoveredParts(box, hidden_, hiddenCount_, unhidden_);
    for (const ScreenBox& b : unhidden_) {
        const SDL_Rect t{b.x0, height_ - b.y1, b.x1 - b.x0, b.y1 - b.y0};
        const SDL_Rect f{from.x + t.x - to.x, from.y + t.y - to.y, t.w, t.h};
        draw(f, t);
    }
}

void SdlRenderBackend::SolidBoxes(TextureId texture, const Rect& src, const Rect& dst, Color color,
                                  std::vector<ScreenBox>& out) {
    if (!software_ || !splitByCoverage_ || target_ != 0 || texture == 0 || texture >= textures_.size() ||
        !textures_[texture].texture || ToByte(color.a) != 255 || dst.width <= 0 || dst.height <= 0)
        return;
    const Tex& t = textures_[texture];
    // Placed as DrawTexture places it.
    SDL_FRect d{dst.x, FlipY(dst.yMax()), dst.width, dst.height};
    const SDL_FRect sr{src.x * t.scale.x, src.y * t.scale.y, src.width * t.scale.x, src.height * t.scale.y};
    SDL_Rect si{static_cast<int>(std::floor(sr.x + 0.001f)), static_cast<int>(std::floor(sr.y + 0.001f)),
                static_cast<int>(std::lround(sr.w)), static_cast<int>(std::lround(sr.h))};
    const bool white = ToByte(color.r) == 255 && ToByte(color.g) == 255 && ToByte(color.b) == 255;
    const std::vector<CoveragePart>* parts = nullptr;
    bool whole = false, stretched = false;
    if (std::fabs(d.w - si.w) < 0.01f && std::fabs(d.h - si.h) < 0.01f) {
        // At its own size: copied whole when opaque, else by the coverage read between frames.
        if (!white) return;
        d = {std::round(d.x), std::round(d.y), static_cast<float>(si.w), static_cast<float>(si.h)};
        int w = 0, h = 0;
        SDL_QueryTexture(t.texture, nullptr, nullptr, &w, &h);
        if (t.opaque)
            whole = si.x >= 0 && si.y >= 0 && si.x + si.w <= w && si.y + si.h <= h;
        else if (static_cast<int64_t>(w) * h >=
                     (t.fixedPixels ? kCoverageLeastPixels : kCoverageLeastTargetPixels) &&
                 t.coveredAt == t.drawnInto + 1 && !t.coverage.empty())
            parts = &t.coverage;
    } else {
        const int w = static_cast<int>(d.w), h = static_cast<int>(d.h);
        if (!t.fixedPixels || (w == si.w && h == si.h) || w <= 0 || h <= 0) return;
        const uint32_t rgb =
            (static_cast<uint32_t>(ToByte(color.r)) << 16) | (ToByte(color.g) << 8) | ToByte(color.b);
        const RasterKey key{texture, t.serial, si.x, si.y, si.w, si.h, w, h, rgb, 0};
        if (static_cast<int64_t>(w) * h <= SdlRasterCache::kMostPixels &&
            (!SdlRasterCache::IsLarge(key) || rasters_.Has(key))) {
            // Scaled: from its raster, when a large one is kept (it has the coverage).
            parts = rasters_.CoverageOf(key);
            si = {0, 0, w, h};
        } else {
            // Stretched where it shows, by what the stretch reads (see DrawStretchedByCoverage).
            const std::vector<CoveragePart>* reads = stretch_.Reads(texture, t.serial);
            const SDL_Rect to{static_cast<int>(d.x), static_cast<int>(d.y), w, h},
                screen{0, 0, width_, height_};
            SDL_Rect shown{};
            if (!stretchBuffer_ || !white || !reads || !PlainScale() ||
                !SDL_IntersectRect(&to, &screen, &shown))
                return;
            SdlStretchBuffer::PiecesOf(*reads, si, w, h, to, shown, pieces_);
            stretched = true;
        }
    }
    const int x = static_cast<int>(d.x), y = static_cast<int>(d.y);
    auto add = [&](SDL_Rect to) {
        // Cut to the screen, y up.
        const int x0 = std::max(to.x, 0), x1 = std::min(to.x + to.w, width_);
        const int top = std::max(to.y, 0), bottom = std::min(to.y + to.h, height_);
        if (x1 > x0 && bottom > top) out.push_back({x0, height_ - bottom, x1, height_ - top});
    };
    if (whole) {
        add({x, y, si.w, si.h});
        return;
    }
    if (stretched) {
        for (const StretchPiece& p : pieces_)
            if (p.solid) add(p.box);
        return;
    }
    if (!parts) return;
    for (const CoveragePart& p : *parts) {
        if (!p.solid) continue;
        SDL_Rect part{p.x, p.y, p.w, p.h}, from;
        if (SDL_IntersectRect(&part, &si, &from)) add({x + from.x - si.x, y + from.y - si.y, from.w, from.h});
    }
}

void SdlRenderBackend::PlaceOnScreen(TextureId texture, const Rect& src, Rect& dst) const {
    if (!software_ || texture == 0 || texture >= textures_.size() || !textures_[texture].texture ||
        !PlainScale())
        return;
    const Tex& t = textures_[texture];
    // As DrawTexture places it: at its own size on the nearest whole pixels, else where the
    // renderer's copy cuts its corner and size toward zero.
    const SDL_FRect sr{src.x * t.scale.x, src.y * t.scale.y, src.width * t.scale.x, src.height * t.scale.y};
    const int siw = static_cast<int>(std::lround(sr.w)), sih = static_cast<int>(std::lround(sr.h));
    const SDL_FRect d{dst.x, static_cast<float>(height_) - dst.yMax(), dst.width, dst.height};
    if (!(std::fabs(d.x) < 1e7f && std::fabs(d.y) < 1e7f && std::fabs(d.w) < 1e7f && std::fabs(d.h) < 1e7f))
        return;
    int x = 0, y = 0, w = 0, h = 0;
    if (std::fabs(d.w - siw) < 0.01f && std::fabs(d.h - sih) < 0.01f) {
        x = static_cast<int>(std::round(d.x));
        y = static_cast<int>(std::round(d.y));
        w = siw;
        h = sih;
    } else {
        x = static_cast<int>(d.x);
        y = static_cast<int>(d.y);
        w = static_cast<int>(d.w);
        h = static_cast<int>(d.h);
        // Cut to nothing, or to the picture's own size (then it isn't rescaled, but neither is it
        // drawn as one at its own size): left as asked.
        if (w <= 0 || h <= 0 || (w == siw && h == sih)) return;
    }
    dst = {static_cast<float>(x), static_cast<float>(height_ - y - h), static_cast<float>(w),
           static_cast<float>(h)};
}

void SdlRenderBackend::BeginScreen() {
    resumed_ = false;
    touched_ = false;
    screenStarted_ = false;
    pendingCopy_ = 0;
    frameCopy_ = {};
}

void SdlRenderBackend::StartScreen() {
    if (screenStarted_) return;
    screenStarted_ = true;
    unshown_.MarkAll();  // cleared, or the copy put over all of it
    if (pendingCopy_ == 0) {
        markedFrame_ = 0;
        stale_.MarkAll();
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        return;
    }
    // The copy covers the whole screen, whatever clip the call that needs it has set.
    TextureId copy = pendingCopy_;
    pendingCopy_ = 0;
    TextureId target = target_;
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    Tex& t = textures_[copy];
    SetMod(t, Color::White(), false);
    SDL_Rect whole{0, 0, width_, height_};
    SDL_RenderCopy(renderer_, t.texture, &whole, &whole);
    stale_.Unmark(whole);
    staleFor_ = {copy, t.serial, t.drawnInto};
    if (target) SDL_SetRenderTarget(renderer_, textures_[target].texture);
    ApplyClip();
}

void SdlRenderBackend::DrawingOnScreen() {
    StartScreen();
    frameCopy_ = {};
    markedFrame_ = 0;
    touched_ = true;
}

void SdlRenderBackend::PrepareScreen() { StartScreen(); }

bool SdlRenderBackend::PresentNeeded(bool overlay) {
    if (!overlay && !windowStale_ && resumed_ && !touched_) return false;  // nothing drawn over the last
    if (!overlay && frameCopy_.id != 0 && frameCopy_ == shown_) return false;
    StartScreen();
    shown_ = overlay ? Version{} : frameCopy_;
    windowStale_ = false;
    if (overlay) {
        markedFrame_ = 0;  // drawn over after this
        stale_.MarkAll();
        showWhole_ = true;
    }
    return true;
}

bool SdlRenderBackend::PartsToShow(std::vector<SDL_Rect>& out) {
    out.clear();
    const bool whole = showWhole_ || !software_ || !PlainScale() || !CanKeepFrames();
    showWhole_ = false;
    if (!whole) unshown_.MarkedParts({0, 0, width_, height_}, out, kShownGap);
    unshown_.Unmark({0, 0, width_, height_});
    return !whole;
}

void SdlRenderBackend::MarkDrawn(const SDL_Rect& box) {
    stale_.Mark(box);
    unshown_.Mark(box);
}

void SdlRenderBackend::SetRenderTarget(TextureId target) {
    SDL_Texture* t = target && target < textures_.size() ? textures_[target].texture : nullptr;
    if (t) ++textures_[target].drawnInto;
    SDL_SetRenderTarget(renderer_, t);
    target_ = t ? target : 0;
    targetHeight_ = t ? textures_[target].size.y : static_cast<float>(height_);
    ApplyClip();
}

void SdlRenderBackend::ReleaseTexture(TextureId texture) {
    if (texture == 0 || texture >= textures_.size() || !textures_[texture].texture || texture == placeholder_)
        return;
    for (const auto& [file, id] : byFile_)
        if (id == texture) return;  // image textures are shared and stay
    for (auto it = variants_.begin(); it != variants_.end();) {
        if (std::get<0>(it->first) == texture) {
            SDL_DestroyTexture(it->second.texture);
            it = variants_.erase(it);
        } else {
            ++it;
        }
    }
    if (texture == pendingCopy_) pendingCopy_ = 0;  // the screen starts black instead
    DropRastersOf(texture);
    stretch_.DropSource(texture);
    KeepPixels(std::move(textures_[texture].pixels));
    SDL_DestroyTexture(textures_[texture].texture);
    textures_[texture] = Tex{};
    clips_.erase(texture);
    freeIds_.push_back(texture);
}

void SdlRenderBackend::Clear(Color color) {
    if (target_ == 0) {
        // Clearing covers everything put off.
        screenStarted_ = true;
        pendingCopy_ = 0;
        frameCopy_ = {};
        markedFrame_ = 0;
        touched_ = true;
        stale_.MarkAll();
        unshown_.MarkAll();
    }
    SDL_SetRenderDrawColor(renderer_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    SDL_RenderClear(renderer_);
}

TTF_Font* SdlRenderBackend::Font(const TextStyle& style) {
    auto [it, added] = faces_.try_emplace(static_cast<int>(style.font));
    OpenFace& face = it->second;
    const std::string& file = FontFile(style.font);
    if (added && ttfStarted_) {
        size_t length = 0;
        face.bytes = SDL_LoadFile(file.c_str(), &length);
        if (face.bytes)
            face.font =
                TTF_OpenFontRW(SDL_RWFromConstMem(face.bytes, static_cast<int>(length)), 1, style.size);
        if (face.font) {
            TTF_SetFontKerning(face.font, 0);  // advances as the metrics reader measures them
            face.size = style.size;
        }
    }
    if (!face.font) {
        if (reported_.insert(file).second)
            Log::Error("Font can't be opened: " + file + " (" + TTF_GetError() + ")");
        return nullptr;
    }
    if (face.size != style.size) {
        if (TTF_SetFontSize(face.font, style.size) != 0) {
            face.size = 0;  // not known: set again next time
            if (reported_.insert(file + "@size").second)
                Log::Error("Font can't be set to size " + std::to_string(style.size) + ": " + file + " (" +
                           TTF_GetError() + ")");
            return nullptr;
        }
        face.size = style.size;
    }
    return face.font;
}

TextureId SdlRenderBackend::TextTexture(const std::string& line, const TextStyle& style) {
    auto key = std::make_tuple(static_cast<int>(style.font), style.size, line);
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUse = ++textUse_;
        return it->second.texture;
    }
    TTF_Font* font = Font(style);
    if (!font) return 0;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return 0;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    Vec2 size{static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_FreeSurface(s);
    if (!t) return 0;
    if (texts_.size() >= kTextCacheLimit) {
        // Drop the older half of the cache: texts not drawn for a while (never one drawn in this
        // frame: a recorded frame is played after it is drawn).
        std::vector<std::pair<uint64_t, decltype(texts_)::iterator>> byAge;
        for (auto i = texts_.begin(); i != texts_.end(); ++i)
            if (i->second.lastUse <= frameTextUse_) byAge.push_back({i->second.lastUse, i});
        std::sort(byAge.begin(), byAge.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i < byAge.size() / 2; ++i) {
            ReleaseTexture(byAge[i].second->second.texture);  // its tinted copies too: the id is reused
            texts_.erase(byAge[i].second);
        }
    }
    TextureId id = Add(t, size);
    textures_[id].fixedPixels = true;
    texts_[key] = {id, ++textUse_};
    return id;
}

}  // namespace engine
