#pragma once
namespace engine {
class Scene;
class World;
}  // namespace engine

// Registers the HUD scene "GUI" (the race starts it through race/gui_link.h) and the world-space
// bar template "Bar".
void RegisterHudScenes(engine::World& world);
// Lays the HUD scene out.
void BuildGUIScene(engine::Scene& scene);
