#pragma once
// The few calls the core makes into the platform services (adverts, notifications, the game
// service, the short platform message). They go through this one seam so that the core builds
// and is tested on its own: the services install their entry points here at start-up, tests
// install fakes, and until then quiet stand-ins answer (no sign-in, nothing shown).
#include <functional>
#include <string>

#include "engine/core/event.h"

struct ServiceCalls {
    // Notifications.
    std::function<void()> initNotifications;
    std::function<int(int id, const std::string& title, const std::string& message, int seconds)>
        scheduleNotification;
    std::function<void(int id)> clearNotification;
    // Adverts.
    std::function<void()> initAdverts;
    std::function<void()> hideBanner;
    // The short platform message.
    std::function<void(const std::string& text)> showToast;
    // The platform game service.
    std::function<void()> gameCenterInit;
    std::function<bool()> gameCenterIsLoggedIn;
    std::function<void()> loadGameSaves;
    std::function<void()> showCloudProgress;
    std::function<bool()> cloudRestoreOpened;

    // The calls in use in the current World.
    static ServiceCalls& Current();
    // Back to the quiet stand-ins.
    static void Restore();

    // Raised when a cloud save worth restoring was found, and when the service's achievements
    // were loaded (forwarded from the services' events).
    static engine::Event<>& OnAvailableSaveFound();
    static engine::Event<>& OnAchievementsLoaded();
};
