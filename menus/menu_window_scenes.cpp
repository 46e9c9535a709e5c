/*
 * Ties four scene names to their builder functions in the world, so each scene can be requested by
 * name.
 */
#include "menus/menu_window_scenes.h"

#include "engine/scene/world.h"

void RegisterMenuWindowScenes(engine::World& world) {
    world.RegisterScene("GetCoinsAndFuel", BuildGetCoinsAndFuelScene);
    world.RegisterScene("DialogCanvas", BuildDialogWindowScene);
    world.RegisterScene("mailbox", BuildMailBoxScene);
    world.RegisterScene("settings", BuildSettingsWindowScene);
}
