// The engine's two listener lists, Event and a widget's UiEvent, treat changes made during a raise
// alike: a handler removed before its turn does not run, one added runs from the next raise on.
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_event.h"

namespace {

using engine::Event;
using engine::UiEvent;

// One face over both kinds of list.
template <class E>
struct ListOps;

template <>
struct ListOps<Event<int>> {
    using Id = engine::EventToken;
    template <class F>
    static Id Add(Event<int>& e, F f) {
        return e.Add(f);
    }
    static bool Remove(Event<int>& e, Id id) { return e.Remove(id); }
    static void Raise(Event<int>& e, int v) { e.Raise(v); }
    static void Clear(Event<int>& e) { e.Clear(); }
    static size_t Count(const Event<int>& e) { return e.Count(); }
};

template <>
struct ListOps<UiEvent<int>> {
    using Id = engine::ListenerId;
    template <class F>
    static Id Add(UiEvent<int>& e, F f) {
        return e.AddListener(f);
    }
    static bool Remove(UiEvent<int>& e, Id id) { return e.RemoveListener(id); }
    static void Raise(UiEvent<int>& e, int v) { e.Invoke(v); }
    static void Clear(UiEvent<int>& e) { e.RemoveAllListeners(); }
    static size_t Count(const UiEvent<int>& e) { return e.listenerCount(); }
};

template <class E>
class ListenerListTest : public ::testing::Test {
protected:
    using Ops = ListOps<E>;
    using Id = typename Ops::Id;
    E list;
    std::vector<std::string> seen;

    auto Record(const std::string& name) {
        return [this, name](int v) { seen.push_back(name + std::to_string(v)); };
    }
};

using ListKinds = ::testing::Types<Event<int>, UiEvent<int>>;
TYPED_TEST_SUITE(ListenerListTest, ListKinds);

TYPED_TEST(ListenerListTest, AHandlerRemovedDuringARaiseDoesNotRunAndOneAddedWaitsForTheNext) {
    using Ops = typename TestFixture::Ops;
    auto& list = this->list;
    auto& seen = this->seen;
    typename TestFixture::Id self = 0, later = 0;
    Ops::Add(list, this->Record("first"));
    self = Ops::Add(list, [&](int v) {
        seen.push_back("self" + std::to_string(v));
        EXPECT_TRUE(Ops::Remove(list, self));
        EXPECT_TRUE(Ops::Remove(list, later));  // not yet run this time: it doesn't run
        Ops::Add(list, [&seen](int w) { seen.push_back("added" + std::to_string(w)); });
    });
    later = Ops::Add(list, this->Record("later"));
    Ops::Add(list, this->Record("last"));

    Ops::Raise(list, 1);
    Ops::Raise(list, 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"first1", "self1", "last1", "first2", "last2", "added2"}));
    EXPECT_FALSE(Ops::Remove(list, later)) << "removed once is gone";
    EXPECT_EQ(Ops::Count(list), 3u);
}

TYPED_TEST(ListenerListTest, RemovingOneThatAlreadyRanLeavesTheRestOfTheRaise) {
    using Ops = typename TestFixture::Ops;
    auto& list = this->list;
    typename TestFixture::Id first = Ops::Add(list, this->Record("first"));
    Ops::Add(list, [&](int) { Ops::Remove(list, first); });
    Ops::Add(list, this->Record("third"));

    Ops::Raise(list, 1);
    Ops::Raise(list, 2);
    EXPECT_EQ(this->seen, (std::vector<std::string>{"first1", "third1", "third2"}));
}

TYPED_TEST(ListenerListTest, ClearingDuringARaiseStopsEveryHandlerStillToRun) {
    using Ops = typename TestFixture::Ops;
    auto& list = this->list;
    Ops::Add(list, this->Record("first"));
    Ops::Add(list, [&](int) { Ops::Clear(list); });
    Ops::Add(list, this->Record("third"));

    Ops::Raise(list, 1);
    Ops::Raise(list, 2);
    EXPECT_EQ(this->seen, (std::vector<std::string>{"first1"}));
    EXPECT_EQ(Ops::Count(list), 0u);
}

// The rules hold for any number of handlers: few are held on the stack for a raise, more in a copy.
TEST(EventRaise, TheRulesHoldForFewAndManyHandlers) {
    for (int n : {1, 2, 4, 5, 9}) {
        Event<int> event;
        std::vector<std::string> seen;
        std::vector<engine::EventToken> tokens;
        tokens.push_back(event.Add([&](int v) {
            seen.push_back("h0:" + std::to_string(v));
            if (tokens.size() > 1) event.Remove(tokens.back());  // the last one, not yet run
            event.Add([&seen](int w) { seen.push_back("new:" + std::to_string(w)); });
        }));
        for (int i = 1; i < n; ++i)
            tokens.push_back(event.Add(
                [&seen, i](int v) { seen.push_back("h" + std::to_string(i) + ":" + std::to_string(v)); }));
        event.Raise(1);
        std::vector<std::string> expected{"h0:1"};
        for (int i = 1; i < n - 1; ++i) expected.push_back("h" + std::to_string(i) + ":1");
        EXPECT_EQ(seen, expected) << n << " handlers";
        seen.clear();
        event.Raise(2);
        EXPECT_EQ(seen.front(), "h0:2") << n;
        EXPECT_EQ(seen[1 + std::max(0, n - 2)], "new:2")
            << n << ": the first raise's new handler, now in turn";
    }
}

// A handler taken out of the list while it runs, by itself or with the whole event, is freed only
// once its call is over; the others held by the raise still run as the rules say.
TEST(EventRaise, AHandlerStaysWholeUntilItsCallEndsWhateverItTakesAway) {
    enum class Does { RemoveItself, ClearTheEvent, DestroyTheEvent, RaiseAgainAndRemoveItself };
    struct Case {
        const char* what;
        Does does;
        std::vector<std::string> ran;
    };
    const Case cases[] = {
        {"removes itself", Does::RemoveItself, {"a", "b:start", "b:end", "c"}},
        {"clears the event", Does::ClearTheEvent, {"a", "b:start", "b:end"}},
        {"destroys the event", Does::DestroyTheEvent, {"a", "b:start", "b:end", "c"}},
        {"raises again, then removes itself",
         Does::RaiseAgainAndRemoveItself,
         {"a", "b:start", "a", "b:start", "b:end", "c", "b:end", "c"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> ran;
        int freed = 0;
        // Counts its frees; the name is read after the removal, so a freed one would show.
        struct Tracker {
            Tracker(std::string n, int* f) : name(std::move(n)), freed(f) {}
            ~Tracker() { ++*freed; }
            std::string name;
            int* freed;
        };
        auto event = std::make_unique<Event<int>>();
        Event<int>* raw = event.get();
        auto tracked = [&](const std::string& name) { return std::make_shared<Tracker>(name, &freed); };
        raw->Add([t = tracked("a"), &ran](int) { ran.push_back(t->name); });
        engine::EventToken b = 0;
        b = raw->Add([t = tracked("b"), &ran, &freed, &event, raw, &b, &c](int depth) {
            ran.push_back(t->name + ":start");
            switch (c.does) {
                case Does::RemoveItself: raw->Remove(b); break;
                case Does::ClearTheEvent: raw->Clear(); break;
                case Does::DestroyTheEvent: event.reset(); break;
                case Does::RaiseAgainAndRemoveItself:
                    if (depth == 0) raw->Raise(1);
                    raw->Remove(b);
                    break;
            }
            ran.push_back(t->name + (freed == 0 ? ":end" : ":end, with something freed"));
        });
        raw->Add([t = tracked("c"), &ran](int) { ran.push_back(t->name); });
        ASSERT_EQ(freed, 0) << c.what;  // the trackers handed over live on in the handlers
        raw->Raise(0);
        EXPECT_EQ(ran, c.ran) << c.what;
        const int expectFreed = c.does == Does::ClearTheEvent || c.does == Does::DestroyTheEvent ? 3 : 1;
        EXPECT_EQ(freed, expectFreed) << c.what << ": what left the list is freed once the raise is over";
        event.reset();
        EXPECT_EQ(freed, 3) << c.what;
    }
}

}  // namespace
