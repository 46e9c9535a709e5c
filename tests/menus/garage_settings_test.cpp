/*
 * Drives the garage settings panel through its buttons and its model, with the panel built into a
 * scene of its own that is loaded beside the hub. The view pointer is filled while that scene is
 * built, and the model is then created over the view and the shared Progress settings. Tests open
 * the panel with OpenSettings, press buttons or call the model directly, and read back what is
 * shown and what changed in Progress.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/audio/audio.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/garage_settings/garage_settings_model.h"
#include "menus/garage_settings/garage_settings_scene.h"
#include "menus/garage_settings/garage_settings_view.h"
#include "menus/menu_window_kit.h"
#include "tests/menus/support/hub_fixture.h"

namespace {

struct GarageSettingsTest : HubFixture {
    GarageSettingsView* view = nullptr;
    std::unique_ptr<GarageSettingsModel> model;
    int closed = 0;
    void SetUp() override {
        HubFixture::SetUp();
        world->RegisterScene("Panel", [this](engine::Scene& s) {
            view = &BuildGarageSettingsPanel(engine::UiBuild::MakeCanvas(s, "PanelCanvas", 10));
        });
        world->LoadScene("Panel", engine::LoadSceneMode::Additive);
        Frame();
        // The scene builder sets view, so it is null until the load has run. The assertion leaves
        // SetUp before the model would dereference it.
        ASSERT_NE(view, nullptr);
        model = std::make_unique<GarageSettingsModel>(*view, Progress::settings(),
                                                      [this](ProgressRecords::Settings&) { ++closed; });
    }
    void TearDown() override {
        // The model was built over a view that lives in the world, so it goes before the base
        // fixture tears down.
        model.reset();
        HubFixture::TearDown();
    }
};

}  // namespace

TEST_F(GarageSettingsTest, OpensWithTheSwitchesAndClosesThroughTheCreditsBackToTheCallback) {
    EXPECT_FALSE(Shown(view->_mainSettingsPanel));
    model->OpenSettings();
    EXPECT_TRUE(Shown(view->_mainSettingsPanel));
    EXPECT_TRUE(Shown(view->_settingsContent));
    EXPECT_TRUE(Shown(view->_musicIcons[0]));
    Press(view->_musicBtn);
    EXPECT_FALSE(Progress::settings().isMusic);
    EXPECT_TRUE(Shown(view->_musicIcons[1]));
    Press(view->_creditsBtn);
    EXPECT_TRUE(Shown(view->_creditsContent));
    EXPECT_FALSE(Shown(view->_settingsContent));
    EXPECT_NE(view->_creditsText->text().find("PROGRAMMING"), std::string::npos);
    Seconds(1);
    EXPECT_GT(view->_creditsText->gameObject().GetComponent<engine::RectTransform>()->anchoredPosition().y,
              -GarageSettingsView::CreditsTextPosY)
        << "the credits scroll up";
    Press(view->_closeBtn);
    EXPECT_TRUE(Shown(view->_settingsContent)) << "the first close leaves the credits";
    EXPECT_EQ(closed, 0);
    Press(view->_closeBtn);
    EXPECT_FALSE(Shown(view->_mainSettingsPanel));
    EXPECT_EQ(closed, 1);
}

TEST_F(GarageSettingsTest, TheHiddenButtonOpensTheDebugPanelFromTheFifteenthTapInTheCredits) {
    int opened = 0;
    GarageSettingsModel::openDebugPanel = [&] { ++opened; };
    model->OpenSettings();
    for (int i = 0; i < 20; ++i) Press(view->CheatButton);  // credits closed: not counted
    EXPECT_EQ(view->cheatCounter, 0);
    model->OnCreditsClick();
    // Fourteen taps must stay below the threshold and the next one must reach it. The counter has
    // to be 0 here, or the twenty earlier taps would bring the panel up too soon.
    for (int i = 0; i < 14; ++i) Press(view->CheatButton);
    EXPECT_EQ(opened, 0);
    Press(view->CheatButton);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Shown(view->_mainSettingsPanel)) << "the panel closes behind the debug panel";
    // The hook is static and its lambda refers to the local counter, so it is cleared before that
    // counter goes out of scope.
    GarageSettingsModel::openDebugPanel = nullptr;
}

TEST_F(GarageSettingsTest, AResetKeepsItsDoneStateAndLeavesTheStartingItems) {
    model->OpenSettings();
    Progress::game().currency = 500;
    Press(view->_resetBtn);
    EXPECT_TRUE(Shown(view->_resetBtnYes));
    Press(view->_resetBtnNo);
    EXPECT_TRUE(Shown(view->_resetBtn));
    Press(view->_resetBtn);
    Press(view->_resetBtnYes);
    EXPECT_EQ(Progress::game().currency, 0);
    EXPECT_TRUE(Progress::Player().boughtGuns.Get("Oneshot")) << "the starting items come back";
    EXPECT_FALSE(view->_resetBtn->interactable());
    // Going through the credits shows the settings content again, the moment at which the button
    // could wrongly be made usable again.
    model->OnCreditsClick();
    model->OnCloseClick();
    EXPECT_FALSE(view->_resetBtn->interactable()) << "the done state stays for the life of the panel";
}
