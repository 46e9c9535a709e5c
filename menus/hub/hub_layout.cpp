/*
 * Builds the small widgets the hub's pages and bars are made of. An animation player gets its
 * clips through a loader that parses each clip's text on first need and keeps the result in the
 * shared ClipLibrary, so later players reuse it. The counter and the badge hand back the object
 * that has to change later, the number text or the dot, and not the widget around it.
 */
#include "menus/hub/hub_layout.h"

#include "engine/anim/animation_player.h"
#include "engine/anim/clip.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/object/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_builder.h"
#include "menus/menu_window_kit.h"

using namespace engine;

namespace hub_layout {

namespace {
// A missing text and a parse failure end alike, with a warning and false, and Player then leaves
// that clip out. Nothing is stored on failure, so the next request for the name tries the text
// again.
bool LoadClip(const char* name) {
    if (ClipLibrary::Find(name)) return true;
    auto text = Resources::TryLoadText(std::string("menus/clips/") + name);
    Clip clip;
    std::string error;
    if (!text || !Clip::Parse(name, *text, clip, error)) {
        Log::Warning(std::string("Menu clip menus/clips/") + name + " missing or unreadable " + error);
        return false;
    }
    ClipLibrary::Add(std::move(clip));
    return true;
}
}  // namespace

AnimationPlayer& Player(GameObject& object, std::initializer_list<const char*> clips, bool realTime) {
    auto& p = object.AddComponent<AnimationPlayer>();
    p.playAutomatically = false;
    p.useRealTime = realTime;
    for (const char* c : clips)
        if (LoadClip(c)) p.AddClip(c);
    return p;
}

Text& Counter(GameObject& parent, const std::string& name, const std::string& icon, Vec2 position,
              float width, float reserveRight) {
    Image& pill = UiBuild::MakeImage(parent, name, {.position = position, .size = {width, 96}},
                                     {.sprite = "hub/counter_pill"});
    // For a width of 330 the icon's centre is at -113, so it ends at -71. The text always starts
    // 100 units in from the left edge, here at -65, and with 60 reserved it ends at 85, which is
    // 80 short of the right edge.
    menu_kit::Picture(pill.gameObject(), "Icon", icon, {-width / 2 + 52, 0}, {84, 84});
    // The value stops short of a button laid over the pill's right end, so big numbers shrink.
    Text& t =
        UiBuild::MakeText(pill.gameObject(), "Value",
                          {.position = {40 - reserveRight / 2, 0}, .size = {width - 120 - reserveRight, 80}},
                          {.text = "0",
                           .size = 50,
                           .color = Color::White(),
                           .alignment = TextAnchor::MiddleLeft,
                           .font = FontStyle::Bold,
                           .bestFit = true});
    return t;
}

GameObject& Badge(GameObject& button, Vec2 at) {
    GameObject& b = menu_kit::Picture(button, "Badge", "hub/badge", at, {56, 56}).gameObject();
    b.SetActive(false);
    return b;
}

}  // namespace hub_layout
