/*
 * Runs the result window from its opening to the way out. ShowWindow starts the opening animation,
 * and SetResultPayment stores the totals at once and then lets routines count them up on the
 * labels. The buttons go from the view to the model, which handles adverts, the video reward and
 * the scene change, and calls back into the view. Init links the two, so it has to run before the
 * buttons can do their full work. Callbacks that may arrive late hold handles and test them first.
 */
#include "hud/result_view.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/audio/audio.h"
#include "core/audio/audio_action.h"
#include "core/game/game.h"
#include "core/progress/progress.h"
#include "engine/anim/animation_player.h"
#include "engine/app/trace.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "hud/coins_animation_gui.h"
#include "hud/hud_race.h"
#include "services/ads/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"
#include "services/gameservice/game_center_wrapper.h"

using engine::Handle;

namespace {
// Falls back to the key itself when there is no localizer or it has no entry, so a label is never
// left blank for want of a translation.
std::string Word(const std::string& key) {
    auto& tr = engine::Text::localizer();
    if (tr)
        if (auto w = tr(key)) return *w;
    return key;
}
void SetText(const Handle<engine::Text>& t, const std::string& s) {
    if (auto* l = t.Get()) l->SetText(s);
}
}  // namespace

// ---- model ----

void GUIResultModel::OnButtonHomeClick() {
    // A double tap asks for one scene only.
    if (leaving_) return;
    leaving_ = true;
    engine::Time::SetTimeScale(1);
    // The advert may call back after this object is gone. The handle then gives null and the
    // callback stops, where a captured this would dangle.
    Handle<GUIResultModel> self(this);
    auto leave = [self] {
        auto* m = self.Get();
        if (!m) return;
        if (auto* v = m->_view.Get()) v->HideWindow();
        Audio::PlayAction(Audio::Action::OnClick);
        auto& race = HudRace::Current();
        race.TrackLevelComplete();
        GameCenterWrapper::SaveGameSave();
        if (race.isGameCompleted()) {
            Game::OnStateChange(Game::gameState::FinalComics);
            engine::World::Current().LoadScene("FinalComics");
        } else {
            Game::OnStateChange(Game::gameState::Map);
            Game::LoadLevel(Game::Scene::Map);
        }
    };
    // False once a video has been watched for the bonus, see OnVideoEnableClick; without a view it
    // counts as true. The way out is handed over as a callback, and runs directly when there is no
    // advert wrapper.
    bool interstitial = _view.Get() ? _view->showInterstitial : true;
    if (AdvertWrapper::HasInstance()) {
        AdvertWrapper::instance().HideBanner();
        AdvertWrapper::instance().ShowInterstitial(interstitial, leave, "Result_ButtonHome");
    } else {
        leave();
    }
}

void GUIResultModel::OnVideoEnableClick(int total, int videoCoins) {
    if (!AdvertWrapper::HasInstance()) return;
    Handle<GUIResultModel> self(this);
    AdvertWrapper::instance().ShowVarnetVideo(
        false, "Result",
        [self, total, videoCoins](bool success) {
            auto* m = self.Get();
            if (!m || !success) return;
            Quillop::Analytics::AnalyticsManager::Log_Event("video", "ads_watched", "20%", -1);
            m->GetRewardForVideo(total, videoCoins);
            if (auto* v = m->_view.Get()) {
                v->ChangeStateOfAdvertButton();
                v->showInterstitial = false;
            }
        },
        [] {}, [] {});
}

void GUIResultModel::GetRewardForVideo(int total, int videoCoins) {
    // The currency gets only the bonus, while the label counts on from the old total: 400 with a
    // bonus of 60 runs from 400 to 460.
    Progress::game().currency += videoCoins;
    if (auto* v = _view.Get()) v->AddtotalCoins(total, total + videoCoins);
}

// ---- view ----

int GUIResultView::VideoCoins(int total) {
    // For 410 this is 61.5, cut to 61.
    return static_cast<int>(static_cast<float>(total) / 100.0f * 15.0f);
}

void GUIResultView::Init() {
    // A later call must not run the rest, which would put the labels back to 0 and hide the
    // best-distance mark.
    if (isInited_) return;
    isInited_ = true;
    if (!model.Get()) model = gameObject().GetComponent<GUIResultModel>();
    if (auto* m = model.Get()) m->_view = this;
    for (auto* t : {&_textDistanceCoins, &_textCollectedCoins, &_textEnemyCoins, &_textAllCoins})
        SetText(*t, "0");
    if (auto* b = _bestDistanceAnim.Get()) b->gameObject().SetActive(false);
    if (auto* c = _coinsAnimationGUI.Get()) c->text = _textAllCoins;
}

void GUIResultView::OnEnable() {
    if (auto* b = _buttonHome.Get())
        b->onClick.AddListener(this, [this] {
            if (auto* m = model.Get()) m->OnButtonHomeClick();
        });
    if (auto* b = _buttonVideoEnabled.Get())
        b->onClick.AddListener(this, [this] {
            // The amounts are read at the tap, not when the listener is added, so a payment set
            // after enabling is still the one used.
            if (auto* m = model.Get()) m->OnVideoEnableClick(totalCoins, videoCoins);
        });
}

void GUIResultView::OnDisable() {
    // OnEnable adds the listeners again each time; without removal here one tap would run its
    // action twice after a second enable.
    if (auto* b = _buttonHome.Get()) b->onClick.RemoveAllListeners();
    if (auto* b = _buttonVideoEnabled.Get()) b->onClick.RemoveAllListeners();
    if (auto* t = tick_.Get()) t->Stop();
}

void GUIResultView::ShowWindow(bool /*isConnected*/) {
    engine::Trace::Line("hud", "result window open");
    Game::OnStateChange(Game::gameState::Finish);
    Audio::PlayAction(Audio::Action::OnMissionFailed);
    gameObject().SetActive(true);
    if (auto* w = _windowAnim.Get()) {
        // Holds the window in the clip's first pose until Opening plays it a frame later, so the
        // window doesn't flash up in another pose.
        w->SampleAt("show_results", 0);
        w->Stop();
    }
    StartRoutine(Opening());
}

engine::Routine GUIResultView::Opening() {
    co_await engine::WaitFrame();
    if (auto* s = _shadowAnim.Get()) s->Play("shade_show");
    bool boxOpen = Progress::game().isOpenBox;
    if (auto* b = _boxAnimation.Get()) b->gameObject().SetActive(!boxOpen);
    if (auto* w = _windowAnim.Get()) w->Play("show_results");
    co_await engine::WaitRealSeconds(0.5);
    auto& st = Progress::statistics();
    // Strictly less: reaching the old best again, 900 after 900, is not marked as a new one.
    if (st.distanceMaxReachedPrevious < st.distanceMaxReached) SetBestDistance();
    if (!boxOpen) StartRoutine(BoxReminder());
}

engine::Routine GUIResultView::BoxReminder() {
    // Has no end of its own; it repeats for as long as the routine is kept running.
    while (true) {
        if (auto* b = _boxAnimation.Get()) b->Play("box_remind");
        co_await engine::WaitRealSeconds(world().random().Range(2.0f, 3.0f));
    }
}

void GUIResultView::SetResultPayment(int enemy, int distance, int collected, int days) {
    // Set before the counting starts, so the video button already offers the right bonus while the
    // labels still run. Enemy 260, distance 500 and collected 140 make 900 and a bonus of 135.
    totalCoins = enemy + distance + collected;
    videoCoins = VideoCoins(totalCoins);
    std::string day = Word("DAY *");
    // Replaces each star with the day number. The digits put in contain no star, so the search
    // comes to an end.
    size_t star;
    while ((star = day.find('*')) != std::string::npos) day.replace(star, 1, std::to_string(days));
    SetText(_textDay, day);
    countingEnded_ = false;
    StartRoutine(Payment(enemy, distance, collected));
}

engine::Routine GUIResultView::Payment(int enemy, int distance, int collected) {
    co_await engine::WaitRealSeconds(0.5);
    SetText(_textVideoReward, "+" + std::to_string(videoCoins));
    SetText(_textVideoRewardDisabled, "+" + std::to_string(videoCoins));
    soundRoutine_ = StartRoutine(TickSound());
    const int lines[3] = {distance, collected, enemy};
    const Handle<engine::Text>* labels[3] = {&_textDistanceCoins, &_textCollectedCoins, &_textEnemyCoins};
    int total = 0;
    for (int i = 0; i < 3; ++i) {
        // Cleared before the counters start; flags left true by the previous row would let the
        // wait below pass at once. With 500, 140 and 260 the total runs 0 to 500, 500 to 640, then
        // 640 to 900.
        lineDone_ = totalDone_ = false;
        StartRoutine(TextCounter(*labels[i], 0, lines[i], &lineDone_));
        StartRoutine(TextCounter(_textAllCoins, total, total + lines[i], &totalDone_));
        co_await engine::WaitUntil([this] { return totalDone_ && lineDone_; });
        total += lines[i];
    }
    engine::Trace::Line("hud", "result tally: distance " + std::to_string(distance) + ", collected " +
                                   std::to_string(collected) + ", enemies " + std::to_string(enemy) +
                                   ", total " + std::to_string(totalCoins));
    // The routine is stopped before the sound, or it could start another tick afterwards.
    StopRoutine(soundRoutine_);
    if (auto* t = tick_.Get()) t->Stop();
    countingEnded_ = true;
}

// The label handle is taken by value because the routine outlives the call. The done pointer is
// written at the very end, so it must point to something that lives as long, here the view's own
// flags.
engine::Routine GUIResultView::TextCounter(Handle<engine::Text> label, int current, int need, bool* done) {
    co_await engine::WaitRealSeconds(0.5);
    // About 20 steps: 0 to 500 goes by 25. A difference under 20 gives step 0, which skips the
    // loop and shows the result directly.
    int step = (need - current) / 20;
    while (current < need && step > 0) {
        current += step;
        SetText(label, std::to_string(current));
        co_await engine::WaitRealSeconds(0.01);
    }
    // Puts the exact number in place, since the steps may pass it: 0 to 47 goes by 2 and ends the
    // loop at 48.
    SetText(label, std::to_string(need));
    *done = true;
}

engine::Routine GUIResultView::TickSound() {
    while (true) {
        tick_ = Audio::PlayAction(Audio::Action::OnFortuneScore);
        co_await engine::WaitRealSeconds(0.12);
    }
}

void GUIResultView::HideWindow() {
    if (auto* w = _windowAnim.Get()) w->Play("hide_result");
    if (auto* s = _shadowAnim.Get()) s->Play("shade_hide");
}

void GUIResultView::SetBestDistance() {
    if (auto* b = _bestDistanceAnim.Get()) {
        b->gameObject().SetActive(true);
        b->Play();
    }
}

void GUIResultView::AddtotalCoins(int total, int need) {
    // The bonus was just paid, so the button stops listening before the new count starts and can't
    // pay it twice.
    if (auto* b = _buttonVideoEnabled.Get()) b->onClick.RemoveAllListeners();
    videoDone_ = false;
    StartRoutine(TextCounter(_textAllCoins, total, need, &videoDone_));
}

void GUIResultView::ChangeStateOfAdvertButton() {
    if (auto* b = _buttonVideoEnabled.Get()) b->gameObject().SetActive(false);
    if (auto* o = _buttonObjectVideoDisabled.Get()) o->SetActive(true);
}
