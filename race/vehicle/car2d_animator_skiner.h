#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {
class GameObject;
}

// The skin switcher of a model: shows one suit and one gun out of named object sets (Bob's suit and
// gun, the menus' preview models), and poses damage looks by "sampling" a named clip at a whole
// second (the car's hull damage: "HullDamage" at 0, 1 or 2). An object listed in several sets stays
// shown whenever the active set lists it too.
class Car2DAnimatorSkiner : public engine::Component {
public:
    struct SuitSet {
        std::string name;
        std::vector<engine::Handle<engine::GameObject>> objects;
        engine::Handle<engine::GameObject> lightUp;  // highlight while a gun's description is open
    };
    std::vector<SuitSet> suitSets;
    std::vector<SuitSet> gunsSets;
    // Clips by name: the object set shown at each whole second of the clip.
    std::map<std::string, std::vector<std::vector<engine::Handle<engine::GameObject>>>> clips;
    int activeSuit = -1;  // k >= 1 shows suitSets[k - 1], 0 none, -1 not chosen yet
    int activeGun = -1;

    virtual void Init();
    void ChangeSuit(const std::string& type);
    void ChangeSuit(int index);
    void ChangeSuit();
    void ChangeGun(const std::string& type, bool isDescription);
    void ChangeGun(int index);
    void ChangeGun(bool isDescription);
    // Shows the pose of the clip at that second; a missing clip or second changes nothing.
    virtual void ChangeProgres(int progres, const std::string& animation, const std::string& boolname);

    // The sampled second of a clip, -1 before the first sample.
    int SampledSecond(const std::string& animation) const;

private:
    static void Show(std::vector<SuitSet>& sets, int k);
    bool _isInited = false;
    std::map<std::string, int> sampled_;
};
