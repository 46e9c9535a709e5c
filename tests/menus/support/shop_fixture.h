#pragma once
// The menu as the program builds it with the garage, office and playroom pages, on a saved state
// the test sets up first (coins, keys, owned items).
#include <gtest/gtest.h>

#include "core/localization/language_library.h"
#include "core/localization/localization_manager_drovik.h"
#include "core/progress/progress.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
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
    // An open description's words, laid out with the game's fonts, keep clear of the card's info
    // button and a readable size.
    static void ExpectWordsClearOfInfoButton(engine::GameObject& panel, engine::Button& info) {
        engine::Text* text = nullptr;
        for (const auto& child : panel.children())
            if (child->activeSelf()) text = child->GetComponent<engine::Text>();
        ASSERT_NE(text, nullptr);
        const engine::Rect box = text->rectTransform().ScreenRect();
        const float unit = box.width / text->rectTransform().rect().width;  // screen pixels per unit
        const engine::Text::Layout layout = text->ComputeLayout();
        const float w = layout.size.x * unit, h = layout.size.y * unit;
        const engine::Rect words{box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
        const engine::Rect button = info.gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
        EXPECT_FALSE(words.Overlaps(button)) << text->text();
        EXPECT_GE(layout.fontSize, 18) << text->text();
    }
    // Each card's description opened, checked as above and closed again, in every language; toFirst
    // brings the cards' view back to its first page before each language's walk.
    template <class Items, class SlotOf, class ToFirst>
    void ExpectEveryDescriptionClearInEveryLanguage(const Items& items, SlotOf slotOf, ToFirst toFirst) {
        for (const LanguageInfo& language : LanguageLibrary::Get().languages()) {
            SCOPED_TRACE(language.code);
            LocalizationManagerDrovik::instance().SaveNextAvailableLanguage(language.code);
            engine::Text::RelocalizeAll();
            toFirst();
            for (const auto& item : items) {
                SCOPED_TRACE(item.name);
                auto* slot = slotOf(item.name);
                ASSERT_NE(slot, nullptr);
                Press(slot->_buttonInfo);
                Frame();
                ASSERT_TRUE(Shown(slot->descriptionPanel));
                ExpectWordsClearOfInfoButton(*slot->descriptionPanel, *slot->_buttonInfo);
                Press(slot->_buttonInfo);
            }
        }
        LocalizationManagerDrovik::instance().SaveNextAvailableLanguage("en-US");
    }
};
