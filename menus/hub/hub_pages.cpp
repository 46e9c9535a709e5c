/*
 * Keeps one page builder per location in a service of the World, for the hub scene to look up
 * while it is being built.
 */
#include "menus/hub/hub_pages.h"

#include "engine/scene/world.h"

// A second call for a location replaces its builder.
void HubPages::Register(InterfaceControllersView::Location location, HubPageBuilder builder) {
    builders_[static_cast<int>(location)] = std::move(builder);
}

const HubPageBuilder* HubPages::Find(InterfaceControllersView::Location location) const {
    const HubPageBuilder& b = builders_[static_cast<int>(location)];
    return b ? &b : nullptr;
}

void RegisterHubPage(engine::World& world, InterfaceControllersView::Location location,
                     HubPageBuilder builder) {
    world.Service<HubPages>().Register(location, std::move(builder));
}
