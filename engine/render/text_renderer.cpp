/*
 * Measures and draws text around an anchor point: bounds scales font metrics taken at one fixed
 * size, while Render picks a whole pixel size and measures with the backend.
 */
#include "engine/render/text_renderer.h"

#include <cmath>

#include "engine/object/game_object.h"
#include "engine/render/font_metrics.h"
#include "engine/render/render_backend.h"

namespace engine {
namespace {
constexpr int kReferencePixels = 64;  // world sizes come from metrics at this em size, scaled
}

Rect TextRenderer::bounds() const {
    Vec2 pos = transform().position().xy();
    Vec3 sc = transform().lossyScale();
    TextSize m = FontMetrics::Of(font).Measure(text, kReferencePixels);
    // With characterSize 0.5, a text measured 128 wide comes out as 128 * 0.5 / 64 = 1 world unit.
    float k = characterSize / kReferencePixels;
    float w = m.width * k * std::fabs(sc.x), h = m.height * k * std::fabs(sc.y);
    return {pos.x - anchor.x * w, pos.y - anchor.y * h, w, h};
}

void TextRenderer::Render(RenderContext& ctx) {
    if (text.empty() || color.a <= 0) return;
    Vec3 sc = transform().lossyScale();
    int px = static_cast<int>(std::lround(characterSize * std::fabs(sc.y) * ctx.pixelsPerUnit));
    if (px < 2) return;
    // Text under 2 pixels is skipped above; past 400 it stops growing on screen.
    px = std::min(px, 400);
    TextStyle style{font, px};
    TextSize m = ctx.backend.MeasureText(text, style);
    Vec2 p = ctx.ToScreen(transform().position().xy());
    ctx.backend.DrawText(text, {p.x - anchor.x * m.width, p.y - anchor.y * m.height}, style, color, alignX);
}

}  // namespace engine
