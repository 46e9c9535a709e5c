#pragma once
#include <memory>
#include <string>

// What the consent-form service says about asking the player for consent to personalised adverts.
enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

const char* ConsentStatusName(ConsentStatus status);

// The seam to a consent-form service.
class IConsentBackend {
public:
    virtual ~IConsentBackend() = default;
    virtual ConsentStatus GetConsentStatus() = 0;
};

// The desktop consent service: no regional consent form exists here, so consent is not required
// (the game's own consent window still asks).
class DesktopConsentBackend : public IConsentBackend {
public:
    ConsentStatus GetConsentStatus() override { return ConsentStatus::NotRequired; }
};

class ConsentService {
public:
    static IConsentBackend& Backend();
    // nullptr restores the desktop backend.
    static void SetBackend(std::unique_ptr<IConsentBackend> backend);
};
