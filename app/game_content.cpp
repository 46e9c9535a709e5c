/*
 * Fills the world with what the game needs before its first scene: engine systems first, then
 * scenes and templates, then the hooks that let lower layers report to the menus. The order
 * matters where a later registration takes over a name from an earlier one. It ends by subscribing
 * to scene loads, so the check for a saved-game notice is called after every load, not just the
 * first.
 */
#include "app/game_content.h"

#include "app/demos/gallery_demo.h"
#include "app/demos/ui_demo.h"
#include "app/dev/dev_tools_wiring.h"
#include "app/race_hooks.h"
#include "combat/arena/combat_arena.h"
#include "combat/combat_link.h"
#include "core/game/startup_scenes.h"
#include "core/progress/saved_game_notice.h"
#include "core/shop/starting_catalogue_source.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/demo/physics_demo.h"
#include "engine/platform/platform.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_system.h"
#include "hud/hud_scenes.h"
#include "menus/achievements_new_config.h"
#include "menus/comics/comics_scenes.h"
#include "menus/hub/hub_scene.h"
#include "menus/menu_window_scenes.h"
#include "menus/shop/shop_scenes.h"
#include "minigames/minigame_scenes.h"
#include "race/car/car_test_scene.h"
#include "race/car/player_car_piece.h"
#include "race/combat_piece/combat_trip_piece.h"
#include "race/loader/trip_scene.h"
#include "services/service_installer.h"
#include "world/world_templates.h"

// Used as the default start scene and compared with the requested one to detect a direct start.
const char* const kFirstScene = "PreSplash";

void RegisterGameContent(engine::World& world, engine::Platform& platform) {
    // The saved state's starting items come from the catalogue; it must be known before the first load.
    InstallShopStartingCatalogue();
    world.AddSystem<engine::RenderSystem>(platform.renderer());
    // A world that already has a UI or audio system keeps it, so a caller may supply its own
    // beforehand.
    if (!world.GetSystem<engine::UiSystem>())
        world.AddSystem<engine::UiSystem>(platform.ScreenWidth(), platform.ScreenHeight());
    if (!world.GetSystem<engine::AudioSystem>()) world.AddSystem<engine::AudioSystem>(platform.audio());
    RegisterStartupScenes(world);
    RegisterPlaceholderScenes(world);
    trip_scene::RegisterTripScene(world);  // replaces the stand-in race
    RegisterMenuWindowScenes(world);
    RegisterHubScene(world);
    RegisterShopScenes(world);
    RegisterComicsScenes(world);
    RegisterGalleryDemo(world);
    RegisterUiDemo(world);
    RegisterPhysicsDemo(world);
    RegisterServices(world);
    RegisterWorldTemplates(world);
    player_car::RegisterTemplates(world);
    if (world.devMode()) RegisterCarTestScenes(world);
    RegisterMiniGameScenes(world);
    RegisterCombatTripPiece(world);
    RegisterCombatArenaScenes(world);
    // Combat has no direct tie to the missions; it calls this hook, which passes the index on to
    // the mission counters.
    CombatLink::bumpMission = [](int index) { AchievementsNew_Config::BumpMissionCounter(index); };
    InstallRaceHooks();
    RegisterHudScenes(world);
    RegisterDevTools(world);
    // A saved game that couldn't be used as it was is told to the player once the first scene is up.
    world.sceneLoaded.Add([](const std::string&, engine::LoadSceneMode) { TellSavedGameOpening(); });
}
