/*
 * Builds a screen of widgets and joins them to one controller. BuildUiDemo loads the text tables
 * if they are empty, puts a localizer in front of the game's, creates the widgets and gives the
 * controller its labels and slider. Button, toggle and name events pass through Clicked, which
 * records the action and rewrites the status line, while the slider goes to ShowVolume. The
 * current language lives in the static DemoTexts, read both by the localizer and by the
 * controller, so changing it there affects both kinds of text.
 */
#include "app/demos/ui_demo.h"

#include <imgui.h>

#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"
#include "engine/debug/debug_overlay.h"
#include "engine/object/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"

using namespace engine;

namespace {

// The demo's two text tables, from content/demos/ui_demo_texts.json.
struct DemoTexts {
    // Language, then key, then text. Keys are stored without the "uidemo." prefix, which the
    // localizer cuts off before asking.
    std::map<std::string, std::map<std::string, std::string>> tables;
    std::string language = "en";

    // A missing file is passed over silently and an unreadable one is logged; both leave the
    // tables as they were. Entries of the wrong type are skipped one by one, so a single bad value
    // doesn't cost the rest.
    void Load() {
        auto text = Resources::LoadText("demos/ui_demo_texts");
        if (!text) return;
        auto j = engine::ParseJsonOrDiscarded(*text);
        if (!j.is_object()) {
            Log::Error("demos/ui_demo_texts can't be read; the demo shows its keys");
            return;
        }
        for (auto& [lang, table] : j.items())
            if (table.is_object())
                for (auto& [key, value] : table.items())
                    if (value.is_string()) tables[lang][key] = value.get<std::string>();
    }
    // Looks in the current language only: a key that exists just in "en" is not found while "ru"
    // is on.
    std::optional<std::string> Get(const std::string& key) const {
        auto t = tables.find(language);
        if (t == tables.end()) return std::nullopt;
        auto it = t->second.find(key);
        if (it == t->second.end()) return std::nullopt;
        return it->second;
    }
    // Replaces the first "{0}" only, 3 being its length: "Item {0}" with "7" becomes "Item 7". A
    // pattern without the mark drops the argument, and an unknown key is itself used as the
    // pattern.
    std::string Format(const std::string& key, const std::string& arg) const {
        std::string s = Get(key).value_or(key);
        auto at = s.find("{0}");
        if (at != std::string::npos) s.replace(at, 3, arg);
        return s;
    }
};

// Created on first use and kept until the program ends, so the tables and the chosen language
// outlast the scene.
DemoTexts& Texts() {
    static DemoTexts t;
    return t;
}

// Keeps the status line, the volume label and the language up to date.
class UiDemoController : public Component {
public:
    // Held as plain components and cast to Text at each use. A label that is unset or gone gives
    // null there, and its update is skipped.
    Handle<Component> status, volumeLabel;
    // Null until BuildUiDemo sets it, and SwitchLanguage tests for that.
    Slider* slider = nullptr;
    std::vector<std::pair<Handle<Component>, std::string>> rowLabels;  // label and row number
    std::string lastClick;
    int clicks = 0;
    int overlayWindow = 0;

    // The name is stored before ShowStatus runs, because the status line is made from it. Without
    // an audio system the click still counts, just silently.
    void Clicked(const std::string& what) {
        lastClick = what;
        ++clicks;
        if (auto* audio = AudioSystem::Current()) audio->PlayClip("OnClick");
        ShowStatus();
    }
    void ShowStatus() {
        auto* t = dynamic_cast<Text*>(status.Get());
        if (!t) return;
        // An empty lastClick stands for no click yet. The stored name goes into the pattern as it
        // is, so only the words around it follow the language.
        t->SetText(lastClick.empty() ? Texts().Get("status.ready").value_or("")
                                     : Texts().Format("status.clicked", lastClick));
    }
    // v runs from 0 to 100, while the audio system is given a fraction: 70 shows as "70" and sets
    // 0.7.
    void ShowVolume(float v) {
        if (auto* t = dynamic_cast<Text*>(volumeLabel.Get()))
            t->SetText(Texts().Format("volume", std::to_string(static_cast<int>(v))));
        if (auto* audio = AudioSystem::Current()) audio->SetMasterVolume(v / 100);
    }
    // The language must change first, as RelocalizeAll gets its texts through the localizer, which
    // reads it. Texts with a number or name filled in were set by SetText and have no key, so the
    // rows, the status and the volume are written again by hand.
    void SwitchLanguage() {
        Texts().language = Texts().language == "en" ? "ru" : "en";
        Text::RelocalizeAll();
        for (auto& [label, n] : rowLabels)
            if (auto* t = dynamic_cast<Text*>(label.Get())) t->SetText(Texts().Format("item", n));
        ShowStatus();
        if (slider) ShowVolume(slider->value());
    }

    // The window's callback holds this, so OnDisable has to remove it before the controller goes
    // away. Enabling again adds a new window and stores its new number.
    void OnEnable() override {
        overlayWindow = DebugOverlay::AddWindow("UI demo", [this] {
            // The position applies only when ImGui has none stored for this window, so one that
            // was dragged elsewhere stays there.
            ImGui::SetNextWindowPos(ImVec2(12, 12), ImGuiCond_FirstUseEver);
            ImGui::Begin("UI demo", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
            ImGui::Text("clicks: %d", clicks);
            ImGui::Text("last: %s", lastClick.c_str());
            ImGui::Text("language: %s", Texts().language.c_str());
            ImGui::End();
        });
    }
    void OnDisable() override { DebugOverlay::RemoveWindow(overlayWindow); }
};

void BuildUiDemo(Scene& scene) {
    DemoTexts& texts = Texts();
    // Loaded once for the whole run; if that failed and the tables are still empty, the next
    // opening tries again.
    if (texts.tables.empty()) texts.Load();
    // The static tables still hold the language of the last visit, so each opening sets it back to
    // English.
    texts.language = "en";
    // The demo's keys ("uidemo.*") come from its own tables; every other key from the game's.
    static bool chained = false;
    // The localizer stays in place after the scene ends. Without this flag each opening would wrap
    // the previous one in another layer.
    if (!chained) {
        chained = true;
        Text::Localizer game = Text::localizer();
        Text::SetLocalizer([game](const std::string& key) -> std::optional<std::string> {
            // substr(7) drops the prefix, so "uidemo.play" looks up "play". A demo key that isn't
            // found gives nothing and is not passed on to the game's localizer.
            if (key.rfind("uidemo.", 0) == 0) return Texts().Get(key.substr(7));
            return game ? game(key) : std::nullopt;
        });
    }

    GameObject& root = UiBuild::MakeCanvas(scene, "UiDemo");
    auto& demo = root.AddComponent<UiDemoController>();
    UiBuild::MakeImage(root, "Background", StretchRect(), {.color = Color::FromHex("#2b4a6b")});
    Image& stripes =
        UiBuild::MakeImage(root, "Glow", {.size = {1800, 1000}}, {.color = Color::FromHex("#33587f")});
    // Decoration only, so it must not catch the pointer.
    stripes.raycastTarget = false;

    Image& panel = UiBuild::MakeImage(root, "Panel", {.size = {1540, 920}},
                                      {.sprite = "ui/panel", .raycastTarget = true});
    GameObject& p = panel.gameObject();
    UiBuild::MakeImage(p, "Header",
                       {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {-16, 110}},
                       {.sprite = "ui/panel_header"});
    UiBuild::MakeText(
        p, "Title",
        {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -8}, .size = {0, 90}},
        {.key = "uidemo.title", .size = 60, .color = Color::White(), .font = FontStyle::Bold});

    // Buttons, two by two.
    RectTransform& buttons = UiBuild::MakeRect(p, "Buttons", {.position = {-380, 150}, .size = {700, 260}});
    // Offsets are from the middle of the 700 by 260 area. Centres 350 and 130 apart with buttons
    // of 330 by 112 leave gaps of 20 and 18.
    struct ButtonSpec {
        const char* name;
        const char* sprite;
        const char* key;
        const char* icon;
        Vec2 at;
    } specs[] = {
        {"Play", "ui/button_green", "uidemo.play", "ui/icon_play", {-175, 65}},
        {"Settings", "ui/button_blue", "uidemo.settings", "ui/icon_settings", {175, 65}},
        {"Language", "ui/button_orange", "uidemo.language", "ui/icon_language", {-175, -65}},
        {"Locked", "ui/button_grey", "uidemo.locked", "ui/icon_lock", {175, -65}},
    };
    for (const auto& b : specs) {
        Button& button =
            UiBuild::MakeButton(buttons.gameObject(), b.name, {.position = b.at, .size = {330, 112}},
                                {.sprite = b.sprite, .labelKey = b.key, .icon = b.icon});
        // A std::string makes the comparison below go by letters and not by address, and lets the
        // listener keep its own copy.
        std::string name = b.name;
        if (name == "Language")
            button.onClick.AddListener(&demo, [&demo] {
                // The click is recorded first; SwitchLanguage then ends by rewriting the status
                // line, so it already appears in the new language.
                demo.Clicked("Language");
                demo.SwitchLanguage();
            });
        else
            button.onClick.AddListener(&demo, [&demo, name] { demo.Clicked(name); });
        if (name == "Locked") button.SetInteractable(false);
    }

    // Volume slider with its label, and a toggle.
    Text& volume =
        UiBuild::MakeText(p, "VolumeLabel", {.position = {-380, -30}, .size = {640, 56}},
                          {.size = 38, .alignment = TextAnchor::MiddleLeft, .font = FontStyle::Bold});
    Slider& slider = UiBuild::MakeSlider(p, "Volume", {.position = {-380, -95}, .size = {640, 36}},
                                         {.minValue = 0, .maxValue = 100, .value = 70, .wholeNumbers = true});
    slider.onValueChanged.AddListener(&demo, [&demo](float v) { demo.ShowVolume(v); });
    Toggle& sound = UiBuild::MakeToggle(p, "Sound", {.position = {-510, -180}, .size = {380, 64}},
                                        {.isOn = true, .labelKey = "uidemo.sound"});
    sound.onValueChanged.AddListener(&demo, [&demo](bool on) {
        // Clicked comes before the pause, so the click sound is asked for while the effects
        // channel is still as it was.
        demo.Clicked(on ? "Sound on" : "Sound off");
        if (auto* audio = AudioSystem::Current()) audio->SetChannelPaused(AudioChannel::Effects, !on);
    });

    // A name field; its placeholder is localised too.
    InputField& name =
        UiBuild::MakeInputField(p, "Name", {.position = {-170, -180}, .size = {300, 76}},
                                {.placeholderKey = "uidemo.name", .textSize = 32, .characterLimit = 16});
    // Leaving the field empty keeps the old status. The greeting is formatted here and stored as
    // finished text, so a later language switch changes only the pattern around it.
    name.onEndEdit.AddListener(&demo, [&demo](const std::string& typed) {
        if (!typed.empty()) demo.Clicked(Texts().Format("hello", typed));
    });

    // The text in two languages, rich text included.
    UiBuild::MakeText(p, "About", {.position = {-380, -300}, .size = {680, 150}},
                      {.key = "uidemo.about", .size = 32, .alignment = TextAnchor::UpperLeft});

    // A scroll list of rows, each with an icon, a name and a button.
    ScrollRect& list = UiBuild::MakeScrollList(p, "List", {.position = {370, -10}, .size = {640, 660}},
                                               {.background = "ui/panel_dark"});
    GameObject& content = list.content()->gameObject();
    // Counts from 1 because the number is shown. Twenty rows of 100 need at least 2000 in a list
    // 660 high, so there is always something to scroll.
    for (int i = 1; i <= 20; ++i) {
        std::string n = std::to_string(i);
        Image& row = UiBuild::MakeImage(content, "Row" + n, {.size = {0, 100}},
                                        {.sprite = "ui/list_item", .raycastTarget = true});
        GameObject& r = row.gameObject();
        UiBuild::MakeImage(
            r, "Coin",
            {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {56, 0}, .size = {64, 64}},
            {.sprite = "ui/icon_coin", .sliced = false});
        Text& label = UiBuild::MakeText(r, "Name", StretchRect(104, 0, 190, 0),
                                        {.size = 32, .alignment = TextAnchor::MiddleLeft});
        label.SetText(texts.Format("item", n));
        // The number is kept beside the label so that SwitchLanguage can build the row's name
        // again.
        demo.rowLabels.emplace_back(&label, n);
        Button& take = UiBuild::MakeButton(
            r, "Take",
            {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .position = {-96, 2}, .size = {164, 76}},
            {.sprite = "ui/button_blue", .labelKey = "uidemo.take", .labelSize = 32});
        // n is captured by value because it ends with this turn of the loop; the name is formatted
        // at the click, in the language of that moment.
        take.onClick.AddListener(&demo, [&demo, n] { demo.Clicked(Texts().Format("item", n)); });
    }

    Text& status =
        UiBuild::MakeText(p, "Status",
                          {.anchorMin = {0, 0},
                           .anchorMax = {1, 0},
                           .pivot = {0.5f, 0},
                           .position = {0, 18},
                           .size = {-80, 60}},
                          {.size = 36, .color = Color::FromHex("#2a6db3"), .font = FontStyle::Bold});
    // The handles must be set before the two calls below, which otherwise find no label and leave
    // the status and volume texts empty.
    demo.status = &status;
    demo.volumeLabel = &volume;
    demo.slider = &slider;
    demo.ShowStatus();
    demo.ShowVolume(slider.value());
}

}  // namespace

void RegisterUiDemo(World& world) { world.RegisterScene("UiDemo", BuildUiDemo); }
