/*
 * Keeps notification channels and pending notifications in plain lists. Send adds an entry under a
 * new id, Cancel removes it by that id, and DeliverDue takes out what has fallen due and raises
 * the received event for it.
 */
#include "services/notifications/in_memory_notification_schedule.h"

#include <algorithm>

namespace Quillop::Notifications {

void InMemoryNotificationSchedule::RegisterChannel(const NotificationChannel& channel) {
    for (auto& c : channels_) {
        if (c.id == channel.id) {
            c = channel;
            return;
        }
    }
    channels_.push_back(channel);
}

// Ids count up from 1 and replace whatever id the caller filled in. CancelAll doesn't restart
// them, so an old id won't hit a newer notification.
int InMemoryNotificationSchedule::Send(const LocalNotification& notification) {
    LocalNotification n = notification;
    n.id = ++lastId_;
    scheduled_.push_back(n);
    return n.id;
}

void InMemoryNotificationSchedule::Cancel(int id) {
    std::erase_if(scheduled_, [id](const LocalNotification& n) { return n.id == id; });
}

void InMemoryNotificationSchedule::CancelAll() { scheduled_.clear(); }

bool InMemoryNotificationSchedule::HasChannel(const std::string& id) const {
    return std::any_of(channels_.begin(), channels_.end(),
                       [&](const NotificationChannel& c) { return c.id == id; });
}

void InMemoryNotificationSchedule::DeliverDue(engine::WallClock::SystemTime now) {
    std::vector<LocalNotification> due;
    for (const auto& n : scheduled_)
        if (n.fireTime <= now) due.push_back(n);
    if (due.empty()) return;
    // Removed before any handler runs, so a handler may send or cancel without disturbing the loop
    // below. Cancelling one already collected in due no longer stops it.
    std::erase_if(scheduled_, [now](const LocalNotification& n) { return n.fireTime <= now; });
    // Stable, so notifications with equal fire times arrive in the order they were sent.
    std::stable_sort(due.begin(), due.end(), [](const LocalNotification& a, const LocalNotification& b) {
        return a.fireTime < b.fireTime;
    });
    for (const auto& n : due) received.Raise(n);
}

}  // namespace Quillop::Notifications
