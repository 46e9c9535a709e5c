#pragma once
#include <vector>

#include "services/notifications/notification_backend.h"

namespace Quillop::Notifications {

// The desktop notification service: there is no notification daemon, so notifications wait in
// memory and "arrive" (the received event) when DeliverDue finds them due while the game runs.
class InMemoryNotificationSchedule : public INotificationBackend {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;

    // Delivers (and drops) every notification whose fire time is at or before now, in fire order.
    void DeliverDue(engine::WallClock::SystemTime now);

    const std::vector<NotificationChannel>& channels() const { return channels_; }
    const std::vector<LocalNotification>& scheduled() const { return scheduled_; }
    bool HasChannel(const std::string& id) const;

private:
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
    int lastId_ = 0;
};

}  // namespace Quillop::Notifications
