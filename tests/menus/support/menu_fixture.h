#pragma once
// The game fixture with the menu's window scenes registered, a stand-in intro comic and helpers
// to load a window over a stand-in menu and press its buttons.
#include "core/energy/game_energy.h"
#include "core/quit/quit_game.h"
#include "engine/object/game_object.h"
#include "engine/ui/button.h"
#include "menus/menu_window_scenes.h"
#include "tests/game/support/game_fixture.h"

struct MenuFixture : GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        RegisterMenuWindowScenes(*world);
        world->RegisterScene("Map", [](engine::Scene& s) { s.CreateObject("MapStandIn"); });
        world->RegisterScene("Comics", [](engine::Scene& s) { s.CreateObject("ComicsStandIn"); });
        world->LoadScene("Map");
        Frame();
        Game::OnStateChange(Game::gameState::Map);
    }

    // Loads a window scene over the menu (as its owners do) and lets it come alive.
    void LoadOver(const std::string& scene) {
        world->LoadScene(scene, engine::LoadSceneMode::Additive);
        Frame();
    }

    template <class T>
    T* Find() const {
        return world->FindObjectOfType<T>(true);
    }

    static void Press(engine::Button* b) {
        ASSERT_NE(b, nullptr);
        b->Press();
    }
    template <class H>
    static void Press(const H& handle) {
        Press(handle.Get());
    }
    static bool Shown(engine::GameObject* o) { return o && o->activeInHierarchy(); }
};
