/*
 * Keeps one consent backend for each World, starting with the desktop one, and names the statuses
 * for the log. The slot is never left null, so Backend can dereference it unchecked.
 */
#include "services/consent/consent_backend.h"

#include "engine/scene/world.h"

namespace {
// The World's consent backend.
struct BackendOfWorld {
    std::unique_ptr<IConsentBackend> backend = std::make_unique<DesktopConsentBackend>();
};
std::unique_ptr<IConsentBackend>& Slot() {
    return engine::World::Current().Service<BackendOfWorld>().backend;
}
}  // namespace

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "unknown";
        case ConsentStatus::Required: return "required";
        case ConsentStatus::NotRequired: return "not required";
        case ConsentStatus::Obtained: return "obtained";
    }
    return "unknown";
}

IConsentBackend& ConsentService::Backend() { return *Slot(); }

void ConsentService::SetBackend(std::unique_ptr<IConsentBackend> backend) {
    // The old backend is destroyed here, so a reference taken earlier from Backend must not be
    // used afterwards.
    Slot() = backend ? std::move(backend) : std::make_unique<DesktopConsentBackend>();
}
