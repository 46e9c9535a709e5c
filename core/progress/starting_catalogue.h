#pragma once
#include <functional>
#include <string>
#include <vector>

// What the starting data take from the catalogue: the item names of each list in catalogue order
// and the starting names. The catalogue installs a source (Progress::SetStartingCatalogue) so that
// the saved state needn't know it.
struct StartingCatalogue {
    std::vector<std::string> guns;
    std::vector<std::string> suits;
    std::vector<std::string> cars;
    std::vector<std::string> levels;
    std::string startingCar;
    std::string startingSuit;
    std::string startingLevel;
};

struct StartingCatalogueSource {
    std::function<StartingCatalogue()> read;
    // Sets the catalogue's run-time starting gun (the gun name that stands for no gun).
    std::function<void(const std::string&)> setStartingGun;
};
