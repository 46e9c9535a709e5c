/*
 * Chooses a random entry of the list on every enable and shows the objects of its type; the chosen
 * name stays in currentType, which CollectibleItem reads at pickup.
 */
#include "world/pickups/candy_switcher.h"

#include "engine/core/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "world/pickups/collectible_item.h"

void CandySwitcher::OnEnable() {
    // On the shared pickup template the switcher only acts for candies.
    auto* item = gameObject().GetComponent<CollectibleItem>();
    // An object with no CollectibleItem counts as a candy, and its own sprite is left alone.
    const bool candy = !item || item->objectType == CollectibleItem::Type::Candy;
    if (auto* own = gameObject().GetComponent<engine::SpriteRenderer>(); own && item) own->SetEnabled(!candy);
    if (!candy) {
        for (auto& t : types)
            if (auto* o = t.candy.Get()) o->SetActive(false);
        return;
    }
    if (types.empty()) return;
    const int index = world().random().Range(0, static_cast<int>(types.size()));
    currentType = types[static_cast<size_t>(index)].type;
    for (auto& t : types)
        if (auto* o = t.candy.Get()) o->SetActive(t.type == currentType);
}
