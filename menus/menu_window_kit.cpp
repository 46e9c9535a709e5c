/*
 * Gives menu windows their layout data, clips, building blocks and the handling of closing and
 * loading. Layout values are read from one JSON document with a fallback for each, so a window can
 * still be built when the data is missing. Clips are put in the shared library once and then added
 * to each window's player; where one is missing, PlayThen and CloseOnce run their callback at once
 * instead of waiting. CloseOnce and WindowLoad each hold the state of one pending action and
 * refuse a second one meanwhile.
 */
#include "menus/menu_window_kit.h"

#include <nlohmann/json.hpp>

#include "core/localization/localization_manager_drovik.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/clip.h"
#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"

using namespace engine;

namespace menu_kit {

nlohmann::json ReadWindowData(std::string_view text) {
    nlohmann::json d = engine::ParseJsonOrDiscarded(text);
    // Valid JSON of another kind, such as a list, is turned down as well, so callers can count on
    // getting an object.
    if (d.is_discarded() || !d.is_object()) {
        Log::Warning("menus/windows: unreadable; the menu windows use their defaults");
        return nlohmann::json::object();
    }
    return d;
}

const nlohmann::json& Data() {
    // The static is filled on the first call, so the file is read and a warning logged just once
    // per run. The reference stays valid until the program ends.
    static const nlohmann::json doc = [] {
        auto text = Resources::TryLoadText("menus/windows");
        if (!text) {
            Log::Warning("menus/windows: missing; the menu windows use their defaults");
            return nlohmann::json::object();
        }
        return ReadWindowData(*text);
    }();
    return doc;
}

namespace {
// Returns a pointer into d, so it must not outlive that document. A missing section, a section
// that isn't an object and a missing key all give null.
const nlohmann::json* Entry(const nlohmann::json& d, const char* section, const char* key) {
    auto s = d.find(section);
    if (s == d.end() || !s->is_object()) return nullptr;
    auto k = s->find(key);
    return k == s->end() ? nullptr : &*k;
}
}  // namespace

float NumberIn(const nlohmann::json& data, const char* section, const char* key, float fallback) {
    const auto* e = Entry(data, section, key);
    if (!e) return fallback;
    // A missing key falls back silently, since defaults are normal, but a value of the wrong kind
    // is also logged. WordIn falls back without a log line in both cases.
    auto v = engine::JsonAs<float>(*e);
    if (!v) {
        Log::Warning(std::string("menus/windows: ") + section + "." + key +
                     " isn't a number the windows can use");
        return fallback;
    }
    return *v;
}

std::string WordIn(const nlohmann::json& data, const char* section, const char* key,
                   const std::string& fallback) {
    const auto* e = Entry(data, section, key);
    return e && e->is_string() ? e->get<std::string>() : fallback;
}

float Number(const char* section, const char* key, float fallback) {
    return NumberIn(Data(), section, key, fallback);
}

std::string Word(const char* section, const char* key, const std::string& fallback) {
    return WordIn(Data(), section, key, fallback);
}

bool IsStandalone(const Scene& scene) { return scene.world().activeSceneName() == scene.name(); }

void AddStandaloneBackdrop(Scene& scene) {
    GameObject& o = scene.CreateObject("Main Camera");
    o.SetTag("MainCamera");
    o.transform().SetPosition(Vec3{0, 0, -10});
    auto& cam = o.AddComponent<Camera>();
    cam.orthographicSize = 3.6f;
    cam.backgroundColor = Color::FromHex("#7cc4ea");
    GameObject& canvas = UiBuild::MakeCanvas(scene, "MenuBackdrop", -10);
    UiBuild::MakeImage(canvas, "Backdrop", StretchRect(), {.sprite = "menus/backdrop", .sliced = false});
}

void InstallWindowClips() {
    static bool done = false;
    if (done) return;
    // Set before the loading, so a clip that fails is not tried and logged again for each new
    // window.
    done = true;
    for (const char* name : {"shade_show", "shade_hide", "pane_show", "pane_hide"}) {
        auto text = Resources::TryLoadText(std::string("menus/clips/") + name);
        Clip clip;
        std::string error;
        if (!text || !Clip::Parse(name, *text, clip, error)) {
            Log::Warning(std::string("Window clip menus/clips/") + name +
                         " missing or unreadable; windows open without it");
            continue;
        }
        ClipLibrary::Add(std::move(clip));
    }
}

AnimationPlayer& WindowAnimation(GameObject& object) {
    InstallWindowClips();
    auto& p = object.AddComponent<AnimationPlayer>();
    p.playAutomatically = false;
    p.useRealTime = true;
    // Adds just the clips that InstallWindowClips could load, so HasClip later tells PlayThen and
    // CloseOnce whether there is anything to wait for.
    for (const char* name : {"shade_show", "shade_hide", "pane_show", "pane_hide"})
        if (ClipLibrary::Find(name)) p.AddClip(name);
    return p;
}

bool CloseOnce::Close(AnimationPlayer* player, const std::string& clip, std::function<void()> done) {
    if (pending_) return false;
    // Without a player or clip there is no end to wait for: done runs inside this call and
    // pending_ stays false.
    if (!player || !player->HasClip(clip)) {
        if (done) done();
        return true;
    }
    pending_ = true;
    player_ = player;
    player->Play(clip);
    // The listener keeps this, so the object has to stay in place until the close has run or
    // Cancel was called.
    token_ = player->finished.Add([this, clip, done](const std::string& name) {
        // The event reports other clips too; the end of a show clip, for instance, must not finish
        // the close.
        if (name != clip || !pending_) return;
        // Cleared before done runs, so done may already start another close.
        pending_ = false;
        if (player_) player_->finished.Remove(token_);
        if (done) done();
    });
    return true;
}

// Drops the waiting callback but doesn't stop the clip; a caller that shows the window again plays
// its own show clip.
void CloseOnce::Cancel() {
    if (!pending_) return;
    pending_ = false;
    if (player_) player_->finished.Remove(token_);
}

// Both parts count: a host that is gone means no load, and a living host is asked whether the
// routine still runs.
bool WindowLoad::busy() const {
    Component* host = host_.Get();
    return host && host->IsRunning(routine_);
}

bool WindowLoad::Start(Component& host, const std::string& scene, bool alreadyThere, Ready ready) {
    if (busy()) return false;  // a second tap while the scene comes in must not load it twice
    // Set before the routine starts, because Run resets it: set afterwards, it could mark a load
    // that had already ended.
    host_ = &host;
    routine_ = host.StartRoutine(Run(host.world(), scene, alreadyThere, std::move(ready)));
    return true;
}

// The scene name and callback are taken by value, since the routine goes on after Start has
// returned and the caller's string may be gone by then.
Routine WindowLoad::Run(World& world, std::string scene, bool alreadyThere, Ready ready) {
    if (!alreadyThere) {
        world.LoadScene(scene, LoadSceneMode::Additive);
        co_await WaitFrame();
    }
    // Reset before the callback, so busy() is already false and ready can start another load
    // through the same object.
    host_.Reset();
    if (ready) ready(world);
}

void PlayThen(AnimationPlayer& player, const std::string& clip, std::function<void()> then) {
    if (!player.HasClip(clip)) {
        if (then) then();
        return;
    }
    player.Play(clip);
    if (!then) return;
    // The listener has to remove itself, but its token is known only once Add has returned. Both
    // share this holder, which is filled in afterwards; a plain copy would stay 0.
    auto token = std::make_shared<EventToken>(0);
    *token = player.finished.Add([&player, clip, token, then](const std::string& name) {
        // Ends of other clips are passed over and the listener goes on waiting. Unlike CloseOnce,
        // nothing merges calls: two for one clip before it ends run both callbacks.
        if (name != clip) return;
        player.finished.Remove(*token);
        then();
    });
}

GameObject& Shade(GameObject& canvas) {
    // The shade covers the whole canvas and is a raycast target, so it takes the taps meant for
    // what lies beneath.
    Image& shade = UiBuild::MakeImage(canvas, "Shade", StretchRect(),
                                      {.color = Color{0.06f, 0.09f, 0.14f, 0.6f}, .raycastTarget = true});
    return shade.gameObject();
}

Image& Panel(GameObject& parent, const std::string& name, Vec2 position, Vec2 size) {
    return UiBuild::MakeImage(parent, name, {.position = position, .size = size},
                              {.sprite = "ui/panel", .raycastTarget = true});
}

Text& Title(GameObject& panel, const std::string& key, float panelHeight, float panelWidth) {
    // The header covers the panel's top edge exactly: the panel's picture leaves a 2-unit margin
    // round its face, and the header's rounded corners follow the panel's.
    constexpr float kMargin = 2, kHeight = 124;
    // For a panel 800 high, y = 400 - 2 - 62 = 336, so the header reaches from 274 to 398, 2 below
    // the top edge.
    const float y = panelHeight / 2 - kMargin - kHeight / 2;
    UiBuild::MakeImage(panel, "Header", {.position = {0, y}, .size = {panelWidth - 2 * kMargin, kHeight}},
                       {.sprite = "ui/panel_header"});
    // The 280 leaves 140 free on each side for CloseButton. In a panel 1000 wide the title ends at
    // 360 and the button begins at 500 - 30 - 55 = 415.
    return Label(panel, "Title", key, {0, y}, {panelWidth - 280, 90}, 56, true, Color::White());
}

namespace {
// Keyed labels take their words from the text tables as they are made.
void EnsureLocalizer() { LocalizationManagerDrovik::LookUp(""); }
}  // namespace

Text& Label(GameObject& parent, const std::string& name, const std::string& key, Vec2 position, Vec2 size,
            int fontSize, bool bold, Color color, TextAnchor alignment) {
    // Must come before MakeText, which is given the key to look up.
    EnsureLocalizer();
    Text& t = UiBuild::MakeText(parent, name, {.position = position, .size = size},
                                {.key = key,
                                 .size = fontSize,
                                 .color = color,
                                 .alignment = alignment,
                                 .font = bold ? FontStyle::Bold : FontStyle::Regular,
                                 .bestFit = true});
    // A label takes no taps, so they reach the panel or button it lies on.
    t.raycastTarget = false;
    return t;
}

Button& KitButton(GameObject& parent, const std::string& name, Vec2 position, Vec2 size,
                  const std::string& sprite, const std::string& labelKey, const std::string& icon,
                  int labelSize) {
    EnsureLocalizer();
    return UiBuild::MakeButton(
        parent, name, {.position = position, .size = size},
        {.sprite = sprite, .labelKey = labelKey, .labelSize = labelSize, .icon = icon});
}

Button& CloseButton(GameObject& panel, Vec2 panelSize) {
    // The centre lies 30 in from the right edge and 20 below the top, so with a size of 110 the
    // button sticks out 25 to the right and 35 above.
    return UiBuild::MakeButton(panel, "Close",
                               {.position = {panelSize.x / 2 - 30, panelSize.y / 2 - 20}, .size = {110, 110}},
                               {.sprite = "ui/button_red", .icon = "ui/icon_close"});
}

Image& Picture(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 position,
               Vec2 size) {
    // Not sliced, unlike the panels: the sprite is drawn as one whole picture at the given size.
    return UiBuild::MakeImage(parent, name, {.position = position, .size = size},
                              {.sprite = sprite, .sliced = false});
}

std::string Tr(const std::string& key) {
    // Falling back to the key keeps a missing text visible on screen instead of leaving a blank.
    if (auto w = LocalizationManagerDrovik::LookUp(key)) return *w;
    return key;
}

}  // namespace menu_kit
