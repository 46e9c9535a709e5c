/*
 * Holds the registered debug windows and the overlay's flags in one shared state that is created
 * on first use. DrawWindows calls the windows in the order they were added.
 */
#include "engine/debug/debug_overlay.h"

#include <algorithm>

namespace engine {
namespace {
struct Entry {
    int token;
    std::string name;
    DebugOverlay::Window draw;
    std::function<bool()> shows;
};
struct State {
    std::vector<Entry> windows;
    // Tokens start at 1 and only count up, so 0 is never handed out and a removed window's token
    // isn't used again.
    int next = 1;
    bool visible = true;
    bool wantsPointer = false;
    bool wantsKeyboard = false;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

int DebugOverlay::AddWindow(std::string name, Window draw, std::function<bool()> shows) {
    State& s = S();
    s.windows.push_back({s.next, std::move(name), std::move(draw), std::move(shows)});
    return s.next++;
}

void DebugOverlay::RemoveWindow(int token) {
    auto& w = S().windows;
    w.erase(std::remove_if(w.begin(), w.end(), [&](const Entry& e) { return e.token == token; }), w.end());
}

bool DebugOverlay::visible() { return S().visible; }
void DebugOverlay::SetVisible(bool on) { S().visible = on; }
size_t DebugOverlay::windowCount() { return S().windows.size(); }

bool DebugOverlay::anyShown() {
    const State& s = S();
    return s.visible && std::any_of(s.windows.begin(), s.windows.end(),
                                    [](const Entry& e) { return !e.shows || e.shows(); });
}
bool DebugOverlay::wantsPointer() { return S().wantsPointer; }
bool DebugOverlay::wantsKeyboard() { return S().wantsKeyboard; }

void DebugOverlay::SetWants(bool pointer, bool keyboard) {
    S().wantsPointer = pointer;
    S().wantsKeyboard = keyboard;
}

void DebugOverlay::DrawWindows() {
    State& s = S();
    if (!s.visible) return;
    // Because of the copy, a window added during the pass first draws in the next one, and a
    // window removed by an earlier one is still drawn this time.
    auto snapshot = s.windows;  // a window may remove itself
    for (auto& e : snapshot) e.draw();
}

}  // namespace engine
