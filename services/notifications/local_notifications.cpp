/*
 * Schedules local notifications through a replaceable backend kept as a service of the current
 * World. InitAndroid registers the channels, subscribes to arrivals and starts a ticker object
 * that makes the in-memory backend deliver while the game runs. When a notification arrives or is
 * cleared by id, its entry in the saved progress is removed too. InitAndroid also clears what is
 * pending, so it belongs before any scheduling.
 */
#include "services/notifications/local_notifications.h"

#include <chrono>
#include <cstdio>

#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "services/notifications/in_memory_notification_schedule.h"

namespace Quillop::Notifications {

namespace {

constexpr const char* kSmallIcon = "icon_0";
constexpr const char* kLargeIcon = "icon_1";
constexpr const char* kTickerName = "_notificationSchedule";

// subscribedTo remembers which backend already has the received handler, so that it is added once
// per backend.
struct NotificationState {
    std::unique_ptr<INotificationBackend> backend = std::make_unique<InMemoryNotificationSchedule>();
    INotificationBackend* subscribedTo = nullptr;
    engine::EventToken receivedToken = 0;
};

NotificationState& S() { return engine::World::Current().Service<NotificationState>(); }

bool HasSavedEntry(int id) {
    for (const auto& n : Progress::notifications().notifications)
        if (n.id == id) return true;
    return false;
}

// Acts only on notifications with an entry in the saved progress; others arrive without any effect
// here.
void OnNotificationReceived(const LocalNotification& n) {
    if (!HasSavedEntry(n.id)) return;
    Progress::notifications().Remove(n.id);
    engine::Log::Info("REMOVE NOTIFI EVENT" + std::to_string(n.id) + "   " + n.channel + "   " + n.text +
                      "   " + n.title + "   " + LocalNotifications::FormatTime(n.fireTime));
}

// Lets the in-memory schedule deliver what falls due while the game runs (checked once a second).
class NotificationScheduleTicker : public engine::Component {
public:
    void Update() override {
        // Unscaled time keeps the check running when game time is slowed or stopped.
        sinceCheck_ += engine::Time::UnscaledDeltaTime();
        if (sinceCheck_ < 1.0f) return;
        sinceCheck_ = 0;
        // Only the in-memory schedule needs this push; with any other backend the tick does
        // nothing.
        if (auto* memory = dynamic_cast<InMemoryNotificationSchedule*>(&LocalNotifications::Backend()))
            memory->DeliverDue(engine::WallClock::Now());
    }

private:
    float sinceCheck_ = 0;
};

// Adds the ticker once per World, so calling this again is harmless. The object is kept across
// scene loads, as delivery would otherwise end with the scene.
void EnsureTicker() {
    auto* world = engine::World::CurrentOrNull();
    if (!world || world->FindObjectOfType<NotificationScheduleTicker>(true)) return;
    engine::GameObject& o = world->CreateObject(kTickerName);
    o.AddComponent<NotificationScheduleTicker>();
    world->DontDestroyOnLoad(o);
}

}  // namespace

const std::vector<int>& LocalNotifications::ChannelNumbers() {
    static const std::vector<int> numbers = {0, 1, 2, 3, 10, 11, 12, 13, 101, 102};
    return numbers;
}

void LocalNotifications::InitAndroid() {
    NotificationState& s = S();
    for (int number : ChannelNumbers()) {
        s.backend->RegisterChannel(NotificationChannel{"channel" + std::to_string(number),
                                                       "Default channel " + std::to_string(number),
                                                       "Generic notifications", 4});
    }
    // Without this test a second InitAndroid would add the handler again, and each arrival would
    // be handled twice.
    if (s.subscribedTo != s.backend.get()) {
        s.receivedToken = s.backend->received.Add(OnNotificationReceived);
        s.subscribedTo = s.backend.get();
    }
    EnsureTicker();
    ClearAll();
}

// Here id selects the channel, so 3 means "channel3"; it isn't the notification's id. The returned
// number is that id, and Clear expects it. time counts seconds from now; with 0 the in-memory
// backend delivers at the ticker's next check.
int LocalNotifications::ScheduleLocalNotification(int id, const std::string& title,
                                                  const std::string& message, int time, bool /*sound*/,
                                                  int /*badges*/) {
    auto now = engine::WallClock::Now();
    auto fire = now + std::chrono::seconds(time);
    engine::Log::Info(std::string("NOTIFI TIME ==> ") + FormatTime(fire));
    engine::Log::Info(std::string("NOTIFI TIME ==> ") + FormatTime(now));
    engine::Log::Info(std::string("NOTIFI TIME ==> ") + std::to_string(time) + " s");
    LocalNotification n;
    n.channel = "channel" + std::to_string(id);
    n.title = title;
    n.text = message;
    n.smallIcon = kSmallIcon;
    n.largeIcon = kLargeIcon;
    n.fireTime = fire;
    return S().backend->Send(n);
}

// Cancels in the backend first, then removes the saved entry if there is one. ClearAll, in
// contrast, leaves the saved entries alone.
void LocalNotifications::Clear(int id) {
    S().backend->Cancel(id);
    if (HasSavedEntry(id)) Progress::notifications().Remove(id);
}

void LocalNotifications::ClearAll() { S().backend->CancelAll(); }

INotificationBackend& LocalNotifications::Backend() { return *S().backend; }

// A null backend gives a fresh in-memory schedule. The subscription is forgotten along with the
// old backend, so InitAndroid has to run again before arrivals on the new one are handled.
void LocalNotifications::SetBackend(std::unique_ptr<INotificationBackend> backend) {
    NotificationState& s = S();
    s.backend = backend ? std::move(backend) : std::make_unique<InMemoryNotificationSchedule>();
    s.subscribedTo = nullptr;
    s.receivedToken = 0;
}

// Local time, day first: 5 March 2024, 9:07:02 gives "05.03.2024 09:07:02".
std::string LocalNotifications::FormatTime(engine::WallClock::SystemTime t) {
    engine::DateTime d = engine::WallClock::ToLocal(t);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d.%02d.%04d %02d:%02d:%02d", d.day, d.month, d.year, d.hour, d.minute,
                  d.second);
    return buf;
}

}  // namespace Quillop::Notifications
