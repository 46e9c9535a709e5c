#pragma once
#include <memory>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "services/consent/age_wheel.h"
#include "services/consent/consent_views.h"

namespace engine {
class GameObject;
}
class GDPR_Controller;

// The age gate: a wheel of ages and an OK button. Players under 16 go straight on with personalised
// adverts refused; everyone else then answers the consent window.
class AgeController : public engine::Component {
public:
    std::unique_ptr<IScrollWheelView> scrollRect;
    std::unique_ptr<IClickView> btnOk;
    engine::Handle<engine::GameObject> btnOkObject;
    engine::Handle<engine::GameObject> btnOkInactive;
    engine::Handle<GDPR_Controller> gdprController;
    engine::Handle<engine::GameObject> obj;  // the age panel
    float snapSpeed = 10.0f;
    // The panels' local x, left to right of the wheel's centre line (all 0 in a straight wheel).
    std::array<float, AgeWheel::kPanelCount> panelLocalX{};

    static constexpr int kConsentAge = 16;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void Click();
    void Scrolling(bool scroll);

    int selectedPanID() const { return wheel_.selectedPanID(); }
    bool isScrolling() const { return _isScrolling; }
    const AgeWheel& wheel() const { return wheel_; }

private:
    void GoToConsent();
    AgeWheel wheel_;
    bool _isScrolling = false;
    bool _init = false;
};
