#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/object/component.h"

namespace engine {

class AnimationPlayer;

// Chooses a clip from bool and float parameters: states are tried in order and the first whose
// condition holds plays (a changed choice starts its clip from the beginning). It drives the
// AnimationPlayer on its object (added when missing). Controllers can be data files,
// content/clips/<name>.json with a "states" list:
//   {"parameters": {"open": false, "speed": 0},
//    "states": [{"clip": "door_open", "when": "open"}, {"clip": "run", "when": "speed > 0.1"},
//               {"clip": "idle"}]}
// Conditions: "name", "!name", "name > x", "name < x" (a state without one always holds).
class Animator : public Component {
public:
    struct State {
        std::string clip;
        std::string parameter;  // empty: always
        enum class Test { IsTrue, IsFalse, Greater, Less, Always } test = Test::Always;
        float threshold = 0;
        bool backward = false;  // play the clip backward (closing a door with its opening clip)
    };

    void AddState(State state) { states_.push_back(std::move(state)); }
    // Reads a controller file; false (with a log line) when it can't be read.
    bool LoadController(const std::string& name);

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    const std::string& currentState() const { return current_; }

    void Start() override;
    void Update() override;
    // Picks the state for the parameters now and plays it if it changed.
    void Evaluate();

private:
    bool Holds(const State& s) const;
    AnimationPlayer& Player();
    std::vector<State> states_;
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::string current_;
    int currentIndex_ = -1;
};

}  // namespace engine
