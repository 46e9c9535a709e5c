#include "core/progress/progress_saver.h"

#include "engine/object/game_object.h"
#include "engine/scene/world.h"

void ProgressSaver::AttachToCurrentWorld(std::function<bool()> save) {
    engine::World* world = engine::World::CurrentOrNull();
    if (!world) return;
    engine::GameObject& host = world->CreateObject(kObjectName);
    world->DontDestroyOnLoad(host);
    host.AddComponent<ProgressSaver>().save = std::move(save);
}

void ProgressSaver::OnEnable() {
    SubscribeWhileEnabled(world().sceneLoaded, [this](const std::string&, engine::LoadSceneMode) { Run(); });
}

void ProgressSaver::OnApplicationPause(bool) { Run(); }

void ProgressSaver::OnApplicationQuit() { Run(); }

void ProgressSaver::Run() {
    if (save) save();
}
