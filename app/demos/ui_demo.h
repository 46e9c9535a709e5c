#pragma once

namespace engine {
class World;
}

// The "UiDemo" scene: a panel with buttons, a slider, a toggle, a scroll list and a text in two
// languages (the orange button switches them), built with the UI kit; a small debug-overlay
// window in the windowed program. Every click shows in --trace.
void RegisterUiDemo(engine::World& world);
