/*
 * Bends a camera's picture and lays a fading flash over it. BeginCapture points drawing at an
 * offscreen target of the screen's size; once it has returned true, EndCapture must follow to draw
 * that target back through a grid of warped samples and add the flash. Flash starts a timer that
 * Update runs down. OnDisable gives the target back, and the next capture makes a new one.
 */
#include "engine/render/post_filter.h"

#include <vector>

#include "engine/render/render_backend.h"
#include "engine/time/frame_clock.h"

namespace engine {

void PostFilter::Flash(Color color, float seconds) {
    flashColor = color;
    flashAmount = 1;
    flashLength_ = seconds;
    flashTime_ = 0;
}

void PostFilter::Update() {
    // A length of zero means no flash is running, so a flashAmount set by hand is left alone.
    if (flashLength_ <= 0) return;
    flashTime_ += Time::UnscaledDeltaTime();
    // Half a second into a 2 second flash this gives 0.75.
    flashAmount = math::Clamp01(1 - flashTime_ / flashLength_);
    if (flashAmount <= 0) flashLength_ = 0;
}

Vec2 PostFilter::WarpedUv(Vec2 uv) const {
    Vec2 d{uv.x - 0.5f, uv.y - 0.5f};
    float r2 = (d.x * d.x + d.y * d.y) / 0.5f;  // 1 at the corners
    // With fishEye 0.3 the scale is 0.7 at the centre, 0.85 at the middle of an edge and 1 at the
    // corners, so the middle is magnified while the corners stay put.
    float k = 1 - fishEye * (1 - r2);
    return {0.5f + d.x * k, 0.5f + d.y * k};
}

void PostFilter::OnDisable() {
    if (target_ && backend_) backend_->ReleaseTexture(target_);
    target_ = 0;
    backend_ = nullptr;
}

bool PostFilter::BeginCapture(RenderBackend& backend) {
    Vec2 want{static_cast<float>(backend.ScreenWidth()), static_cast<float>(backend.ScreenHeight())};
    if (!target_ || !(targetSize_ == want) || backend_ != &backend) {
        if (target_ && backend_) backend_->ReleaseTexture(target_);
        target_ = backend.CreateRenderTarget(backend.ScreenWidth(), backend.ScreenHeight());
        targetSize_ = want;
        backend_ = &backend;
    }
    // target_ stays 0 after a failure, so the next call tries again.
    if (!target_) return false;
    backend.SetRenderTarget(target_);
    backend.Clear(Color::Black());
    return true;
}

void PostFilter::EndCapture(RenderBackend& backend, const Rect& px) {
    backend.SetRenderTarget(0);
    backend.SetClipRect(&px);
    int cols = std::max(gridColumns, 1), rows = std::max(gridRows, 1);
    std::vector<Vertex> v;
    v.reserve((cols + 1) * (rows + 1));
    float sw = targetSize_.x, sh = targetSize_.y;
    for (int j = 0; j <= rows; ++j) {
        for (int i = 0; i <= cols; ++i) {
            Vec2 f{static_cast<float>(i) / cols, static_cast<float>(j) / rows};
            Vec2 screen{px.x + f.x * px.width, px.y + f.y * px.height};
            // Sample within the camera's own rectangle of the captured screen.
            Vec2 w = WarpedUv(f);
            Vec2 sp{px.x + w.x * px.width, px.y + w.y * px.height};
            // Screen y runs up but texture v runs down, hence the flip.
            v.push_back({screen, Color::White(), {sp.x / sw, 1 - sp.y / sh}});
        }
    }
    std::vector<int> idx;
    idx.reserve(cols * rows * 6);
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < cols; ++i) {
            int a = j * (cols + 1) + i, b = a + 1, c = a + cols + 1, d = c + 1;
            idx.insert(idx.end(), {a, b, d, a, d, c});
        }
    }
    backend.DrawGeometry(target_, v.data(), static_cast<int>(v.size()), idx.data(),
                         static_cast<int>(idx.size()));
    DrawOverlay(backend, px);
    backend.SetClipRect(nullptr);
}

void PostFilter::DrawOverlay(RenderBackend& backend, const Rect& px) {
    if (flashAmount <= 0) return;
    Color c = flashColor;
    c.a *= math::Clamp01(flashAmount);
    backend.FillRect(px, c);
}

}  // namespace engine
