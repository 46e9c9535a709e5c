#pragma once
#include <string>

#include "engine/core/event.h"
#include "engine/core/wall_clock.h"

namespace Quillop::Notifications {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

struct LocalNotification {
    int id = 0;  // the platform's id, given when it is sent
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::WallClock::SystemTime fireTime{};
};

// The seam to the operating system's notification service.
class INotificationBackend {
public:
    virtual ~INotificationBackend() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules the notification and returns its id (the one Cancel takes).
    virtual int Send(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    // Raised when a notification arrives while the game runs.
    engine::Event<const LocalNotification&> received;
};

}  // namespace Quillop::Notifications
