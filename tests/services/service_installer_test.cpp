/*
 * Checks that InstallServices connects the game's core with its services in both directions. The
 * fixture puts in-memory backends in place and installs; the tests then call the core's side and
 * look at what arrived in the backends, or raise a service event and count what reaches the core.
 */
#include "services/service_installer.h"

#include <gtest/gtest.h>

#include "core/achievements/achievement_reporter.h"
#include "core/game/service_calls.h"
#include "engine/scene/world.h"
#include "services/ads/advert_wrapper.h"
#include "services/gameservice/desktop_game_service.h"
#include "services/gameservice/game_center_wrapper.h"
#include "services/notifications/in_memory_notification_schedule.h"
#include "services/notifications/local_notifications.h"
#include "tests/services/support/service_test_support.h"

using namespace engine;
using Quillop::Notifications::InMemoryNotificationSchedule;
using Quillop::Notifications::LocalNotifications;

namespace {

struct ServiceInstallerTest : ::testing::Test {
    World world;
    DesktopGameService* service = nullptr;
    InMemoryNotificationSchedule* schedule = nullptr;
    void SetUp() override {
        // The wrapper takes ownership, so a plain pointer is kept first to look inside later. It
        // stays usable as long as this backend is not replaced.
        auto s = std::make_unique<DesktopGameService>();
        service = s.get();
        GameCenterWrapper::SetBackend(std::move(s));
        auto n = std::make_unique<InMemoryNotificationSchedule>();
        schedule = n.get();
        LocalNotifications::SetBackend(std::move(n));
        InstallServices();
    }
};

}  // namespace

TEST_F(ServiceInstallerTest, TheCoresCallsReachTheServices) {
    ServiceCalls& calls = ServiceCalls::Current();
    calls.initNotifications();
    EXPECT_EQ(schedule->channels().size(), 10u);
    // The returned id is the handle for clearing the notification again. The first argument picks
    // the channel: 1 goes to "channel1".
    int id = calls.scheduleNotification(1, "Fuel", "Full", 60);
    ASSERT_EQ(schedule->scheduled().size(), 1u);
    EXPECT_EQ(schedule->scheduled()[0].channel, "channel1");
    calls.clearNotification(id);
    EXPECT_TRUE(schedule->scheduled().empty());

    calls.initAdverts();
    EXPECT_TRUE(AdvertWrapper::HasInstance());
    // Neither of these two calls gives a result to check; the test asks that they are connected
    // and return.
    calls.hideBanner();
    calls.showToast("ARE YOU SURE YOU WANT TO LEAVE THIS GAME?");

    calls.gameCenterInit();
    EXPECT_TRUE(GameCenterWrapper::isInited());
    // Being initialised and being signed in are separate: the plain desktop service is the first
    // without the second.
    EXPECT_FALSE(calls.gameCenterIsLoggedIn());
    calls.loadGameSaves();
}

TEST_F(ServiceInstallerTest, ClassicAchievementsReportToTheGameServiceAndItsEventsReachTheCore) {
    AchievementItem sniper("Sniper");
    // A count of 500 is enough for one report to reach the service.
    sniper.currentCount = 500;
    AchievementReporting::Current().CheckAchievementForCompletion(sniper);
    ASSERT_EQ(service->achievementReports().size(), 1u);

    int found = 0, loaded = 0;
    auto a = ServiceCalls::OnAvailableSaveFound().Add([&] { ++found; });
    auto b = ServiceCalls::OnAchievementsLoaded().Add([&] { ++loaded; });
    // The counters are attached before this second install. Had it added another forwarder, each
    // event would arrive twice and the counts would be 2.
    InstallServices();  // installing again forwards once, not twice
    GameCenterWrapper::OnAvailableSaveFound().Raise();
    AchievementsManager::OnAchievementsLoaded().Raise();
    EXPECT_EQ(found, 1);
    EXPECT_EQ(loaded, 1);
    // The handlers hold references to this test's locals and must be gone before it returns, or a
    // later event would write to dead variables.
    ServiceCalls::OnAvailableSaveFound().Remove(a);
    ServiceCalls::OnAchievementsLoaded().Remove(b);
}
