#pragma once
// A pickup along the track: its kind and the amount it hands over. The collectible generator sets
// both each time it places the pooled object. The car's body ("CarMain") or Bob ("Player") touching
// it hands both to the race, switches the pickup off and raises OnPickupEvent.
#include "engine/core/event.h"
#include "engine/object/component.h"
#include "world/pickups/collectible_type.h"

class CollectibleItem : public engine::Component {
public:
    using Type = CollectibleItemType;
    Type objectType = Type::Default;
    int amount = 0;
    engine::Event<> OnPickupEvent;

    void Activate();
    void OnTriggerEnter(const engine::Contact& contact) override;
};
