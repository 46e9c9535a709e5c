#pragma once
// A pickup along the track: its kind and the amount it hands over. The collectible generator sets
// both each time it places the pooled object.
#include "engine/object/component.h"
#include "world/pickups/collectible_type.h"

class CollectibleItem : public engine::Component {
public:
    using Type = CollectibleItemType;
    Type objectType = Type::Default;
    int amount = 0;
};
