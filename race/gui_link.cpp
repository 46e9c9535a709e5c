#include "race/gui_link.h"

#include <optional>

#include "engine/scene/world.h"

namespace {
// The start arguments waiting for the HUD, one per World.
struct PendingGUIStart {
    std::optional<GUIStartArgs> args;
};
// The HUD's facade registered in a World: the handle says whether it still lives, the pointer is
// its facade, kept so the many calls a frame don't each cast the component again.
struct RegisteredHud {
    engine::Handle<engine::Component> hud;
    IGUILogic* logic = nullptr;
};

IGUILogic* Registered() {
    engine::World* world = engine::World::CurrentOrNull();
    auto* slot = world ? world->FindService<RegisteredHud>() : nullptr;
    return slot && slot->hud.Get() ? slot->logic : nullptr;
}
}  // namespace

IGUILogic& GUILink::Current() {
    static IGUILogic none;  // the null HUD, holds nothing
    IGUILogic* hud = Registered();
    return hud ? *hud : none;
}

bool GUILink::IsUp() { return Registered() != nullptr; }

void GUILink::Register(engine::Component& hud, IGUILogic& logic) {
    auto& slot = hud.world().Service<RegisteredHud>();
    slot.hud = &hud;
    slot.logic = &logic;
}

void GUILink::Unregister(const engine::Component* hud) {
    engine::World* world = engine::World::CurrentOrNull();
    auto* slot = world ? world->FindService<RegisteredHud>() : nullptr;
    if (slot && slot->hud.Get() == hud) {
        slot->hud.Reset();
        slot->logic = nullptr;
    }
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
