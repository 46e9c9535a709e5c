#include "minigames/free_candy/free_candy_model.h"

#include "core/audio/audio.h"
#include "core/config/date_time.h"
#include "core/progress/progress.h"
#include "engine/scene/world.h"
#include "services/ads/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"

FreeCandyModel::FreeCandyModel(IFreeCandyView* view, std::function<void()> callBack)
    : _view(view), _callBack(std::move(callBack)) {
    if (_view) _view->Init(this);
}

void FreeCandyModel::OnVideoClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    ShowVideo();
}

void FreeCandyModel::ShowVideo() {
    double now = engine::World::Current().clock().realtimeSinceStartup;
    if (dt >= 0 && now - dt < kTapGuardSeconds) return;
    dt = now;
    Audio::PauseBackgroundMusic();
    Audio::Pause();
    AdvertWrapper::instance().ShowVarnetVideo(
        false, kPlacement, [this](bool success) { OnVideoResult(success); }, [this] { VideoAdsIsWatched(); },
        nullptr);
}

void FreeCandyModel::OnVideoResult(bool success) {
    if (!success) return;
    Quillop::Analytics::AnalyticsManager::Log_Event("video", "ads_watched", "fortune", -1);
    Audio::ResumeBackgroundMusic();
    Audio::Resume();
    VideoClosed(kPlacement, 1);
}

void FreeCandyModel::VideoClosed(const std::string& /*location*/, int /*reward*/) {
    Progress::game().candy += 1;
    Progress::game().lastVideoWatchedTime = DateTime::Now().Format(_dateFormat);
    if (_view) _view->CheckTimer();
    if (_callBack) _callBack();
}

void FreeCandyModel::VideoAdsIsWatched() {
    Audio::ResumeBackgroundMusic();
    Audio::Resume();
}

void FreeCandyModel::OnCloseClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    if (_view) _view->SetFreeCandyPanel(false);
}

void FreeCandyModel::OnCloseNoVideoClick() {
    Audio::PlayAction(Audio::Action::OnClick);
    if (_view) _view->SetNoVideoPanel(false);
}

void FreeCandyModel::SetFreeCandyPanel(bool enable) {
    if (_view) _view->SetFreeCandyPanel(enable);
}
