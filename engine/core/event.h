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

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&& o) noexcept : entries_(std::move(o.entries_)), lastToken_(o.lastToken_) {
        o.entries_.clear();
    }
    Event& operator=(Event&& o) noexcept {
        if (this != &o) {
            for (Entry* e : entries_) Unlist(e, false);
            entries_ = std::move(o.entries_);
            o.entries_.clear();
            lastToken_ = o.lastToken_;
        }
        return *this;
    }
    // Raises under way still call the handlers they hold, as they would have held a shared copy.
    ~Event() {
        for (Entry* e : entries_) Unlist(e, false);
    }

    EventToken Add(Handler handler) {
        EventToken token = ++lastToken_;
        entries_.push_back(new Entry{token, std::move(handler)});
        return token;
    }
    bool Remove(EventToken token) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->token == token) {
                Entry* e = *it;
                entries_.erase(it);
                Unlist(e, true);
                return true;
            }
        }
        return false;
    }
    void Raise(Args... args) const {
        const size_t n = entries_.size();
        if (n == 0) return;
        // The handlers as they are now, each held for its call (a few, most events, on the stack), so
        // one removed meanwhile, even the running one, or the whole event destroyed by a handler,
        // frees nothing still to be called; nothing of the event is read once the calls begin.
        constexpr size_t kFew = 4;
        Entry* few[kFew];
        std::unique_ptr<Entry*[]> many;
        Entry** held = few;
        if (n > kFew) {
            many.reset(new Entry*[n]);
            held = many.get();
        }
        for (size_t i = 0; i < n; ++i) {
            held[i] = entries_[i];
            ++held[i]->holds;
        }
        const Release release{held, n};
        for (size_t i = 0; i < n; ++i)
            if (!held[i]->removed) held[i]->handler(args...);
    }
    void operator()(Args... args) const { Raise(args...); }
    void Clear() {
        std::vector<Entry*> gone;
        gone.swap(entries_);
        for (Entry* e : gone) Unlist(e, true);
    }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

private:
    struct Entry {
        EventToken token;
        Handler handler;
        bool removed = false;  // not to be called again
        bool listed = true;    // in an event's list, which owns it
        // Raises under way that hold it. Everything runs on the main thread, so a plain count does
        // what a shared pointer's atomic one did.
        uint32_t holds = 0;
    };
    // Out of the list: freed now, or by the last raise that holds it.
    static void Unlist(Entry* e, bool removed) {
        e->listed = false;
        e->removed = e->removed || removed;
        if (e->holds == 0) delete e;
    }
    struct Release {
        Entry** held;
        size_t n;
        ~Release() {
            for (size_t i = 0; i < n; ++i)
                if (--held[i]->holds == 0 && !held[i]->listed) delete held[i];
        }
    };
    std::vector<Entry*> entries_;  // owned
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
