#pragma once
namespace engine {
class Scene;
}

inline constexpr const char* kGameManScene = "GameMan";
// The GameMan screen: loading the scene opens the game over whatever is below it.
void BuildGameManScene(engine::Scene& scene);
