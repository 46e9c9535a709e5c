#pragma once
// The rate prompts: the star-rating window (scene "restoreProgress"), the store links and the
// feedback mail. The one request the game makes, RateUsManager::TryToRate, shows nothing.
#include <functional>
#include <string>
#include <vector>

#include "core/game/menu_link.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class AnimationPlayer;
class Button;
class GameObject;
class RectTransform;
class Toggle;
}  // namespace engine

struct RateUsLinks {
    std::string url_android = "https://play.google.com/store/apps/details?id=com.quillop.Drovik2";
    std::string url_ios;
    // The resource "RateUsLinks" (an empty record when it is missing).
    static RateUsLinks Load();
};

struct RateUsManager {
    static void TryToRate(bool /*ignoreProgress*/) {}
};

struct SendMail {
    static constexpr const char* kSupport = "support@quillop.games";
    // Standard URL escaping, with "+" written as "%20".
    static std::string MyEscapeURL(const std::string& text);
    // The mailto link of the feedback mail (the body is the fixed form with the device and system).
    static std::string EmailLink(const std::string& subject, const std::string& deviceModel,
                                 const std::string& os);
    static void EmailUs(const std::string& subject, const std::string& body);
};

class RateUsWindow : public engine::Component {
public:
    static constexpr const char* kScene = "restoreProgress";
    static constexpr const char* kRoot = "RestoreAndSaveRoot";
    static constexpr const char* kFeedbackSubject = "Drovik 2 - Feedback";

    // From the moment the window is shown until it is closed.
    static inline bool& IsOpened = MenuLink::rateUsOpen;
    static inline std::function<void()> onYesAction, onNoAction;

    engine::Handle<engine::GameObject> _root, _rootRate, _objectButtonRateInactive, fluffyRate, fluffyRestore,
        shade;
    engine::Handle<engine::Button> _buttonClose, _buttonRate, _buttonFeedback;
    std::vector<engine::Handle<engine::Toggle>> stars;
    engine::Handle<engine::RectTransform> starArea;  // the markers: its edges bound the star area
    engine::Handle<engine::AnimationPlayer> _animationShadow, _animationPanel;
    bool _isRateActive = false;

    static void Show(std::function<void()> onYes, std::function<void()> onNo);
    void Init();
    void Close();
    void Update() override;
    // A touch at a screen point: lights the stars up to it when it lies inside the star area.
    void TouchAt(float screenX, float screenY);
    int StarsOn() const;

    void OnButtonCloseClick();
    void OnButtonRateClick();
    void OnButtonFeedbackClick();
    // The store page the rate button opens.
    static std::string StoreLink();
};

namespace engine {
class World;
}
void RegisterRateUsScene(engine::World& world);
