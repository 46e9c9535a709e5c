#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// The immediate-mode overlay of the debug tools (Dear ImGui), drawn over the game in the
// windowed program. Tools register windows: each is a function that makes ImGui calls and runs
// once per presented frame while the overlay is shown. Headless there is no ImGui frame, so
// the functions never run and cost nothing.
class DebugOverlay {
public:
    using Window = std::function<void()>;

    // Returns a token for RemoveWindow. `shows` says whether the window has anything to draw now;
    // without it the window always has. While no window has, no overlay frame is made or shown.
    static int AddWindow(std::string name, Window draw, std::function<bool()> shows = {});
    static void RemoveWindow(int token);
    static bool visible();
    static void SetVisible(bool on);
    static size_t windowCount();
    // Whether the overlay is visible and some window has something to draw.
    static bool anyShown();
    // Whether ImGui took the last pointer or key event (the game then ignores it).
    static bool wantsPointer();
    static bool wantsKeyboard();

    // Called by the platform's ImGui glue between its NewFrame and Render.
    static void DrawWindows();
    static void SetWants(bool pointer, bool keyboard);
};

}  // namespace engine
