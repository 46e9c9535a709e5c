/*
 * Keeps the analytics backend and the last seen level name as a service of the current world, and
 * passes sessions and events on to that backend. StartSession first makes sure a tracker component
 * exists, whose handler calls TrackNewLevel when a scene is loaded.
 */
#include "services/analytics/analytics_manager.h"

#include <map>

#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "services/analytics/log_analytics_backend.h"
#include "services/config/service_settings.h"

namespace Quillop::Analytics {

namespace {

struct AnalyticsState {
    // Not null at any time: SetBackend swaps a null argument for a new log backend, so callers use
    // it unchecked.
    std::unique_ptr<IAnalyticsBackend> backend = std::make_unique<LogAnalyticsBackend>();
    std::optional<std::string> currentLevelName;
};

AnalyticsState& S() { return engine::World::Current().Service<AnalyticsState>(); }

// Follows the scene loads of its world; lives on a persistent object, so the subscription ends
// with the world.
class SceneLoadTracker : public engine::Component {
public:
    void OnEnable() override {
        SubscribeWhileEnabled(world().sceneLoaded, [](const std::string&, engine::LoadSceneMode) {
            AnalyticsManager::TrackNewLevel();
        });
    }
};

void EnsureTracker() {
    auto* world = engine::World::CurrentOrNull();
    // A tracker found here ends the call, so repeated StartSession calls don't subscribe twice.
    if (!world || world->FindObjectOfType<SceneLoadTracker>(true)) return;
    engine::GameObject& o = world->CreateObject("_analytics");
    o.AddComponent<SceneLoadTracker>();
    world->DontDestroyOnLoad(o);
}

}  // namespace

std::string AnalyticsManager::ApiKey() {
    return ServiceSettings::Get(kApiKeySetting, kApiKeyEnv, "QZ6YDV1XGJ9NEH4LWB8A");
}

void AnalyticsManager::StartSession() {
    EnsureTracker();
    AnalyticsSessionOptions options;
    options.apiKey = ApiKey();
    S().backend->StartSession(options);
}

void AnalyticsManager::Log_Event(const std::string& sc, const std::string& ev, const std::string& label,
                                 int /*val*/) {
    // With the log backend, Log_Event("rate", "rate", "3", -1) ends as the line "analytics: rate
    // rate=3".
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
    // The optional is empty until the first call, so the first name is stored even if it is an
    // empty string.
    if (!current || *current != name) current = name;
}

const std::optional<std::string>& AnalyticsManager::CurrentLevelName() { return S().currentLevelName; }

// The reference must not be kept across SetBackend, which destroys the old backend.
IAnalyticsBackend& AnalyticsManager::Backend() { return *S().backend; }

void AnalyticsManager::SetBackend(std::unique_ptr<IAnalyticsBackend> backend) {
    S().backend = backend ? std::move(backend) : std::make_unique<LogAnalyticsBackend>();
}

void AnalyticsManager::ResetForTests() {
    S().currentLevelName.reset();
    // This makes a new log backend, so events kept by the former one are gone too.
    SetBackend(nullptr);
}

}  // namespace Quillop::Analytics
