/*
 * Gives test scenes a common frame: a bar on top with a title, a status line and a Back button,
 * and a row of buttons at the bottom. MakeOverlay builds the bar and returns an Overlay holding
 * pointers to the canvas and the status text; the scene then calls Add and Status on it. The
 * widgets belong to the scene, so the Overlay must not be used after the scene is gone.
 */
#include "app/dev/test_overlay.h"

#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "services/dev/test_scenes/dev_scene_loader.h"
#include "services/dev/test_scenes/test_menu_scenes.h"

using engine::Button;
using engine::Color;
using engine::GameObject;
using engine::UiBuild::MakeButton;

namespace test_overlay {

Button& Overlay::Add(const std::string& label, std::function<void()> press, const char* sprite) {
    // The counter moves each new button 290 to the right: -700, -410, -120 and so on. Buttons are
    // 270 wide, which leaves gaps of 20. The row doesn't wrap; a sixth button is centred at 750.
    float x = -700.0f + static_cast<float>(buttons++) * 290.0f;
    Button& b =
        MakeButton(*canvas, label,
                   {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .position = {x, 80}, .size = {270, 100}},
                   {.sprite = sprite, .label = label, .labelSize = 36});
    b.onClick.AddListener(std::move(press));
    return b;
}

void Overlay::Status(const std::string& text) const {
    // Does nothing on an Overlay that has no status text yet.
    if (status) status->SetText(text);
}

Overlay MakeOverlay(engine::Scene& scene, const std::string& title) {
    Overlay o;
    GameObject& canvas = engine::UiBuild::MakeCanvas(scene, "TestOverlay", 50);
    o.canvas = &canvas;
    engine::Image& bar = engine::UiBuild::MakeImage(
        canvas, "Bar",
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, 0}, .size = {0, 120}},
        {.color = {0.11f, 0.16f, 0.29f, 0.82f}});
    engine::UiBuild::MakeText(
        bar.gameObject(), "Title", {.position = {0, 22}, .size = {900, 70}},
        {.text = title, .size = 52, .color = Color::White(), .font = engine::FontStyle::Bold});
    // Starts empty and is kept by pointer, so that Status can change it later.
    o.status =
        &engine::UiBuild::MakeText(bar.gameObject(), "Status", {.position = {0, -34}, .size = {1500, 46}},
                                   {.text = "", .size = 32, .color = Color::FromHex("#d7e3f4")});
    Button& back =
        MakeButton(bar.gameObject(), "Back",
                   {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {150, 0}, .size = {240, 90}},
                   {.sprite = "ui/button_orange", .label = "Back", .labelSize = 36, .icon = "ui/icon_back"});
    // The listener keeps the world and not the scene, because pressing Back leaves this scene for
    // the test menu.
    engine::World* world = &scene.world();
    back.onClick.AddListener([world] { dev::LoadDevScene(*world, dev::kTestMenuScene); });
    return o;
}

}  // namespace test_overlay
