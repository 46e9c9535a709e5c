#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/sdl/picture_coverage.h"
#include "engine/platform/sdl/sdl_composed_plates.h"
#include "engine/platform/sdl/sdl_faded_copies.h"
#include "engine/platform/sdl/sdl_kept_pixels.h"
#include "engine/platform/sdl/sdl_raster_cache.h"
#include "engine/platform/sdl/sdl_stale_cells.h"
#include "engine/platform/sdl/sdl_stretch_buffer.h"
#include "engine/platform/sdl/sdl_turn_buffer.h"
#include "engine/platform/sdl/sdl_turned_copies.h"
#include "engine/render/image_info.h"
#include "engine/render/render_backend.h"

namespace engine {

// Draws through SDL2's renderer on the game's logical 1280×720 screen. Images come in through
// SDL2_image (PNG, SVG), text through SDL2_ttf; rendered strings are cached per text, face and size.
class SdlRenderBackend : public RenderBackend {
public:
    SdlRenderBackend(SDL_Renderer* renderer, int width, int height);
    ~SdlRenderBackend() override;

    bool IsHeadless() const override { return false; }
    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }

    TextureId Texture(const std::string& file) override;
    TextureId TextureFromPixels(const std::string& name, const DecodedImage& image) override;
    TextureId PlaceholderTexture() override;
    Vec2 TextureSize(TextureId texture) const override;
    bool IsOpaque(TextureId texture) const override {
        return texture < textures_.size() && textures_[texture].texture && textures_[texture].opaque;
    }
    uint64_t TextureSerial(TextureId texture) const override {
        return texture < textures_.size() ? textures_[texture].serial : 0;
    }

    void DrawTexture(TextureId texture, const Rect& src, const Rect& dst, Color color, float rotationDegrees,
                     Vec2 pivot, bool flipX, bool flipY) override;
    void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount, bool blend) override;
    void DrawLines(const Vec2* points, int count, Color color, bool closed) override;
    void SetClipRect(const Rect* rect) override;
    TextureId CreateRenderTarget(int width, int height, bool opaque) override;
    void SetRenderTarget(TextureId target) override;
    TextureId CurrentRenderTarget() const override { return target_; }
    void ReleaseTexture(TextureId texture) override;
    // Keeps the picture's pixels for the stretch buffer, as its first stretched draw would.
    void PrepareScaled(TextureId texture) override;
    void Clear(Color color) override;
    void Flush() override { SDL_RenderFlush(renderer_); }
    // Not in a scaled window: each cached picture is rescaled on its own there, and two neighbours
    // sample the pixels along their shared edge differently (a column of background between two
    // ground pieces). Filled straight, their shared corners scale alike.
    bool PrefersCachedGeometry() const override { return software_ && PlainScale(); }
    void BeginFrame() override;
    uint64_t LooksVersion() const override { return looks_; }
    // Pictures kept rasterised at the size they are shown (a software renderer's scaled copies).
    size_t rasterCount(bool large) const { return rasters_.count(large); }
    // Faded copies of pictures (a software renderer's translucent pictures at their own size).
    size_t fadeCount() const { return fades_.count(); }
    // Large translucent pictures at their own size drawn by their coverage (solid parts copied,
    // clear ones skipped; on by default): off draws them as one blend, for comparisons.
    void SplitByCoverage(bool on) { splitByCoverage_ = on; }
    // Pictures whose coverage is known (large rasters and textures).
    size_t coverageCount() const;
    // A software renderer turns a picture by the nearest step of the angle at which its pixel
    // farthest from the pivot (`radius` pixels away) moves a quarter of a pixel at most, so a
    // turned copy made once serves the frames that turn it by about the same.
    static float TurnAngle(float degrees, float radius) {
        return SdlTurnedCopies::TurnAngle(degrees, radius);
    }
    // Turned copies kept (on by default): off turns each picture as it is drawn, for comparisons.
    void KeepTurnedCopies(bool on) { keepTurned_ = on; }
    // Scaled pictures reaching past the screen rescaled only where they are on it (on by default):
    // off gives the renderer the whole picture, for comparisons.
    void CutScaledToScreen(bool on) { cutScaled_ = on; }
    size_t turnedCount() const { return turned_.count(); }
    // Pictures turned without a kept copy go through the turn buffer (on by default): off has the
    // renderer turn them, for comparisons.
    void TurnThroughBuffer(bool on) { ownTurns_ = on; }
    size_t turnSourceCount() const { return turnBuffer_.count(); }
    // A small translucent picture scaled and turned or fading is drawn in one pass from its own
    // pixels (on by default): off has it rastered and turned as any other, for comparisons.
    void DrawSmallTurnsInOnePass(bool on) { smallTurns_ = on; }
    // The pieces of a nine-sliced panel copied once into one kept plate and blended from there (on
    // by default): off copies each piece, for comparisons.
    void ComposePlates(bool on) { composePlates_ = on; }
    size_t plateCount() const { return plates_.count(); }
    // The surface a software renderer made on a surface (not a window) draws the screen on: with it
    // the backend blends some pictures straight into the screen's pixels, as it does a window's.
    void SetScreenSurface(SDL_Surface* surface) { screenSurface_ = surface; }
    // A translucent picture copied at its own size onto the screen, unmodulated, is blended straight
    // from its pixels kept in memory (on by default): off has the renderer blend it.
    void BlendKeptPixels(bool on) { blendKept_ = on; }
    size_t keptPixelsCount() const { return kept_.count(); }
    // Large pictures scaled to a size they have no raster for (each frame of a zoom) stretched into
    // a kept buffer where they show, their fade put in its alpha (on by default): off hands them to
    // the renderer.
    void StretchThroughBuffer(bool on) { stretchBuffer_ = on; }
    // A large scaled picture the stretch buffer holds gets its raster once it has been shown at the
    // same size for this many frames running (others after two).
    static constexpr int kStretchedRasterWait = 8;
    size_t stretchSourceCount() const { return stretch_.sourceCount(); }
    bool CanKeepFrames() const override;
    bool ReadScreen(std::vector<uint32_t>& pixels) override;
    void DrawKeptScreen(TextureId copy) override;
    void MarkScreen(uint64_t frame) override { markedFrame_ = frame; }
    bool ScreenShows(uint64_t frame) const override;
    void ResumeScreen() override;
    void DrawKeptScreenPart(TextureId copy, const ScreenBox& part) override;
    // Known only for a software renderer: the solid parts of a picture drawn by its coverage, and
    // the whole of an opaque one copied at its own size.
    void SolidBoxes(TextureId texture, const Rect& src, const Rect& dst, Color color,
                    std::vector<ScreenBox>& out) override;
    // A software renderer at the screen's own scale puts a picture at its own size on the nearest
    // whole pixels and a scaled one on the whole pixels its corner and size are cut to.
    void PlaceOnScreen(TextureId texture, const Rect& src, Rect& dst) const override;
    // Drawing by coverage and the kept screen's parts leave out what lies inside the hidden boxes.
    void SetHidden(const ScreenBox* boxes, size_t count) override {
        hidden_ = boxes;
        hiddenCount_ = boxes ? count : 0;
    }

    // The platform's side of a frame on the screen. A frame starts black: the screen is cleared,
    // or covered with a kept copy, only when something is drawn on it or it is read.
    void BeginScreen();
    // Draws what was put off (before the screen is read or an overlay is drawn on it).
    void PrepareScreen();
    // Whether the frame must be shown: false when it is nothing but the same unchanged kept copy
    // as the frame shown last (the window still shows it). `overlay`: more is drawn on it.
    bool PresentNeeded(bool overlay);
    // The window's pixels can't be trusted any more (exposed, resized): the next frame is shown.
    void ScreenLost() {
        shown_ = {};
        windowStale_ = true;
        showWhole_ = true;
        markedFrame_ = 0;
        stale_.MarkAll();
    }
    // The frame is being shown: `out` gets the parts of the screen drawn on since the frame shown
    // before it, as few boxes (bands of cells) to send the window. False when the whole screen
    // must go: after the window lost its picture or an overlay was drawn, or when the screen isn't
    // a software renderer's at its own scale.
    bool PartsToShow(std::vector<SDL_Rect>& out);
    // Bands of cells this many cells apart or less go to the window as one box.
    static constexpr int kShownGap = 4;
    // Pixels the last part of the kept copy put back on the screen copied: only where something
    // was drawn over the copy since it was last put there (for tests).
    int64_t keptPixelsPutBack() const { return keptPutBack_; }

protected:
    TextureId TextTexture(const std::string& line, const TextStyle& style) override;

private:
    struct Tex {
        SDL_Texture* texture = nullptr;
        Vec2 size;                   // logical size (the image file's own)
        Vec2 scale{1, 1};            // texture pixels per logical pixel
        bool opaque = false;         // every pixel has full alpha: drawn without blending
        uint32_t mod = 0xFFFFFFFFu;  // colour and alpha modulation last set, to skip repeats
        int blend = -1;
        uint64_t serial = 0;       // a new one for each texture given this id
        uint64_t drawnInto = 0;    // how often it was made the render target
        bool fixedPixels = false;  // an image or a text: its pixels never change
        // Where its pixels are solid or see-through, read when drawnInto was coveredAt - 1.
        std::vector<CoveragePart> coverage;
        std::vector<uint32_t> pixels;  // what the coverage was read from
        uint64_t coveredAt = 0;
    };
    // The raster for a scaled copy: made now if small; a large one is made before the next frame
    // once it is asked for two frames running (a zoom asks for another size every frame), or
    // kStretchedRasterWait frames for a picture the stretch buffer holds.
    SDL_Texture* RasterFor(const RasterKey& key);
    SDL_Texture* MakeRaster(const RasterKey& key);
    // The pixels of a part of a texture as they are, untinted (through a render target).
    bool ReadPixels(SDL_Texture* source, SDL_Rect part, std::vector<uint32_t>& out);
    // The coverage of a texture drawn at its own size: null until it has been drawn, unchanged,
    // in two frames running (it is read between frames).
    const std::vector<CoveragePart>* CoverageOf(TextureId texture);
    // Copies the solid parts of `tex` inside `si` and blends the others, the part at (x, y). With
    // the picture's pixels (`pitch` a row) the others are blended straight into the screen's.
    // True when drawn straight: then only the parts drawn were marked stale.
    bool DrawByCoverage(SDL_Texture* tex, const std::vector<CoveragePart>& parts, SDL_Rect si, int x, int y,
                        Tex* owner, const std::vector<uint32_t>* pixels, int pitch);
    // Drops the least recently used rasters (during a frame only small ones: large ones change looks).
    void DropRasters(size_t keepPixels, bool smallOnly);
    void DropRastersOf(TextureId texture);
    // A picture as it was at one time: a render target is another picture once drawn into.
    struct Version {
        TextureId id = 0;
        uint64_t serial = 0, drawnInto = 0;
        bool operator==(const Version&) const = default;
    };
    // Where the screen may not show the kept copy last put on it (`staleFor_`) any more: the copy
    // is put back only there.
    SdlStaleCells stale_;
    Version staleFor_;
    std::vector<SDL_Rect> staleParts_;
    int64_t keptPutBack_ = 0;
    // The pixels a call may draw on the screen (y down, a pixel of margin), marked stale when it
    // ends unless `whole` was turned off by a drawing that marked its own parts.
    struct ScreenTouch {
        SdlRenderBackend* backend;
        SDL_Rect box;
        bool whole = true;
        ~ScreenTouch() {
            if (backend && whole) backend->MarkDrawn(box);
        }
    };
    // Pixels of `box` (y down) on the screen were drawn on: they may show the kept copy no more, and
    // the window doesn't show them yet.
    void MarkDrawn(const SDL_Rect& box);
    // Where the screen was drawn on since it was last shown on the window.
    SdlStaleCells unshown_;
    bool showWhole_ = true;  // the window shows none of it for sure
    SDL_Rect ReachOf(const Rect& dst, float rotationDegrees, Vec2 pivot) const;
    void StartScreen();      // clears the screen, or draws the copy put off, if not done yet
    void DrawingOnScreen();  // before a call draws on the screen
    void SetMod(Tex& t, Color color, bool blend);
    // A software renderer blits plain copies fast but tinted or flipped ones slowly, so it keeps
    // tinted and flipped copies of textures (the most recently used ones).
    SDL_Texture* Variant(TextureId texture, Color color, int flip);
    TextureId Add(SDL_Texture* texture, Vec2 logicalSize);
    TTF_Font* Font(const TextStyle& style);
    float FlipY(float y) const { return targetHeight_ - y; }

    SDL_Renderer* renderer_;
    int width_, height_;
    float targetHeight_;
    TextureId target_ = 0;
    std::map<TextureId, Rect> clips_;  // per target, where one is set
    void ApplyClip();                  // of what is drawn into now: the screen or a render target
    bool ttfStarted_ = false;
    std::vector<Tex> textures_{Tex{}};
    std::vector<TextureId> freeIds_;
    std::map<std::string, TextureId> byFile_;
    TextureId placeholder_ = 0;
    // One open font per face, read from the file once and set to each size as it is asked for: a
    // new size (a text that grows) then costs only its render, not a file opened and read again.
    struct OpenFace {
        void* bytes = nullptr;  // the file, which the font reads its glyphs from
        TTF_Font* font = nullptr;
        int size = 0;  // what the font is set to now
    };
    std::map<int, OpenFace> faces_;
    std::set<std::string> reported_;
    struct CachedText {
        TextureId texture;
        uint64_t lastUse;
    };
    std::map<std::tuple<int, int, std::string>, CachedText> texts_;
    uint64_t textUse_ = 0;
    uint64_t frameTextUse_ = 0;  // textUse_ when the frame began: texts drawn since stay cached
    uint64_t serial_ = 0;
    struct VariantEntry {
        SDL_Texture* texture;
        uint64_t lastUse;
    };
    std::map<std::tuple<TextureId, uint32_t, int>, VariantEntry> variants_;
    uint64_t variantUse_ = 0;
    bool software_ = false;
    int maxImageSide_ = kMaxImageSide;
    uint64_t looks_ = 0;
    SdlRasterCache rasters_;
    SdlFadedCopies fades_;
    bool screenStarted_ = true;
    TextureId pendingCopy_ = 0;  // a kept copy that covers the screen, not drawn yet
    Version frameCopy_;          // the frame so far is only this copy (id 0: it isn't)
    Version shown_;              // the frame last shown was only this copy
    // A software renderer's screen keeps its pixels between frames: the keeper's frame it holds
    // (0: none, or something else was drawn on it since).
    uint64_t markedFrame_ = 0;
    bool resumed_ = false;      // this frame started from the picture of the last one
    bool touched_ = false;      // something was drawn on the screen since it resumed
    bool windowStale_ = false;  // the window lost its picture: the next frame is shown
    bool splitByCoverage_ = true;
    const ScreenBox* hidden_ = nullptr;
    size_t hiddenCount_ = 0;
    // Copies `from` of `tex` to `to` on the screen, leaving out what is hidden.
    void CopyUnhidden(SDL_Texture* tex, const SDL_Rect& from, const SDL_Rect& to);
    // Hands `draw` each part of the copy from `from` to `to` that isn't hidden.
    void EachUnhidden(const SDL_Rect& from, const SDL_Rect& to,
                      const std::function<void(const SDL_Rect&, const SDL_Rect&)>& draw);
    std::vector<ScreenBox> unhidden_;
    std::map<TextureId, Version> coverAskedNow_, coverAskedBefore_;  // this frame and the last
    // Buffers the coverage of released textures was read into, kept for the next reads: a fresh
    // one of a few megabytes costs its page faults the frame it is filled. The largest few stay.
    static constexpr size_t kSparePixelBuffers = 3;
    static constexpr size_t kSmallestSparePixels = 64 * 1024;
    std::vector<std::vector<uint32_t>> sparePixels_;
    void KeepPixels(std::vector<uint32_t>&& buffer);
    // A kept buffer that holds `count` pixels (the smallest such), or an empty one.
    std::vector<uint32_t> TakePixels(size_t count);
    // Cuts a scaled copy to the part inside what it is drawn into: false when none is.
    bool CutToTarget(SDL_Rect& si, SDL_FRect& d) const;
    bool cutScaled_ = true;
    bool keepTurned_ = true;
    SdlTurnedCopies turned_;
    bool ownTurns_ = true;
    bool smallTurns_ = true;
    SdlTurnBuffer turnBuffer_;
    // A quad of upright geometry as DrawTexture draws it.
    struct Slice {
        Rect src, dst;
        Color color;
        bool flipX = false, flipY = false;
    };
    // Draws the slices of a panel from its composed plate: false when they aren't one (the
    // slices are drawn one by one then).
    bool DrawPlate(TextureId texture, const Slice* slices, int count);
    bool composePlates_ = true;
    SdlComposedPlates plates_;
    SdlComposedPlates::Key plateKey_;
    std::vector<SdlComposedPlates::Piece> platePieces_;
    // The screen's pixels, when the screen is drawn on now by a software renderer at its own scale
    // (null otherwise): what is queued is drawn first.
    SDL_Surface* ScreenPixels();
    // Blends w x h pixels (`pitch` a row) at `to` on the screen as the renderer blends a picture's
    // own alpha, modulated by `mod` (ARGB; 0xFFFFFFFF: not), inside the clip: false when the
    // screen's pixels can't be reached.
    bool BlendOnScreen(const uint32_t* pixels, int w, int h, int pitch, SDL_Point to,
                       uint32_t mod = 0xFFFFFFFFu);
    // The same, the pixels blended or copied as the renderer copies a picture without blending.
    enum class ScreenWrite { Blend, Copy };
    bool OnScreen(const uint32_t* pixels, int w, int h, int pitch, SDL_Point to, ScreenWrite how,
                  uint32_t mod = 0xFFFFFFFFu);
    SDL_Surface* screenSurface_ = nullptr;
    // Blends the part `si` of `tex` (the picture `key`) at `to` on the screen from its kept pixels,
    // when the renderer would blend it by its own alpha alone: false when it can't be.
    bool BlendKept(const RasterKey& key, SDL_Texture* tex, const SDL_Rect& si, SDL_Point to);
    bool blendKept_ = true;
    SdlKeptPixels kept_;
    const BlendPixelsOnScreen blendOnScreen_{
        [this](const uint32_t* pixels, int w, int h, int pitch, SDL_Point to, uint32_t mod) {
            return BlendOnScreen(pixels, w, h, pitch, to, mod);
        }};
    // The surface a software renderer draws the screen on (null: none known).
    SDL_Surface* ScreenSurface() const;
    // The format of the screen's pixels when a software renderer draws on a window without alpha
    // (RGB888), else ARGB8888.
    Uint32 ScreenFormat() const;
    // Whether the renderer draws at the screen's own scale, from its corner.
    bool PlainScale() const;
    // Where a scaled copy to `to` shows on what is drawn into (empty: nowhere), when the renderer
    // stretches the whole picture for it: false when it works out a part of the picture itself (a
    // copy inside the target cut by its clip) or the window scales every copy.
    bool StretchedPart(const SDL_Rect& to, SDL_Rect& shown) const;
    // A picture at full alpha, untinted, stretched to w x h at `to` where it shows (`shown`), by
    // what the stretch reads: its solid pieces copied, its clear ones skipped, the rest blended,
    // and on the screen what the calls after it cover left out. False when it can't be.
    bool DrawStretchedByCoverage(TextureId texture, const SDL_Rect& si, int w, int h, const SDL_Rect& to,
                                 const SDL_Rect& shown);
    std::vector<StretchPiece> pieces_;
    std::vector<SDL_Rect> pieceBoxes_;
    std::vector<uint8_t> pieceSolid_;
    bool stretchBuffer_ = true;
    SdlStretchBuffer stretch_;
    // The caches read pixels and set the clip again through the backend.
    const ReadTexturePixels readPixels_{
        [this](SDL_Texture* source, SDL_Rect part, std::vector<uint32_t>& out) {
            return ReadPixels(source, part, out);
        }};
    const std::function<void()> applyClip_{[this] { ApplyClip(); }};
    std::vector<SDL_Vertex> scratch_;
    std::vector<SDL_FPoint> points_;
};

}  // namespace engine
