#include "core/game/service_calls.h"

#include "engine/core/log.h"

namespace {

ServiceCalls MakeDefaults() {
    ServiceCalls c;
    c.initNotifications = [] {};
    c.scheduleNotification = [](int id, const std::string&, const std::string&, int seconds) {
        engine::Log::Info("Notification " + std::to_string(id) + " planned in " + std::to_string(seconds) +
                          " s");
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

ServiceCalls& Storage() {
    static ServiceCalls calls = MakeDefaults();
    return calls;
}

}  // namespace

ServiceCalls& ServiceCalls::Current() { return Storage(); }

void ServiceCalls::Restore() { Storage() = MakeDefaults(); }

engine::Event<>& ServiceCalls::OnAvailableSaveFound() {
    static engine::Event<> event;
    return event;
}

engine::Event<>& ServiceCalls::OnAchievementsLoaded() {
    static engine::Event<> event;
    return event;
}
