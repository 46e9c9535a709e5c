#pragma once
// The development test scenes of the test menu, each exercising one part of the race on its own:
// "CarControllerTest", "EnemyTestScene", "TestGenerators", "TestScraps", "TestRocketPool" and
// "TestParallax". Registered in development mode only; each has a button back to the test menu.
namespace engine {
class World;
}

void RegisterDevTestScenes(engine::World& world);
