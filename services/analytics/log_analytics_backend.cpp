/*
 * Writes sessions and events as log lines and keeps the latest events in a queue, oldest first.
 * Events are accepted whether or not a session was started.
 */
#include "services/analytics/log_analytics_backend.h"

#include "engine/core/log.h"

namespace Quillop::Analytics {

void LogAnalyticsBackend::StartSession(const AnalyticsSessionOptions& options) {
    sessionStarted_ = true;
    sessionHasKey_ = !options.apiKey.empty();
    engine::Log::Info(std::string("analytics: session started") + (sessionHasKey_ ? "" : " without a key"));
}

void LogAnalyticsBackend::LogEvent(const std::string& name,
                                   const std::map<std::string, std::string>& parameters) {
    engine::Log::Info(FormatLine(name, parameters));
    // The 257th event pushes out the first, so at most 256 remain when the call returns.
    events_.push_back({name, parameters});
    while (events_.size() > kKeptEvents) events_.pop_front();
}

void LogAnalyticsBackend::EndSession() {
    if (sessionStarted_) engine::Log::Info("analytics: session ended");
    sessionStarted_ = false;
}

std::string LogAnalyticsBackend::FormatLine(const std::string& name,
                                            const std::map<std::string, std::string>& parameters) {
    std::string line = "analytics: " + name;
    // A std::map is walked in key order, so equal parameters give equal lines, however they were
    // added.
    for (const auto& [key, value] : parameters) line += " " + key + "=" + value;
    return line;
}

}  // namespace Quillop::Analytics
