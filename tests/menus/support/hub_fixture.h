#pragma once
// The menu scene "Map" as the program builds it, with its windows and a stand-in race, set up
// until the hub has finished its start (the loading cover is gone).
#include "core/game/startup_scenes.h"
#include "core/shop/starting_catalogue_source.h"
#include "engine/ui/ui_system.h"
#include "menus/hub/hub_scene.h"
#include "menus/interface_controllers_view.h"
#include "tests/menus/support/menu_fixture.h"

struct HubFixture : GameFixture {
    InterfaceControllersView* hub = nullptr;

    void SetUp() override {
        GameFixture::SetUp();
        InstallShopStartingCatalogue();
        world->AddSystem<engine::UiSystem>(1280, 720);
        RegisterMenuWindowScenes(*world);
        RegisterStartupScenes(*world);
        RegisterHubScene(*world);
        world->RegisterScene("Trip", [](engine::Scene& s) { s.CreateObject("RaceStandIn"); });
        world->RegisterScene("Comics", [](engine::Scene& s) { s.CreateObject("ComicsStandIn"); });
        BeforeEnter();
        Enter();
    }
    // The saved state a test starts the menu with.
    virtual void BeforeEnter() {}
    // Loads the menu and lets its start run through (3 frames, 2 s, the first page arrival).
    void Enter() {
        world->LoadScene("Map");
        Frames(5);
        hub = world->FindObjectOfType<InterfaceControllersView>(true);
        ASSERT_NE(hub, nullptr);
        Seconds(2.2);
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
    static bool Shown(const engine::Handle<engine::GameObject>& o) { return Shown(o.Get()); }
    template <class C>
    static bool Shown(const engine::Handle<C>& c) {
        return c.Get() && Shown(&c.Get()->gameObject());
    }
};
