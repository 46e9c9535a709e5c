/*
 * A touch by an accepted tag leads to Activate, which reports to the race through WorldRaceLink
 * and then retires the pickup.
 */
#include "world/pickups/collectible_item.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/contact.h"
#include "world/pickups/candy_switcher.h"
#include "world/race_link_world.h"

void CollectibleItem::Activate() {
    // The colour goes first, so it is already set when CollectPickup runs.
    if (objectType == Type::Candy) {
        if (auto* switcher = gameObject().GetComponentInChildren<CandySwitcher>())
            WorldRaceLink::Get().SetLastCandyColor(switcher->currentType);
        else
            engine::Log::Error("Candy has no type");
    }
    WorldRaceLink::Get().CollectPickup(objectType, amount);
    gameObject().SetActive(false);
    OnPickupEvent.Raise();
}

void CollectibleItem::OnTriggerEnter(const engine::Contact& contact) {
    // Activate switches the object off, so a second contact arriving afterwards pays nothing.
    if (!gameObject().activeInHierarchy()) return;
    if (contact.CompareTag("CarMain") || contact.CompareTag("Player")) Activate();
}
