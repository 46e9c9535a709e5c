#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/image_bytes.h"
#include "engine/render/render_types.h"
#include "engine/render/screen_box.h"
#include "engine/render/sprite.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a fill starts: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top;
// Radial360 0 = bottom, 1 = right, 2 = top, 3 = left.
struct FillOptions {
    FillMethod method = FillMethod::Horizontal;
    float amount = 1;
    int origin = 0;
    bool clockwise = true;
};

// Everything that draws goes through here. All positions are screen pixels of the game's logical
// 1280×720 picture with the origin at the bottom left and y up. The SDL backend draws; the null twin
// (headless runs and tests) draws nothing but answers every size the same way and records what
// was asked, so tests can look at draw order.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    virtual bool IsHeadless() const = 0;
    // The render system calls this before it draws a frame.
    virtual void BeginFrame() {}
    virtual int ScreenWidth() const { return 1280; }
    virtual int ScreenHeight() const { return 720; }

    // ---- textures ----
    // The texture of an image file (PNG or SVG), loaded once. Missing or unreadable files log one line
    // and give the placeholder texture.
    virtual TextureId Texture(const std::string& file) = 0;
    // A texture of pixels made in memory (a downloaded picture). Texture(name) gives it from then on,
    // so a sprite whose file is name shows it; name must not be an image file's.
    virtual TextureId TextureFromPixels(const std::string& name, const DecodedImage& image) = 0;
    // A checkered magenta square for anything missing; always valid.
    virtual TextureId PlaceholderTexture() = 0;
    // Size in pixels (images: from the file; render targets: as made).
    virtual Vec2 TextureSize(TextureId texture) const = 0;
    // Every pixel has full alpha (an opaque image, or a target made opaque): drawn untinted at full
    // alpha it hides what is under it.
    virtual bool IsOpaque(TextureId /*texture*/) const { return false; }
    // Changes whenever an id is given to another texture (a freed id comes back), so two frames
    // that name the same id and serial name the same picture.
    virtual uint64_t TextureSerial(TextureId /*texture*/) const { return 0; }
    // The texture of a sprite (its image, or the placeholder). The sprite keeps it while
    // TextureNames() stays the same.
    TextureId SpriteTexture(const Sprite& sprite);
    // What Texture(name) gives for each name stands while this stays the same; no two backends
    // have the same value.
    virtual uint64_t TextureNames() const { return names_; }

    // ---- low-level drawing ----
    // A rectangle of a texture (src in texture pixels from its top-left) into a screen rectangle,
    // tinted, optionally flipped and turned by rotationDegrees (counter-clockwise) about pivot
    // (a screen point). texture 0 fills with the colour.
    virtual void DrawTexture(TextureId texture, const Rect& src, const Rect& dst, Color color,
                             float rotationDegrees = 0, Vec2 pivot = {}, bool flipX = false,
                             bool flipY = false) = 0;
    // Triangles (three indices each) of textured, coloured vertices. UVs are clamped to 0..1 by SDL:
    // repeat a texture by splitting quads (MeshRenderer does).
    // blend false copies the texels as they are (for drawing into an empty render target).
    virtual void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount, bool blend = true) = 0;
    // A polyline (closed: back to the first point) one pixel wide.
    virtual void DrawLines(const Vec2* points, int count, Color color, bool closed = false) = 0;
    // Restricts drawing to a rectangle of the current target (nullptr: all of it). Each target keeps
    // its own.
    virtual void SetClipRect(const Rect* rect) = 0;

    // ---- render targets ----
    // An offscreen picture to draw into; 0 when the backend can't make one. An opaque target is
    // copied without blending (whoever draws into it covers every pixel).
    virtual TextureId CreateRenderTarget(int width, int height, bool opaque = false) = 0;
    // Draws into the target from now on (0: back to the screen). Positions in a target are its own
    // pixels, bottom-left origin.
    virtual void SetRenderTarget(TextureId target) = 0;
    virtual TextureId CurrentRenderTarget() const = 0;
    // Frees a render target (or any texture made for one owner); the id may come back later.
    virtual void ReleaseTexture(TextureId /*texture*/) {}
    // A picture that will soon be drawn at sizes other than its own (a parallax layer under a
    // zooming camera): the backend may make ahead what it needs to draw it so, while nothing shows.
    virtual void PrepareScaled(TextureId /*texture*/) {}
    virtual void Clear(Color color) = 0;
    // Waits until everything asked so far is drawn (SDL batches; benchmarks measure real work).
    virtual void Flush() {}
    // True where triangles are slow to fill (a software renderer): meshes that don't change are then
    // drawn once into a texture and copied.
    virtual bool PrefersCachedGeometry() const { return false; }
    // What follows is drawn over what came before as a layer of its own (a canvas): a frame keeper
    // may keep the layers under it in a copy while they don't change.
    virtual void LayerBreak() {}
    // Whether the screen can be kept in a render target and copied back pixel for pixel (the
    // output isn't scaled and targets can be made).
    virtual bool CanKeepFrames() const { return false; }
    // Changes when calls drawn before may draw other pixels now (a backend made a picture finer
    // between frames): what was kept from them is drawn again.
    virtual uint64_t LooksVersion() const { return 0; }
    // Covers the screen with a kept copy of it (an opaque render target of the screen's size). A
    // backend may put the copy off until something else is drawn or the screen is read, and not
    // show a frame that is only the same unchanged copy as the frame shown last.
    virtual void DrawKeptScreen(TextureId copy);
    // Where the screen keeps its pixels from one frame to the next (a software renderer's picture
    // in memory), a frame keeper can mark what it drew and, the frame after, redraw only what
    // changed over it:
    // - MarkScreen: the screen now holds the whole picture of the keeper's frame `frame`;
    // - ScreenShows: it still does (nothing else was drawn on it or lost it since);
    // - ResumeScreen: this frame starts from that picture instead of a cleared screen;
    // - DrawKeptScreenPart: covers a box of the screen with the same box of a kept copy.
    virtual void MarkScreen(uint64_t /*frame*/) {}
    virtual bool ScreenShows(uint64_t /*frame*/) const { return false; }
    virtual void ResumeScreen() {}
    virtual void DrawKeptScreenPart(TextureId copy, const ScreenBox& part);
    // A frame keeper that knows which calls come later in the frame can tell the backend what they
    // will cover, so that what is under them isn't drawn:
    // - SolidBoxes adds to `out` the screen boxes that a picture drawn so (upright, unflipped, no
    //   clip, on the screen) would cover with opaque pixels whatever is under them (a backend that
    //   can't tell adds none);
    // - SetHidden gives the boxes that the calls after the next ones will cover: until it is set
    //   again, what a call would draw on the screen inside them may be left out (count 0: none).
    virtual void SolidBoxes(TextureId /*texture*/, const Rect& /*src*/, const Rect& /*dst*/, Color /*color*/,
                            std::vector<ScreenBox>& /*out*/) {}
    virtual void SetHidden(const ScreenBox* /*boxes*/, size_t /*count*/) {}
    // Where a picture drawn upright on the screen at `dst` lands: `dst` may come back as another
    // rectangle that draws the same pixels (a backend that puts pictures on whole pixels gives the
    // whole-pixel place), so two calls that land alike are seen to draw alike. Unchanged here.
    virtual void PlaceOnScreen(TextureId /*texture*/, const Rect& /*src*/, Rect& /*dst*/) const {}
    // The screen's pixels as drawn so far (0xAARRGGBB, rows from the top); false where there are none.
    virtual bool ReadScreen(std::vector<uint32_t>& /*pixels*/) { return false; }

    // ---- text ----
    // Size of a text (lines split at '\n'), the same windowed and headless.
    TextSize MeasureText(const std::string& utf8, const TextStyle& style) const;
    // Draws text with the lower-left corner of its box at position (lines left-aligned inside the box).
    // Rendered strings are cached per text, font and size.
    void DrawText(const std::string& utf8, Vec2 position, const TextStyle& style, Color color);
    // Same, with each line aligned inside the box's width: 0 left, 0.5 centred, 1 right.
    void DrawText(const std::string& utf8, Vec2 position, const TextStyle& style, Color color, float alignX);
    // Same, turned by rotationDegrees (counter-clockwise) about position, as a text under a turned
    // parent is.
    void DrawText(const std::string& utf8, Vec2 position, const TextStyle& style, Color color, float alignX,
                  float rotationDegrees);

    // ---- sprites in screen space (what the UI and the world renderers use) ----
    // A whole sprite stretched into a screen rectangle.
    void DrawSprite(const Sprite& sprite, const Rect& dst, Color color = Color::White(), bool flipX = false,
                    bool flipY = false, float rotationDegrees = 0, Vec2 pivot = {});
    // Nine-slice: corners unscaled (times borderScale), edges and centre stretched.
    void DrawSlicedSprite(const Sprite& sprite, const Rect& dst, Color color = Color::White(),
                          float borderScale = 1);
    // Part of a sprite, as for progress bars and round timers.
    void DrawFilledSprite(const Sprite& sprite, const Rect& dst, const FillOptions& fill,
                          Color color = Color::White());
    // A sprite repeated over a rectangle at tileSize pixels per copy.
    void DrawTiledSprite(const Sprite& sprite, const Rect& dst, Vec2 tileSize, Color color = Color::White());
    // Plain shapes.
    void FillRect(const Rect& dst, Color color) { DrawTexture(0, {}, dst, color); }
    void DrawLine(Vec2 a, Vec2 b, Color color) {
        Vec2 p[2] = {a, b};
        DrawLines(p, 2, color, false);
    }
    void DrawPolygon(const std::vector<Vec2>& points, Color color) {
        DrawLines(points.data(), static_cast<int>(points.size()), color, true);
    }
    void FillConvexPolygon(const std::vector<Vec2>& points, Color color);

    // One rendered line of text, white, for the backend to tint. 0 when nothing can be drawn.
    TextureId LineTexture(const std::string& line, const TextStyle& style) {
        return TextTexture(line, style);
    }

protected:
    virtual TextureId TextTexture(const std::string& line, const TextStyle& style) = 0;
    // Texture(name) may give another texture for a name from now on (one was made under it).
    void RenameTextures() { names_ = NewNames(); }

private:
    static uint64_t NewNames();
    uint64_t names_ = NewNames();
};

}  // namespace engine
