#include "services/analytics/analytics_manager.h"

#include <map>

#include "engine/core/event.h"
#include "engine/scene/world.h"
#include "services/analytics/log_analytics_backend.h"
#include "services/config/service_settings.h"

namespace Quillop::Analytics {

namespace {

struct State {
    std::unique_ptr<IAnalyticsBackend> backend = std::make_unique<LogAnalyticsBackend>();
    std::optional<std::string> currentLevelName;
    engine::World* trackedWorld = nullptr;
    engine::EventToken sceneToken = 0;
};

State& S() {
    static State state;
    return state;
}

void StopTracking() {
    State& s = S();
    if (s.trackedWorld && engine::World::CurrentOrNull() == s.trackedWorld)
        s.trackedWorld->sceneLoaded.Remove(s.sceneToken);
    s.trackedWorld = nullptr;
    s.sceneToken = 0;
}

}  // namespace

std::string AnalyticsManager::ApiKey() {
    return ServiceSettings::Get(kApiKeySetting, kApiKeyEnv, "QZ4MWP7LXN2DHT6VBE9K");
}

void AnalyticsManager::StartSession() {
    State& s = S();
    StopTracking();
    if (auto* world = engine::World::CurrentOrNull()) {
        s.trackedWorld = world;
        s.sceneToken = world->sceneLoaded.Add([](const std::string&, engine::LoadSceneMode) { TrackNewLevel(); });
    }
    AnalyticsSessionOptions options;
    options.apiKey = ApiKey();
    s.backend->StartSession(options);
}

void AnalyticsManager::Log_Event(const std::string& sc, const std::string& ev, const std::string& label, int /*val*/) {
    S().backend->LogEvent(sc, std::map<std::string, std::string>{{ev, label}});
}

void AnalyticsManager::EndSession() {}

std::string AnalyticsManager::LoadedLevelName() {
    auto* world = engine::World::CurrentOrNull();
    return world ? world->activeSceneName() : std::string();
}

void AnalyticsManager::TrackNewLevel() {
    std::string name = LoadedLevelName();
    auto& current = S().currentLevelName;
    if (!current || *current != name) current = name;
}

const std::optional<std::string>& AnalyticsManager::CurrentLevelName() { return S().currentLevelName; }

IAnalyticsBackend& AnalyticsManager::Backend() { return *S().backend; }

void AnalyticsManager::SetBackend(std::unique_ptr<IAnalyticsBackend> backend) {
    S().backend = backend ? std::move(backend) : std::make_unique<LogAnalyticsBackend>();
}

void AnalyticsManager::ResetForTests() {
    StopTracking();
    S().currentLevelName.reset();
    SetBackend(nullptr);
}

}  // namespace Quillop::Analytics
