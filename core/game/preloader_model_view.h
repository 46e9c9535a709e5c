#pragma once
// The tap screen after the logo ("FakePreloader"): a tap leaves for the intro comic the first
// time and for the menu afterwards; the gift box asks for a sign-in whose answer opens it.
#include <string>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class AnimationPlayer;
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class PreloaderModelView : public engine::Component {
public:
    static constexpr const char* BOX_GOTO_CENTER = "box_center";
    static constexpr const char* BOX_OFF = "box_off";
    static constexpr const char* BOX_OPEN = "box_open";
    static constexpr const char* BOX_REMIND = "box_remind";

    engine::Handle<engine::Image> _preloaderBar;
    engine::Handle<engine::Text> _preloaderText;
    float _timeToLoad = 0;
    float _delayAfterFullLoad = 0.5f;
    engine::Handle<engine::Button> _buttonLeaveScene;
    engine::Handle<engine::Button> _buttonBox;
    engine::Handle<engine::GameObject> _aliensBlock;
    engine::Handle<engine::Button> _buttonFacebookConnect;
    engine::Handle<engine::AnimationPlayer> _boxAnimation;
    engine::Handle<engine::AnimationPlayer> _boxMovementAnimation;
    // The box's clips are the files "<clipPrefix><name>" of the clip folder.
    std::string clipPrefix = "preloader_";

    void OnEnable() override;
    void OnDisable() override;

    void OnSceneTap();
    void TryToLeavePreloader();
    void OnFacebookConnectClick();
    // The sign-in result.
    void BoxOpen(bool isLogged);
    void UpdateProgressBar(float percent);
    engine::Routine OnPreloaderFinish();
    engine::Routine ShakeBoxSometimes();
    engine::Routine OpenFacebookBoxCycle();

    bool canLeavePreloader() const { return _canLeavePreloader; }

    // Where the sign-in is asked for. This game has no sign-in of its own, so by default the
    // answer comes on the next frame as "not signed in" and the screen stays usable.
    static inline void (*requestSignIn)(PreloaderModelView& view) = nullptr;

private:
    static void AnswerNotSignedIn(PreloaderModelView& view);
    engine::Routine AnswerNextFrame(bool isLogged);
    void LeaveTo();

    engine::RoutineHandle _shakeBox;
    float _timeCounter = 0;
    bool _isActive = false;
    bool _canLeavePreloader = false;
    bool _leaving = false;
};
