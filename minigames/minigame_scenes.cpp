#include "minigames/minigame_scenes.h"

#include "engine/scene/world.h"
#include "minigames/fortune/fortune_scene.h"
#include "minigames/gameman/game_man_scene.h"

void RegisterMiniGameScenes(engine::World& world) {
    world.RegisterScene(kFortuneScene, BuildFortuneScene);
    world.RegisterScene(kGameManScene, BuildGameManScene);
}
