/*
 * Carries a press of the watch button through to a saved candy and passes the panel's close
 * buttons back to the view. OnVideoClick leads to ShowVideo, which silences the game and requests
 * the advert; a successful answer goes through OnVideoResult to VideoClosed, which updates the
 * saved state, then the view, then the owner's callback.
 */
#include "minigames/free_candy/free_candy_model.h"

#include "core/audio/audio.h"
#include "core/config/date_time.h"
#include "core/progress/progress.h"
#include "engine/scene/world.h"
#include "services/ads/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"

FreeCandyModel::FreeCandyModel(IFreeCandyView* view, std::function<void()> callBack)
    : _view(view), _callBack(std::move(callBack)) {
    // A view that is not an engine::Tracked can't be watched, so it is used as a plain pointer and
    // has to outlive the model.
    if (auto* tracked = dynamic_cast<engine::Tracked*>(view)) {
        _viewAlive = tracked;
        _viewTracked = true;
    }
    if (_view) _view->Init(this);
}

IFreeCandyView* FreeCandyModel::View() const {
    if (_viewTracked && !_viewAlive) return nullptr;
    return _view;
}

void FreeCandyModel::OnVideoClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    ShowVideo();
}

void FreeCandyModel::ShowVideo() {
    double now = engine::World::Current().clock().realtimeSinceStartup;
    // A negative dt means no request yet. After one at 50.0 s, a press at 50.1 s is dropped, so a
    // double tap asks for one video.
    if (dt >= 0 && now - dt < kTapGuardSeconds) return;
    dt = now;
    Audio::PauseBackgroundMusic();
    Audio::Pause();
    engine::Handle<FreeCandyModel> self(this);
    AdvertWrapper::instance().ShowVarnetVideo(
        false, kPlacement,
        [self](bool success) {
            if (FreeCandyModel* model = self.Get()) {
                model->OnVideoResult(success);
            } else {
                ResumeSounds();  // the panel is gone: only the sound comes back
            }
        },
        [self] {
            if (FreeCandyModel* model = self.Get()) {
                model->VideoAdsIsWatched();
            } else {
                ResumeSounds();
            }
        },
        nullptr);
}

void FreeCandyModel::OnVideoResult(bool success) {
    // A failed video changes neither the candy count nor the stored time.
    if (!success) return;
    Quillop::Analytics::AnalyticsManager::Log_Event("video", "ads_watched", "fortune", -1);
    ResumeSounds();
    VideoClosed(kPlacement, 1);
}

void FreeCandyModel::VideoClosed(const std::string& /*location*/, int /*reward*/) {
    Progress::game().candy += 1;
    // FreeCandyView parses this text with its own dateFormat, so the two formats must stay equal.
    // It is stored before CheckTimer, which reads it to start the countdown.
    Progress::game().lastVideoWatchedTime = DateTime::Now().Format(_dateFormat);
    if (IFreeCandyView* view = View()) view->CheckTimer();
    if (_callBack) _callBack();
}

void FreeCandyModel::VideoAdsIsWatched() { ResumeSounds(); }

void FreeCandyModel::ResumeSounds() {
    Audio::ResumeBackgroundMusic();
    Audio::Resume();
}

void FreeCandyModel::OnCloseClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    if (IFreeCandyView* view = View()) view->SetFreeCandyPanel(false);
}

void FreeCandyModel::OnCloseNoVideoClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    if (IFreeCandyView* view = View()) view->SetNoVideoPanel(false);
}

void FreeCandyModel::SetFreeCandyPanel(bool enable) {
    if (IFreeCandyView* view = View()) view->SetFreeCandyPanel(enable);
}
