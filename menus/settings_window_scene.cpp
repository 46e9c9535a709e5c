// Lays out the settings window: the main panel, the languages, the reset confirmation and the credits.
#include "core/localization/language_library.h"
#include "engine/anim/animation_player.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/menu_window_kit.h"
#include "menus/menu_window_scenes.h"
#include "menus/settings_language_container.h"
#include "menus/settings_window_model.h"
#include "menus/settings_window_view.h"

using namespace engine;
namespace mk = menu_kit;

namespace {

// Dark text for the light panels; names on coloured buttons use white instead.
const Color kInk{0.17f, 0.2f, 0.25f, 1};

// Started on its own, the window opens itself.
class StandaloneSettings : public Component {
public:
    void Start() override {
        auto* view = world().FindObjectOfType<SettingsWindowView>(true);
        auto* model = world().FindObjectOfType<SettingsWindowModel>(true);
        if (!view || !model) return;
        // The window is opened before a page is picked, as the model's calls only switch panels
        // inside the root. The null callback becomes an empty function, which Close skips.
        view->OpenRoot(nullptr);
        // The word names the page to start on. Its fallback "settings" matches none of the tests
        // below, so the main page stays up.
        const std::string panel = mk::Word("settings", "standalonePanel", "settings");
        if (panel == "languages") model->OnButtonChooseLanguagesClick();
        if (panel == "credits") model->OnButtonCreditsClick();
        if (panel == "reset") model->OnButtonResetProgressClick();
    }
};

// "en-US" gives "menus/flag_en-US", the same sprite the pictures below start with.
std::string FlagSprite(const std::string& code) { return "menus/flag_" + code; }

// Lists the languages in the order of languagesOrder. A code the library doesn't know is kept and
// shows the code itself as its name, so the list always has one entry for each code.
std::vector<SettingsWindowView::Language> LanguageNames() {
    std::vector<SettingsWindowView::Language> out;
    for (const char* code : SettingsWindowModel::languagesOrder) {
        const LanguageInfo* info = LanguageLibrary::Get().Find(code);
        out.push_back({code, info ? info->nativeName : code, FlagSprite(code)});
    }
    return out;
}

// A round switch: the icon when on, the struck-through icon when off.
Button& Switch(GameObject& panel, const std::string& name, Vec2 pos, const std::string& on,
               const std::string& off, const std::string& key, Handle<GameObject>& onIcon,
               Handle<GameObject>& offIcon) {
    // Both icons lie on the same spot of the button. Their handles are written straight into the
    // view's fields, and the view then shows one and hides the other.
    Button& b = mk::KitButton(panel, name, pos, {200, 200}, "ui/button_blue", "");
    onIcon = &mk::Picture(b.gameObject(), "On", on, {0, 6}, {130, 130}).gameObject();
    offIcon = &mk::Picture(b.gameObject(), "Off", off, {0, 6}, {130, 130}).gameObject();
    // The label sits 140 below the switch's centre: for a switch at y 170 that is 30, the height
    // given to the LANGUAGE label.
    mk::Label(panel, name + "Label", key, {pos.x, pos.y - 140}, {300, 60}, 36, true, kInk);
    return b;
}

// Builds one slot with two looks: the grey button for a language that isn't chosen and the green
// picture for the chosen one. The index only names the object. Which language the slot stands for
// is decided later, when the model calls Setup with a code, so the container receives the whole
// list of names and flags.
SettingsLanguageContainer& LanguageButton(GameObject& parent, int index, Vec2 pos,
                                          const std::vector<SettingsWindowView::Language>& names) {
    GameObject& slot =
        UiBuild::MakeRect(parent, "Language" + std::to_string(index), {.position = pos, .size = {300, 120}})
            .gameObject();
    auto& c = slot.AddComponent<SettingsLanguageContainer>();
    for (const auto& n : names) c.languages.push_back({n.name, n.text, n.flag});
    Button& b = mk::KitButton(slot, "Choose", {0, 0}, {300, 120}, "ui/button_grey", "");
    Image& selected = UiBuild::MakeImage(slot, "Selected", StretchRect(), {.sprite = "ui/button_green"});
    // Each look carries its own flag and name at the same places, so nothing shifts when the
    // selection moves.
    for (GameObject* look : {&b.gameObject(), &selected.gameObject()}) {
        // The flag spans x -140 to -68 and the name -58 to 136, within a button that reaches from
        // -150 to 150. That leaves 10 between flag and name and 14 at the right edge, so a wider
        // name box needs a new position as well.
        c._flags.emplace_back(&mk::Picture(*look, "Flag", "menus/flag_en-US", {-104, 2}, {72, 48}));
        // One size for every name (only a name that can't fit shrinks), clear of the flag and of
        // the button's right edge.
        Text& t = mk::Label(*look, "Name", "", {39, 2}, {194, 88}, 28, true, Color::White());
        t.bestFitMaxSize = 28;
        if (look == &b.gameObject())
            c._textLanguageDisabled = &t;
        else
            c._textLanguageEnabled = &t;
    }
    // The chosen language's tick sits on a badge at the corner, off the name.
    Image& badge =
        UiBuild::MakeImage(selected.gameObject(), "CheckBadge", {.position = {142, 50}, .size = {60, 60}},
                           {.sprite = "menus/check_badge", .sliced = false});
    mk::Picture(badge.gameObject(), "Check", "ui/icon_check", {0, 0}, {38, 38});
    c._buttonChooseLanguage = &b;
    c._objectLanguage = &selected.gameObject();
    // Starts unselected; the model's SearchForMyLanguage enables the button whose code is in use.
    selected.gameObject().SetActive(false);
    return c;
}

}  // namespace

// Creates the window's objects and stores their handles in the view, which later binds the buttons
// and switches the panels. An object the view should control has to be assigned to its field here,
// because the view skips empty handles without failing.
void BuildSettingsWindowScene(Scene& scene) {
    bool standalone = mk::IsStandalone(scene);
    if (standalone) mk::AddStandaloneBackdrop(scene);
    GameObject& canvas = UiBuild::MakeCanvas(scene, "SettingsCanvas", 30);
    GameObject& root = UiBuild::MakeRect(canvas, "settings", StretchRect()).gameObject();
    // Model and view sit on an object that stays active, so the view keeps its bindings while closed.
    auto& view = canvas.AddComponent<SettingsWindowView>();
    auto& model = canvas.AddComponent<SettingsWindowModel>();
    view._model = &model;
    // This root is what OpenRoot and Close switch on and off, so everything visible has to hang
    // under it.
    view.settings = &root;
    GameObject& shade = mk::Shade(root);
    view._animationShadow = &mk::WindowAnimation(shade);
    GameObject& pane = UiBuild::MakeRect(root, "Pane", StretchRect()).gameObject();
    // All three pages are children of the pane, so one animation moves whichever page is showing,
    // while the shade behind plays its own.
    view._animationPanel = &mk::WindowAnimation(pane);
    const auto names = LanguageNames();
    view._languageFlages = names;

    // Main panel.
    const Vec2 size{1400, 900};
    GameObject& main = mk::Panel(pane, "PanelSettings", {0, -30}, size).gameObject();
    mk::Title(main, "SETTINGS", size.y, size.x);
    view._buttonMusic = &Switch(main, "Music", {-470, 170}, "ui/icon_music", "menus/music_off", "MUSIC",
                                view._musicIcoOn, view._musicIcoOff);
    view._buttonSound = &Switch(main, "Sound", {-200, 170}, "ui/icon_sound", "menus/sound_off", "SOUND",
                                view._soundIcoOn, view._soundIcoOff);
    Button& lang = mk::KitButton(main, "ChooseLanguage", {330, 170}, {520, 140}, "ui/button_orange", "");
    // Flag and name are placeholders until the model calls SetupLanguageFlagOnButton with the
    // current code.
    view._languageOnButtonFlag =
        &mk::Picture(lang.gameObject(), "Flag", "menus/flag_en-US", {-170, 4}, {120, 80}).gameObject();
    view._languageOnButtonText =
        &mk::Label(lang.gameObject(), "Name", "", {60, 4}, {320, 90}, 44, true, Color::White());
    // Same row as the music and sound labels.
    mk::Label(main, "LanguageLabel", "LANGUAGE", {330, 30}, {400, 60}, 36, true, kInk);
    view._buttonChooseLanguages = &lang;

    view._buttonCredits =
        &mk::KitButton(main, "Credits", {-330, -80}, {480, 120}, "ui/button_blue", "CREDITS", "ui/icon_star");
    view.btnGDPR = &mk::KitButton(main, "Consent", {330, -80}, {480, 120}, "ui/button_blue",
                                  "PRIVACY SETTINGS", "ui/icon_lock", 34);
    view._buttonResetProgress =
        &mk::KitButton(main, "ResetProgress", {0, -240}, {640, 120}, "ui/button_red", "RESET PROGRESS");
    // The question takes the reset button's own place at {0, -240}. ShowResetProgress always hides
    // one when it shows the other, so the two never have to share the room.
    GameObject& reset =
        UiBuild::MakeRect(main, "PanelResetProgress", {.position = {0, -240}, .size = {1200, 140}})
            .gameObject();
    mk::Label(reset, "Question", "RESET ALL PROGRESS?", {-330, 0}, {520, 110}, 40, true,
              Color::FromHex("#c0392b"));
    view._buttonConfirmResetProgress =
        &mk::KitButton(reset, "Yes", {160, 0}, {280, 110}, "ui/button_red", "YES");
    view._buttonDeclineResetProgress =
        &mk::KitButton(reset, "No", {470, 0}, {280, 110}, "ui/button_green", "CANCEL");
    reset.SetActive(false);
    view._panelResetProgress = &reset;

    // Wide enough for the longest language's words at a readable size; the version keeps left of them.
    view._buttonPrivacy =
        &mk::KitButton(main, "Privacy", {-260, -380}, {480, 80}, "ui/button_grey", "PRIVACY POLICY", "", 28);
    view._buttonTerms =
        &mk::KitButton(main, "Terms", {260, -380}, {480, 80}, "ui/button_grey", "TERMS OF SERVICE", "", 28);
    // Reaches from x -675 to -505, while the Privacy button begins at -260 - 240 = -500. Widening
    // either one closes that gap of 5. The text is filled in by the view's OnEnable.
    view._txtVersion = &mk::Label(main, "Version", "", {-590, -400}, {170, 50}, 28, false,
                                  Color::FromHex("#7a8594"), TextAnchor::MiddleLeft);
    // Fully transparent but still a raycast target, so it takes taps without being seen. With no
    // transition, a tap leaves no visible trace either; the view counts them.
    Image& cheat = UiBuild::MakeImage(main, "CheatButton", {.position = {-620, 380}, .size = {120, 120}},
                                      {.color = Color{1, 1, 1, 0}, .raycastTarget = true});
    view.CheatButton = &cheat.gameObject().AddComponent<Button>();
    view.CheatButton->SetTargetGraphic(&cheat);
    view.CheatButton->transition = Selectable::Transition::None;
    // These two stay tiny because the view's OnEnable switches both off; they exist so that the
    // view's handles have a target.
    view._buttonFacebookConnect =
        &mk::KitButton(main, "SocialConnect", {0, -380}, {10, 10}, "ui/button_blue", "");
    view._buttonFacebookDisconnect =
        &mk::KitButton(main, "SocialDisconnect", {0, -380}, {10, 10}, "ui/button_blue", "");
    view._buttonClose = &mk::CloseButton(main, size);
    view._panelSettings = &main;

    // Languages.
    GameObject& langs = mk::Panel(pane, "PanelLanguages", {0, -30}, size).gameObject();
    mk::Title(langs, "LANGUAGE", size.y, size.x);
    // Four to a row, 330 apart, which centres the columns on -495, -165, 165 and 495. The 13
    // languages fill three rows and put the last one alone in the fourth: index 12 gives row 3,
    // column 0, at {-495, -222}. Its lower edge is at -282, above the Back button's top at -315,
    // so a fifth row would not fit.
    for (int i = 0; i < static_cast<int>(SettingsWindowModel::languagesOrder.size()); ++i) {
        int row = i / 4, col = i % 4;
        float x = -495 + col * 330.f;
        float y = 228 - row * 150.f;  // the first row clear of the header
        // The order of this list matters: the model gives the codes out by position.
        view._languageContainers.emplace_back(&LanguageButton(langs, i, {x, y}, names));
    }
    view._buttonCloseLanguages =
        &mk::KitButton(langs, "Back", {0, -370}, {400, 110}, "ui/button_green", "GOT IT", "ui/icon_check");
    langs.SetActive(false);
    view._panelLanguages = &langs;

    // Credits.
    GameObject& credits = mk::Panel(pane, "PanelCredits", {0, -30}, size).gameObject();
    mk::Title(credits, "CREDITS", size.y, size.x);
    ScrollRect& scroll = UiBuild::MakeScrollList(
        credits, "Scroll", {.position = {0, -50}, .size = {1200, 620}}, {.scrollbar = false});
    Text& text = UiBuild::MakeText(scroll.content()->gameObject(), "Text", {.size = {1160, 2000}},
                                   {.size = 40, .color = kInk, .alignment = TextAnchor::UpperCenter});
    text.raycastTarget = false;
    view._txtCredits = &text;
    view._creditsScrollBar = &scroll;
    // The scroll position runs from 1 down to 0, so the fallback of 0.04 a second shows the whole
    // text in 25 seconds.
    view._creditsScrollSpeed = mk::Number("settings", "creditsScrollSpeed", 0.04f);
    // Kept untranslated as the source for Localisaons, which looks for the English headings in it.
    view.startText = mk::Word("settings", "credits", "PRODUCERS");
    view._buttonCloseCredits = &mk::CloseButton(credits, size);
    credits.SetActive(false);
    view._panelCredits = &credits;

    // Everything is built shut; OpenRoot switches the root on.
    root.SetActive(false);
    if (standalone) scene.CreateObject("StandaloneOpener").AddComponent<StandaloneSettings>();
}
