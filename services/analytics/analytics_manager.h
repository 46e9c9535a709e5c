#pragma once
#include <memory>
#include <optional>
#include <string>

#include "services/analytics/analytics_backend.h"

namespace Quillop::Analytics {

// An empty record kept for the typed overloads of LogEvent.
class AnalyticsEvent {};

// The game's analytics events: a category with exactly one key and one text value.
//     AnalyticsManager::Log_Event("rate", "rate", "3", -1);
class AnalyticsManager {
public:
    // The analytics key: setting "analytics_api_key" (or $DROVIK_ANALYTICS_KEY), with the studio's
    // key as the default. Handed to the backend only.
    static std::string ApiKey();
    static constexpr const char* kApiKeySetting = "analytics_api_key";
    static constexpr const char* kApiKeyEnv = "DROVIK_ANALYTICS_KEY";

    // Follows scene loads (CurrentLevelName) and starts the backend's session.
    static void StartSession();
    // Sends the event sc with the one parameter ev = label; val is not sent. Works without a session.
    static void Log_Event(const std::string& sc, const std::string& ev, const std::string& label, int val);
    // The typed overloads report nothing.
    template <class T>
    static void LogEvent(const T& /*o*/, const std::string& /*label*/, int /*val*/) {}
    static void EndSession();

    // The active scene's name (empty without a world).
    static std::string LoadedLevelName();
    static void TrackNewLevel();
    static const std::optional<std::string>& CurrentLevelName();

    static IAnalyticsBackend& Backend();
    // Replaces the backend (a real SDK, or a test's); nullptr restores the log backend.
    static void SetBackend(std::unique_ptr<IAnalyticsBackend> backend);
    // Forgets the session and the level name (tests).
    static void ResetForTests();
};

}  // namespace Quillop::Analytics
