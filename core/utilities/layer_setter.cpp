#include "core/utilities/layer_setter.h"

#include "engine/object/game_object.h"

namespace {
LayerSetter::RendererSorting& Sorting() {
    static LayerSetter::RendererSorting sorting;
    return sorting;
}
}  // namespace

void LayerSetter::SetRendererSorting(RendererSorting sorting) { Sorting() = std::move(sorting); }

void LayerSetter::Start() { Apply(); }

void LayerSetter::Apply() {
    const auto& sorting = Sorting();
    if (!sorting) return;
    gameObject().Walk([&](engine::GameObject& object) { sorting(object, Layer, Depth); }, true);
}
