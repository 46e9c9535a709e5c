#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

// A named list of frames with a rate, for flip-book sprite animation.
struct SpriteFrameClip {
    std::string name;
    std::vector<const Sprite*> frames;
    float fps = 12;
    enum class Wrap { Once, Loop, PingPong } wrap = Wrap::Loop;
    float Length() const { return frames.empty() || fps <= 0 ? 0 : frames.size() / fps; }
};

// Sprites from content/sprites/<collection>/. A collection folder may hold "collection.json":
//   {"pixelsPerUnit": 100,
//    "sprites": [{"id": 0, "name": "car", "file": "car.svg", "pivot": [0.5, 0.3],
//                 "rect": [x, y, w, h], "border": [left, bottom, right, top], "pixelsPerUnit": 50}],
//    "animations": [{"name": "flag", "fps": 12, "wrap": "loop", "frames": ["flag_0", "flag_1"]}]}
// Several sprites may share one image file through "rect" (a packed sheet). Image files of the
// folder that the index doesn't list are sprites too, named after the file. Sizes are read from
// the files' headers (PNG) or root attributes (SVG) without a window.
// A sprite that can't be found logs one line and gives a placeholder, never nullptr.
class SpriteLibrary {
public:
    // "gallery/car"; also "car" in a collection named by the part before the slash.
    static const Sprite& Get(const std::string& name);
    static const Sprite& Get(const std::string& collection, int id);
    // Nullptr when missing (silent), for callers with their own fallback.
    static const Sprite* Find(const std::string& name);
    static const Sprite* Find(const std::string& collection, int id);
    static const SpriteFrameClip* FindFrameClip(const std::string& collection, const std::string& clip);
    // Every sprite of a collection, in id order.
    static std::vector<const Sprite*> Collection(const std::string& collection);
    static const Sprite& Placeholder();
    // Forgets everything loaded (tests switch content roots).
    static void Clear();
};

}  // namespace engine
