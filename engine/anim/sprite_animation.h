#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/object/component.h"

namespace engine {

struct SpriteFrameClip;
class SpriteTarget;

// Flip-book animation: frame lists by clip name from a sprite collection's index, shown on the
// SpriteTargets of its object (a SpriteRenderer, a UI image).
class SpriteAnimation : public Component {
public:
    std::string collection;
    std::string defaultClip;  // played on start when set
    bool useRealTime = false;
    float speed = 1;
    // Called when a clip that doesn't loop shows its last frame to the end.
    std::function<void(const std::string&)> onComplete;

    // Plays a clip of the collection from its first frame. A missing clip logs once and
    // shows the placeholder.
    void Play(const std::string& clip);
    void Stop();
    bool IsPlaying(const std::string& clip = "") const;
    const std::string& currentClip() const { return clipName_; }
    int currentFrame() const { return frame_; }
    float Length(const std::string& clip) const;

    void Start() override;
    void Update() override;
    void Advance(float delta);

private:
    void Show(int frame);
    // The object's SpriteTargets, found again only when its components change.
    const std::vector<SpriteTarget*>& Targets();
    std::vector<SpriteTarget*> targets_;
    uint32_t targetsVersion_ = 0;
    bool targetsFound_ = false;
    const SpriteFrameClip* clip_ = nullptr;
    std::string clipName_;
    float time_ = 0;
    int frame_ = -1;
    bool playing_ = false;
};

}  // namespace engine
