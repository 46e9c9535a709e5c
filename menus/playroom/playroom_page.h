#pragma once
// The playroom location of the menu hub: the cards of the three mini-games.
namespace engine {
class GameObject;
class Scene;
}  // namespace engine

void BuildPlayroomPage(engine::GameObject& page);
void BuildPlayroomScene(engine::Scene& scene);
