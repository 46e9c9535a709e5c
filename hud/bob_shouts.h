#pragma once
// Bob's speech bubbles: a cloud over his head with one of the shouts prepared for an event. One
// bubble at a time; a request while one shows is dropped; nothing shows before the start or on
// the result screen. The bubble lives on the HUD canvas and follows Bob's place on screen.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/object/component.h"
#include "race/gui_link.h"

namespace engine {
class AnimationPlayer;
class GameObject;
class Text;
}  // namespace engine

class BobShouts : public engine::Component {
public:
    struct Shout {
        ShoutEvent eventName = ShoutEvent::Start;
        std::string key;  // the localisation key of its text
    };
    float delayTime = 2.0f;
    engine::Handle<engine::GameObject> cloud;
    engine::Handle<engine::Text> text;
    engine::Handle<engine::AnimationPlayer> animation;
    std::vector<Shout> shouts;
    engine::Handle<engine::GameObject> target;  // Bob
    engine::Vec2 offset{0, 3.2f};               // above his head, in world units

    // The prepared shouts (content/hud/shouts.json); a missing file gives none.
    static std::vector<Shout> LoadShouts();

    void ShowShout(ShoutEvent shoutEvent);
    void ShowShout(int index);
    bool isPlaying() const { return isPlaying_; }
    int shownIndex() const { return shown_; }

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Routine Show(int index);
    // Renders every shout's text at each size the bubble's clips grow and shrink it through
    // (pop_in_text.h), one shout a frame while the race's loading overlay still shows. Stops at
    // the first shout shown.
    engine::Routine PrepareTextSizes();
    bool isPlaying_ = false;
    int shown_ = -1;
};
