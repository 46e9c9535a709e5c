/*
 * Plays a program restart: progress is saved into the old World, its preference store is taken
 * out, and that World is destroyed before the new one is made.
 */
#include "tests/services/support/service_test_support.h"

#include "core/progress/progress.h"
#include "engine/data/preference_store.h"

std::unique_ptr<engine::World> RestartOnSameStore(std::unique_ptr<engine::World> old) {
    std::unique_ptr<engine::PreferenceStore> store;
    if (old) {
        if (old->FindService<Progress>()) Progress::Save();
        store = old->TakeService<engine::PreferenceStore>();
        old.reset();
    }
    auto world = std::make_unique<engine::World>();
    if (store) world->InstallService(std::move(store));
    return world;
}
