#pragma once
#include <string>
#include <vector>

namespace engine {

// What a track animates on the object its path names (relative to the player's object; "" is itself).
enum class ClipProperty {
    Active,    // 1 value, stepped: > 0.5 is active
    Position,  // local x, y (and z when given)
    PositionX,
    PositionY,
    Rotation,          // local z degrees
    Scale,             // x, y (one value: both)
    AnchoredPosition,  // x, y on an AnchoredPositionTarget (UI)
    Color,             // r, g, b, a on every ColorTarget
    Alpha,             // a on every ColorTarget
    Sprite,            // a sprite name on every SpriteTarget, stepped
};

struct ClipKey {
    float time = 0;
    float values[4] = {0, 0, 0, 0};
    std::string text;  // sprite names
};

struct ClipTrack {
    std::string path;
    ClipProperty property = ClipProperty::Position;
    int components = 2;  // how many values the keys carry
    bool stepped = false;
    std::vector<ClipKey> keys;  // by time
    // The values at a time (clamped to the first and last key).
    void Evaluate(float time, float out[4]) const;
    const std::string& TextAt(float time) const;
};

struct ClipEvent {
    float time = 0;
    std::string function;  // the named message sent to the player's object
    std::string argument;
};

enum class ClipWrap { Once, Loop, PingPong, ClampForever };

// An animation clip from content/clips/<name>.json:
//   {"length": 1.2, "wrap": "once",
//    "tracks": [{"path": "Body/Wheel", "property": "rotation", "keys": [[0, 0], [1.2, -360]]},
//               {"path": "", "property": "sprite", "keys": [[0, "gallery/flag_0"], [0.1, "gallery/flag_1"]]},
//               {"path": "Lamp", "property": "active", "keys": [[0, 1], [0.6, 0]]},
//               {"path": "", "property": "color", "interpolation": "step", "keys": [[0, 1, 1, 1, 1]]}],
//    "events": [{"time": 0.6, "function": "OnLand", "argument": "dust"}]}
// Key rows are [time, values...]. The length is the given one, else the last key or event time.
// Key, event and clip times are refused beyond this many seconds (a day).
constexpr float kMaxClipSeconds = 86400.0f;

struct Clip {
    std::string name;
    float length = 0;
    ClipWrap wrap = ClipWrap::Once;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  // by time

    // Parses clip text; false (with error naming the problem, and out left as it was) when it can't
    // be read. Never throws.
    static bool Parse(const std::string& name, const std::string& text, Clip& out, std::string& error);
};

// Clips by name, loaded once from content/clips/. A missing or unreadable clip logs one line and
// gives an empty clip of length 0 (nothing moves, nothing crashes).
class ClipLibrary {
public:
    static const Clip& Get(const std::string& name);
    static const Clip* Find(const std::string& name);  // silent; nullptr when missing
    static bool IsMissing(const Clip& clip);
    // Makes a clip made in code playable by its name (replacing a loaded one of that name).
    static void Add(Clip clip);
    static void Clear();
};

}  // namespace engine
