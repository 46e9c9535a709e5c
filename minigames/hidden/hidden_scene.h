#pragma once
namespace engine {
class Scene;
}

inline constexpr const char* kHiddenScene = "Hidden";
// The hidden-object screen: loading the scene opens a game over whatever is below it.
void BuildHiddenScene(engine::Scene& scene);
