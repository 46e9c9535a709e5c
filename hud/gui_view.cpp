/*
 * Turns calls from the HUD's driver into changes of widgets on screen, and passes button clicks
 * back through controller_, so Init has to run before a click or the restart animation can use it.
 * Widgets are held as handles and looked up at the moment of use; a lookup that gives null just
 * drops that piece of the work. Whatever lasts longer than a frame runs as a routine that looks
 * its handles up again after each wait. The three booster bars share one sliding panel, and their
 * active flags together decide when it closes. Update does its work only while the pause panel is
 * on.
 */
#include "hud/gui_view.h"

#include <algorithm>

#include "core/audio/audio.h"
#include "core/energy/game_energy.h"
#include "core/game/game.h"
#include "core/progress/progress.h"
#include "core/shop/price_config.h"
#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "hud/booster_panel.h"
#include "hud/gui_container.h"
#include "hud/gui_controller.h"
#include "hud/pop_in_text.h"
#include "hud/result_view.h"
#include "hud/skill_bar.h"
#include "hud/tutorial_race.h"
#include "menus/get_coins_and_fuel_view.h"
#include "menus/mail_box_view.h"

using engine::GameObject;
using engine::Handle;
using engine::Vec2;
using engine::Vec3;

namespace {
// A handle that gives null is skipped, so callers can switch widgets without checking that the
// scene has them.
void Active(const Handle<GameObject>& h, bool on) {
    if (auto* o = h.Get()) o->SetActive(on);
}
void Bind(const Handle<engine::Button>& button, const GUIView* owner, std::function<void()> action) {
    if (auto* b = button.Get()) b->onClick.AddListener(owner, std::move(action));
}
// Puts the player at a clip's end pose without playing it.
void JumpToEnd(engine::AnimationPlayer& player, const std::string& clip) {
    player.SampleAt(clip, player.Length(clip));
    player.Stop();
}
}  // namespace

void GUIView::Init(IGUIController* controller) {
    controller_ = controller;
    if (auto* r = resultView.Get()) r->Init();
    // The lambdas read controller_ when the click comes, not when they are bound, so they follow
    // whatever controller the view holds by then.
    Bind(_pauseBtnOff, this, [this] { controller_->OnPauseClick(); });
    Bind(_resumeBtn, this, [this] { controller_->OnResumeClick(); });
    Bind(_restartBtn, this, [this] { controller_->OnRestartClick(); });
    Bind(_endhimeBtn, this, [this] { controller_->OnHomeClick(); });
    Bind(_homeBtn, this, [this] { controller_->OnHomeClick(); });
    Bind(_musicBtn, this, [this] { controller_->OnMusicClick(); });
    Bind(_soundBtn, this, [this] { controller_->OnSoundClick(); });
    Bind(_goBtn, this, [this] { controller_->OnGoClick(); });
    Bind(_fuelBtn, this, [this] { controller_->OnFuelClick(); });
    // The active level is read once here; if it changes later, the location icons stay as they are
    // until SetProgressBarPoints is called again.
    SetProgressBarPoints();
}

void GUIView::OnEnable() {
    // The pose and the flag have to agree: the panel goes back to the first frame of its clip, and
    // the cleared flag makes the next PlayBoosterAnim open it instead of playing it backward.
    if (auto* p = _boosterAnimPanel.Get()) {
        p->SampleAt("BoosterBar", 0);
        p->Stop();
    }
    isBoosterPanelActive = false;
}

// ---- HUD bars ----

void GUIView::EndLessons() {
    if (auto* l = lesson.Get()) l->EndWithRace();
    if (auto* h = lessonHints.Get()) h->EndWithRace();
}

// The argument reads against the name: true brings the bars in with their clips, false puts them
// in the hidden pose at once, with no animation.
void GUIView::HideInterface(bool show) {
    auto* top = _hudTopAnim.Get();
    auto* bottom = _hudBottomAnim.Get();
    if (show) {
        if (top) top->Play(HUD_TOP_SHOW);
        if (bottom) bottom->Play(HUD_BOTTOM_SHOW);
    } else {
        if (top) JumpToEnd(*top, HUD_TOP_HIDE);
        if (bottom) JumpToEnd(*bottom, HUD_BOTTOM_HIDE);
    }
}

// ---- health ----

void GUIView::SetHealthBar(float f, bool car) {
    // The icons and bars are switched by this alone: only a change of who is hurt switches them.
    if (healthShowsCar_ != static_cast<int>(car)) {
        healthShowsCar_ = car;
        Active(_healthIcons[0], car);
        Active(_healthIcons[1], !car);
        Active(_healthBar, !car);
        Active(_armorBar, car);
    }
    f = std::clamp(f, 0.0f, 1.0f);
    if (car) {
        if (auto* s = _armorSlider.Get()) s->fillAmount = f;
    } else if (auto* s = _healthSlider.Get()) {
        s->fillAmount = f;
    }
}

// ---- booster bars ----

void GUIView::PlayBoosterAnim() {
    // Works as a toggle on isBoosterPanelActive. An open panel refuses to close while one of the
    // three boosters is still active, so a caller that wants it closed must clear the booster's
    // flag first. If the panel is missing, the flag is left alone.
    auto* panel = _boosterAnimPanel.Get();
    if (!panel) return;
    if (isBoosterPanelActive) {
        if (isBerserkerActive || isTurboActive || isRepairActive) return;
        isBoosterPanelActive = false;
        panel->PlayBackward("BoosterBar");
    } else {
        isBoosterPanelActive = true;
        panel->Play("BoosterBar");
    }
}

// Shared step of the three bars; flag is a reference to the caller's own active flag. Only one
// booster counts as active at a time. If berserk starts while turbo runs, turbo's flag is cleared
// and the panel stays open; when turbo then reaches 0 it only empties its own fill, and the panel
// closes when berserk runs out.
void GUIView::BoosterStep(float f, bool firstTime, bool& flag, const char* kind,
                          const Handle<engine::Image>& fill) {
    if (f <= 0 && flag) {
        // Cleared before the test below, because PlayBoosterAnim would otherwise still see this
        // booster as active and keep the panel open.
        flag = false;
        if (!isBerserkerActive && !isTurboActive && !isRepairActive) PlayBoosterAnim();
        return;
    }
    if (firstTime && f > 0 && !flag) {
        lastBoosterUsed = kind;
        // Called only when the panel is closed, since the call is a toggle and not a plain open.
        if (!isBoosterPanelActive) PlayBoosterAnim();
        // flag refers to one of these three, so it has to be set after they are all cleared; the
        // other order would wipe it again.
        isBerserkerActive = isTurboActive = isRepairActive = false;
        flag = true;
        const std::string k = kind;
        Active(turboImgFillBack, k == "turbo");
        Active(TurboIco, k == "turbo");
        Active(berserkImgFillBack, k == "berserk");
        Active(BerserkIco, k == "berserk");
        Active(repairImgFillBack, k == "repair");
        Active(RepairIco, k == "repair");
    }
    if (auto* i = fill.Get()) i->fillAmount = std::clamp(f, 0.0f, 1.0f);
}

void GUIView::SetTurboBar(float f, bool firstTime) {
    BoosterStep(f, firstTime, isTurboActive, "turbo", _sliderTurbo);
}
void GUIView::SetBerserkerBar(float f, bool firstTime) {
    BoosterStep(f, firstTime, isBerserkerActive, "berserk", _sliderBerserk);
}
void GUIView::SetRepairBar(float f, bool firstTime) {
    BoosterStep(f, firstTime, isRepairActive, "repair", _sliderRepair);
}

void GUIView::SetSkillGuiBar(float f) {
    if (auto* s = _skillsBarController.Get()) s->SkillUseCycle(f);
}

void GUIView::SetupSkillsBar() {
    if (auto* s = _skillsBarController.Get()) s->Setup(Progress::Player().activeBobSuit);
}

// ---- texts and progress ----

void GUIView::ShowCount(engine::Text* text, ShownCount& shown, int value, const char* unit) {
    if (!text) return;
    // Other code may have written the text since (the coin swarm counts the coins up on its own).
    if (shown.any && shown.value == value && text->text() == shown.text) return;
    // The record starts with value 0 and an empty text, so without this mark a first count of 0 on
    // an empty widget would be taken as already shown and never written.
    shown.any = true;
    shown.value = value;
    shown.text = std::to_string(value) + unit;
    text->SetText(shown.text);
}
void GUIView::SetCurrency(int coins) { ShowCount(_currencyText.Get(), currencyShown_, coins, ""); }
void GUIView::SetDistance(int metres) { ShowCount(_distanceText.Get(), distanceShown_, metres, " m"); }
void GUIView::SetPlayerProgress(float position) {
    if (auto* s = _playerSlider.Get()) s->SetValueWithoutNotify(position);
}

int GUIView::LevelNumber(const std::string& activeLevel) {
    // The digits after the name ("Level3" -> 3); anything unreadable counts as the first location.
    size_t i = activeLevel.find_last_not_of("0123456789");
    // For "Level3" the last non-digit is at index 4, so the digits start at index 5. A name made
    // of digits alone has no such index and is used whole.
    std::string digits = i == std::string::npos ? activeLevel : activeLevel.substr(i + 1);
    // The limit of three digits keeps stoi within range, so it cannot throw: "Level12" gives 12,
    // while "Level" and "Level1234" both give 1.
    if (digits.empty() || digits.size() > 3) return 1;
    return std::stoi(digits);
}

void GUIView::SetProgressBarPoints() {
    // A number beyond the end of a list matches no index, so that list then shows no icon at all.
    int n = LevelNumber(Progress::game().activeLevel);
    for (size_t i = 0; i < startProgressIcos.size(); ++i)
        Active(startProgressIcos[i], static_cast<int>(i) == n - 1);
    for (size_t i = 0; i < endProgressIcos.size(); ++i) Active(endProgressIcos[i], static_cast<int>(i) == n);
}

void GUIView::SetBestThumb(float percent) {
    // The marker is moved before it is switched on, so it does not appear at its former place.
    if (auto* s = bestPositionMarkerSlider.Get()) s->SetValueWithoutNotify(percent);
    Active(_bestPositionTransform, true);
}
void GUIView::HideBestThumb() { Active(_bestPositionTransform, false); }

// ---- flights ----

Vec2 GUIView::WorldToScreen(Vec2 world) {
    auto* cam = engine::Camera::main();
    // Without a main camera the world point comes back unchanged, not converted to pixels.
    if (!cam) return world;
    Vec3 v = cam->WorldToViewportPoint(Vec3(world, 0));
    Vec2 size = engine::Camera::ScreenSize();
    // The viewport point is a fraction of the screen: (0.5, 0.25) on a 1920 by 1080 screen becomes
    // (960, 270).
    return {v.x * size.x, v.y * size.y};
}

void GUIView::SetCandy(Vec2 worldPosition, const std::string& color) {
    // More candies than slots: the last slot takes the newest colour and nothing indexes past it.
    if (CandyIcos.empty()) return;
    // A negative count is raised to 0 before the cast, as it would otherwise turn into a huge
    // unsigned number. With 5 slots, a count of 2 picks slot 2 and a count of 7 picks slot 4.
    size_t slot = std::min(static_cast<size_t>(std::max(candyNum, 0)), CandyIcos.size() - 1);
    auto* icon = CandyIcos[slot].Get();
    if (!icon) return;
    // The colour is searched for first, so that an unknown name falls back to the child called
    // "red" and does not leave the slot with every child off.
    bool found = false;
    for (const auto& child : icon->children()) found = found || child->name() == color;
    for (const auto& child : icon->children()) child->SetActive(child->name() == (found ? color : "red"));
    StartRoutine(IcoAnim(worldPosition, CandyIcos[slot], true));
    // Goes on counting past the number of slots; the limit is applied only where the slot is
    // picked.
    ++candyNum;
}

// The three booster icons fly with isCandy false, so they vanish on landing, while a candy stays
// in its slot.
void GUIView::SetBerserk(Vec2 p) { StartRoutine(IcoAnim(p, BerserkFlyIco, false)); }
void GUIView::SetTurbo(Vec2 p) { StartRoutine(IcoAnim(p, TurboFlyIco, false)); }
void GUIView::SetRepair(Vec2 p) { StartRoutine(IcoAnim(p, RepairFlyIco, false)); }

// The handle is taken by value because the routine outlives the call that started it; a reference
// into CandyIcos could be left dangling across a wait.
engine::Routine GUIView::IcoAnim(Vec2 position, Handle<GameObject> iconHandle, bool isCandy) {
    auto* icon = iconHandle.Get();
    if (!icon) co_return;
    // The slot is where the icon rests; it flies there from the pickup's place on screen.
    Vec3 finish = icon->transform().position();
    // The flight sets transform positions straight from screen pixels, so the icons have to live
    // in a space measured the same way.
    Vec2 start = WorldToScreen(position);
    icon->SetActive(true);
    icon->transform().SetPosition(Vec3(start, 0));
    float t = 0;
    while (t <= 1) {
        // The factor 3 makes the flight last about a third of a second. With frames of 0.1 s, t
        // goes 0.3, 0.6, 0.9, 1.2, and the last step is capped to 1 so that the icon does not
        // overshoot.
        t += engine::Time::DeltaTime() * 3;
        // The icon may have been destroyed during the wait, so the pointer is fetched again before
        // it is touched.
        if (!(icon = iconHandle.Get())) co_return;
        float u = std::min(t, 1.0f);
        icon->transform().SetPosition(
            Vec3(start.x + (finish.x - start.x) * u, start.y + (finish.y - start.y) * u, 0));
        co_await engine::WaitFrame();
    }
    if ((icon = iconHandle.Get())) {
        // The steps above move the icon at depth 0; this restores the exact resting position, its
        // z included.
        icon->transform().SetPosition(finish);
        if (!isCandy) icon->SetActive(false);
    }
}

// ---- banners and teleport ----

void GUIView::ShowAnimBoss() { StartRoutine(BossBanner()); }

engine::Routine GUIView::BossBanner() {
    Active(animBoss, true);
    if (auto* a = animBossFight.Get()) {
        a->Play("bossFight");
        co_await engine::WaitWhile([this] {
            // Looked up on each check, so that a player that goes away ends the wait and lets the
            // banner be switched off.
            auto* p = animBossFight.Get();
            return p && p->isPlaying();
        });
    }
    Active(animBoss, false);
}

void GUIView::Start() { StartRoutine(PrepareBannerTexts()); }

engine::Routine GUIView::PrepareBannerTexts() {
    for (int i = 0; i < 2; ++i) {
        // Everything is looked up anew on each turn, since a frame passes between the two banners.
        // A banner lacking its "Text" child, text component or player is skipped.
        auto* render = world().GetSystem<engine::RenderSystem>();
        engine::GameObject* banner = i == 0 ? newWaveBanner.Get() : animBoss.Get();
        engine::AnimationPlayer* player = i == 0 ? _newWaveAnimation.Get() : animBossFight.Get();
        engine::GameObject* label = banner ? banner->Find("Text") : nullptr;
        engine::Text* text = label ? label->GetComponent<engine::Text>() : nullptr;
        if (render && text && player) pop_in_text::PrepareSizes(render->backend(), *text, *banner, *player);
        co_await engine::WaitFrame();
    }
}

void GUIView::ShowAfterTeleportNewWaveBar() { StartRoutine(NewWaveBanner()); }

engine::Routine GUIView::NewWaveBanner() {
    co_await engine::WaitSeconds(1.5);
    Active(newWaveBanner, true);
    if (auto* a = _newWaveAnimation.Get()) {
        a->Play("countDown_1");
        co_await engine::WaitWhile([this] {
            auto* p = _newWaveAnimation.Get();
            return p && p->isPlaying();
        });
    }
    Active(newWaveBanner, false);
}

void GUIView::StartTeleport() { StartRoutine(TeleportCycle()); }
void GUIView::HideTeleport() { Active(_teleport, false); }

engine::Routine GUIView::TeleportCycle() {
    Active(_teleportFlash, true);
    // Stays 0 when there is no animation player, so the race then starts without waiting for a
    // flash.
    float length = 0;
    if (auto* a = _teleportAnimation.Get()) {
        a->Play("portal_flash_1");
        length = a->Length("portal_flash_1");
    }
    // Real time: the race may still be stopped while the flash plays.
    co_await engine::WaitRealSeconds(length);
    Audio::PlayAction(Audio::Action::OnClick);
    // The race is started only once the flash clip has had its full length, and the teleport
    // objects are hidden after that.
    Game::OnStateChange(Game::gameState::Race);
    Active(_teleport, false);
    Active(_teleportFlash, false);
}

// ---- booster menu and revive offer ----

void GUIView::SetBoosterPanel(bool enable) {
    // True means show, so the HUD bars come in both when the booster menu opens and when it
    // closes.
    HideInterface(true);
    if (auto* c = _container.Get())
        if (auto* b = c->interface_Boosters.Get()) b->ShowBoosters(enable);
    if (auto* g = _goBtn.Get()) g->gameObject().SetActive(enable);
    if (!enable) SetupSkillsBar();
}

void GUIView::SetRevivePanel(bool enable, int price) {
    if (auto* c = _container.Get())
        if (auto* b = c->interface_Boosters.Get()) b->ShowRevive(price, enable);
}

void GUIView::ResetRevive() {
    if (auto* c = _container.Get())
        if (auto* b = c->interface_Boosters.Get()) b->ResetRevive();
}

void GUIView::SetPauseBtnDisable() {
    // No method of this class makes the button clickable again.
    if (auto* b = _pauseBtnOff.Get()) b->SetInteractable(false);
}

// ---- pause panel ----

void GUIView::SetPausePanel(bool enable) {
    // The HUD bars and the pause panel are opposites: opening the panel hides the bars at once,
    // closing it plays them back in.
    HideInterface(!enable);
    Active(_pausePanel, enable);
    if (auto* t = _planText.Get()) {
        // The line is filled in here, so its key no longer rewrites it.
        if (!t->localizationKey().empty()) planKey_ = t->localizationKey();
        t->SetLocalizationKey("");
        auto word = engine::Text::localizer() ? engine::Text::localizer()(planKey_) : std::nullopt;
        // Without a localizer, or with an empty translation, the key itself serves as the line.
        std::string line = word && !word->empty() ? *word : planKey_;
        size_t star;
        // Replaces every star, so "DAY *" on day 12 reads "DAY 12". The loop ends because the
        // number put in never contains a star itself.
        while ((star = line.find('*')) != std::string::npos)
            line.replace(star, 1, std::to_string(Progress::statistics().days));
        t->SetText(line);
    }
    if (auto* t = _restartCostText.Get())
        t->SetText("-" + std::to_string(PriceConfig::instance().energy.eachStart));
}

void GUIView::Update() {
    auto* pause = _pausePanel.Get();
    if (!pause || !pause->activeSelf()) return;
    bool infinite = Progress::gameEnergy().isInfinite;
    auto* infinity = _infinityFuelIcon.Get();
    auto* count = _pauseFuelText.Get();
    // SetActive is called only when the state differs, though this runs every frame. The count
    // must show exactly when fuel is limited, so for it "active equals infinite" is the wrong
    // state that needs switching.
    if (infinity && infinity->activeSelf() != infinite) infinity->SetActive(infinite);
    if (count && count->gameObject().activeSelf() == infinite) count->gameObject().SetActive(!infinite);
    // Written every frame, so the number follows the energy while the panel stays open.
    if (count && !infinite) count->SetText(std::to_string(GameEnergy::GetEnergy()));
    // A restart takes no fuel while fuel is unlimited, so its cost badge is shown only otherwise.
    if (auto* cost = _restartCostText.Get())
        if (GameObject* badge = cost->gameObject().parent(); badge && badge->activeSelf() == infinite)
            badge->SetActive(!infinite);
}

void GUIView::SetMusicBtn(bool on) {
    Active(_musicIcons[0], on);
    Active(_musicIcons[1], !on);
}
void GUIView::SetSoundBtn(bool on) {
    Active(_soundIcons[0], on);
    Active(_soundIcons[1], !on);
}

void GUIView::ShowAnim() {
    if (auto* t = _textFuel__.Get())
        t->SetText("-" + std::to_string(PriceConfig::instance().energy.eachStart));
    auto* a = animfuel.Get();
    // With no animation to wait for, the restart goes ahead straight away.
    if (!a) {
        controller_->Restart();
        return;
    }
    a->gameObject().SetActive(true);
    a->Play("decreaseFuel");
    // The restart runs once, when the clip ends (or at once if it has no length).
    restartRequested_ = true;
    if (a->Length("decreaseFuel") <= 0) {
        restartRequested_ = false;
        controller_->Restart();
        return;
    }
    a->finished.Add([this](const std::string& clip) {
        // The listener stays attached after the restart, and a later call adds another. The first
        // to see the flag clears it before calling Restart, so one request gives one restart;
        // other clips ending are ignored.
        if (clip != "decreaseFuel" || !restartRequested_) return;
        restartRequested_ = false;
        controller_->Restart();
    });
}

void GUIView::ShowNoFuel() {
    // A mail box already in the world is used directly; only otherwise is its scene loaded.
    if (auto* mail = world().FindObjectOfType<mailBoxView>(true)) {
        mail->OnBtnShowEndFuelClick();
        return;
    }
    StartRoutine(LoadMailBox());
}

engine::Routine GUIView::LoadMailBox() {
    // If there is no such scene, the request ends here and nothing is shown.
    if (!world().HasScene("mailbox")) co_return;
    // Loaded additively, so the HUD's own scene stays in place.
    world().LoadScene("mailbox", engine::LoadSceneMode::Additive);
    // The search waits two frames for the loaded scene's objects to be there; if the mail box is
    // still not found, nothing opens.
    co_await engine::WaitFrames(2);
    if (auto* mail = world().FindObjectOfType<mailBoxView>(true)) mail->OnBtnShowEndFuelClick();
}

void GUIView::InitGetCoinsAndFuel(bool isShowCurrency) { coinsAndFuel_.Open(*this, isShowCurrency); }
// The answer comes from a flag shared by the whole GetCoinsAndFuelView class, not from
// coinsAndFuel_, so it does not depend on this view having opened the panel.
bool GUIView::IsCoinsAndFuelOpen() const { return GetCoinsAndFuelView::IsPanelOpened; }

// ---- result hand-over ----

void GUIView::SetResultWindow(int enemy, int distance, int collected, int days, float timeToShow) {
    // Two routines work side by side: the first opens the window after the delay, the second waits
    // for the panel to become active and then fills in the figures.
    StartRoutine(WaitForResultViewToShow(timeToShow));
    StartRoutine(WaitForResultView(enemy, distance, collected, days));
}

engine::Routine GUIView::WaitForResultViewToShow(float timeToShow) {
    co_await engine::WaitSeconds(timeToShow);
    HideInterface(false);
    if (auto* r = resultView.Get()) r->ShowWindow(false);
}

engine::Routine GUIView::WaitForResultView(int enemy, int distance, int collected, int days) {
    co_await engine::WaitUntil([this] {
        auto* p = _resultPanel.Get();
        // A missing panel also ends the wait, which would otherwise never finish.
        return !p || p->activeInHierarchy();
    });
    if (auto* r = resultView.Get()) r->SetResultPayment(enemy, distance, collected, days);
}

void GUIView::SetEndlessResult(float best) {
    // In endless mode the best score takes the place of the distance slider. The score is cut to
    // whole metres, not rounded, so 1234.9 shows as "1234 m".
    Active(_distanceSlider, false);
    Active(_endlessBest, true);
    if (auto* o = _endlessBest.Get())
        for (const auto& c : o->children())
            if (c->name() == "TextBestScore")
                if (auto* t = c->GetComponent<engine::Text>())
                    t->SetText(std::to_string(static_cast<int>(best)) + " m");
}
