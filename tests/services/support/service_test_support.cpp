#include "tests/services/support/service_test_support.h"

#include "core/progress/progress.h"
#include "engine/data/preference_store.h"
#include "services/ads/advert_wrapper.h"
#include "services/analytics/analytics_manager.h"
#include "services/config/service_settings.h"
#include "services/consent/consent_backend.h"
#include "services/consent/gdpr_controller.h"
#include "services/gameservice/game_center_wrapper.h"
#include "services/notifications/local_notifications.h"

void ResetServicesForTest() {
    engine::InstallPrefs(engine::PreferenceStore::Open(":memory:"));
    Progress::DropInstance();
    AdvertWrapper::SetProvider(nullptr);
    AdvertWrapper::SetAudioResumer(nullptr);
    Quillop::Analytics::AnalyticsManager::ResetForTests();
    GameCenterWrapper::SetBackend(nullptr);
    Quillop::Notifications::LocalNotifications::SetBackend(nullptr);
    ConsentService::SetBackend(nullptr);
    ServiceSettings::SetFilePath({});
    GDPR_Controller::cahs.Reset();
}
