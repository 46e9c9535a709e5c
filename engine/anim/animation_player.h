#pragma once
#include <string>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {

class GameObject;

// Plays named clips on its object and the children the tracks name. Forward or backward, in game
// time or real time (then it runs while the game is stopped), at a speed. Clip events send their
// named message to this object when the playing time passes them, once per pass.
class AnimationPlayer : public Component {
public:
    // The clip played on start when playAutomatically is set, and by Play() without a name.
    std::string defaultClip;
    bool playAutomatically = true;
    bool useRealTime = false;
    float speed = 1;

    // Makes a clip of content/clips/ playable under its name (a missing one logs and stays empty).
    void AddClip(const std::string& name);
    bool HasClip(const std::string& name) const;
    const std::vector<std::string>& clipNames() const { return names_; }

    // Plays from the start (backward: from the end). Unknown names are added on the way.
    void Play(const std::string& name = "");
    void PlayBackward(const std::string& name = "");
    // Stops where it is; the pose stays.
    void Stop();
    bool IsPlaying(const std::string& name = "") const;
    bool isPlaying() const { return playing_; }
    const std::string& currentClip() const { return current_; }
    float Length(const std::string& name = "") const;

    float time() const { return time_; }
    // Moves the playing time (no events fire); Sample applies the pose at it.
    void SetTime(float seconds);
    void Sample();
    // Samples a clip at a time without playing it.
    void SampleAt(const std::string& name, float seconds);

    // Raised with the clip's name when a clip that doesn't loop reaches its end.
    Event<const std::string&> finished;

    void Start() override;
    void Update() override;

    // Advances by a delta of the player's own clock (Update does this each frame).
    void Advance(float delta);

private:
    const Clip& ClipNamed(const std::string& name) const;
    void Apply(const Clip& clip, float time);
    void FireEvents(const Clip& clip, float from, float to, bool includeFrom);
    GameObject* Target(const std::string& path);

    std::vector<std::string> names_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
    bool backward_ = false;
    bool firstStep_ = false;
    std::vector<std::pair<std::string, Handle<GameObject>>> targets_;
};

}  // namespace engine
