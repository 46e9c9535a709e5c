/*
 * Reads the shouts from JSON, picks one that matches an event and runs it as a timed bubble. Both
 * ShowShout calls end in the Show routine, which switches the cloud on, plays its opening and
 * closing clips and switches it off again, while LateUpdate keeps the cloud at its target and
 * inside the screen. isPlaying_ ties these together: it turns new requests away and stops
 * PrepareTextSizes, which borrows the same text object.
 */
#include "hud/bob_shouts.h"

#include <algorithm>

#include "core/game/game.h"
#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "hud/gui_view.h"
#include "hud/pop_in_text.h"
#include "nlohmann/json.hpp"
#include "race/gui_link.h"

std::vector<BobShouts::Shout> BobShouts::LoadShouts() {
    std::vector<Shout> out;
    auto text = engine::Resources::LoadText("hud/shouts.json");
    if (!text) return out;
    const auto j = engine::ParseJsonOrDiscarded(*text);
    if (!j.is_object() || !j.contains("shouts") || !j["shouts"].is_array()) {
        engine::Log::Error("hud/shouts.json can't be read; Bob says nothing");
        return out;
    }
    // An entry of another form, or an event that names none, is skipped.
    for (const auto& s : j["shouts"]) {
        // A missing event reads as -1 and is dropped by the range check; a missing key only leaves
        // an empty one, and the entry is kept.
        const int e = engine::JsonGet(s, "event", -1);
        // AirStrike is taken as the last value of ShoutEvent, so a value added after it would be
        // skipped here.
        if (e < 0 || e > static_cast<int>(ShoutEvent::AirStrike)) continue;
        out.push_back({static_cast<ShoutEvent>(e), engine::JsonGet(s, "key", "")});
    }
    return out;
}

void BobShouts::Start() { StartRoutine(PrepareTextSizes()); }

// A Show that was cut off before its last line would leave the flag set and block every later
// shout, so enabling clears it.
void BobShouts::OnEnable() { isPlaying_ = false; }

engine::Routine BobShouts::PrepareTextSizes() {
    auto* render = world().GetSystem<engine::RenderSystem>();
    engine::Text* t = text.Get();
    engine::GameObject* c = cloud.Get();
    engine::AnimationPlayer* a = animation.Get();
    if (!render || render->isHeadless() || !t || !c || !a) co_return;
    for (const Shout& shout : shouts) {
        // Checked again after each frame's wait, because a shout may have started meanwhile and
        // its text must not be swapped under it.
        if (isPlaying_) co_return;
        const std::string key = t->localizationKey(), shown = t->text();
        t->SetLocalizationKey(shout.key);
        pop_in_text::PrepareSizes(render->backend(), *t, *c, *a);
        // The key goes back before the text, so the exact text shown earlier has the last word.
        t->SetLocalizationKey(key);
        t->SetText(shown);
        co_await engine::WaitFrame();
    }
}

void BobShouts::ShowShout(ShoutEvent shoutEvent) {
    if (isPlaying_) return;
    std::vector<int> matching;
    for (size_t i = 0; i < shouts.size(); ++i)
        if (shouts[i].eventName == shoutEvent) matching.push_back(static_cast<int>(i));
    if (matching.empty()) return;
    // The empty case has already returned, so the range holds at least one entry; matching stores
    // indexes into shouts, which Show takes as they are.
    int pick = matching[static_cast<size_t>(world().random().Range(0, static_cast<int>(matching.size())))];
    StartRoutine(Show(pick));
}

void BobShouts::ShowShout(int index) {
    if (isPlaying_) return;
    if (index < 0 || index >= static_cast<int>(shouts.size())) {
        engine::Log::Error("No shout with such index");
        return;
    }
    StartRoutine(Show(index));
}

engine::Routine BobShouts::Show(int index) {
    auto s = Game::p_currentState;
    // Leaves before isPlaying_ is set, so a request refused in these states does not block the
    // next one.
    if (s == Game::gameState::PreRace || s == Game::gameState::Finish) co_return;
    isPlaying_ = true;
    shown_ = index;
    if (auto* t = text.Get()) t->SetLocalizationKey(shouts[static_cast<size_t>(index)].key);
    if (auto* c = cloud.Get()) c->SetActive(true);
    // Places the cloud at once instead of at its old spot; it must come after SetActive, since
    // LateUpdate ignores an inactive cloud.
    LateUpdate();
    if (auto* a = animation.Get()) a->Play("ShowShoutAnim");
    co_await engine::WaitSeconds(delayTime);
    if (auto* a = animation.Get()) a->Play("HideShoutAnim");
    co_await engine::WaitSeconds(1.0);
    if (auto* c = cloud.Get()) c->SetActive(false);
    isPlaying_ = false;
}

void BobShouts::LateUpdate() {
    auto* c = cloud.Get();
    auto* bob = target.Get();
    if (!c || !bob || !c->activeSelf()) return;
    engine::Vec3 p = bob->transform().position();
    engine::Vec2 screen = GUIView::WorldToScreen({p.x + offset.x, p.y + offset.y});
    c->transform().SetPosition(engine::Vec3(screen, 0));
    // Near a side of the screen (the portal's approach keeps Bob at the left edge) the cloud is
    // pushed back in whole. Its edges are taken at no less than its full size, so it does not
    // drift while it pops in, and its overshoot stays on the screen too.
    auto* rt = c->GetComponent<engine::RectTransform>();
    const float scale = c->transform().localScale().x;
    // A scale of 0 or less would break the division below.
    if (!rt || scale <= 0) return;
    const engine::Rect r = rt->ScreenRect();
    // At scale 0.5 this is 2, which gives the edges of the full size; at 1.2 it is 1, so the
    // larger overshoot edges are kept.
    const float grow = std::max(scale, 1.0f) / scale;
    const float left = screen.x - (screen.x - r.x) * grow;
    const float right = screen.x + (r.xMax() - screen.x) * grow;
    const float width = engine::Camera::ScreenSize().x;
    float shift = 0;
    // With width 1000, edges at -100 and 1000 shift by 50 to -50 and 1050; edges at -40 and 260
    // shift by 40 to 0 and 300.
    if (right - left >= width)
        shift = (width - left - right) / 2;  // wider than the screen: centred
    else if (left < 0)
        shift = -left;
    else if (right > width)
        shift = width - right;
    if (shift != 0) c->transform().SetPosition(engine::Vec3(screen.x + shift, screen.y, 0));
}
