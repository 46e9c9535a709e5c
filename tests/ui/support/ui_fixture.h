#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/app/input_script.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

// Runs a change in its Update, the way game code moves and resizes panels mid-frame.
class ChangeInUpdate : public engine::Component {
public:
    std::function<void()> step;
    void Update() override {
        if (step) step();
        step = nullptr;
    }
};

// A world with Input and the UI system on a 1280×720 screen, one canvas, and helpers to lay out
// rects and to drive the frame loop with scripted input as the program does.
class UiFixture : public ::testing::Test {
protected:
    engine::World world;
    engine::Input& input = world.AddSystem<engine::Input>(1280, 720);
    engine::UiSystem& ui = world.AddSystem<engine::UiSystem>(1280, 720);
    engine::GameObject* canvasObject = &world.CreateObject("Canvas");
    engine::Canvas* canvas = &canvasObject->AddComponent<engine::Canvas>();

    // A child rect with anchors, pivot, position and size (canvas units).
    engine::RectTransform& Rect(engine::GameObject& parent, const std::string& name, engine::Vec2 anchorMin,
                                engine::Vec2 anchorMax, engine::Vec2 position, engine::Vec2 size,
                                engine::Vec2 pivot = {0.5f, 0.5f}) {
        engine::GameObject& o = parent.CreateChild(name);
        auto& rt = o.AddComponent<engine::RectTransform>();
        rt.SetAnchors(anchorMin, anchorMax);
        rt.SetPivot(pivot);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(position);
        return rt;
    }

    engine::Image& Panel(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                         engine::Vec2 size) {
        auto& rt = Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
        return rt.gameObject().AddComponent<engine::Image>();
    }

    engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                               engine::Vec2 size = {200, 80}) {
        engine::Image& img = Panel(parent, name, position, size);
        return img.gameObject().AddComponent<engine::Button>();
    }

    // Screen pixels (bottom-left origin) to the script's top-left pixels.
    static std::string At(engine::Vec2 screen) {
        return std::to_string(screen.x) + " " + std::to_string(720 - screen.y);
    }

    // Runs frames, feeding a script the way the program's runner does.
    void RunScript(const std::string& text, double seconds) {
        std::string error;
        auto script = engine::InputScript::Parse(text, "test", error);
        ASSERT_TRUE(script) << error;
        int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            script->Feed(world.clock().realtimeSinceStartup + 1.0 / 60, input);
            world.Step(1.0 / 60);
        }
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
    }

    engine::Vec2 CentreOf(engine::RectTransform& rt) { return rt.ScreenRect().Center(); }
};
