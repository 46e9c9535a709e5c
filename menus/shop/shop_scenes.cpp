/*
 * Connects the shop pages to the world in two ways: as scenes that can be started by name, and as
 * pages of the hub, keyed by location. Each hub page is given as a function that builds the page
 * under page.front, hands over the badges of its tabs if it has any, and returns the hooks through
 * which the hub closes descriptions and asks about or opens the second tab.
 */
#include "menus/shop/shop_scenes.h"

#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "menus/garage/garage_page.h"
#include "menus/garage/new_garage_view.h"
#include "menus/garage_settings/garage_settings_scene.h"
#include "menus/hub/hub_pages.h"
#include "menus/hub/market_notificator.h"
#include "menus/office/office_page.h"
#include "menus/office/office_view.h"
#include "menus/playroom/playroom_page.h"
#include "menus/playroom/playroom_view.h"

using Location = InterfaceControllersView::Location;

void RegisterShopScenes(engine::World& world) {
    world.RegisterScene("Garage", BuildGarageScene);
    world.RegisterScene("Office", BuildOfficeScene);
    world.RegisterScene("Playroom", BuildPlayroomScene);
    world.RegisterScene("GarageSettings", BuildGarageSettingsScene);

    // The garage sets all three hooks. The office leaves out openSecondTab, and the playroom,
    // which has no tab badges, sets only closeDescriptions.
    RegisterHubPage(world, Location::Garage, [](HubPageContext& page) {
        shop_layout::ShopPageParts parts = BuildGaragePage(page.front, page.front);
        page.badges._upgradesNotificator = parts.firstTabBadge;
        page.badges._carsNotificator = parts.secondTabBadge;
        // This must come after BuildGaragePage, which puts the view under page.front. The search
        // includes inactive objects, so a hidden view is found too.
        engine::Handle<NewGarageView> garage = page.front.GetComponentInChildren<NewGarageView>(true);
        return HubPageHooks{.closeDescriptions = [] { NewGarageView::OnSomethingClicked(); },
                            .secondTabOpen = [] { return NewGarageView::CarsOpened; },
                            .openSecondTab =
                                [garage] {
                                    // The hook outlives this function, so it holds a handle and
                                    // resolves it at each call; if the view is gone, it does
                                    // nothing.
                                    if (auto* g = garage.Get()) {
                                        g->ReturnUpgradesPanel();
                                        g->ShowCarsPanel();
                                        // The badge the hub clears on arrival follows the tab shown.
                                        NewGarageView::CarsOpened = true;
                                    }
                                }};
    });
    RegisterHubPage(world, Location::Office, [](HubPageContext& page) {
        shop_layout::ShopPageParts parts = BuildOfficePage(page.front, page.front);
        page.badges._gunsNotificator = parts.firstTabBadge;
        page.badges._suitsNotificator = parts.secondTabBadge;
        return HubPageHooks{.closeDescriptions = [] { OfficeView::OnSomethingClicked(); },
                            .secondTabOpen = [] { return OfficeView::IsSuitsOpened; }};
    });
    RegisterHubPage(world, Location::Playroom, [](HubPageContext& page) {
        BuildPlayroomPage(page.front);
        return HubPageHooks{.closeDescriptions = [] { PlayroomView::OnSomethingClicked(); }};
    });
}
