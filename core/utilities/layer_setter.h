#pragma once
// Puts every renderer of its object and of all its children (inactive ones too) on one sorting
// layer with one order when it starts.
#include <functional>
#include <string>

#include "engine/object/component.h"

namespace engine {
class GameObject;
}

class LayerSetter : public engine::Component {
public:
    std::string Layer;
    int Depth = 0;

    void Start() override;
    // Applies the layer and order to every object of the subtree.
    void Apply();

    // Sets the sorting layer and order of the renderers on one object. The drawing layer installs
    // it at start-up; until then (and headless without one) LayerSetter changes nothing.
    using RendererSorting = std::function<void(engine::GameObject&, const std::string& layer, int order)>;
    static void SetRendererSorting(RendererSorting sorting);
};
