/*
 * Fills a skill bar over time and fires the suit's skill from it. Setup picks the bar entry for a
 * suit and starts the recharge, Update fills it, and a full bar becomes Active and ready. Fire
 * uses up the readiness and calls makeSkill; SkillUseCycle then shows the drain and starts the
 * next recharge when it reaches zero. Active without ready therefore means that the skill was
 * fired and its bar hasn't run out yet. Recharge times and ring colours come from a settings file
 * that is read once.
 */
#include "hud/skill_bar.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/data/resources.h"
#include "engine/object/game_object.h"
#include "engine/time/frame_clock.h"
#include "engine/ui/image.h"
#include "pugixml.hpp"

namespace {

struct SuitSkillSettings {
    float seconds = 30;
    engine::Color ring = engine::Color::FromHex("#f9d25c");
};

const std::map<std::string, SuitSkillSettings>& SuitSettings() {
    // Built on the first call and kept for the whole run. A failed read is kept too: the map stays
    // empty, RechargeSeconds gives 0 and Setup falls back to 30 s.
    static const std::map<std::string, SuitSkillSettings> suits = [] {
        std::map<std::string, SuitSkillSettings> out;
        auto text = engine::Resources::LoadText("hud/SuitSkillsSettings.xml");
        pugi::xml_document doc;
        if (!text || !doc.load_string(text->c_str())) {
            engine::Log::Error("SuitSkillsSettings can't be read; suit skills recharge in 30 s");
            return out;
        }
        for (auto s : doc.child("SuitSkillsSettings").child("Suits").children("Suit")) {
            SuitSkillSettings settings;
            // A missing or empty time reads as 30 and passes the check without a warning.
            const float seconds = s.child("time").text().as_float(30);
            // A time that isn't a number of seconds up to an hour keeps the 30 s: NaN would fill the
            // bar with NaN and infinity would never recharge it.
            if (std::isfinite(seconds) && seconds > 0 && seconds <= 3600)
                settings.seconds = seconds;
            else
                engine::Log::Warning(std::string("SuitSkillsSettings: the recharge time \"") +
                                     s.child_value("time") + "\" of " + s.child_value("name") +
                                     " isn't from 0 to 3600 s; 30 s are used");
            // A missing ring gives an empty string, not null, so the test of the first character
            // below is valid and keeps a missing colour out of the log.
            const char* ring = s.child_value("ring");
            // A colour that doesn't read as #rrggbb keeps the gold.
            if (auto colour = engine::Color::TryFromHex(ring))
                settings.ring = *colour;
            else if (*ring)
                engine::Log::Warning(std::string("SuitSkillsSettings: the ring colour \"") + ring + "\" of " +
                                     s.child_value("name") + " is not #rrggbb");
            out[s.child_value("name")] = settings;
        }
        return out;
    }();
    return suits;
}

}  // namespace

float GuiSkillBarController::RechargeSeconds(const std::string& suit) {
    auto it = SuitSettings().find(suit);
    return it == SuitSettings().end() ? 0 : it->second.seconds;
}

engine::Color GuiSkillBarController::RingColor(const std::string& suit) {
    auto it = SuitSettings().find(suit);
    return it == SuitSettings().end() ? SuitSkillSettings{}.ring : it->second.ring;
}

engine::Event<>& GuiSkillBarController::OnFireAct() {
    // One event shared by the whole program, so each enabled bar hears it.
    static engine::Event<> event;
    return event;
}

float GuiSkillBarController::fill() const {
    // -1 means no entry matches the suit; it has to be ruled out before the cast to an unsigned
    // index.
    if (current_ < 0) return 0;
    auto* f = types[static_cast<size_t>(current_)].barFill.Get();
    return f ? f->fillAmount : 0;
}

void GuiSkillBarController::Setup(const std::string& suitType) {
    ready_ = false;
    currentType_ = suitType;
    current_ = -1;
    // Goes on after a match, because the containers of the other suits have to be hidden as well.
    for (size_t i = 0; i < types.size(); ++i) {
        bool match = types[i].name == suitType;
        if (match) current_ = static_cast<int>(i);
        if (auto* c = types[i].container.Get()) c->SetActive(match);
    }
    timeCounter_ = 0;
    if (current_ < 0) {
        stance_ = SkillStance::None;
        gameObject().SetActive(false);
        if (auto* r = root.Get()) r->SetActive(false);
        return;
    }
    stance_ = SkillStance::Recharging;
    timeToRecharge_ = RechargeSeconds(suitType);
    // Update divides by this time, so it must be above zero before the recharge starts.
    if (timeToRecharge_ <= 0) {
        engine::Log::Warning("No recharge time for the suit \"" + suitType + "\"; 30 s are used");
        timeToRecharge_ = 30;
    }
    if (auto* f = types[static_cast<size_t>(current_)].barFill.Get()) f->fillAmount = 0;
}

void GuiSkillBarController::SkillUseCycle(float percent) {
    if (current_ < 0) return;
    // Despite its name percent is a fraction: 0.4 shows a bar 40 percent full. Values above zero
    // only move the bar; zero or less starts the recharge from nothing.
    float v = std::clamp(percent, 0.0f, 1.0f);
    if (auto* f = types[static_cast<size_t>(current_)].barFill.Get()) f->fillAmount = v;
    if (v <= 0) {
        stance_ = SkillStance::Recharging;
        timeCounter_ = 0;
        ready_ = false;
    }
}

void GuiSkillBarController::OnEnable() {
    SubscribeWhileEnabled(OnFireAct(), [this] {
        if (stance_ == SkillStance::Active && ready_) Fire();
    });
}

void GuiSkillBarController::Update() {
    if (stance_ != SkillStance::Recharging || current_ < 0) return;
    // The counter keeps its value while the race is over; it is neither advanced nor reset.
    if (raceIsFinished && raceIsFinished()) return;
    timeCounter_ += engine::Time::DeltaTime();
    // 12 s of a 30 s recharge give 0.4.
    float v = std::clamp(timeCounter_ / timeToRecharge_, 0.0f, 1.0f);
    if (auto* f = types[static_cast<size_t>(current_)].barFill.Get()) f->fillAmount = v;
    if (v >= 1) {
        // Set before Charged, which may fire at once. If makeSkill reports an empty bar through
        // SkillUseCycle, setting Active afterwards would overwrite the new recharge.
        stance_ = SkillStance::Active;
        timeCounter_ = 0;
        Charged();
    }
}

void GuiSkillBarController::Charged() {
    ready_ = true;
    // Asks the profile for the worn suit, not the type passed to Setup.
    if (Progress::Player().activeBobSuit == "Afro") Fire();
}

void GuiSkillBarController::Fire() {
    // Cleared before the callback, so a shot or tap raised from inside makeSkill can't fire the
    // same charge again.
    ready_ = false;
    if (makeSkill) makeSkill();
}

bool GuiSkillBarController::TryUseSkill() {
    if (stance_ != SkillStance::Active || !ready_) return false;
    Fire();
    return true;
}
