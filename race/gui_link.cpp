#include "race/gui_link.h"

#include <optional>

#include "engine/scene/world.h"

namespace {
// The start arguments waiting for the HUD, one per World.
struct PendingGUIStart {
    std::optional<GUIStartArgs> args;
};
// The HUD's facade registered in a World.
struct RegisteredHud {
    engine::Handle<engine::Component> hud;
};

IGUILogic* Registered() {
    engine::World* world = engine::World::CurrentOrNull();
    auto* slot = world ? world->FindService<RegisteredHud>() : nullptr;
    return slot ? dynamic_cast<IGUILogic*>(slot->hud.Get()) : nullptr;
}
}  // namespace

IGUILogic& GUILink::Current() {
    static IGUILogic none;  // the null HUD, holds nothing
    IGUILogic* hud = Registered();
    return hud ? *hud : none;
}

bool GUILink::IsUp() { return Registered() != nullptr; }

void GUILink::Register(engine::Component& hud) { hud.world().Service<RegisteredHud>().hud = &hud; }

void GUILink::Unregister(const engine::Component* hud) {
    engine::World* world = engine::World::CurrentOrNull();
    auto* slot = world ? world->FindService<RegisteredHud>() : nullptr;
    if (slot && slot->hud.Get() == hud) slot->hud.Reset();
}

bool GUILink::Start(GUIStartArgs args) {
    auto& world = engine::World::Current();
    world.Service<PendingGUIStart>().args = std::move(args);
    if (!world.HasScene("GUI")) return false;
    if (!world.IsSceneLoaded("GUI")) world.LoadScene("GUI", engine::LoadSceneMode::Additive);
    return true;
}

bool GUILink::TakeStartArgs(GUIStartArgs& out) {
    auto* world = engine::World::CurrentOrNull();
    if (!world) return false;
    auto* pending = world->FindService<PendingGUIStart>();
    if (!pending || !pending->args) return false;
    out = std::move(*pending->args);
    pending->args.reset();
    return true;
}
