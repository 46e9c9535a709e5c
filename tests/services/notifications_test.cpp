/*
 * Checks local notifications against an in-memory schedule and a fixed clock, so fire times are
 * exact and nothing waits. LocalNotifications places each notification on the schedule and returns
 * its platform id; Progress keeps a separate saved list under the same ids, which Clear and
 * delivery must keep in step. Delivery happens only when a test calls DeliverDue with the current
 * time. The closing test covers the toast and the native dialog, which show nothing here but still
 * keep their callbacks.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "services/notifications/android_toast_notification.h"
#include "services/notifications/in_memory_notification_schedule.h"
#include "services/notifications/local_notifications.h"
#include "services/notifications/native_windows.h"
#include "tests/services/support/service_test_support.h"

using namespace engine;
using namespace Quillop::Notifications;

namespace {

struct NotificationsTest : ::testing::Test {
    World world;  // its own store, saved state and services
    InMemoryNotificationSchedule* schedule = nullptr;
    void SetUp() override {
        // With the clock held at 12:00:00 local time, the logged times can be compared as exact
        // text.
        WallClock::SetFixed(WallClock::FromLocal(engine::DateTime{2026, 12, 26, 12, 0, 0}));
        auto s = std::make_unique<InMemoryNotificationSchedule>();
        // The raw pointer is read before ownership moves to LocalNotifications, and it stays
        // usable only while that backend is installed.
        schedule = s.get();
        LocalNotifications::SetBackend(std::move(s));
    }
    // The clock is set through static calls, so destroying the fixture wouldn't undo it and the
    // fixed time would carry over into other tests.
    void TearDown() override { WallClock::Set(nullptr); }
    bool Saved(int id) {
        // This searches the saved progress list, not the schedule; the two are checked separately
        // because an entry can be in one and not the other.
        for (const auto& n : Progress::notifications().notifications)
            if (n.id == id) return true;
        return false;
    }
};

}  // namespace

TEST_F(NotificationsTest, InitRegistersTheTenChannelsInOrderAndCancelsEverything) {
    LocalNotifications::ScheduleLocalNotification(1, "t", "m", 60, true, 0);  // left from an earlier run
    LocalNotifications::InitAndroid();
    const char* ids[] = {"channel0",  "channel1",  "channel2",  "channel3",   "channel10",
                         "channel11", "channel12", "channel13", "channel101", "channel102"};
    ASSERT_EQ(schedule->channels().size(), 10u);
    for (size_t i = 0; i < 10; ++i) {
        const auto& c = schedule->channels()[i];
        EXPECT_EQ(c.id, ids[i]);
        // Adding 7 skips the seven letters of "channel", so "channel101" gives "101" and the name
        // "Default channel 101".
        EXPECT_EQ(c.name, std::string("Default channel ") + (ids[i] + 7));
        EXPECT_EQ(c.description, "Generic notifications");
        EXPECT_EQ(c.importance, 4);
    }
    // The notification scheduled before InitAndroid is gone, so anything to be kept must be
    // scheduled after it.
    EXPECT_TRUE(schedule->scheduled().empty());
}

TEST_F(NotificationsTest, ANotificationGoesOnTheChannelOfItsIdAndLogsItsTimes) {
    LocalNotifications::InitAndroid();
    LogCapture log;
    int platformId =
        LocalNotifications::ScheduleLocalNotification(1, "Fuel", "The barrel is full", 90, false, 1);
    ASSERT_EQ(schedule->scheduled().size(), 1u);
    const LocalNotification& n = schedule->scheduled()[0];
    // The returned platform id names this one notification, while the first argument only picks
    // the channel; later calls such as Clear need the returned id.
    EXPECT_EQ(n.id, platformId);
    EXPECT_EQ(n.channel, "channel1");
    EXPECT_TRUE(schedule->HasChannel(n.channel));
    EXPECT_EQ(n.title, "Fuel");
    EXPECT_EQ(n.text, "The barrel is full");
    EXPECT_EQ(n.smallIcon, "icon_0");
    EXPECT_EQ(n.largeIcon, "icon_1");
    EXPECT_EQ(n.fireTime, WallClock::Now() + std::chrono::seconds(90));
    EXPECT_EQ(log.Count("NOTIFI TIME ==> "), 3);
    // The fire time is the fixed 12:00:00 plus 90 seconds, and the current time is logged as well.
    EXPECT_TRUE(log.Contains("NOTIFI TIME ==> 26.12.2026 12:01:30"));
    EXPECT_TRUE(log.Contains("NOTIFI TIME ==> 26.12.2026 12:00:00"));

    LocalNotifications::ScheduleLocalNotification(5, "t", "m", 10, false, 0);
    // The channel name is built from the id without checking that it was registered, so the
    // notification is scheduled on channel5 all the same.
    EXPECT_EQ(schedule->scheduled()[1].channel, "channel5");
    EXPECT_FALSE(schedule->HasChannel("channel5")) << "id 5 has no registered channel";
}

TEST_F(NotificationsTest, ClearCancelsAndDropsTheSavedEntriesOfThatIdOnly) {
    LocalNotifications::InitAndroid();
    int fuel = LocalNotifications::ScheduleLocalNotification(1, "t", "m", 60, false, 0);
    int other = LocalNotifications::ScheduleLocalNotification(2, "t", "m", 60, false, 0);
    // Scheduling doesn't write to the saved list; the entry is added by hand, with the platform id
    // as its key.
    Progress::notifications().Add(fuel, "fuel");
    Progress::notifications().Add(other, "other");
    LocalNotifications::Clear(fuel);
    EXPECT_FALSE(Saved(fuel));
    EXPECT_TRUE(Saved(other));
    ASSERT_EQ(schedule->scheduled().size(), 1u);
    EXPECT_EQ(schedule->scheduled()[0].id, other);

    // An id that matches nothing must leave both the saved list and the schedule as they were.
    LocalNotifications::Clear(999);  // not in the saved list: only cancels
    EXPECT_TRUE(Saved(other));
    EXPECT_EQ(schedule->scheduled().size(), 1u);
}

TEST_F(NotificationsTest, AReceivedNotificationDropsItsSavedEntryAndLogsIt) {
    LocalNotifications::InitAndroid();
    int id = LocalNotifications::ScheduleLocalNotification(1, "Fuel", "Full", 30, false, 0);
    int unsaved = LocalNotifications::ScheduleLocalNotification(2, "Other", "Text", 30, false, 0);
    Progress::notifications().Add(id, "fuel");
    schedule->DeliverDue(WallClock::Now());
    // The time is still 0 of 30 seconds, so delivery leaves both in place.
    EXPECT_EQ(schedule->scheduled().size(), 2u) << "not yet due";
    LogCapture log;
    // This moves the clock exactly to the fire time, which already counts as due.
    WallClock::Advance(std::chrono::seconds(30));
    schedule->DeliverDue(WallClock::Now());
    EXPECT_TRUE(schedule->scheduled().empty());
    EXPECT_FALSE(Saved(id));
    EXPECT_EQ(log.Count("REMOVE NOTIFI EVENT"), 1) << "only the saved one is logged";
    // The line joins id, channel, text, title and fire time, with the text ahead of the title.
    EXPECT_TRUE(log.Contains("REMOVE NOTIFI EVENT" + std::to_string(id) +
                             "   channel1   Full   Fuel   26.12.2026 12:00:30"));
    (void)unsaved;

    LocalNotifications::InitAndroid();  // a second start listens once, not twice
    // A delay of 0 is due at once, so the clock doesn't need to move again.
    int again = LocalNotifications::ScheduleLocalNotification(1, "Fuel", "Full", 0, false, 0);
    Progress::notifications().Add(again, "fuel");
    // The earlier removal is cleared from the log, so a count of 2 below could only come from a
    // second listener.
    log.Clear();
    schedule->DeliverDue(WallClock::Now());
    EXPECT_EQ(log.Count("REMOVE NOTIFI EVENT"), 1);
}

TEST_F(NotificationsTest, ToastAndNativeDialogShowNothingAndKeepTheirSteps) {
    using Length = AndroidToastNotification::ToastLength;
    EXPECT_EQ(AndroidToastNotification::GetDuration(Length::LENGTH_SHORT), 0);
    EXPECT_EQ(AndroidToastNotification::GetDuration(Length::LENGTH_LONG), 1);
    AndroidToastNotification::ShowToast("ARE YOU SURE YOU WANT TO LEAVE THIS GAME?", Length::LENGTH_LONG);

    int yes = 0, no = 0;
    Quillop::Native::Windows w("", "Rate us?", "Yes", "Later");
    w.Show([&] { ++yes; }, [&] { ++no; });
    EXPECT_EQ(yes + no, 0) << "no dialog appears, so neither step runs";
    EXPECT_EQ(w.r_message, "Rate us?");
    // Show has stored the two steps, so calling OnYes directly runs the first one, as pressing the
    // button would.
    w.OnYes();
    EXPECT_EQ(yes, 1);

    LogCapture log;
    auto example = Quillop::Social::NativeWindowExample::Show();
    EXPECT_EQ(example.r_title, "Native Window Title");
    EXPECT_TRUE(log.Lines().empty());
    // The log was empty after Show, so the line checked next comes from this call.
    example.OnNo();
    EXPECT_TRUE(log.Contains("Clicked NO on native window"));
}
