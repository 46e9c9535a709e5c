#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

using EventToken = uint64_t;

// A multicast event: handlers added and removed by token, run in the order they were added. During a
// raise, a handler removed by an earlier one (or by itself) does not run again, and one added does not
// run until the next raise (as a widget's UiEvent).
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    EventToken Add(Handler handler) {
        EventToken token = ++lastToken_;
        entries_.push_back(std::make_shared<Entry>(Entry{token, std::move(handler), false}));
        return token;
    }
    bool Remove(EventToken token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->token == token) {
                (*it)->removed = true;
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    void Raise(Args... args) const {
        if (entries_.empty()) return;
        // The handlers as they are now, each held for its call; a few (most events) on the stack.
        constexpr size_t kFew = 4;
        if (entries_.size() <= kFew) {
            std::shared_ptr<Entry> few[kFew];
            const size_t n = entries_.size();
            for (size_t i = 0; i < n; ++i) few[i] = entries_[i];
            for (size_t i = 0; i < n; ++i)
                if (!few[i]->removed) few[i]->handler(args...);
            return;
        }
        auto snapshot = entries_;
        for (const auto& e : snapshot)
            if (!e->removed) e->handler(args...);
    }
    void operator()(Args... args) const { Raise(args...); }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

private:
    struct Entry {
        EventToken token;
        Handler handler;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    EventToken lastToken_ = 0;
};

// Removes one subscription when it goes; components keep these for what they subscribed on enable.
class Subscription {
public:
    Subscription() = default;
    template <class... Args>
    Subscription(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        EventToken token = event.Add(std::move(handler));
        remove_ = [&event, token] { event.Remove(token); };
    }
    Subscription(Subscription&& o) noexcept : remove_(std::move(o.remove_)) { o.remove_ = nullptr; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Release();
            remove_ = std::move(o.remove_);
            o.remove_ = nullptr;
        }
        return *this;
    }
    ~Subscription() { Release(); }
    void Release() {
        if (remove_) remove_();
        remove_ = nullptr;
    }
    bool Active() const { return static_cast<bool>(remove_); }

private:
    std::function<void()> remove_;
};

}  // namespace engine
