/*
 * Keeps the known ids, the waiting ids and the active one in step; putting a dialog up or down
 * goes through Force, which sets the state before it calls onForce.
 */
#include "services/dev/debug/dialog_queue.h"

#include <algorithm>

namespace dev {

int DialogQueue::Create() {
    ids_.insert(++lastId_);
    return lastId_;
}

void DialogQueue::Force(int id, bool on) {
    active_ = on ? id : -1;
    shadeOn_ = on;
    if (onForce) onForce(id, on);
}

void DialogQueue::Show(int id, bool on) {
    if (!Has(id)) return;
    if (on) {
        // Already up or already waiting: nothing changes.
        if (id == active_ || std::find(queue_.begin(), queue_.end(), id) != queue_.end()) return;
        if (shadeOn_)
            queue_.push_back(id);
        else
            Force(id, true);
        return;
    }
    bool wasActive = id == active_;
    if (wasActive) Force(id, false);
    queue_.erase(std::remove(queue_.begin(), queue_.end(), id), queue_.end());
    // With 1 up and 2 and 3 waiting, hiding 1 brings up 2. It must leave the queue first, or Show
    // would take it as already waiting and return.
    if (wasActive && !queue_.empty()) {
        int next = queue_.front();
        queue_.erase(queue_.begin());
        Show(next, true);
    }
}

bool DialogQueue::Destroy(int id) {
    if (!Has(id)) return false;
    if (id == active_) Show(id, false);
    queue_.erase(std::remove(queue_.begin(), queue_.end(), id), queue_.end());
    ids_.erase(id);
    return true;
}

// Uses Force rather than Show so no waiting dialog comes up. Ids start from 1 again, so old ones
// must be dropped.
void DialogQueue::DestroyAll() {
    if (active_ != -1) Force(active_, false);
    ids_.clear();
    queue_.clear();
    lastId_ = 0;
}

}  // namespace dev
