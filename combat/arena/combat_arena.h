#pragma once
// Development scenes (--dev only) that show combat on flat ground with a stand-in car that drives,
// fires rockets and uses skills: "CombatArena" (a firefight with every enemy kind of a location),
// "CombatBoss" (a location boss) and "CombatMainBoss" (the main boss in its last phase).
namespace engine {
class World;
}

void RegisterCombatArenaScenes(engine::World& world);
