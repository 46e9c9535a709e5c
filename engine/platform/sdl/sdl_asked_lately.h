#pragma once
// What the backend's keepers of pictures were asked for in this frame and the one before: a keeper
// makes or reads its copy only of what is asked for again, so a picture shown once costs nothing.
#include <set>

namespace engine {

template <class Key>
class AskedLately {
public:
    // Whether `key` was asked for already, in this frame or the one before; if not, it is now.
    bool AskedAgain(const Key& key) {
        if (now_.count(key) || before_.count(key)) return true;
        now_.insert(key);
        return false;
    }
    // Whether `key` was asked for in the frame before; either way it is asked for in this one.
    bool AskedTwoFramesRunning(const Key& key) {
        now_.insert(key);
        return before_.count(key) != 0;
    }
    void NextFrame() {
        before_.swap(now_);
        now_.clear();
    }
    template <class Pred>
    void DropIf(Pred pred) {
        std::erase_if(now_, pred);
        std::erase_if(before_, pred);
    }

private:
    std::set<Key> now_, before_;
};

}  // namespace engine
