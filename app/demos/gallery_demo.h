#pragma once

namespace engine {
class World;
}

// The "Gallery" scene: sprites in sorting order, a sliced panel, a repeating-texture ground strip,
// Latin and Cyrillic text, playing clips, a sprite frame animation and particle bursts.
// Keys: F toggles the fish-eye filter, Space plays a burst.
void RegisterGalleryDemo(engine::World& world);
