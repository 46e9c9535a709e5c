/*
 * Fills the core's ServiceCalls with functions that forward to the notification, advert, toast,
 * game service and cloud classes. RegisterServices installs these seams first, then registers the
 * scenes and starts the analytics session. InstallServices may run again: the calls, the
 * achievement reporter and the audio resumer are simply set anew, while a marker kept in the World
 * stops the event listeners from being added twice.
 */
#include "services/service_installer.h"

#include "core/achievements/achievement_reporter.h"
#include "core/audio/audio.h"
#include "core/game/service_calls.h"
#include "engine/scene/world.h"
#include "services/ads/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"
#include "services/cloud/cloud_game_save.h"
#include "services/gameservice/game_center_wrapper.h"
#include "services/notifications/android_toast_notification.h"
#include "services/notifications/local_notifications.h"
#include "services/service_scenes.h"

namespace {

// Holds no state and passes the item on to the static wrapper, so a reporter can be replaced by a
// new one without losing anything.
class GameServiceAchievementReporter final : public IAchievementReporter {
public:
    void CheckAchievementForCompletion(const AchievementItem& item) override {
        GameCenterWrapper::CheckAchievementForCompletion(item);
    }
};

// Put in a World once the services' events are forwarded to the core's there.
struct EventsForwarded {};

}  // namespace

void InstallServices() {
    using Quillop::Notifications::LocalNotifications;
    ServiceCalls& c = ServiceCalls::Current();
    c.initNotifications = [] { LocalNotifications::InitAndroid(); };
    c.scheduleNotification = [](int id, const std::string& title, const std::string& message, int seconds) {
        // The core's call has no sound or badge argument, so fixed values fill those places.
        return LocalNotifications::ScheduleLocalNotification(id, title, message, seconds, false, 0);
    };
    c.clearNotification = [](int id) { LocalNotifications::Clear(id); };
    c.initAdverts = [] { AdvertWrapper::instance().Init(); };
    c.hideBanner = [] {
        // With no current World the request is dropped instead of reaching for the advert object.
        if (engine::World::CurrentOrNull()) AdvertWrapper::instance().HideBanner();
    };
    c.showToast = [](const std::string& text) {
        AndroidToastNotification::ShowToast(text, AndroidToastNotification::ToastLength::LENGTH_LONG);
    };
    c.gameCenterInit = [] { GameCenterWrapper::Init(); };
    c.gameCenterIsLoggedIn = [] { return GameCenterWrapper::isLoggedIn(); };
    c.loadGameSaves = [] { GameCenterWrapper::LoadGameSaves(); };
    c.showCloudProgress = [] { GameCenterWrapper::ShowCloudProgress(); };
    c.cloudRestoreOpened = [] { return CloudGameSave::IsOpened(); };
    GameCenterWrapper::SetCloudProgressDialog(CloudGameSave::ShowWithText);

    engine::World& world = engine::World::Current();
    // Without this marker a second install in the same World would add both listeners again, and
    // one service event would raise the core's event twice.
    if (!world.FindService<EventsForwarded>()) {
        world.Service<EventsForwarded>();
        GameCenterWrapper::OnAvailableSaveFound().Add([] { ServiceCalls::OnAvailableSaveFound().Raise(); });
        AchievementsManager::OnAchievementsLoaded().Add([] { ServiceCalls::OnAchievementsLoaded().Raise(); });
    }
    AchievementReporting::Install(std::make_unique<GameServiceAchievementReporter>());
    AdvertWrapper::SetAudioResumer([] {
        Audio::Resume();
        Audio::ResumeBackgroundMusic();
    });
}

void RegisterServices(engine::World& world) {
    // Works on World::Current(), not on the argument, so the given World must be the current one
    // for the event forwarding to belong to it.
    InstallServices();
    RegisterServiceScenes(world);
    Quillop::Analytics::AnalyticsManager::StartSession();
}
