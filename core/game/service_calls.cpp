#include "core/game/service_calls.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace {

ServiceCalls MakeDefaults() {
    ServiceCalls c;
    c.initNotifications = [] {};
    c.scheduleNotification = [](int id, const std::string&, const std::string&, int seconds) {
        engine::Log::Info("Notification " + std::to_string(id) + " planned in " + std::to_string(seconds) +
                          " s");
        // Echoes the caller's id, so a caller gets a usable number though nothing is planned.
        return id;
    };
    c.clearNotification = [](int) {};
    c.initAdverts = [] {};
    c.hideBanner = [] {};
    c.showToast = [](const std::string&) {};
    c.gameCenterInit = [] {};
    c.gameCenterIsLoggedIn = [] { return false; };
    c.loadGameSaves = [] {};
    c.showCloudProgress = [] {};
    c.cloudRestoreOpened = [] { return false; };
    return c;
}

// The World's calls and their two events.
struct ServiceCallsOfWorld {
    ServiceCalls calls = MakeDefaults();
    engine::Event<> availableSaveFound;
    engine::Event<> achievementsLoaded;
};

ServiceCallsOfWorld& OfWorld() { return engine::World::Current().Service<ServiceCallsOfWorld>(); }

}  // namespace

ServiceCalls& ServiceCalls::Current() { return OfWorld().calls; }

// Only the calls are replaced: the two events keep their subscribers.
void ServiceCalls::Restore() { OfWorld().calls = MakeDefaults(); }

engine::Event<>& ServiceCalls::OnAvailableSaveFound() { return OfWorld().availableSaveFound; }

engine::Event<>& ServiceCalls::OnAchievementsLoaded() { return OfWorld().achievementsLoaded; }
