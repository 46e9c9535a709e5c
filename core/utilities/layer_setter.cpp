/*
 * Copies the two fields to the renderers once at start; a later change to either needs another
 * Apply call.
 */
#include "core/utilities/layer_setter.h"

#include "engine/object/game_object.h"
#include "engine/render/renderer.h"

void LayerSetter::Start() { Apply(); }

void LayerSetter::Apply() {
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
        renderer->SetSortingLayerName(Layer);
        renderer->sortingOrder = Depth;
    }
}
