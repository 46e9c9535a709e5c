/*
 * Creates the generators that receive placed records and connects them to the level generator's
 * sinks. Each is built only when asked for and while its sink is null, so Init can be called again
 * for more of them, and a sink set beforehand is kept. sceneEnemies has to be filled before Init,
 * which hands it to the enemy generator, and InitEnemies has an effect only once that generator
 * exists.
 */
#include "engine/object/game_object.h"
#include "world/generators/collectible_generator.h"
#include "world/generators/decor_generator.h"
#include "world/generators/enemy_generator.h"
#include "world/generators/ground_generator.h"
#include "world/generators/object_generator.h"
#include "world/generators/other_prefabs_generator.h"
#include "world/generators/trigger_generator.h"
#include "world/level/level_generator.h"

namespace {
const std::vector<std::string> kPlacedTemplates = {
    "Dcr_Bonus_Candy",     "Dcr_shooter1",      "Dcr_shooter2",         "Dcr_shooter3", "enemy_1_blue_decor",
    "enemy_1_green_decor", "enemy_1_red_decor", "enemy_1_yellow_decor", "gun",          "Dcr_shooter3_Loc3"};

// Gen has to be a component that also implements the matching record sink, because Init stores its
// address in the sink pointer.
template <class Gen>
Gen& MakeGenerator(engine::GameObject& parent, const char* name) {
    auto& child = parent.CreateChild(name);
    return child.AddComponent<Gen>();
}
}  // namespace

void LevelGenerator::Init(bool useGround, bool useDecor, bool useCollectible, bool useObjects,
                          bool useTriggers, bool useEnemies, bool usePrefabs) {
    if (!followCamera) followCamera = engine::Camera::main();
    // The generators get the camera found at this moment; Init doesn't pass on a later change of
    // followCamera to those already made.
    engine::Camera* cam = followCamera.Get();
    engine::GameObject& self = gameObject();
    if (useGround && !ground) {
        auto& g = MakeGenerator<GroundGenerator>(self, "_ground");
        g.Init(&g.gameObject(), "Ground", cam, 100, 40);
        ground = &g;
    }
    if (useDecor && !decor) {
        auto& g = MakeGenerator<DecorGenerator>(self, "_decor");
        g.Init(&g.gameObject(), "Object_Decor", cam, 40, 120);
        decor = &g;
    }
    if (useCollectible && !collectible) {
        auto& g = MakeGenerator<CollectibleGenerator>(self, "_collectible");
        g.Init(&g.gameObject(), "Object_Collectible", cam, 20, 50);
        collectible = &g;
    }
    if (useObjects && !simpleObjects) {
        auto& g = MakeGenerator<ObjectGenerator>(self, "_simpleObjects");
        g.Init(&g.gameObject(), "Object_Dynamic", cam, 40, 60);
        simpleObjects = &g;
    }
    if (useTriggers && !triggers) {
        auto& g = MakeGenerator<TriggerGenerator>(self, "_triggers");
        g.Init(&g.gameObject(), "Object_Trigger", cam, 20, 10);
        triggers = &g;
    }
    if (useEnemies && !enemies) {
        auto& g = MakeGenerator<EnemyGenerator>(self, "_enemies");
        // The enemy generator works with objects already in the scene, so it takes that pool
        // instead of a template name.
        g.InitCustom(&g.gameObject(), cam, 50, sceneEnemies);
        enemies = &g;
    }
    if (usePrefabs && !prefabGenerator) {
        auto& g = MakeGenerator<OtherPrefabsGenerator>(self, "_prefabs");
        g.InitCustom(&g.gameObject(), cam, 20, kPlacedTemplates);
        prefabGenerator = &g;
    }
}

void LevelGenerator::InitEnemies(engine::Event<>& reviveEvent, engine::GameObject* bob) {
    // The cast gives null when no enemy sink is set or when it is another kind of sink, and then
    // nothing is hooked up.
    if (auto* generator = dynamic_cast<EnemyGenerator*>(enemies))
        generator->EnemyesEvents(sceneEnemies, reviveEvent, bob);
}
