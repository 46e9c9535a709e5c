/*
 * Builds the old settings panel from code and a development scene to show it in. The builder lays
 * out the frame, the settings content and the credits, stores each part in the view and leaves
 * everything hidden. The scene adds a host object that, in development mode, creates the
 * controller on start, which binds the buttons and opens the panel. Without a controller the
 * buttons have no handlers.
 */
#include "menus/garage_settings/garage_settings_scene.h"

#include <memory>

#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/garage_settings/garage_settings_model.h"
#include "menus/garage_settings/garage_settings_view.h"
#include "menus/menu_window_kit.h"
#include "menus/shop/shop_layout.h"

using namespace engine;
namespace mk = menu_kit;
namespace sl = shop_layout;

namespace {

// Owns the panel's controller in the development scene.
class GarageSettingsHost : public Component {
public:
    // Filled in by BuildGarageSettingsScene after the component is added, so it is read in Start
    // and not earlier.
    Handle<GarageSettingsView> view;
    // The controller is not a component, so the host owns it and it goes when the host does.
    std::unique_ptr<GarageSettingsModel> model;
    void Start() override {
        // Outside development mode no controller is made and the player is sent on to the map.
        if (!world().devMode()) {
            Log::Warning("GarageSettings is a development scene (start with --dev); going to the menu");
            Game::LoadLevel(Game::Scene::Map);
            return;
        }
        if (!view) return;
        // Closing the panel runs this callback, which is what saves changed switches.
        model = std::make_unique<GarageSettingsModel>(*view, Progress::settings(),
                                                      [](ProgressRecords::Settings&) { Progress::Save(); });
        // Needed because the builder leaves the panel hidden.
        model->OpenSettings();
    }
};

// Makes an icon button with its caption 130 units lower: "Music" at (-300, 170) gets its label at
// (-300, 40). An empty icon is passed when the caller puts its own pictures on the button.
Button& Round(GameObject& parent, const std::string& name, Vec2 pos, const std::string& icon,
              const std::string& key) {
    Button& b = sl::IconButton(parent, name, pos, 180, "ui/button_blue", icon);
    sl::Label(parent, name + "Label", key, "", {pos.x, pos.y - 130}, {300, 60}, 34);
    return b;
}

}  // namespace

// Fills the view's handles as it goes; a part added here has to be stored in the view too, or the
// controller can't bind or switch it. The panel comes back hidden and without a controller.
GarageSettingsView& BuildGarageSettingsPanel(GameObject& parent) {
    GameObject& root = sl::Rect(parent, "GarageSettings", {0, 0}, {1920, 1080});
    auto& view = root.AddComponent<GarageSettingsView>();
    // The view sits on root, while showing and hiding works on main below it, so the view's own
    // object stays active when the panel is hidden.
    GameObject& main = mk::Shade(root);
    view._mainSettingsPanel = &main;
    Image& panel = sl::Panel(main, "Panel", "ui/panel", {0, 0}, {1100, 820});
    sl::Panel(panel.gameObject(), "Header", "ui/panel_header", {0, 350}, {1100, 120});
    view._captionText =
        &sl::Label(panel.gameObject(), "Caption", "SETTINGS", "", {0, 352}, {900, 100}, 60, true, sl::kWhite);
    view._closeBtn =
        &sl::IconButton(panel.gameObject(), "Close", {500, 360}, 110, "ui/button_red", "ui/icon_close");

    GameObject& content = sl::Rect(panel.gameObject(), "Settings", {0, -40}, {1000, 680});
    view._settingsContent = &content;
    view._musicBtn = &Round(content, "Music", {-300, 170}, "", "MUSIC");
    // Index 0 is the "on" picture and 1 the "off" one, the order SetMusicIcons and SetSoundIcons
    // count on. Both lie at the same place, and only one is shown once the panel opens.
    view._musicIcons[0] =
        &sl::Picture(view._musicBtn->gameObject(), "On", "ui/icon_music", {0, 6}, {120, 120}).gameObject();
    view._musicIcons[1] =
        &sl::Picture(view._musicBtn->gameObject(), "Off", "menus/music_off", {0, 6}, {120, 120}).gameObject();
    view._soundBtn = &Round(content, "Sound", {0, 170}, "", "SOUND");
    view._soundIcons[0] =
        &sl::Picture(view._soundBtn->gameObject(), "On", "ui/icon_sound", {0, 6}, {120, 120}).gameObject();
    view._soundIcons[1] =
        &sl::Picture(view._soundBtn->gameObject(), "Off", "menus/sound_off", {0, 6}, {120, 120}).gameObject();
    view._creditsBtn = &Round(content, "Credits", {300, 170}, "ui/icon_star", "CREDITS");
    view._playBtn =
        &sl::Button(content, "Play", {-330, -70}, {300, 100}, "ui/button_green", "PLAY", "ui/icon_play");
    view._achBtn =
        &sl::Button(content, "Achievements", {0, -70}, {300, 100}, "ui/button_blue", "ACHIEVEMENTS", "", 30);
    view._scoreBtn =
        &sl::Button(content, "Leaderboard", {330, -70}, {300, 100}, "ui/button_blue", "LEADERBOARD", "", 30);
    view._resetBtn =
        &sl::Button(content, "Reset", {-200, -220}, {420, 100}, "ui/button_red", "RESET PROGRESS", "", 32);
    // The two answers take the place of the reset button. That one is 420 wide around -200, so it
    // runs from -410 to 10; "YES" covers -410 to -210 and "CANCEL" -190 to 10. They must not be
    // visible together with it, hence the hiding below.
    view._resetBtnYes = &sl::Button(content, "ResetYes", {-310, -220}, {200, 100}, "ui/button_red", "YES");
    view._resetBtnNo =
        &sl::Button(content, "ResetNo", {-90, -220}, {200, 100}, "ui/button_grey", "CANCEL", "", 30);
    view._resetBtnYes->gameObject().SetActive(false);
    view._resetBtnNo->gameObject().SetActive(false);
    // Gets no caption of its own, because the label added next is the one OnUserLoggedIn switches
    // between "LOG IN" and "LOG OUT".
    view._facebookBtn = &sl::Button(content, "Social", {250, -220}, {300, 100}, "ui/button_blue", "");
    view._facebookText = &sl::Label(view._facebookBtn->gameObject(), "Label", "LOG IN", "", {-20, 2},
                                    {200, 70}, 34, true, sl::kWhite);
    // "+0" only holds the place; the view's OnEnable writes the configured reward.
    view.fbLoginRewardText = &sl::Label(view._facebookBtn->gameObject(), "Reward", "", "+0", {120, 30},
                                        {90, 40}, 26, true, sl::kGold);

    GameObject& credits = sl::Rect(panel.gameObject(), "Credits", {0, -40}, {1000, 680});
    view._creditsContent = &credits;
    // A window 640 high that clips the text, whose box is 1400 high, while it scrolls through.
    GameObject& mask = UiBuild::MakeRect(credits, "Viewport", {.size = {900, 640}}).gameObject();
    mask.AddComponent<RectMask>();
    // Starts at the same height ResetCreditsScroll returns it to. The text itself is filled in by
    // SetCredits.
    view._creditsText =
        &sl::Label(mask, "Text", "", "", {0, -GarageSettingsView::CreditsTextPosY}, {860, 1400}, 40, false);
    // Keeps the set size of 40 instead of fitting the text to its box.
    view._creditsText->bestFit = false;
    // Fully transparent, so it can be tapped but not seen. As a child of the credits it is there
    // only while they are shown.
    view.CheatButton = &sl::Panel(credits, "Hidden", "", {430, -300}, {120, 120}, {0, 0, 0, 0})
                            .gameObject()
                            .AddComponent<Button>();
    credits.SetActive(false);
    // Hidden last, after all parts exist; SetSettingsPanel shows it again.
    main.SetActive(false);
    return view;
}

void BuildGarageSettingsScene(Scene& scene) {
    GameObject& page = sl::StandalonePage(scene, "GarageSettingsPage", "hub/back_garage");
    GarageSettingsView& view = BuildGarageSettingsPanel(page);
    scene.CreateObject("GarageSettingsHost").AddComponent<GarageSettingsHost>().view = &view;
}
