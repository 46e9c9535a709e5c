#include "app/game_content.h"

#include "engine/scene/world.h"

const char* const kFirstScene = "Blank";

void RegisterGameContent(engine::World& world, engine::Platform& /*platform*/) {
    // An empty scene to start in until the start-up scenes exist.
    world.RegisterScene("Blank", [](engine::Scene&) {});
}
