/*
 * Runs the listed clients in order and lets them list or remove components from inside the walk:
 * entries are blanked while it runs and erased once it is over.
 */
#include "engine/render/draw_prep.h"

#include <algorithm>

#include "engine/object/component.h"

namespace engine {

void DrawPrep::Add(Component& owner, Client& client) { entries_.push_back({&owner, &client}); }

void DrawPrep::Remove(const Component& owner) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.client && e.owner.Get() == &owner; });
    if (it == entries_.end()) return;
    if (!running_) {
        entries_.erase(it);  // a world that never draws never runs the list: it must not fill up
        return;
    }
    // Erasing now would shift the later entries under Run's index, and one would be skipped.
    it->client = nullptr;  // dropped after the walk
    gaps_ = true;
}

void DrawPrep::Run() {
    running_ = true;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        Entry& e = entries_[i];
        if (!e.client) continue;
        Component* owner = e.owner.Get();
        if (!owner) {
            e.client = nullptr;
            gaps_ = true;
            continue;
        }
        // PrepareDraw may add an entry and so move the vector's storage; `e` must not be used
        // after it.
        if (owner->isActiveAndEnabled()) e.client->PrepareDraw();
    }
    running_ = false;
    if (!gaps_) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.client; }),
                   entries_.end());
    gaps_ = false;
}

}  // namespace engine
