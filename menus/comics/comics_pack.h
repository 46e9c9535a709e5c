#pragma once
// The panels of a comic page: each panel is a group of graphics (its picture, speech bubbles and
// their words) that fade in together, frame by frame.
#include <vector>

#include "engine/core/handle.h"
#include "engine/render/render_backend.h"
#include "engine/time/routine.h"
#include "engine/ui/graphic.h"

struct ComicsPackItem {
    std::vector<engine::Handle<engine::Graphic>> items;
    // The alpha of the first graphic (the one the fades watch); -1 when the panel has none.
    float Alpha() const;
    void AddAlpha(float delta);  // to every graphic, kept within 0..1
    void SetAlpha(float alpha);
};

struct ComicsPack {
    std::vector<ComicsPackItem> items;
    void SetAlpha(float alpha);
    // Loads every panel's pictures now, so none is loaded in the middle of a fade.
    void LoadPictures(engine::RenderBackend& backend) const;
};

namespace comics_fade {
// Fades the panels in one after another: each frame `speed` is added to a panel's graphics while
// its first graphic is below full alpha; the next panel starts once this one is in.
engine::Routine PanelsIn(const ComicsPack& pack, float speed);
// Fades the whole pack out: each frame `speed` comes off every graphic while the first panel's
// first graphic is above zero.
engine::Routine PackOut(ComicsPack& pack, float speed);
}  // namespace comics_fade
