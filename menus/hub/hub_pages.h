#pragma once
// Where each location of the menu hub gets its content. The hub scene "Map" lays out four pages
// side by side (Map 0, Garage 1, Office 2, Playroom 3) and asks the page's owner to fill it;
// a location nobody has registered yet shows a card saying it is on its way.
//
// A page owner registers once, with the other scenes at start-up:
//     RegisterHubPage(world, InterfaceControllersView::Location::Garage, [](HubPageContext& page) {
//         ...build the garage under page.front, its side panels under page.leftDock/rightDock...
//         return HubPageHooks{.closeDescriptions = [] { NewGarageView::OnSomethingClicked(); }};
//     });
#include <functional>

#include "menus/interface_controllers_view.h"

class MarketNotificator;

namespace engine {
class GameObject;
class World;
}  // namespace engine

// What a page builder gets: objects of the hub scene, 1920×1080 canvas units each, centred on
// the page. The docks roll out to their side while the page is left and back in on arrival.
struct HubPageContext {
    engine::GameObject& front;      // the page's content, between the hub's top and bottom bars
    engine::GameObject& back;       // the page's background layer, drawn behind every page
    engine::GameObject& leftDock;   // side panels at the left edge
    engine::GameObject& rightDock;  // side panels at the right edge
    InterfaceControllersView& hub;
    MarketNotificator& badges;  // set its _carsNotificator .. _gunsNotificator to the tabs' badges
};

// What the hub calls on a page; each may be left empty.
struct HubPageHooks {
    // Closes every open item description of the page (a hub button, a swipe start).
    std::function<void()> closeDescriptions;
    // Garage: the cars tab is open (else upgrades); office: the suits tab is open (else guns).
    std::function<bool()> secondTabOpen;
    // Garage: opens the cars panel (after a test drive and on every third visit).
    std::function<void()> openSecondTab;
};

using HubPageBuilder = std::function<HubPageHooks(HubPageContext&)>;

// The builders by location, one set per World.
class HubPages {
public:
    void Register(InterfaceControllersView::Location location, HubPageBuilder builder);
    const HubPageBuilder* Find(InterfaceControllersView::Location location) const;

private:
    HubPageBuilder builders_[InterfaceControllersView::kLocations];
};

void RegisterHubPage(engine::World& world, InterfaceControllersView::Location location,
                     HubPageBuilder builder);
