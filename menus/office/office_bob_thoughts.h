#pragma once
// Bob's thought cloud in the office: while a suit's description is open he thinks of that suit
// (not of "Vektar", the suit without a skill). The cloud pops in with "cloud_show" and out with
// "cloud_hide"; a change of thought first lets the old cloud go.
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"

namespace engine {
class GameObject;
}

class OfficeBobThoughts : public engine::Component {
public:
    static constexpr const char* SHOW_ANIM = "cloud_show";
    static constexpr const char* HIDE_ANIM = "cloud_hide";
    static constexpr float kClipLength = 0.25f;

    struct OfficeBobSuitThought {
        std::string type;
        engine::Handle<engine::GameObject> cloud;
    };
    std::vector<OfficeBobSuitThought> types;
    engine::Handle<engine::GameObject> _cloudRoot;  // what the clips scale
    std::string currentThought;
    bool _isOpened = false;

    void OnEnable() override;
    void Update() override;
    void ChangeThought(const std::string& name, bool show);
    void EnableThought(const std::string& name);

    const std::string& lastClip() const { return lastClip_; }
    bool clipPlaying() const { return clipLeft_ > 0; }

private:
    void Play(const char* clip);
    engine::Routine Change(std::string name);
    engine::RoutineHandle change_;
    std::string lastClip_;
    float clipLeft_ = 0;
};
