#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/object/component.h"

namespace engine {

using ListenerId = uint64_t;

// A widget's listener list (a button's onClick, a slider's onValueChanged). Listeners run in the
// order they were added. During an invoke, a listener removed by an earlier one (or by itself)
// does not run again, and one added does not run until the next invoke. A listener added with an
// owner component is skipped once that owner is destroyed.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    ListenerId AddListener(Listener listener) { return Add(std::move(listener), Handle<Component>()); }
    ListenerId AddListener(const Component* owner, Listener listener) {
        return Add(std::move(listener), owner);
    }
    bool RemoveListener(ListenerId id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->removed = true;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    size_t listenerCount() const { return entries_.size(); }

    void Invoke(Args... args) {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e->removed) continue;
            if (e->hasOwner && !e->owner.Alive()) continue;
            e->listener(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
        Handle<Component> owner;
        bool hasOwner = false;
        bool removed = false;
    };
    ListenerId Add(Listener listener, Handle<Component> owner) {
        auto e = std::make_shared<Entry>();
        e->id = ++lastId_;
        e->listener = std::move(listener);
        e->hasOwner = owner.Alive();
        e->owner = owner;
        entries_.push_back(std::move(e));
        return lastId_;
    }
    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
