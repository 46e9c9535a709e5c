#pragma once
// The menu as the program builds it with the garage, office and playroom pages, on a saved state
// the test sets up first (coins, keys, owned items).
#include "core/progress/progress.h"
#include "engine/ui/text.h"
#include "menus/shop/shop_scenes.h"
#include "menus/shop/shop_ui.h"
#include "tests/menus/support/hub_fixture.h"

struct ShopFixture : HubFixture {
    int notEnough = 0;
    engine::EventToken notEnoughToken = 0;

    void BeforeEnter() override {
        RegisterShopScenes(*world);
        Progress::game().currency = 0;
        Profile();
        notEnoughToken = InterfaceControllersView::OnNotEnoughtCurrencyAct.Add([this] { ++notEnough; });
    }
    // The saved state the menu starts with (after the starting items).
    virtual void Profile() {}
    void TearDown() override {
        InterfaceControllersView::OnNotEnoughtCurrencyAct.Remove(notEnoughToken);
        HubFixture::TearDown();
    }
    static std::string TextOf(const engine::Handle<engine::Text>& t) { return t ? t->text() : std::string(); }
    static bool ShownButton(const engine::Handle<engine::Button>& b) {
        return b && b->gameObject().activeInHierarchy();
    }
};
