#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "services/consent/consent_views.h"

namespace engine {
class GameObject;
}

// The consent window: may adverts be personalised? The first answer in "PreSplash" goes on to
// "Splash"; the settings window's copy reopens it over the menu, where an answer only hides it.
class GDPR_Controller : public engine::Component {
public:
    static constexpr const char* kPreSplashScene = "PreSplash";
    static constexpr const char* kSplashScene = "Splash";

    engine::Handle<engine::GameObject> _GdprWindow;
    std::unique_ptr<IClickView> _yesGdprBtn;
    std::unique_ptr<IClickView> _noGdprBtn;
    std::unique_ptr<IClickView> _showGdprBtn;  // the reopen button (the settings window's copy)
    engine::Handle<engine::GameObject> _showGdprBtnObject;
    std::unique_ptr<IClickView> _link;
    std::string URL;
    engine::Handle<engine::GameObject> cam;
    bool NeedCheckRegion = true;
    // The window kept hidden after a later answer, reactivated by the reopen button.
    static inline engine::Handle<engine::GameObject> cahs;

    void OnEnable() override;
    void OnDisable() override;

    void YesGDPR() { Answer("1"); }
    void NoGDPR() { Answer("0"); }
    void ShowWindow();
    void Link();
    engine::Routine checkRegion();

private:
    void Answer(const std::string& value);
    bool InPreSplash() const;
    int64_t reopenRequested_ = -1;
};
