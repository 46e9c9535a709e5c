#pragma once
// The scene "Fortune": the wheel's screen, laid out over the menu (the playroom loads it
// additively and calls FortuneView::Show). Loaded on its own (drovik2 --scene Fortune) it opens
// itself over a camera of its own.
namespace engine {
class Scene;
}

inline constexpr const char* kFortuneScene = "Fortune";
void BuildFortuneScene(engine::Scene& scene);
