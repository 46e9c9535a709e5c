/*
 * Changes the alpha of grouped graphics, one step per frame, inside routines that a comic awaits
 * in turn. Both fades watch a panel's first graphic and move the others by the same step.
 */
#include "menus/comics/comics_pack.h"

#include <algorithm>

#include "engine/ui/image.h"

float ComicsPackItem::Alpha() const {
    if (items.empty() || !items.front().Alive()) return -1;
    return items.front()->color.a;
}

// The clamp makes a fade end on exactly 0 or 1 even when the last step would overshoot.
void ComicsPackItem::AddAlpha(float delta) {
    for (const auto& g : items)
        if (g.Alive()) g->color.a = std::clamp(g->color.a + delta, 0.0f, 1.0f);
}

void ComicsPackItem::SetAlpha(float alpha) {
    for (const auto& g : items)
        if (g.Alive()) g->color.a = alpha;
}

void ComicsPack::SetAlpha(float alpha) {
    for (auto& panel : items) panel.SetAlpha(alpha);
}

void ComicsPack::LoadPictures(engine::RenderBackend& backend) const {
    for (const auto& panel : items)
        for (const auto& g : panel.items)
            if (const auto* image = dynamic_cast<const engine::Image*>(g.Get())) image->LoadPicture(backend);
}

namespace comics_fade {

engine::Routine PanelsIn(const ComicsPack& pack, float speed) {
    // A speed of zero or less would never bring a panel in: such a panel is shown at once.
    for (size_t i = 0; i < pack.items.size(); ++i) {
        // Copies the handles, not the graphics. If the first graphic is destroyed during a wait,
        // Alpha gives -1 and the loop ends.
        ComicsPackItem panel = pack.items[i];
        if (panel.Alpha() < 0) continue;
        if (speed <= 0) {
            panel.SetAlpha(1);
            continue;
        }
        // From 0 at a speed of 0.02 this takes about 50 frames.
        while (panel.Alpha() >= 0 && panel.Alpha() < 1) {
            panel.AddAlpha(speed);
            co_await engine::WaitFrame();
        }
    }
}

engine::Routine PackOut(ComicsPack& pack, float speed) {
    if (pack.items.empty()) co_return;
    if (speed <= 0) {
        pack.SetAlpha(0);
        co_return;
    }
    // A first panel without a live first graphic reads -1, so the loop ends at once.
    while (pack.items.front().Alpha() > 0) {
        for (auto& panel : pack.items) panel.AddAlpha(-speed);
        co_await engine::WaitFrame();
    }
}

}  // namespace comics_fade
