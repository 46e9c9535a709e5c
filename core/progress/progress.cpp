/*
 * Loads the progress records, guards access to cars by number, fills a new game's starting items
 * and wipes everything on request. The catalogue of items comes from a source installed with
 * SetStartingCatalogue, which has to happen before SetupStartingProgressData runs. The setup works
 * once per record, under the settingsApplied flag.
 */
#include "core/progress/progress.h"

#include "core/progress/progress_ranges.h"
#include "engine/core/log.h"
#include "engine/data/preference_store.h"
#include "engine/scene/world.h"

namespace {

StartingCatalogueSource& CatalogueSource() {
    return engine::World::Current().Service<StartingCatalogueSource>();
}

void AddMissing(ProgressRecords::ItemsList& items, const std::vector<std::string>& names) {
    for (const auto& name : names)
        if (!items.Contains(name)) items.list.push_back({name, false});
}

}  // namespace

Progress::Progress() : p_cars(kCarCount) {}

// Delegates first, so p_cars has its full size before Load runs.
Progress::Progress(engine::World&) : Progress() { Load(); }

void Progress::cars(std::vector<CarUpgrades> value) {
    // This only pads: a longer list is kept whole. After the move below, references from an
    // earlier GetCar are no longer valid.
    if (value.size() < kCarCount) value.resize(kCarCount);
    instance().p_cars = std::move(value);
}

// A bad index is logged and moved to the nearest car: with five cars, 7 gives 4 and -1 gives 0.
Progress::CarUpgrades& Progress::GetCar(int i) {
    auto& all = cars();
    if (all.empty()) all.resize(kCarCount);
    if (i < 0 || i >= static_cast<int>(all.size())) {
        engine::Log::Error("Car index " + std::to_string(i) + " is out of range");
        i = i < 0 ? 0 : static_cast<int>(all.size()) - 1;
    }
    return all[static_cast<size_t>(i)];
}

void Progress::BringLoadedIntoRange() {
    progress_ranges::Report("game record", progress_ranges::BringIntoRange(p_game, kCarCount));
    progress_ranges::Report("player record", progress_ranges::BringIntoRange(p_player));
}

void Progress::SetStartingCatalogue(StartingCatalogueSource source) { CatalogueSource() = std::move(source); }

void Progress::SetupStartingProgressData() {
    if (p_game.settingsApplied) return;
    p_game.settingsApplied = true;

    StartingCatalogue catalogue;
    auto& source = CatalogueSource();
    if (source.read)
        catalogue = source.read();
    else
        engine::Log::Warning("Starting data: no catalogue is installed; the item lists stay empty");

    // Names first, flags after: Set passes over a name that has no entry, so the Set calls below
    // would do nothing on lists not yet filled.
    AddMissing(p_player.boughtGuns, catalogue.guns);
    AddMissing(p_player.boughtSuits, catalogue.suits);
    AddMissing(p_game.carsBought, catalogue.cars);
    AddMissing(p_game.gameLevels, catalogue.levels);

    p_player.boughtGuns.Set("Oneshot", true);
    // An existing choice is kept; only an empty one takes the starting value. Whichever car is
    // chosen after this is marked as bought below.
    if (p_game.activeBobCar.empty()) p_game.activeBobCar = catalogue.startingCar;
    if (p_player.activeBobGun.empty()) p_player.activeBobGun = "Oneshot";
    if (source.setStartingGun) source.setStartingGun("Hand");
    if (p_player.activeBobSuit.empty()) p_player.activeBobSuit = catalogue.startingSuit;
    if (p_game.activeLevel.empty()) p_game.activeLevel = catalogue.startingLevel;

    p_game.gameLevels.Set(p_game.activeLevel, true);
    p_game.carsBought.Set(p_game.activeBobCar, true);
    p_player.boughtGuns.Set(p_player.activeBobGun, true);

    for (const auto& suit : catalogue.suits)
        if (!p_player.suitsTimes.Contains(suit)) p_player.suitsTimes.list.push_back({suit, ""});
}

void Progress::Reset() {
    auto& prefs = engine::Prefs();
    // Clears the whole store, including the language choice that LocalizationManagerDrovik saves
    // there.
    prefs.DeleteAll();
    if (!prefs.Save())
        engine::Log::Error("Progress reset: the cleared preference store could not be written");
    ClearAllFields();
}

void Progress::ResetProgress() {
    Progress& self = instance();
    // Has to come first: the setup returns at once while settingsApplied is still set.
    self.Reset();
    self.SetupStartingProgressData();
}
