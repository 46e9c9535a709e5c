/*
 * Connects the development panel to the race, the menus and the test scenes through a set of
 * callbacks. RegisterDevTools gives both settings windows a way to open the panel, and only in
 * development mode goes on to fill the hooks, install the tools and register the scenes. The hooks
 * look up their targets when called, not when installed, so they can be set before any race or
 * window exists.
 */
#include "app/dev/dev_tools_wiring.h"

#include "app/dev/cross_promo_test_scene.h"
#include "app/dev/test_scenes.h"
#include "core/game/game.h"
#include "engine/scene/world.h"
#include "menus/garage_settings/garage_settings_model.h"
#include "menus/map/map_screen.h"
#include "menus/rate_us_window.h"
#include "menus/settings_window_view.h"
#include "minigames/fortune/fortune_view.h"
#include "race/car/car_controller.h"
#include "race/loader/entrance.h"
#include "race/logic/race_logic.h"
#include "race/player/player_controller.h"
#include "race/vehicle/car2d_health_module_base.h"
#include "services/dev/dev_hooks.h"
#include "services/dev/dev_tools.h"

namespace {

void InstallHooks(engine::World& world) {
    dev::DevHooks& h = world.Service<dev::DevHooks>();
    h.raceRunning = [] { return RaceLogic::instance() != nullptr; };
    // Outside a race instance() is null, and within one the car's handle may be empty; in both
    // cases the call does nothing.
    h.killCar = [] {
        // Damage is given as a negative increase.
        if (RaceLogic* race = RaceLogic::instance())
            if (CarController* car = race->car.Get()) car->IncreaseHealth(-100);
    };
    h.killBob = [] {
        if (RaceLogic* race = RaceLogic::instance())
            if (PlayerController* bob = race->player.Get())
                if (Car2DHealthModuleBase* health = bob->HealthModule()) {
                    // The value is written directly into the health module, so HealthChanged has
                    // to follow for the player to take notice of it.
                    health->_Barrel().Value(-1);
                    bob->HealthChanged();
                }
    };
    h.toggleBob = [] {
        if (RaceLogic* race = RaceLogic::instance())
            if (PlayerController* bob = race->player.Get()) bob->Enabled(!bob->Enabled());
    };
    // Keeps a reference to the world, which must therefore outlive the hook.
    h.refreshFortune = [&world] {
        if (FortuneView* wheel = world.FindObjectOfType<FortuneView>()) wheel->UpdateValues();
    };
    h.tryToRate = [] { RateUsManager::TryToRate(true); };
    h.levelsOpened = [] { MapModel::OnCheatLevelsOpened.Raise(); };
    // The switches are static fields of Entrance, so all of them must be set before LoadLevel
    // starts the trip. A new switch has to be copied here too, or the trip runs with its previous
    // value.
    h.startCustomTrip = [](const dev::TripSwitches& s) {
        Entrance::useGround = s.useGround;
        Entrance::useDecor = s.useDecor;
        Entrance::useCollectible = s.useCollectible;
        Entrance::useObjects = s.useObjects;
        Entrance::useTriggers = s.useTriggers;
        Entrance::useEnemies = s.useEnemies;
        Entrance::usePrefabs = s.usePrefabs;
        Entrance::useCar = s.useCar;
        Entrance::useGUI = s.useGUI;
        Entrance::useParallax = s.useParallax;
        Entrance::useShadows = s.useShadows;
        Entrance::useScraps = s.useScraps;
        Entrance::usePool = s.usePool;
        Entrance::useRocketsPool = s.useRocketsPool;
        // Turned on whatever the panel's switches say.
        Entrance::useSettings = true;
        Game::LoadLevel(Game::Scene::Trip);
    };
}

}  // namespace

void RegisterDevTools(engine::World& world) {
    // The hidden spots of both settings windows; they open the panel only in development mode.
    auto open = [] {
        // Asks for the world at the press: the callback is kept in static places and captures
        // nothing.
        if (engine::World* w = engine::World::CurrentOrNull()) dev::OpenDebugPanel(*w);
    };
    SettingsWindowView::OpenDebugPanelAct.Add(open);
    GarageSettingsModel::openDebugPanel = open;
    // The settings spots are wired above this test, so they have a callback in every mode;
    // everything below exists in development mode only.
    if (!world.devMode()) return;
    // The hooks are filled before the tools that use them are installed.
    InstallHooks(world);
    dev::InstallDevTools(world);
    RegisterDevTestScenes(world);
    RegisterCrossPromoTestScene(world);
}
