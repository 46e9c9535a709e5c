#pragma once
namespace engine {
class GameObject;
class Scene;
}  // namespace engine
class GarageSettingsView;

// Lays out the old settings panel under a parent (hidden until its controller opens it).
GarageSettingsView& BuildGarageSettingsPanel(engine::GameObject& parent);
// The development scene "GarageSettings": the panel with its controller, opened (development mode only).
void BuildGarageSettingsScene(engine::Scene& scene);
