#include "hud/pop_in_text.h"

#include <algorithm>

#include "engine/anim/animation_player.h"
#include "engine/anim/clip.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/ui/text.h"

namespace pop_in_text {

std::pair<float, float> ClipScaleRange(const engine::AnimationPlayer& player) {
    bool any = false;
    float smallest = 1, largest = 1;
    for (const std::string& name : player.clipNames())
        for (const engine::ClipTrack& track : engine::ClipLibrary::Get(name).tracks) {
            if (track.property != engine::ClipProperty::Scale || !track.path.empty()) continue;
            // Keys are joined by straight lines: the extremes are at keys.
            for (const engine::ClipKey& k : track.keys) {
                const float s = track.components >= 2 ? k.values[1] : k.values[0];
                smallest = any ? std::min(smallest, s) : s;
                largest = any ? std::max(largest, s) : s;
                any = true;
            }
        }
    return {smallest, largest};
}

void PrepareSizes(engine::RenderBackend& backend, const engine::Text& text, const engine::GameObject& popping,
                  const engine::AnimationPlayer& player) {
    // The text's scale is what is above the popping object, times its clip scale, times what lies
    // between it and the text.
    float above = 1, between = 1;
    if (const engine::Transform* p = popping.transform().parent()) above = p->lossyScale().y;
    for (const engine::Transform* t = &text.gameObject().transform(); t && t != &popping.transform();
         t = t->parent())
        between *= t->localScale().y;
    const auto [smallest, largest] = ClipScaleRange(player);
    text.PrepareDrawnSizes(backend, text.DrawnSize(above * smallest * between),
                           text.DrawnSize(above * largest * between));
}

}  // namespace pop_in_text
