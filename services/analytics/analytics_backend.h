#pragma once
#include <map>
#include <string>

namespace Quillop::Analytics {

// What the analytics SDK is told when a session starts. The key is only passed on, never shown.
struct AnalyticsSessionOptions {
    std::string apiKey;
    bool crashReporting = true;
    bool sdkLogging = true;
    std::string logLevel = "INFO";
};

// The seam to an analytics service. The desktop build sends events to the log; a real SDK slots in
// here without touching the callers.
class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;
    virtual void StartSession(const AnalyticsSessionOptions& options) = 0;
    virtual void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) = 0;
    virtual void EndSession() = 0;
};

}  // namespace Quillop::Analytics
