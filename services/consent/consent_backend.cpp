#include "services/consent/consent_backend.h"

namespace {
std::unique_ptr<IConsentBackend>& Slot() {
    static std::unique_ptr<IConsentBackend> backend = std::make_unique<DesktopConsentBackend>();
    return backend;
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
    Slot() = backend ? std::move(backend) : std::make_unique<DesktopConsentBackend>();
}
