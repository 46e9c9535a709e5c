/*
 * Registers the HUD scene's builder and the bar template with a World.
 */
#include "hud/hud_scenes.h"

#include "engine/scene/world.h"
#include "hud/value_bar.h"

void RegisterHudScenes(engine::World& world) {
    world.RegisterScene("GUI", BuildGUIScene);
    Bar::RegisterTemplate(world);
}
