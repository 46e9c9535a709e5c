#include "engine/debug/debug_overlay.h"

#include <gtest/gtest.h>

using engine::DebugOverlay;

// The overlay makes a frame only while some window has something to draw: a hidden debug panel
// must leave a still screen still.
TEST(DebugOverlayTest, IsShownOnlyWhileAWindowHasSomethingToDraw) {
    bool panelShown = false;
    const int panel = DebugOverlay::AddWindow(
        "panel", [] {}, [&] { return panelShown; });
    EXPECT_FALSE(DebugOverlay::anyShown()) << "a hidden panel alone";
    panelShown = true;
    EXPECT_TRUE(DebugOverlay::anyShown());
    DebugOverlay::SetVisible(false);
    EXPECT_FALSE(DebugOverlay::anyShown()) << "the overlay switched off";
    DebugOverlay::SetVisible(true);
    panelShown = false;
    const int demo = DebugOverlay::AddWindow("demo", [] {});
    EXPECT_TRUE(DebugOverlay::anyShown()) << "a window without a say always draws";
    DebugOverlay::RemoveWindow(demo);
    EXPECT_FALSE(DebugOverlay::anyShown());
    DebugOverlay::RemoveWindow(panel);
    EXPECT_FALSE(DebugOverlay::anyShown());
}
