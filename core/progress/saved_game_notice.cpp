/*
 * Maps the outcome of opening the preference store to a message key, looks up its translation and
 * sends the text to both the trace and the toast. A marker service in the World makes later calls
 * return early.
 */
#include "core/progress/saved_game_notice.h"

#include "core/game/service_calls.h"
#include "core/localization/localization_manager_drovik.h"
#include "engine/app/trace.h"
#include "engine/data/preference_store.h"
#include "engine/scene/world.h"

namespace {
// Put in the World once the player was told.
struct SavedGameOpeningTold {};
}  // namespace

std::string TellSavedGameOpening() {
    auto& world = engine::World::Current();
    if (world.FindService<SavedGameOpeningTold>()) return {};
    // Set before the outcome is examined, so a normal opening also counts as handled.
    world.Service<SavedGameOpeningTold>();
    const char* key = nullptr;
    switch (engine::Prefs().Opening().outcome) {
        case engine::PreferenceStoreOpening::Outcome::MovedAside: key = "SAVED GAME DAMAGED"; break;
        case engine::PreferenceStoreOpening::Outcome::ReadOnly: key = "PROGRESS CAN'T BE SAVED"; break;
        case engine::PreferenceStoreOpening::Outcome::Opened: return {};
    }
    // Without a translation the key itself is shown, which is why the keys are readable English.
    std::string text = LocalizationManagerDrovik::LookUp(key).value_or(key);
    engine::Trace::Line("toast", text);
    ServiceCalls::Current().showToast(text);
    return text;
}
