/*
 * Runs the age step in front of the consent window. Enabling it either hands straight over to the
 * consent controller or wires the button and the wheel; FixedUpdate then moves the wheel and swaps
 * the two OK buttons. Click stores the age and either leaves for the next scene or hands over.
 */
#include "services/consent/age_controller.h"

#include "core/progress/progress.h"
#include "engine/core/log.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"
#include "services/consent/consent_backend.h"
#include "services/consent/gdpr_controller.h"

namespace {
void SetActive(const engine::Handle<engine::GameObject>& h, bool on) {
    if (engine::GameObject* o = h.Get()) o->SetActive(on);
}
}  // namespace

void AgeController::OnEnable() {
    bool inPreSplash = world().activeSceneName() == GDPR_Controller::kPreSplashScene;
    // Over the menu, or once the age is known, only the consent step is left.
    if (!inPreSplash || Progress::settings().showAge) {
        GoToConsent();
        return;
    }
    if (btnOk) btnOk->SetOnClick([this] { Click(); });
    if (scrollRect) scrollRect->SetOnDrag([this](bool dragging) { Scrolling(dragging); });
    // The snap points have to be in place before FixedUpdate steps the wheel, so _init is set only
    // after them.
    wheel_.Build(panelLocalX);
    _init = true;
}

void AgeController::OnDisable() {
    if (btnOk) btnOk->ClearOnClick();
    if (scrollRect) scrollRect->SetOnDrag(nullptr);
}

void AgeController::GoToConsent() {
    SetActive(obj, false);
    if (GDPR_Controller* g = gdprController.Get()) g->SetEnabled(true);
}

void AgeController::Click() {
    int position = wheel_.selectedPanID();
    // Checked again here because the OK button follows the selection one fixed step late.
    if (!AgeWheel::CanConfirm(position)) return;
    auto& settings = Progress::settings();
    settings.showAge = true;
    settings.yourAge = AgeWheel::AgeAt(position);
    // Position 87 is age 15: the refusal "0" is stored and the question marked as answered, so the
    // consent window is skipped. Position 86 is age 16 and goes on to it.
    if (settings.yourAge < kConsentAge) {
        settings.showGDPRads = true;
        settings.GDPRads = "0";
        Progress::Save();
        world().LoadScene(GDPR_Controller::kSplashScene);
        return;
    }
    Progress::Save();
    // The status is only logged; the consent step follows whatever it says.
    ConsentStatus status = ConsentService::Backend().GetConsentStatus();
    if (status != ConsentStatus::NotRequired)
        engine::Log::Info(std::string("Consent service says consent is ") + ConsentStatusName(status) +
                          "; asking in the game's own window");
    GoToConsent();
}

void AgeController::Scrolling(bool scroll) {
    _isScrolling = scroll;
    // FixedStep switches inertia off while the wheel settles, so each new drag has to switch it on
    // again for the wheel to glide after release.
    if (scroll && scrollRect) scrollRect->SetInertia(true);
}

void AgeController::FixedUpdate() {
    if (!_init || !scrollRect) return;
    bool canConfirm = AgeWheel::CanConfirm(wheel_.selectedPanID());
    SetActive(btnOkObject, canConfirm);
    SetActive(btnOkInactive, !canConfirm);
    wheel_.FixedStep(*scrollRect, _isScrolling, engine::Time::FixedDeltaTime(), snapSpeed);
}
