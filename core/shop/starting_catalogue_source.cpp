/*
 * Connects the saved state's starting data to the shop catalogue through two callbacks handed to
 * Progress. Both look up ShopManager::instance() when called, so they capture nothing and work on
 * the catalogue of the World current at that moment. Reading copies names only, while the starting
 * gun goes the other way, into the catalogue in memory.
 */
#include "core/shop/starting_catalogue_source.h"

#include "core/progress/progress.h"
#include "core/shop/shop_manager.h"

namespace {
std::vector<std::string> Names(const std::vector<ShopManager::Item>& items) {
    std::vector<std::string> names;
    names.reserve(items.size());
    for (const auto& item : items) names.push_back(item.name);
    return names;
}
}  // namespace

void InstallShopStartingCatalogue() {
    StartingCatalogueSource source;
    source.read = [] {
        const ShopManager& shop = ShopManager::instance();
        StartingCatalogue catalogue;
        catalogue.guns = Names(shop.guns);
        catalogue.suits = Names(shop.suits);
        catalogue.cars = Names(shop.cars);
        catalogue.levels = Names(shop.levels);
        catalogue.startingCar = shop.startingCar;
        catalogue.startingSuit = shop.startingSuit;
        catalogue.startingLevel = shop.startingLevel;
        return catalogue;
    };
    source.setStartingGun = [](const std::string& gun) { ShopManager::instance().startingGun = gun; };
    Progress::SetStartingCatalogue(std::move(source));
}
