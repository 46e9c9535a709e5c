#pragma once
// Puts every renderer of its object and of all its children (inactive ones too) on one sorting
// layer with one order when it starts.
#include <string>

#include "engine/object/component.h"

class LayerSetter : public engine::Component {
public:
    std::string Layer;
    int Depth = 0;

    void Start() override;
    // Applies the layer and order to every renderer of the subtree.
    void Apply();
};
