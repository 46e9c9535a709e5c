#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/frame_keeper.h"
#include "engine/render/render_backend.h"
#include "engine/scene/world_system.h"

namespace engine {

class Camera;

// Draws the world each frame: for every enabled camera (by depth), the live renderers it sees,
// back to front. Without a backend (headless, tests) it uses the null twin, which draws nothing but
// records the calls. Screen-space layers (UI, debug overlays) draw after the cameras through
// AddOverlay, in the order they were added, with backend() in screen pixels.
//
// On a backend that can keep frames the calls are recorded first and then played by a frame
// keeper: cameras and overlays (and each canvas of the UI) are layers, and the layers at the bottom
// that didn't change since the last frame come from a kept copy of the screen. DROVIK_FRAME_KEEP=off
// draws every layer each frame; =check draws each frame both ways and compares the pixels.
class RenderSystem : public WorldSystem {
public:
    // backend may be nullptr: the null twin is used. A given backend must outlive the world.
    explicit RenderSystem(RenderBackend* backend = nullptr);
    ~RenderSystem() override;

    RenderBackend& backend() { return *backend_; }
    bool isHeadless() const { return backend_->IsHeadless(); }

    using Overlay = std::function<void(RenderBackend&)>;
    // Draws after every camera, each frame, lowest order first. Returns a token for RemoveOverlay.
    int AddOverlay(Overlay overlay, int order = 0);
    void RemoveOverlay(int token);

    // Lines and polygons for one frame, in world space (drawn by every camera) or screen space.
    void DrawWorldLine(Vec2 a, Vec2 b, Color color);
    void DrawWorldPolygon(const std::vector<Vec2>& points, Color color);
    void DrawWorldCircle(Vec2 centre, float radius, Color color, int segments = 24);
    void DrawScreenLine(Vec2 a, Vec2 b, Color color);

    // Runs the world's DrawPrep: what only the picture needs is worked out for the frame drawn next.
    void PreDraw(World& world) override;
    void Draw(World& world) override;

    // Renderers drawn by the last frame, in order (tests and the gallery's counters).
    int lastDrawnCount() const { return lastDrawn_; }

    enum class KeepMode { Off, On, Check };
    // On by default where the backend can keep frames (and DROVIK_FRAME_KEEP doesn't say otherwise).
    void SetKeepMode(KeepMode mode);
    KeepMode keepMode() const { return keepMode_; }
    // How the last frame was played (layers kept and drawn); all zero when nothing is recorded.
    FrameKeeper::Stats lastFrameStats() const {
        return recorder_ ? keeper_.lastStats() : FrameKeeper::Stats{};
    }
    // Check mode: frames compared and frames whose pixels differed.
    int checkedFrames() const { return checked_; }
    int differingFrames() const { return differing_; }

private:
    struct OverlayEntry {
        int token;
        int order;
        Overlay draw;
    };
    struct DebugShape {
        std::vector<Vec2> points;
        Color color;
        bool closed;
        bool world;
    };
    void DrawFrame(World& world, RenderBackend& backend);
    void DrawCamera(World& world, Camera& camera, RenderBackend& backend);
    void CheckFrame();

    RenderBackend* backend_;
    std::unique_ptr<RenderBackend> ownBackend_;
    std::vector<OverlayEntry> overlays_;
    int nextToken_ = 1;
    std::vector<DebugShape> shapes_;
    std::vector<class Renderer*> scratch_;
    int lastDrawn_ = 0;
    KeepMode keepMode_ = KeepMode::Off;
    std::unique_ptr<DrawRecorder> recorder_;
    FrameKeeper keeper_;
    int checked_ = 0, differing_ = 0;
    std::vector<uint32_t> kept_, drawn_;
};

}  // namespace engine
