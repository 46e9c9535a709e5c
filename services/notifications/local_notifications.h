#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/notifications/notification_backend.h"

namespace Quillop::Notifications {

// Local notifications on registered channels, kept in step with the saved list
// Progress::notifications. A notification with id n goes on the channel "channel<n>".
class LocalNotifications {
public:
    // The channel numbers registered at start, in order.
    static const std::vector<int>& ChannelNumbers();

    // Registers the channels, listens for received notifications and cancels every scheduled one.
    static void InitAndroid();
    // Schedules a notification firing time seconds from now; returns the id Clear takes.
    // sound and badges change nothing.
    static int ScheduleLocalNotification(int id, const std::string& title, const std::string& message,
                                         int time, bool sound, int badges);
    // Cancels notification id and removes the saved entries with that id.
    static void Clear(int id);
    static void ClearAll();
    static void HideAllNotifications() {}

    static INotificationBackend& Backend();
    // Replaces the backend; nullptr restores the in-memory schedule.
    static void SetBackend(std::unique_ptr<INotificationBackend> backend);

    // "dd.MM.yyyy HH:mm:ss" in local time, as the schedule lines write it.
    static std::string FormatTime(engine::WallClock::SystemTime t);
};

}  // namespace Quillop::Notifications
