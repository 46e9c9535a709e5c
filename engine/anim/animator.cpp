/*
 * Picks a clip by testing states in order against named bools and floats, and hands it to the
 * AnimationPlayer on the same object. LoadController fills the parameters and states from JSON;
 * Start and Update both run Evaluate, which starts a clip only when the chosen state's index
 * changes. The order of states is therefore their priority, and a parameter that is set takes
 * effect at the next Evaluate.
 */
#include "engine/anim/animator.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/anim/animation_player.h"
#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"
#include "engine/object/game_object.h"

namespace engine {

// Adds to what is already there: loaded states go behind earlier ones and so rank below them,
// while parameters of the same name are overwritten.
bool Animator::LoadController(const std::string& name) {
    auto text = Resources::LoadText("clips/" + name);
    if (!text) return false;
    auto j = engine::ParseJsonOrDiscarded(*text);
    if (j.is_discarded() || !j.is_object() || !j.contains("states") || !j["states"].is_array()) {
        Log::Error("Animator controller can't be read: clips/" + name + " (needs a \"states\" list)");
        return false;
    }
    if (j.contains("parameters") && j["parameters"].is_object())
        for (auto& [k, v] : j["parameters"].items()) {
            if (v.is_boolean())
                bools_[k] = v.get<bool>();
            else if (v.is_number())
                floats_[k] = engine::JsonAs<float>(v).value_or(0.0f);
        }
    for (const auto& s : j["states"]) {
        State st;
        st.clip = engine::JsonGet(s, "clip", "");
        st.backward = engine::JsonGet(s, "backward", false);
        std::string when = engine::JsonGet(s, "when", "");
        std::istringstream in(when);
        // The three parts are split at spaces: "speed > 0.1" gives speed, > and 0.1, while "open"
        // leaves op empty and becomes an IsTrue test. A threshold that isn't a number reads as 0.
        std::string param, op;
        float value = 0;
        in >> param >> op >> value;
        if (param.empty()) {
            st.test = State::Test::Always;
        } else if (op == ">" || op == "<") {
            st.parameter = param;
            st.test = op == ">" ? State::Test::Greater : State::Test::Less;
            st.threshold = value;
        } else if (param[0] == '!') {
            st.parameter = param.substr(1);
            st.test = State::Test::IsFalse;
        } else {
            st.parameter = param;
            st.test = State::Test::IsTrue;
        }
        if (st.clip.empty()) {
            Log::Error("Animator controller clips/" + name + ": a state without a clip is skipped");
            continue;
        }
        states_.push_back(st);
    }
    return true;
}

void Animator::SetBool(const std::string& name, bool value) { bools_[name] = value; }
// A name that was never set reads as false, so "!name" holds for it.
bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}
void Animator::SetFloat(const std::string& name, float value) { floats_[name] = value; }
float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0 : it->second;
}

bool Animator::Holds(const State& s) const {
    switch (s.test) {
        case State::Test::Always: return true;
        case State::Test::IsTrue: return GetBool(s.parameter);
        case State::Test::IsFalse: return !GetBool(s.parameter);
        case State::Test::Greater: return GetFloat(s.parameter) > s.threshold;
        case State::Test::Less: return GetFloat(s.parameter) < s.threshold;
    }
    return false;
}

AnimationPlayer& Animator::Player() {
    AnimationPlayer& p = gameObject().GetOrAddComponent<AnimationPlayer>();
    // Leaves the choice of clip to the states, so that the player's Start doesn't play its default
    // clip.
    p.playAutomatically = false;
    return p;
}

void Animator::Start() { Evaluate(); }
void Animator::Update() { Evaluate(); }

void Animator::Evaluate() {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (!Holds(states_[i])) continue;
        // The same state goes on undisturbed, even when its clip has finished. When no state
        // holds, nothing changes: the last clip plays on and currentIndex_ stays, so returning to
        // that state doesn't restart it.
        if (static_cast<int>(i) == currentIndex_) return;
        currentIndex_ = static_cast<int>(i);
        current_ = states_[i].clip;
        if (states_[i].backward)
            Player().PlayBackward(current_);
        else
            Player().Play(current_);
        return;
    }
}

}  // namespace engine
