#pragma once
namespace engine {
class Scene;
class World;
}  // namespace engine

// Registers the HUD scene "GUI", the world-space bar template "Bar" and the HUD's piece of the race
// scene (Bob's speech-bubble forwarder, the HUD start at race start).
void RegisterHudScenes(engine::World& world);
// Lays the HUD scene out.
void BuildGUIScene(engine::Scene& scene);
