#include "race/gui_link.h"

#include <optional>

#include "engine/scene/world.h"

namespace {
// The start arguments waiting for the HUD, one per World.
struct PendingGUIStart {
    std::optional<GUIStartArgs> args;
};
}  // namespace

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
