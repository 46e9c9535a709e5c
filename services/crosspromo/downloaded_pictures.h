#pragma once
// The pictures the cross-promotion overlay downloads (the other game's icon and banner), made into
// sprites it can show. The bytes are decoded here, capped in size and in pixels; bytes that are no
// such picture give no sprite and one log line, and the overlay keeps its own art.
#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "engine/render/sprite.h"

namespace engine {
class World;
}

class DownloadedPictures {
public:
    static constexpr size_t kMaxBytes = 2 * 1024 * 1024;
    static constexpr int kMaxSide = 2048;

    explicit DownloadedPictures(engine::World& world) : world_(world) {}
    static DownloadedPictures& Current();

    // The sprite of the picture downloaded from url (what names it in the log: "icon", "banner");
    // the same url gives the sprite made the first time. nullptr when the bytes are refused.
    const engine::Sprite* Make(const std::string& what, const std::string& url, const std::string& bytes);

private:
    engine::World& world_;
    // Sprites stay put for the run: the overlay's pictures point at them.
    std::deque<engine::Sprite> sprites_;
    std::map<std::string, const engine::Sprite*> byUrl_;
};
