#pragma once
// A fresh game world in development mode (or not) with input and the UI, and a runner that feeds
// a scripted input text the way the program does.
#include <string>

#include "core/shop/starting_catalogue_source.h"
#include "engine/app/input_script.h"
#include "engine/ui/ui_system.h"
#include "tests/game/support/game_fixture.h"

struct DevFixture : GameFixture {
    virtual bool DevMode() const { return true; }
    engine::Input* input = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        InstallShopStartingCatalogue();
        world->SetDevMode(DevMode());
        world->AddSystem<engine::UiSystem>(1280, 720);
        input = world->GetSystem<engine::Input>();
        world->RegisterScene("Blank", [](engine::Scene& s) { s.CreateObject("Nothing"); });
        world->LoadScene("Blank");
        Frame();
    }

    // Runs the script for that long, one frame at a time, feeding it as the program's runner does
    // (its times count from now).
    void RunScript(const std::string& text, double seconds) {
        std::string error;
        auto script = engine::InputScript::Parse(text, "test", error);
        ASSERT_TRUE(script) << error;
        int frames = static_cast<int>(seconds * 60 + 0.5);
        const double start = world->clock().realtimeSinceStartup;
        for (int i = 0; i < frames; ++i) {
            script->Feed(world->clock().realtimeSinceStartup - start + 1.0 / 60, *input);
            world->Step(1.0 / 60);
        }
    }
};

struct PlayerFixture : DevFixture {
    bool DevMode() const override { return false; }
};
