#pragma once
// The order in which the development dialogs show: one at a time over a shade; a dialog shown
// while another is open waits in a queue and comes up when the open one is hidden.
#include <functional>
#include <set>
#include <vector>

namespace dev {

class DialogQueue {
public:
    // Called when a dialog is put on (id) or everything is put off (id -1, on false).
    std::function<void(int id, bool on)> onForce;

    // A new id (1, 2, ...).
    int Create();
    bool Has(int id) const { return ids_.count(id) > 0; }
    void Show(int id, bool on);
    bool Destroy(int id);
    void DestroyAll();

    int active() const { return active_; }  // -1 when none
    bool shadeOn() const { return shadeOn_; }
    const std::vector<int>& queued() const { return queue_; }

private:
    void Force(int id, bool on);
    std::set<int> ids_;
    std::vector<int> queue_;
    int lastId_ = 0;
    int active_ = -1;
    bool shadeOn_ = false;
};

}  // namespace dev
