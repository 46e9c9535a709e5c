#pragma once
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "engine/render/render_types.h"

namespace engine {

class RenderBackend;

// A full-screen effect on a camera's picture: the camera draws into a render target that is then
// laid over a warped grid (fish-eye), and a flash colour is laid over the result.
// Put it on the camera's object.
class PostFilter : public Component {
public:
    float fishEye = 0;     // 0 off; 0.3 a strong bulge; negative pinches
    int gridColumns = 32;  // the warp is sampled on this grid
    int gridRows = 18;
    Color flashColor = Color::White();
    float flashAmount = 0;  // 0..1 over the picture

    // Fades a flash from full to nothing over the given real seconds.
    void Flash(Color color, float seconds);
    void Update() override;
    void OnDisable() override;  // gives its render target back

    // Used by the render system.
    bool NeedsTarget() const { return fishEye != 0; }
    bool BeginCapture(RenderBackend& backend);
    void EndCapture(RenderBackend& backend, const Rect& pixelRect);
    void DrawOverlay(RenderBackend& backend, const Rect& pixelRect);
    // Where a point of the picture (0..1 over it) samples the captured picture.
    Vec2 WarpedUv(Vec2 uv) const;

private:
    TextureId target_ = 0;
    RenderBackend* backend_ = nullptr;
    Vec2 targetSize_;
    float flashTime_ = 0, flashLength_ = 0;
};

}  // namespace engine
