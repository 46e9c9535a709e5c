#include "app/dev/test_scenes.h"

#include "engine/scene/world.h"

void RegisterDevTestScenes(engine::World& world) {
    if (!world.devMode()) return;
}
