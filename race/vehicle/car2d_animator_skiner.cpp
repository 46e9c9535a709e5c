/*
 * Chooses which objects are visible for a suit, a gun and an animation pose by switching them on
 * and off. Suits and guns share Show and are numbered from 1, with 0 hiding every set, while the
 * poses of a clip count from 0. Init only fills in numbers still at -1; the ChangeSuit and
 * ChangeGun calls do the showing.
 */
#include "race/vehicle/car2d_animator_skiner.h"

#include <algorithm>

#include "core/progress/progress.h"
#include "engine/object/game_object.h"

namespace {
// Gives the position plus one, or 0 when the name is absent. The later of two equal names wins:
// for A, B, A the answer for A is 3.
int LastIndexOf(const std::vector<Car2DAnimatorSkiner::SuitSet>& sets, const std::string& name) {
    int found = 0;
    for (size_t i = 0; i < sets.size(); ++i)
        if (sets[i].name == name) found = static_cast<int>(i) + 1;
    return found;
}

bool Lists(const std::vector<engine::Handle<engine::GameObject>>& set, const engine::GameObject* o) {
    return std::any_of(set.begin(), set.end(), [&](const auto& h) { return h.Get() == o; });
}
}  // namespace

void Car2DAnimatorSkiner::Init() {
    if (_isInited) return;
    _isInited = true;
    if (activeSuit == -1) activeSuit = Progress::Player().activeSuit;
    if (activeGun == -1) activeGun = 0;  // the saved gun is chosen by name (ChangeGun)
}

void Car2DAnimatorSkiner::Show(std::vector<SuitSet>& sets, int k) {
    for (size_t i = 0; i < sets.size(); ++i)
        for (auto& h : sets[i].objects) {
            engine::GameObject* o = h.Get();
            if (!o) continue;
            // An object may belong to several sets. With k = 1 and an object in sets 1 and 2, the
            // visit to set 2 would switch it off again if Lists didn't find it in the chosen set.
            // A k outside the sets hides everything.
            const bool shown =
                static_cast<int>(i) == k - 1 ||
                (k >= 1 && k <= static_cast<int>(sets.size()) && Lists(sets[k - 1].objects, o));
            o->SetActive(shown);
        }
}

void Car2DAnimatorSkiner::ChangeSuit(const std::string& type) {
    activeSuit = LastIndexOf(suitSets, type);
    ChangeSuit();
}
void Car2DAnimatorSkiner::ChangeSuit(int index) {
    activeSuit = index;
    ChangeSuit();
}
void Car2DAnimatorSkiner::ChangeSuit() { Show(suitSets, activeSuit); }

void Car2DAnimatorSkiner::ChangeGun(const std::string& type, bool isDescription) {
    activeGun = LastIndexOf(gunsSets, type);
    ChangeGun(isDescription);
}
void Car2DAnimatorSkiner::ChangeGun(int index) {
    activeGun = index;
    ChangeGun(false);
}
void Car2DAnimatorSkiner::ChangeGun(bool isDescription) {
    Show(gunsSets, activeGun);
    for (auto& s : gunsSets) {
        const bool any =
            std::any_of(s.objects.begin(), s.objects.end(), [](const auto& h) { return h.Get(); });
        // The light follows isDescription in every set, not just the chosen one. A set with no
        // live object keeps its light as it was.
        if (any)
            if (engine::GameObject* l = s.lightUp.Get()) l->SetActive(isDescription);
    }
}

void Car2DAnimatorSkiner::ChangeProgres(int progres, const std::string& animation, const std::string&) {
    auto it = clips.find(animation);
    // Returns before anything is switched, so an unknown clip or pose leaves the last one showing.
    if (it == clips.end() || progres < 0 || progres >= static_cast<int>(it->second.size())) return;
    auto& poses = it->second;
    for (size_t i = 0; i < poses.size(); ++i)
        for (auto& h : poses[i])
            if (engine::GameObject* o = h.Get()) o->SetActive(false);
    // Comes after all poses are off, so an object shared by two poses ends up on.
    for (auto& h : poses[progres])
        if (engine::GameObject* o = h.Get()) o->SetActive(true);
    sampled_[animation] = progres;
}

// Gives -1 until ChangeProgres has shown a pose of that clip.
int Car2DAnimatorSkiner::SampledSecond(const std::string& animation) const {
    auto it = sampled_.find(animation);
    return it == sampled_.end() ? -1 : it->second;
}
