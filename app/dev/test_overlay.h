#pragma once
// The overlay every development test scene shares: its name, a status line, a button back to the
// test menu and a row of the scene's own buttons along the bottom.
#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace test_overlay {

struct Overlay {
    engine::GameObject* canvas = nullptr;
    engine::Text* status = nullptr;
    int buttons = 0;

    engine::Button& Add(const std::string& label, std::function<void()> press,
                        const char* sprite = "ui/button_blue");
    void Status(const std::string& text) const;
};

Overlay MakeOverlay(engine::Scene& scene, const std::string& title);

}  // namespace test_overlay
