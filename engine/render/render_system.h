#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/render_backend.h"
#include "engine/scene/world_system.h"

namespace engine {

class Camera;

// Draws the world each frame: for every enabled camera (by depth), the live renderers it sees,
// back to front. Without a backend (headless, tests) it uses the null twin, which draws nothing but
// records the calls. Screen-space layers (UI, debug overlays) draw after the cameras through
// AddOverlay, in the order they were added, with backend() in screen pixels.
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

    void Draw(World& world) override;

    // Renderers drawn by the last frame, in order (tests and the gallery's counters).
    int lastDrawnCount() const { return lastDrawn_; }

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
    void DrawCamera(World& world, Camera& camera);

    RenderBackend* backend_;
    std::unique_ptr<RenderBackend> ownBackend_;
    std::vector<OverlayEntry> overlays_;
    int nextToken_ = 1;
    std::vector<DebugShape> shapes_;
    std::vector<class Renderer*> scratch_;
    int lastDrawn_ = 0;
};

}  // namespace engine
