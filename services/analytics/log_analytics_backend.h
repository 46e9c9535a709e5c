#pragma once
#include <deque>
#include <map>
#include <string>

#include "services/analytics/analytics_backend.h"

namespace Quillop::Analytics {

// One sent event as the backend received it.
struct SentAnalyticsEvent {
    std::string name;
    std::map<std::string, std::string> parameters;
};

// The desktop analytics backend: one log line per event, "analytics: <event> <key>=<value>", and the
// latest events kept for tests and the debug tools.
class LogAnalyticsBackend : public IAnalyticsBackend {
public:
    static constexpr size_t kKeptEvents = 256;

    void StartSession(const AnalyticsSessionOptions& options) override;
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;
    void EndSession() override;

    const std::deque<SentAnalyticsEvent>& events() const { return events_; }
    bool sessionStarted() const { return sessionStarted_; }
    bool sessionHasKey() const { return sessionHasKey_; }
    void ClearEvents() { events_.clear(); }

    // The log line written for an event.
    static std::string FormatLine(const std::string& name,
                                  const std::map<std::string, std::string>& parameters);

private:
    std::deque<SentAnalyticsEvent> events_;
    bool sessionStarted_ = false;
    bool sessionHasKey_ = false;
};

}  // namespace Quillop::Analytics
