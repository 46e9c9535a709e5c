/*
 * Turns engine events into calls of one stored callback. OnEnable subscribes to scene loads, and
 * Run looks at `save` only when an event arrives, so the component can be enabled before its
 * callback is assigned.
 */
#include "core/progress/progress_saver.h"

#include "engine/object/game_object.h"
#include "engine/scene/world.h"

ProgressSaver* ProgressSaver::AttachToCurrentWorld(std::function<bool()> save) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return nullptr;
    engine::GameObject& host = world->CreateObject(kObjectName);
    world->DontDestroyOnLoad(host);
    ProgressSaver& saver = host.AddComponent<ProgressSaver>();
    saver.save = std::move(save);
    return &saver;
}

void ProgressSaver::OnEnable() {
    SubscribeWhileEnabled(world().sceneLoaded, [this](const std::string&, engine::LoadSceneMode) { Run(); });
}

void ProgressSaver::OnApplicationPause(bool) { Run(); }

void ProgressSaver::OnApplicationQuit() { Run(); }

// The callback's success flag is dropped; a later event simply calls it again.
void ProgressSaver::Run() {
    if (save) save();
}
