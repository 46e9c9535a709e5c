/*
 * Keeps a toggle's state, its graphic and its group in step. Set changes the state, shows or hides
 * the graphic, lets the group turn the others off and only then notifies. Toggle and group hold
 * raw pointers to each other, so each one's OnDestroy unlinks the other.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/ui/graphic.h"

namespace engine {

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnDestroy() { SetGroup(nullptr); }

Graphic* Toggle::graphic() const { return dynamic_cast<Graphic*>(graphic_.Get()); }

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic()) g->SetEnabled(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_) group_->Remove(this);
    group_ = group;
    if (group_) {
        group_->Add(this);
        // A toggle that joins while on turns the group's others off.
        if (isOn_) group_->TurnedOn(this);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    // The last toggle of a group that can't be all off stays on.
    if (!on && isOn_ && group_ && !group_->allowSwitchOff && group_->ActiveToggle() == this) return;
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    if (on && group_) group_->TurnedOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable() || !isActiveAndEnabled()) return;
    SetIsOn(!isOn_);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::OnDestroy() {
    for (Toggle* t : toggles_) t->group_ = nullptr;
    toggles_.clear();
}

void ToggleGroup::Add(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Remove(Toggle* t) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), t), toggles_.end());
}

void ToggleGroup::TurnedOn(Toggle* on) {
    // A copy, since a listener may join or leave the group during the loop.
    auto snapshot = toggles_;
    for (Toggle* t : snapshot)
        if (t != on && t->isOn()) {
            // Written directly, not through Set, which can refuse to turn off the first toggle
            // found on.
            t->isOn_ = false;
            t->ShowGraphic();
            t->onValueChanged.Invoke(false);
        }
}

}  // namespace engine
