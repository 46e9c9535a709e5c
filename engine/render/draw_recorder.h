#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/render/render_backend.h"
#include "engine/render/screen_box.h"

namespace engine {

// Stands in for a backend while a frame is drawn: every drawing call is kept, layer by layer, as
// bytes, and played on the real backend afterwards. Questions (texture ids and sizes, text) go
// straight to the real backend. Two frames' layers draw the same pixels when their bytes are the
// same: a texture is named by its id, its serial (an id that comes back is another texture) and,
// for render targets, how often it has been drawn into.
class DrawRecorder : public RenderBackend {
public:
    struct Layer {
        std::vector<uint8_t> bytes;
        // Where the last call that covers the whole screen with opaque pixels starts (-1: none).
        // What the layer drew on the screen before it, and every layer under it, can't be seen.
        int64_t coverAt = -1;
        // Where the calls made on the screen start (not those inside another render target): the
        // places a frame can be cut in two, the part before kept and the part after drawn.
        std::vector<uint32_t> cuts;
        // For each cut, the screen pixels its call can touch (empty: it only sets state, or draws
        // into another render target).
        std::vector<ScreenBox> boxes;
        // For each cut, whether its call is a plain fill of an upright rectangle drawn with no clip:
        // clipped to a box, it draws the same pixels inside it.
        std::vector<uint8_t> fills;
        // For each cut, whether its call changes nothing the screen shows, whatever it is: it draws
        // nothing there (a picture squeezed to no width) or only into another render target.
        std::vector<uint8_t> quiet;
        // The cuts (their indices) of the calls that may hide what is under them: upright,
        // unflipped pictures at full alpha drawn on the screen with no clip.
        std::vector<uint32_t> covering;
        bool operator==(const Layer& o) const { return coverAt == o.coverAt && bytes == o.bytes; }
        // Empty as a new layer, keeping the storage.
        void Empty() {
            bytes.clear();
            coverAt = -1;
            cuts.clear();
            boxes.clear();
            fills.clear();
            quiet.clear();
            covering.clear();
        }
    };

    explicit DrawRecorder(RenderBackend& real);

    RenderBackend& real() { return real_; }
    // Forgets the last frame's calls and starts the first layer.
    void StartFrame();
    // Layers of the frame, bottom first (empty layers are left out).
    std::vector<Layer>& layers() { return layers_; }
    int64_t layerCount() const { return static_cast<int64_t>(layers_.size()); }
    // Plays the calls of a layer from byte `begin` to byte `end` on the real backend, with its
    // screen on `screen` (0: the screen itself). Calls before `begin` only set their state (render
    // target and clip); calls that draw on the screen before `screenFrom` are skipped, while what
    // goes into other render targets is drawn, so those are right whenever they are shown.
    void Play(const Layer& layer, TextureId screen, size_t begin, size_t end, size_t screenFrom);
    void Play(const Layer& layer, TextureId screen) { Play(layer, screen, 0, layer.bytes.size(), 0); }
    // The same, drawing on the screen only the calls whose boxes meet `inside` (what goes into
    // other render targets is all drawn); a fill that reaches out of it is clipped to it.
    void Play(const Layer& layer, TextureId screen, size_t begin, size_t end, const ScreenBox& inside);
    // A screen box that a call covers with opaque pixels: its layer, its cut and the box.
    struct Cover {
        int layer;
        uint32_t cut;
        ScreenBox box;
    };
    // The boxes the covering calls of layers from `from` on (and in `inside`, when given) cover
    // with opaque pixels, as the real backend tells them, in the order the calls are drawn.
    void FindCovers(int fromLayer, size_t fromByte, const ScreenBox* inside, std::vector<Cover>& out);
    // While set (nullptr: not), the calls played on the screen are told what the calls after them
    // cover, so the backend may leave out what lies under it.
    void HideUnder(const std::vector<Cover>* covers);
    // Gives back the textures released while the frame was drawn (after it has been played).
    void FinishFrame();

    // ---- RenderBackend ----
    bool IsHeadless() const override { return real_.IsHeadless(); }
    int ScreenWidth() const override { return real_.ScreenWidth(); }
    int ScreenHeight() const override { return real_.ScreenHeight(); }
    TextureId Texture(const std::string& file) override { return real_.Texture(file); }
    TextureId TextureFromPixels(const std::string& name, const DecodedImage& image) override {
        return real_.TextureFromPixels(name, image);
    }
    uint64_t TextureNames() const override { return real_.TextureNames(); }
    TextureId PlaceholderTexture() override { return real_.PlaceholderTexture(); }
    Vec2 TextureSize(TextureId texture) const override { return real_.TextureSize(texture); }
    bool IsOpaque(TextureId texture) const override { return real_.IsOpaque(texture); }
    uint64_t TextureSerial(TextureId texture) const override { return real_.TextureSerial(texture); }
    void DrawTexture(TextureId texture, const Rect& src, const Rect& dst, Color color, float rotationDegrees,
                     Vec2 pivot, bool flipX, bool flipY) override;
    void DrawGeometry(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount, bool blend) override;
    void DrawLines(const Vec2* points, int count, Color color, bool closed) override;
    void SetClipRect(const Rect* rect) override;
    TextureId CreateRenderTarget(int width, int height, bool opaque) override {
        return real_.CreateRenderTarget(width, height, opaque);
    }
    void SetRenderTarget(TextureId target) override;
    TextureId CurrentRenderTarget() const override { return target_; }
    // Released after the frame is played: calls kept earlier in the frame may still draw it.
    void ReleaseTexture(TextureId texture) override;
    void PrepareScaled(TextureId texture) override { real_.PrepareScaled(texture); }
    void Clear(Color color) override;
    bool PrefersCachedGeometry() const override { return real_.PrefersCachedGeometry(); }
    void LayerBreak() override;
    bool CanKeepFrames() const override { return real_.CanKeepFrames(); }

protected:
    TextureId TextTexture(const std::string& line, const TextStyle& style) override {
        return real_.LineTexture(line, style);
    }

private:
    enum class Op : uint8_t { Texture, Geometry, Lines, Clip, Target, Clear };
    template <typename T>
    void Put(const T& value);
    void PutArray(const void* data, size_t bytes);
    void PutTexture(TextureId texture);
    // The layer that takes the next call, noting where the call starts.
    Layer& Current();
    // `box`: where the call can touch the screen, in the game's screen pixels before clipping.
    Layer& StartCall(float x0 = 0, float y0 = 0, float x1 = 0, float y1 = 0);
    // The whole pixels a box on the screen can touch within the screen's clip (empty off the
    // screen or while drawing into another target).
    ScreenBox Touched(float x0, float y0, float x1, float y1) const;
    void PlayOps(const Layer& layer, TextureId screen, size_t begin, size_t end, size_t screenFrom,
                 const ScreenBox* inside);
    // A box (screen pixels, y up) that lies wholly outside what is drawn into now: the current
    // target, or the screen within its clip.
    bool Unseen(float x0, float y0, float x1, float y1) const;

    RenderBackend& real_;
    std::vector<Layer> layers_;
    // Last frames' layers, emptied: a frame records about what the one before did, so its layers
    // take their storage instead of growing new buffers call by call. The next layer is the back.
    std::vector<Layer> spare_;
    const std::vector<Cover>* covers_ = nullptr;
    std::vector<ScreenBox> coverBoxes_;  // the covers' boxes, in their order
    size_t nextCover_ = 0;               // the first cover after the call played now
    std::vector<ScreenBox> solidScratch_;
    std::set<TextureId> drawnNow_;  // render targets drawn into in this frame
    bool layerOpen_ = false;        // the last layer takes the next call (else a new one is started)
    TextureId target_ = 0;
    bool screenClipped_ = false;
    Rect screenClip_;
    std::map<TextureId, uint64_t> drawnInto_;  // per render target, calls that drew into it
    std::vector<TextureId> released_;
    bool inFrame_ = false;
};

}  // namespace engine
