/*
 * Draws one world per Draw call: its cameras by depth, each with the renderers it sees, then
 * screen shapes, then overlays. Without a recorder the calls go straight to the backend; with one
 * they are recorded and played through the frame keeper, and the check mode compares that result
 * with a full redraw. Debug shapes queue up between frames and are dropped once drawn. DrawFrame
 * gathers and sorts the renderers into scratch_, which DrawCamera then reads for every camera.
 */
#include "engine/render/render_system.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/platform/null/null_render_backend.h"
#include "engine/render/camera.h"
#include "engine/render/draw_prep.h"
#include "engine/render/post_filter.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

// A null backend is replaced by a headless one owned here; a given backend stays the caller's. The
// environment variable overrides the backend's own answer, and a value other than off, 0 or check
// changes nothing.
RenderSystem::RenderSystem(RenderBackend* backend) : backend_(backend) {
    if (!backend_) {
        ownBackend_ = std::make_unique<NullRenderBackend>();
        backend_ = ownBackend_.get();
    }
    Camera::SetScreenSize(backend_->ScreenWidth(), backend_->ScreenHeight());
    KeepMode mode = backend_->CanKeepFrames() ? KeepMode::On : KeepMode::Off;
    if (const char* env = std::getenv("DROVIK_FRAME_KEEP")) {
        std::string v = env;
        if (v == "off" || v == "0")
            mode = KeepMode::Off;
        else if (v == "check")
            mode = KeepMode::Check;
    }
    SetKeepMode(mode);
}

RenderSystem::~RenderSystem() {
    if (checked_ > 0)
        Log::Info("Frame check: " + std::to_string(checked_) + " frames compared, " +
                  std::to_string(differing_) + " differed");
    // Members outlive the destructor's body, so a backend owned here still exists for this call.
    keeper_.Release(*backend_);
}

// Whether recorder_ is set is what Draw goes by to choose its path. Going between On and Check
// keeps the recorder, while Off frees the kept pictures and drops it.
void RenderSystem::SetKeepMode(KeepMode mode) {
    keepMode_ = mode;
    if (mode == KeepMode::Off) {
        keeper_.Release(*backend_);
        recorder_.reset();
    } else if (!recorder_) {
        recorder_ = std::make_unique<DrawRecorder>(*backend_);
    }
}

int RenderSystem::AddOverlay(Overlay overlay, int order) {
    int token = nextToken_++;
    overlays_.push_back({token, order, std::move(overlay)});
    // A stable sort, so overlays of equal order draw in the order they were added. Sorting moves
    // entries about, which is why callers hold a token and not an index.
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const auto& a, const auto& b) { return a.order < b.order; });
    return token;
}

void RenderSystem::RemoveOverlay(int token) {
    overlays_.erase(
        std::remove_if(overlays_.begin(), overlays_.end(), [&](const auto& o) { return o.token == token; }),
        overlays_.end());
}

// World shapes are stored in world units and converted in DrawCamera, so each camera of the next
// frame draws them in its own place.
void RenderSystem::DrawWorldLine(Vec2 a, Vec2 b, Color color) {
    shapes_.push_back({{a, b}, color, false, true});
}
void RenderSystem::DrawWorldPolygon(const std::vector<Vec2>& points, Color color) {
    shapes_.push_back({points, color, true, true});
}
void RenderSystem::DrawWorldCircle(Vec2 centre, float radius, Color color, int segments) {
    // Three is the fewest points that enclose an area. The shape is closed, so the last point
    // doesn't repeat the first.
    segments = std::clamp(segments, 3, 256);
    std::vector<Vec2> points;
    points.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        float a = 2 * kPi * i / segments;
        points.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    shapes_.push_back({std::move(points), color, true, true});
}

void RenderSystem::DrawScreenLine(Vec2 a, Vec2 b, Color color) {
    shapes_.push_back({{a, b}, color, false, false});
}

// Draw doesn't call this, so whoever runs the frame has to, before Draw. A world without the
// service has nothing to prepare.
void RenderSystem::PreDraw(World& world) {
    if (DrawPrep* prep = world.FindService<DrawPrep>()) prep->Run();
}

void RenderSystem::Draw(World& world) {
    lastDrawn_ = 0;
    backend_->BeginFrame();
    if (!recorder_) {
        DrawFrame(world, *backend_);
        return;
    }
    recorder_->StartFrame();
    DrawFrame(world, *recorder_);
    keeper_.Play(*recorder_, true);
    // The check plays the recording a second time, so it has to come before the frame is finished.
    if (keepMode_ == KeepMode::Check) CheckFrame();
    recorder_->FinishFrame();
}

// The kept picture against every layer drawn from the first call (the screen starts black).
void RenderSystem::CheckFrame() {
    // The kept picture must be read before the screen is cleared and redrawn. If either read
    // fails, the frame isn't counted as compared.
    if (!backend_->ReadScreen(kept_)) return;
    backend_->SetRenderTarget(0);
    backend_->SetClipRect(nullptr);
    backend_->Clear(Color::Black());
    FrameKeeper::PlayAll(*recorder_);
    keeper_.ScreenRedrawn(*backend_);  // the same picture, if the check passes
    if (!backend_->ReadScreen(drawn_)) return;
    ++checked_;
    if (kept_ == drawn_) return;
    size_t pixels = 0, first = 0;
    for (size_t i = 0; i < kept_.size() && i < drawn_.size(); ++i)
        if (kept_[i] != drawn_[i] && pixels++ == 0) first = i;
    // Only the first differing frame is logged in detail; later ones just add to the total the
    // destructor reports.
    if (differing_++ == 0) {
        int w = std::max(backend_->ScreenWidth(), 1);
        char where[96];
        // Pixels are stored row by row from the top: at width 1280, index 2570 is column 10 of row
        // 2.
        std::snprintf(where, sizeof where, " (the first at %d,%d from the top left: %08x, not %08x)",
                      static_cast<int>(first % w), static_cast<int>(first / w), kept_[first], drawn_[first]);
        Log::Warning("Frame check: the kept picture of frame " + std::to_string(checked_) + " differs in " +
                     std::to_string(pixels) + " pixels from the one drawn in full" + where);
    }
}

void RenderSystem::DrawFrame(World& world, RenderBackend& backend) {
    std::vector<Camera*> cameras;
    // The list spans all worlds, so cameras of other worlds are left out here, as are their
    // renderers below.
    for (Camera* c : Camera::allCameras())
        if (&c->world() == &world) cameras.push_back(c);
    // Lower depth draws first, so a camera of higher depth lands on top; equal depths keep their
    // listed order.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](Camera* a, Camera* b) { return a->depth < b->depth; });

    // Back to front once for every camera.
    scratch_.clear();
    for (Renderer* r : Renderer::Live())
        if (&r->world() == &world) scratch_.push_back(r);
    SortRenderers(scratch_);

    for (Camera* c : cameras) {
        backend.LayerBreak();
        DrawCamera(world, *c, backend);
    }

    backend.LayerBreak();
    for (const DebugShape& s : shapes_) {
        if (s.world) continue;
        backend.DrawLines(s.points.data(), static_cast<int>(s.points.size()), s.color, s.closed);
    }
    auto overlays = overlays_;  // an overlay may add or remove others
    for (auto& o : overlays) {
        backend.LayerBreak();
        o.draw(backend);
    }
    // Cleared only after all cameras have drawn, since each one goes through the list again.
    shapes_.clear();
}

void RenderSystem::DrawCamera(World& world, Camera& camera, RenderBackend& backend) {
    PostFilter* filter = camera.gameObject().GetComponent<PostFilter>();
    bool filtered = filter && filter->isActiveAndEnabled() && filter->NeedsTarget();
    Rect px = camera.pixelRect();
    // If no target can be had, the camera draws straight to the screen, unwarped, and still gets
    // its flash at the end.
    if (filtered && !filter->BeginCapture(backend)) filtered = false;

    // Only a camera that covers part of the screen needs clipping.
    Rect clip = px;
    bool whole =
        px.x <= 0 && px.y <= 0 && px.xMax() >= backend.ScreenWidth() && px.yMax() >= backend.ScreenHeight();
    if (!whole) backend.SetClipRect(&clip);
    if (camera.clearColor) backend.FillRect(px, camera.backgroundColor);
    // The floor on pixelSize keeps the division from blowing up at zero.
    RenderContext ctx{backend, camera, world, 1.0f / std::max(camera.pixelSize(), 1e-6f)};
    Rect view = camera.ViewBounds();
    for (Renderer* r : scratch_) {
        // Layer 3 tests bit 8 of the mask. The & 31 keeps the shift within 32 bits, so layer 35
        // shares the bit of layer 3.
        if (!(camera.cullingMask & (1u << (r->gameObject().layer() & 31)))) continue;
        if (!view.Overlaps(r->bounds())) continue;
        r->Render(ctx);
        // Counts draws, not renderers: one seen by two cameras adds two.
        ++lastDrawn_;
    }
    for (const DebugShape& s : shapes_) {
        if (!s.world) continue;
        std::vector<Vec2> pts;
        for (Vec2 p : s.points) pts.push_back(ctx.ToScreen(p));
        backend.DrawLines(pts.data(), static_cast<int>(pts.size()), s.color, s.closed);
    }
    // Each target has its own clip, so it is lifted here, before EndCapture switches back to the
    // screen.
    if (!whole) backend.SetClipRect(nullptr);
    if (filtered)
        filter->EndCapture(backend, px);
    else if (filter && filter->isActiveAndEnabled())
        filter->DrawOverlay(backend, px);
}

}  // namespace engine
