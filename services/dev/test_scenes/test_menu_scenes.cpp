/*
 * Builds the two development screens in code and turns their buttons into scene changes.
 * RegisterTestMenuScenes gives the world one builder per screen; a builder draws the shared frame
 * through Screen, puts its script component on the panel and wires the buttons to that script's
 * methods. Scene changes go through LoadDevScene or BackToMap, while the race is started by a hook
 * taken from the world. The switches live in the CustomTripOptions component, so the toggles write
 * the same values that StartTrip later passes on.
 */
#include "services/dev/test_scenes/test_menu_scenes.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "services/dev/test_scenes/dev_scene_loader.h"

namespace dev {

using namespace engine;

namespace {

const Color kBackdrop = Color::FromHex("#22344f");
const Color kInk = Color::FromHex("#1b2a4a");

// The two screens share a look: a dark backdrop, a light panel with a header, and buttons.
GameObject& Screen(Scene& scene, const std::string& name, const std::string& title, Vec2 panelSize) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>().backgroundColor = kBackdrop;
    GameObject& canvas = UiBuild::MakeCanvas(scene, name);
    UiBuild::MakeImage(canvas, "Backdrop", StretchRect(), {.color = kBackdrop});
    Image& panel = UiBuild::MakeImage(canvas, "Panel", {.position = {0, -20}, .size = panelSize},
                                      {.sprite = "ui/panel"});
    // The header's height follows the panel's, so screens of different sizes keep it at the top
    // edge: a panel 860 high gives y = 430 - 10 = 420.
    Image& header = UiBuild::MakeImage(panel.gameObject(), "Header",
                                       {.position = {0, panelSize.y / 2 - 10}, .size = {760, 130}},
                                       {.sprite = "ui/panel_header"});
    UiBuild::MakeText(header.gameObject(), "Title", {.position = {0, 4}, .size = {700, 100}},
                      {.text = title, .size = 60, .color = Color::White(), .font = FontStyle::Bold});
    UiBuild::MakeText(
        canvas, "DevNote",
        {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .position = {0, 18}, .size = {0, 50}},
        {.text = "development mode", .size = 30, .color = Color::FromHex("#9fb3cf")});
    return panel.gameObject();
}

void BuildTestMenu(Scene& scene) {
    GameObject& panel = Screen(scene, "SelectTestLevel", "Test scenes", {1300, 860});
    auto& script = panel.AddComponent<SelectTestLevelScript>();
    const auto& names = TestSceneNames();
    for (size_t i = 0; i < names.size(); ++i) {
        // Two columns, filled left to right: i = 3 gives x = 300 and y = 200 - 1 * 150 = 50. Six
        // names end at y = -100; a seventh would land at y = -250 and overlap the buttons at y =
        // -285.
        float x = (i % 2 == 0) ? -300.0f : 300.0f;
        float y = 200.0f - static_cast<float>(i / 2) * 150.0f;
        Button& b = UiBuild::MakeButton(panel, names[i], {.position = {x, y}, .size = {540, 120}},
                                        {.sprite = "ui/button_blue", .label = names[i], .labelSize = 40});
        // The listener runs after this loop has ended, so it owns a copy of the name; the script
        // is captured by reference and has to live as long as the button can be clicked.
        std::string name = names[i];
        b.onClick.AddListener(&script, [&script, name] { script.RunScene(name); });
        // Counts the test scene buttons only, not the three in the bottom row.
        ++script.buttonCount;
    }
    Button& back = UiBuild::MakeButton(
        panel, "Back", {.position = {-420, -285}, .size = {390, 120}},
        {.sprite = "ui/button_orange", .label = "Map", .labelSize = 40, .icon = "ui/icon_back"});
    back.onClick.AddListener(&script, [&script] { script.Back(); });
    Button& trip =
        UiBuild::MakeButton(panel, "CustomTrip", {.position = {0, -285}, .size = {390, 120}},
                            {.sprite = "ui/button_green", .label = "Custom race", .labelSize = 40});
    trip.onClick.AddListener(&script, [&script] { script.Trip(); });
    Button& remote =
        UiBuild::MakeButton(panel, "RemoteConfig", {.position = {420, -285}, .size = {390, 120}},
                            {.sprite = "ui/button_grey", .label = "Remote config", .labelSize = 40});
    remote.onClick.AddListener(&script, [&script] { script.RunScene("RemoteConfig"); });
}

void BuildCustomTrip(Scene& scene) {
    GameObject& panel = Screen(scene, "CustomTripOptions", "Race parts", {1500, 900});
    // The switches belong to this new component, so a screen that is built again starts from the
    // defaults of TripSwitches.
    auto& options = panel.AddComponent<CustomTripOptions>();
    int i = 0;
    options.switches.Fields([&](const char* name, bool& value) {
        float x = (i % 2 == 0) ? -360.0f : 360.0f;
        // With i = 13 the row sits at y = 260 - 6 * 82 = -232, above the buttons at y = -360; i =
        // 14 would give y = -314 and run into them.
        float y = 260.0f - static_cast<float>(i / 2) * 82.0f;
        Image& row = UiBuild::MakeImage(panel, std::string("Row_") + name,
                                        {.position = {x, y}, .size = {660, 72}}, {.sprite = "ui/list_item"});
        // The switch's value is read once, for the toggle's starting state. From then on changes
        // flow from the toggle to the switch, and a direct call of Set does not move the toggle.
        Toggle& t = UiBuild::MakeToggle(row.gameObject(), name, {.position = {0, 0}, .size = {620, 64}},
                                        {.isOn = value, .label = name, .labelSize = 34, .labelColor = kInk});
        std::string key = name;
        t.onValueChanged.AddListener(&options, [&options, key](bool on) { options.Set(key, on); });
        ++i;
    });
    Button& trip = UiBuild::MakeButton(
        panel, "Trip", {.position = {300, -360}, .size = {480, 110}},
        {.sprite = "ui/button_green", .label = "Race", .labelSize = 42, .icon = "ui/icon_play"});
    trip.onClick.AddListener(&options, [&options] { options.StartTrip(); });
    Button& back = UiBuild::MakeButton(
        panel, "Back", {.position = {-300, -360}, .size = {480, 110}},
        {.sprite = "ui/button_orange", .label = "Back", .labelSize = 42, .icon = "ui/icon_back"});
    back.onClick.AddListener(&options, [&options] { options.Back(); });
}

}  // namespace

const std::vector<std::string>& TestSceneNames() {
    static const std::vector<std::string> names = {"CarControllerTest", "EnemyTestScene", "TestGenerators",
                                                   "TestScraps",        "TestRocketPool", "TestParallax"};
    return names;
}

void SelectTestLevelScript::RunScene(const std::string& name) { LoadDevScene(world(), name); }

void SelectTestLevelScript::Back() {
    Log::Info("Back");
    BackToMap();
}

void SelectTestLevelScript::Trip() { LoadDevScene(world(), kCustomTripScene); }

// Finds the switch by comparing its field name with the given one, the same name the toggle was
// built with. A name that matches no field changes nothing.
void CustomTripOptions::Set(const std::string& name, bool on) {
    switches.Fields([&](const char* n, bool& value) {
        if (name == n) value = on;
    });
}

bool CustomTripOptions::Get(const std::string& name) const {
    bool found = false;
    // Fields hands out writable references, which a const method can't take from its own member,
    // so the search runs over a copy. An unknown name gives false, just like a switch that is off.
    TripSwitches copy = switches;
    copy.Fields([&](const char* n, bool& value) {
        if (name == n) found = value;
    });
    return found;
}

void CustomTripOptions::StartTrip() {
    auto& hooks = world().Service<DevHooks>();
    // The hook is optional: without one the warning is logged and the player stays on this screen
    // with the switches as they are.
    if (!hooks.startCustomTrip) {
        Log::Warning("No race can be built with chosen parts in this program");
        return;
    }
    hooks.startCustomTrip(switches);
}

void CustomTripOptions::Back() {
    Log::Info("Back");
    LoadDevScene(world(), kTestMenuScene);
}

// Outside development mode neither name is registered here, so the builders can't be reached
// through these names.
void RegisterTestMenuScenes(World& world) {
    if (!world.devMode()) return;
    world.RegisterScene(kTestMenuScene, BuildTestMenu);
    world.RegisterScene(kCustomTripScene, BuildCustomTrip);
}

}  // namespace dev
