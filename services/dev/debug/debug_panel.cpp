/*
 * Turns keys, swipes and taps into the panel's state and draws that state through the debug
 * overlay. Update reads the input and calls Show, Hide or PressBarAt; a drawn button and a tap
 * both end in Press, so they have the same effect. Layout serves drawing and hit testing alike,
 * which keeps the tap targets on the drawn buttons. The log watcher lives from the first Show to
 * OnDestroy, the overlay window from OnEnable to OnDisable.
 */
#include "services/dev/debug/debug_panel.h"

#include <imgui.h>

#include <algorithm>

#include "engine/app/trace.h"
#include "engine/debug/debug_overlay.h"
#include "engine/input/input.h"
#include "engine/object/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/frame_clock.h"

namespace dev {

DebugPanel* DebugPanel::Instance(engine::World& world) {
    if (!world.devMode()) return nullptr;
    return &world.PersistentComponent<DebugPanel>(kObjectName);
}

DebugPanel* DebugPanel::Find(const engine::World& world) {
    return world.FindPersistentComponent<DebugPanel>(kObjectName);
}

// Uses Find, so asking never creates the panel; no panel counts as not shown.
bool DebugPanel::IsDebug(const engine::World& world) {
    DebugPanel* p = Find(world);
    return p && p->isDebug();
}

void DebugPanel::Show() {
    if (!world().devMode()) return;
    if (!shown_) engine::Trace::Line("dev", "debug panel shown");
    shown_ = true;
    // The watcher is added once and Hide leaves it on, so messages logged while the bar is hidden
    // still reach the console and a second Show doesn't double them.
    if (!everShown_) {
        // The console gathers from the first show on.
        everShown_ = true;
        watcher_ = engine::Log::AddWatcher([this](engine::LogLevel l, std::string_view t) { Receive(l, t); });
    }
}

// Only the bar goes. The console and the frame rate keep their own flags and stay on screen.
void DebugPanel::Hide() {
    if (shown_) engine::Trace::Line("dev", "debug panel hidden");
    shown_ = false;
}

// The text arrives as a view, so the ring is given its own string copy.
void DebugPanel::Receive(engine::LogLevel level, std::string_view text) {
    LogType type = LogTypeOf(level);
    logs_.Add({std::string(text), {}, type});
    console_.Add(type, text);
}

// The enum's value is the index into kButtonNames and into the layout's buttons, so all three must
// keep the same order.
void DebugPanel::Press(BarButton button) {
    if (!shown_) return;
    engine::Trace::Line("click", std::string("debug panel ") + kButtonNames[static_cast<int>(button)]);
    switch (button) {
        case BarButton::Fps: showFps_ = !showFps_; break;
        case BarButton::Console: consoleShown_ = !consoleShown_; break;
        case BarButton::Custom:
            if (customAction) customAction();
            break;
    }
}

// The bar takes the middle half of the width. On a 1000 by 800 screen the box starts at x 250 and
// is 500 by 60; buttons are 162.5 by 48 with gaps of 3.125, so they start at 253.125, 418.75 and
// 584.375, with y at 6. The font size is cut to whole pixels, here 25.
DebugPanel::BarLayout DebugPanel::Layout(float screenWidth, float screenHeight) {
    BarLayout l;
    float w = screenWidth / 2, h = 0.075f * screenHeight;
    l.box = {w / 2, 0, w, h};
    float bw = 0.325f * w, bh = 0.8f * h;
    float gap = (w - 3 * bw) / 4;
    for (int i = 0; i < 3; ++i) l.buttons[i] = {w / 2 + gap + i * (bw + gap), (h - bh) / 2, bw, bh};
    l.fontSize = static_cast<float>(static_cast<int>(0.05f * w));
    return l;
}

// The point must have a top-left origin, as in Layout. A tap in a gap between buttons presses
// nothing and gives false.
bool DebugPanel::PressBarAt(engine::Vec2 p, float screenWidth, float screenHeight) {
    BarLayout l = Layout(screenWidth, screenHeight);
    for (int i = 0; i < 3; ++i)
        if (l.buttons[i].Contains(p)) {
            Press(static_cast<BarButton>(i));
            return true;
        }
    return false;
}

void DebugPanel::Update() {
    if (!world().devMode()) return;
    engine::Input* input = world().GetSystem<engine::Input>();
    if (!input) return;
    float sw = static_cast<float>(input->screenWidth()), sh = static_cast<float>(input->screenHeight());

    if (input->GetKeyDown(kToggleKey)) {
        if (shown_)
            Hide();
        else
            Show();
    }
    // Show and Hide can be repeated, so a swipe down with the bar already up changes nothing.
    switch (swipe_.Update(input->allTouches(), sh)) {
        case SwipeDetector::Gesture::Down: Show(); break;
        case SwipeDetector::Gesture::Up: Hide(); break;
        case SwipeDetector::Gesture::None: break;
    }
    // Taps that reach the game (scripted ones, and every tap when the overlay isn't drawn) press the
    // bar's buttons; a click the overlay took is pressed by the overlay itself.
    if (shown_ && input->GetMouseButtonDown() && input->touchCount() <= 1) {
        // The mouse's y counts up from the bottom and is flipped for the layout: 780 on a screen
        // 800 high becomes 20, inside the buttons. Several touches at once are left out above, so
        // a three-finger swipe doesn't press a button.
        engine::Vec2 m = input->mousePosition();
        PressBarAt({m.x, sh - m.y}, sw, sh);
    }
    // Frames are counted only while the overlay is on, so the running average leaves out the time
    // it was hidden.
    if (showFps_) fps_.Frame(engine::Time::DeltaTime(), world().clock().timeScale);
}

void DebugPanel::OnEnable() {
    // Hidden, the panel draws nothing, so the overlay makes no frame and a still screen stays still.
    overlayWindow_ = engine::DebugOverlay::AddWindow(
        "Debug panel", [this] { Draw(); }, [this] { return shown_ || showFps_ || consoleShown_; });
}

// The window's callbacks hold this pointer, so they must be removed before the component goes.
void DebugPanel::OnDisable() { engine::DebugOverlay::RemoveWindow(overlayWindow_); }

void DebugPanel::OnDestroy() {
    // Zero means no watcher, as when the panel was never shown.
    if (watcher_) engine::Log::RemoveWatcher(watcher_);
    watcher_ = 0;
}

void DebugPanel::Draw() {
    if (!shown_ && !showFps_ && !consoleShown_) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const ImGuiWindowFlags fixed = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollbar |
                                   ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    if (shown_) {
        BarLayout l = Layout(screen.x, screen.y);
        ImGui::SetNextWindowPos(ImVec2(l.box.x, l.box.y));
        ImGui::SetNextWindowSize(ImVec2(l.box.width, l.box.height));
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
        // ImGui needs End even when Begin returns false, so End and the matching style pop stand
        // outside the if.
        if (ImGui::Begin("##debugbar", nullptr, fixed)) {
            // The scale is a factor, so the wanted pixel size is divided by the current font size;
            // the floor of 0.5 keeps small screens from shrinking the text further.
            ImGui::SetWindowFontScale(std::max(0.5f, l.fontSize / ImGui::GetFontSize()));
            for (int i = 0; i < 3; ++i) {
                // Cursor positions count from the window's corner, while the layout uses screen
                // pixels, so the box's origin is taken off.
                ImGui::SetCursorPos(ImVec2(l.buttons[i].x - l.box.x, l.buttons[i].y - l.box.y));
                if (ImGui::Button(kButtonNames[i], ImVec2(l.buttons[i].width, l.buttons[i].height)))
                    Press(static_cast<BarButton>(i));
            }
        }
        ImGui::End();
        ImGui::PopStyleVar();
    }
    if (consoleShown_) {
        // Below the bar and right of the frame-rate overlay's place, so neither hides the other.
        float top = 0.075f * screen.y + 6, left = screen.x / 5 + 24;
        ImGui::SetNextWindowPos(ImVec2(left, top), ImGuiCond_Always);
        // On a 1000 by 800 screen the console starts at x 224, is 760 by 360 and leaves 16 pixels
        // free on the right.
        ImGui::SetNextWindowSize(ImVec2(screen.x - left - 16, screen.y * 0.45f), ImGuiCond_Always);
        ImGui::SetNextWindowBgAlpha(0.85f);
        if (ImGui::Begin("Console", nullptr,
                         ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                             ImGuiWindowFlags_NoSavedSettings)) {
            const std::string& text = console_.text();
            // A leading line break is stepped over so the console doesn't open with a blank line;
            // testing for empty text comes first.
            if (text.empty())
                ImGui::TextDisabled("(nothing logged since the panel was first shown)");
            else
                ImGui::TextUnformatted(text.c_str() + (text[0] == '\n' ? 1 : 0));
            // Follows new messages only when the view is within 4 pixels of the end, so a reader
            // who has scrolled up is left in place.
            if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 4) ImGui::SetScrollHereY(1.0f);
        }
        ImGui::End();
    }
    if (showFps_) {
        // The position is set only when the window appears, so it can be dragged; the place read
        // back below is used the next time it is shown.
        ImGui::SetNextWindowPos(ImVec2(fpsWindowAt_.x, fpsWindowAt_.y), ImGuiCond_Appearing);
        ImGui::SetNextWindowSize(ImVec2(screen.x / 5, screen.y / 10), ImGuiCond_Always);
        engine::Color c = fps_.color();
        ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(c.r, c.g, c.b, c.a));
        ImGui::SetNextWindowBgAlpha(0.6f);
        if (ImGui::Begin("##fps", nullptr,
                         ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                             ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoSavedSettings)) {
            ImGui::SetWindowFontScale(std::max(0.5f, (screen.y / 30) / ImGui::GetFontSize()));
            // The rate stays empty until the meter's first sample, so dashes stand in for it.
            std::string label = fps_.rate().empty() ? std::string("-- FPS\n-- AVR") : fps_.Label();
            ImVec2 size = ImGui::CalcTextSize(label.c_str());
            ImVec2 avail = ImGui::GetWindowSize();
            ImGui::SetCursorPos(
                ImVec2(std::max(0.0f, (avail.x - size.x) / 2), std::max(0.0f, (avail.y - size.y) / 2)));
            ImGui::TextUnformatted(label.c_str());
            ImVec2 at = ImGui::GetWindowPos();
            fpsWindowAt_ = {at.x, at.y};
        }
        ImGui::End();
        ImGui::PopStyleColor();
    }
}

}  // namespace dev
