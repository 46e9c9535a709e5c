/*
 * Builds the remote configuration screen and drives a RemoteConfigTool from its buttons. Start
 * creates the transport and the tool, then a routine waits for the store's answer and fills the
 * list. Downloads run as a chain in which each answer starts the next request, with a cover over
 * the canvas that also serves as the busy flag. The rows keep the dates and the handles of their
 * widgets, so a finished download updates its row in place.
 */
#include "services/dev/remote_config/remote_config_screen.h"

#include <memory>
#include <optional>

#include "core/config/config.h"
#include "core/config/config_settings.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_builder.h"
#include "services/dev/remote_config/ftp_config_transport.h"
#include "services/dev/test_scenes/dev_scene_loader.h"
#include "services/dev/test_scenes/test_menu_scenes.h"

namespace dev {

using namespace engine;

namespace {
const Color kBackdrop = Color::FromHex("#22344f");
const Color kInk = Color::FromHex("#1b2a4a");
const Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kRowHeight = 94;

// The screen component is added early, and its handles are filled in as the widgets are made. A
// widget left out here leaves an empty handle, which the screen's methods test before use.
void BuildScreen(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.AddComponent<Camera>().backgroundColor = kBackdrop;
    GameObject& canvas = UiBuild::MakeCanvas(scene, "RemoteConfig");
    UiBuild::MakeImage(canvas, "Backdrop", StretchRect(), {.color = kBackdrop});
    Image& panel = UiBuild::MakeImage(canvas, "Panel", {.position = {0, -10}, .size = {1640, 960}},
                                      {.sprite = "ui/panel"});
    auto& screen = panel.gameObject().AddComponent<RemoteConfigScreen>();
    Image& header =
        UiBuild::MakeImage(panel.gameObject(), "Header", {.position = {0, 470}, .size = {900, 130}},
                           {.sprite = "ui/panel_header"});
    UiBuild::MakeText(
        header.gameObject(), "Title", {.position = {0, 4}, .size = {840, 100}},
        {.text = "Remote configuration", .size = 58, .color = Color::White(), .font = FontStyle::Bold});

    // Column heads, the rows and a note for an empty list.
    UiBuild::MakeText(panel.gameObject(), "NameHead", {.position = {-470, 335}, .size = {560, 60}},
                      {.text = "Record",
                       .size = 36,
                       .color = kInk,
                       .alignment = TextAnchor::MiddleLeft,
                       .font = FontStyle::Bold});
    UiBuild::MakeText(panel.gameObject(), "CacheHead", {.position = {60, 335}, .size = {360, 60}},
                      {.text = "Downloaded copy", .size = 36, .color = kInk, .font = FontStyle::Bold});
    UiBuild::MakeText(panel.gameObject(), "ServerHead", {.position = {500, 335}, .size = {420, 60}},
                      {.text = "Newer on the store", .size = 36, .color = kInk, .font = FontStyle::Bold});
    ScrollRect& scroll =
        UiBuild::MakeScrollList(panel.gameObject(), "Rows", {.position = {0, 40}, .size = {1500, 500}},
                                {.spacing = 8, .background = "ui/list_item"});
    // BuildRows puts its lines under this content object, not under the scroll view itself.
    screen.list = &scroll.content()->gameObject();
    Text& empty =
        UiBuild::MakeText(panel.gameObject(), "Empty", {.position = {0, 40}, .size = {1300, 200}},
                          {.text = "No record has a newer copy on the store or a downloaded copy here.",
                           .size = 38,
                           .color = Color::FromHex("#59657a")});
    screen.emptyNote = &empty.gameObject();
    Text& status =
        UiBuild::MakeText(panel.gameObject(), "Status", {.position = {0, -245}, .size = {1500, 56}},
                          {.text = "", .size = 32, .color = Color::FromHex("#59657a")});
    screen.status = &status;

    Toggle& toggle = UiBuild::MakeToggle(
        panel.gameObject(), "UseCache", {.position = {-420, -320}, .size = {640, 80}},
        {.isOn = false, .label = "Read downloaded copies", .labelSize = 36, .labelColor = kInk});
    toggle.onValueChanged.AddListener(&screen, [&screen](bool on) { screen.SetUseCache(on); });
    screen.toggle = &toggle;
    Button& back = UiBuild::MakeButton(
        panel.gameObject(), "Back", {.position = {-560, -420}, .size = {360, 100}},
        {.sprite = "ui/button_orange", .label = "Back", .labelSize = 40, .icon = "ui/icon_back"});
    back.onClick.AddListener(&screen, [&screen] { screen.Back(); });
    Button& clear =
        UiBuild::MakeButton(panel.gameObject(), "Clear", {.position = {0, -420}, .size = {400, 100}},
                            {.sprite = "ui/button_red", .label = "Clear copies", .labelSize = 40});
    clear.onClick.AddListener(&screen, [&screen] { screen.Clear(); });
    Button& all =
        UiBuild::MakeButton(panel.gameObject(), "LoadAll", {.position = {560, -420}, .size = {400, 100}},
                            {.sprite = "ui/button_green", .label = "Download all", .labelSize = 40});
    all.onClick.AddListener(&screen, [&screen] { screen.LoadAll(); });

    // The busy cover.
    Image& loader = UiBuild::MakeImage(canvas, "Loader", StretchRect(),
                                       {.color = {0, 0, 0, 0.55f}, .raycastTarget = true});
    UiBuild::MakeText(loader.gameObject(), "Text", {.size = {900, 120}},
                      {.text = "Talking to the store...", .size = 56, .color = Color::White()});
    // This object is more than decoration: busy() reads its active state, and Load and LoadAll
    // refuse to start while it is shown.
    screen.loader = &loader.gameObject();
}

}  // namespace

// A screen without a cover counts as not busy.
bool RemoteConfigScreen::busy() const { return loader && loader->activeSelf(); }

void RemoteConfigScreen::SetBusy(bool on) {
    if (GameObject* l = loader.Get()) l->SetActive(on);
}

void RemoteConfigScreen::Start() {
    // Shows the stored setting without going through SetUseCache, which would write it back and
    // log a change nobody made.
    if (Toggle* t = toggle.Get()) t->SetIsOnWithoutNotify(ConfigSettings::Instance().useCache);
    auto& link = world().Service<RemoteConfigLink>();
    if (link.makeTransport)
        transport_ = link.makeTransport();
    else
        transport_ = std::make_unique<FtpConfigTransport>(ConfigSettings::Instance());
    // The tool keeps a reference to the transport, so the transport must outlive it. The members
    // are declared in that order, and destruction runs in reverse. The same order matters if
    // either is ever replaced.
    tool_ = std::make_unique<RemoteConfigTool>(*transport_, Config::PersistentDataPath());
    // Set before the routine starts, so no download can begin until Open has built the rows.
    SetBusy(true);
    StartRoutine(Open());
}

Routine RemoteConfigScreen::Open() {
    co_await WaitFrames(1);
    // The store answers on a later frame; the screen keeps drawing its busy cover meanwhile.
    auto reached = std::make_shared<std::optional<bool>>();
    // The routine and the callback share ownership of the answer, so a late callback still has a
    // place to write if the routine is gone. An empty optional means no answer yet; false means
    // the store's list could not be had.
    tool_->Init([reached](bool ok) { *reached = ok; });
    while (!reached->has_value()) co_await WaitFrames(1);
    // Runs after a failed answer too, so the list and its empty note are settled either way. The
    // cover goes last, once the rows can be clicked.
    BuildRows();
    if (Text* s = status.Get())
        s->SetText(**reached
                       ? std::to_string(tool_->serverConfigs.allConfigs.size()) + " records on the store"
                       : "The store can't be reached (see the log)");
    SetBusy(false);
}

// Meant for one call per screen, from Open: clearing rows_ forgets the records but does not remove
// line objects already under the list.
void RemoteConfigScreen::BuildRows() {
    GameObject* content = list.Get();
    if (!content) return;
    rows_.clear();
    for (auto& [name, pair] : tool_->GetAvailableConfigs()) {
        Row row;
        row.data = RowFor(pair);
        // The line is 94 - 8 = 86 high, and with the list's spacing of 8 the rows repeat every 94
        // units.
        GameObject& line = UiBuild::MakeImage(*content, "Row_" + name, {.size = {1460, kRowHeight - 8}},
                                              {.sprite = "ui/list_item"})
                               .gameObject();
        UiBuild::MakeText(line, "Name", {.position = {-420, 0}, .size = {560, 70}},
                          {.text = name, .size = 36, .color = kInk, .alignment = TextAnchor::MiddleLeft});
        row.cacheDate = &UiBuild::MakeText(line, "CacheDate", {.position = {60, 0}, .size = {360, 70}},
                                           {.text = row.data.cacheDate, .size = 36, .color = kInk});
        Button& b = UiBuild::MakeButton(line, "Load", {.position = {500, 0}, .size = {360, 76}},
                                        {.sprite = "ui/button_green", .label = " ", .labelSize = 36});
        row.button = &b;
        row.label = b.gameObject().GetComponentInChildren<Text>(true);
        // The click comes after the loop has ended, so the listener keeps its own copy of the
        // name.
        std::string key = name;
        b.onClick.AddListener(this, [this, key] { Load(key); });
        rows_.push_back(row);
        // Gives the button its real label and state, replacing the blank label it was made with.
        SetRowButton(rows_.back(), row.data.serverDate);
    }
    if (GameObject* e = emptyNote.Get()) e->SetActive(rows_.empty());
}

// An empty text means there is nothing to download: the button turns grey and stops reacting. The
// row's data is changed first, so it stays right even when the button no longer exists.
void RemoteConfigScreen::SetRowButton(Row& row, const std::string& text) {
    row.data.serverDate = text;
    Button* b = row.button.Get();
    if (!b) return;
    b->SetInteractable(!text.empty());
    if (auto* image = b->gameObject().GetComponent<Image>())
        image->color = text.empty() ? kGrey : Color::White();
    if (Text* l = row.label.Get()) l->SetText(text);
}

void RemoteConfigScreen::Load(const std::string& name) {
    if (busy()) return;
    LoadNext({name});
}

void RemoteConfigScreen::LoadAll() {
    if (busy()) return;
    // The names are gathered before the first request because the rows change as the downloads
    // come in.
    std::vector<std::string> names;
    for (const Row& row : rows_)
        if (row.data.loadable()) names.push_back(row.data.name);
    LoadNext(std::move(names));
}

// Takes the first loadable name, requests it and passes the rest to the callback, which calls this
// again. For A, B, C with B not loadable, A is requested, then B is dropped and C requested, and
// the empty list finally lifts the cover. Rows are looked up anew on each step. A failed download
// doesn't stop the chain.
void RemoteConfigScreen::LoadNext(std::vector<std::string> names) {
    auto loadable = [this](const std::string& name) {
        for (const Row& row : rows_)
            if (row.data.name == name) return row.data.loadable();
        return false;
    };
    while (!names.empty() && !loadable(names.front())) names.erase(names.begin());
    if (names.empty()) {
        SetBusy(false);
        return;
    }
    // A copy, not a reference, because the erase that follows removes the element.
    const std::string name = names.front();
    names.erase(names.begin());
    // Must come before the request: UpdateFile can answer inside the call, for instance when it
    // refuses a name. The nested LoadNext may then lift the cover, and setting it afterwards would
    // leave the screen busy for good.
    SetBusy(true);
    // The tool drops its answers once it is gone, and it goes with this screen.
    tool_->UpdateFile(name, [this, name, rest = std::move(names)](bool ok) mutable {
        Downloaded(name, ok);
        LoadNext(std::move(rest));
    });
}

// On failure the dates and the button stay as they were, so the row can be tried again. After a
// chain the status line shows the outcome of the last name.
void RemoteConfigScreen::Downloaded(const std::string& name, bool ok) {
    for (Row& row : rows_) {
        if (row.data.name != name) continue;
        if (!ok) {
            if (Text* s = status.Get()) s->SetText(name + " was not downloaded (see the log)");
            return;
        }
        // The store's date moves to the copy column first, because SetRowButton then empties
        // serverDate.
        row.data.cacheDate = row.data.serverDate;
        if (Text* t = row.cacheDate.Get()) t->SetText(row.data.cacheDate);
        SetRowButton(row, "");
        if (Text* s = status.Get()) s->SetText(name + " downloaded");
        return;
    }
}

void RemoteConfigScreen::Clear() {
    int removed = RemoteConfigTool::ClearCache(Config::PersistentDataPath());
    Log::Info("Removed " + std::to_string(removed) + " downloaded configuration copies");
    // Loading the scene again gives a new screen and tool, so the rows are worked out from the
    // folder as it is now.
    world().LoadScene(kRemoteConfigScene);
}

void RemoteConfigScreen::Back() { LoadDevScene(world(), kTestMenuScene); }

void RemoteConfigScreen::SetUseCache(bool on) {
    // Changes the shared settings object, from which Start sets the toggle the next time the
    // screen opens.
    ConfigSettings::Instance().useCache = on;
    Log::Info(std::string("Downloaded configuration copies are ") + (on ? "read" : "not read"));
}

void RegisterRemoteConfigScene(World& world) {
    // Outside development mode the scene name stays unregistered.
    if (!world.devMode()) return;
    world.RegisterScene(kRemoteConfigScene, BuildScreen);
}

}  // namespace dev
