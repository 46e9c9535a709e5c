/*
 * Shows and hides one panel that lives in its own additively loaded scene. Show and Hide look it
 * up by name through the scenes of the current world, so no pointer to it is kept, and the shared
 * flag IsActive follows these calls as well as the panel's own enabling and disabling.
 */
#include "services/ads/no_video_available.h"

#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"

namespace {
engine::GameObject* FindPanel(engine::World& world) {
    for (const auto& scene : world.scenes())
        if (engine::GameObject* o = scene->Find(NoVideoAvailable::kPanelName)) return o;
    return nullptr;
}
}  // namespace

void NoVideoAvailable::Show() {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    if (engine::GameObject* panel = FindPanel(*world)) {
        panel->SetActive(true);
    } else if (world->HasScene(kSceneName)) {
        // The scene can be loaded without the panel being found; this check then keeps a second
        // copy from being added.
        if (!world->IsSceneLoaded(kSceneName)) world->LoadScene(kSceneName, engine::LoadSceneMode::Additive);
    } else {
        engine::Log::Warning("No video available (the panel's scene is missing)");
    }
    IsActive = true;
}

void NoVideoAvailable::Hide() {
    if (engine::World* world = engine::World::CurrentOrNull())
        if (engine::GameObject* panel = FindPanel(*world)) panel->SetActive(false);
    IsActive = false;
}

void NoVideoAvailable::OnEnable() {
    IsActive = true;
    if (buttonCloseNoVideo) buttonCloseNoVideo->SetOnClick([this] { ClosePanel(); });
}

void NoVideoAvailable::OnDisable() {
    IsActive = false;
    // The handler captures this, so it is dropped on disabling; OnEnable installs it again.
    if (buttonCloseNoVideo) buttonCloseNoVideo->ClearOnClick();
}

void NoVideoAvailable::ClosePanel() {
    IsActive = false;
    gameObject().SetActive(false);
}

void NoVideoAvailable::OnQuit() {
    IsActive = false;
    ClosePanel();
}
