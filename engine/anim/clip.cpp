/*
 * Turns clip JSON into tracks and events and keeps the results in a process-wide cache by name.
 * Clip::Parse checks the text and builds the clip, with keys and events sorted by time;
 * ClipTrack::Evaluate and TextAt depend on that order for their binary searches. ClipLibrary::Find
 * loads a name on its first request and remembers failures as empty clips, Get returns such an
 * empty clip instead of null, and Add puts a ready-made clip under its name.
 */
#include "engine/anim/clip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"

namespace engine {
namespace {

struct PropertyInfo {
    const char* name;
    ClipProperty property;
    int components;
    bool stepped;
};

const PropertyInfo kProperties[] = {
    {"active", ClipProperty::Active, 1, true},
    {"position", ClipProperty::Position, 2, false},
    {"positionX", ClipProperty::PositionX, 1, false},
    {"positionY", ClipProperty::PositionY, 1, false},
    {"rotation", ClipProperty::Rotation, 1, false},
    {"scale", ClipProperty::Scale, 2, false},
    {"anchoredPosition", ClipProperty::AnchoredPosition, 2, false},
    {"color", ClipProperty::Color, 4, false},
    {"alpha", ClipProperty::Alpha, 1, false},
    {"sprite", ClipProperty::Sprite, 0, true},
};

// Any other word, a misspelt one included, plays once.
ClipWrap ParseWrap(const std::string& w) {
    if (w == "loop") return ClipWrap::Loop;
    if (w == "pingpong") return ClipWrap::PingPong;
    if (w == "clampForever") return ClipWrap::ClampForever;
    return ClipWrap::Once;
}

}  // namespace

void ClipTrack::Evaluate(float time, float out[4]) const {
    for (int i = 0; i < 4; ++i) out[i] = 0;
    if (keys.empty()) return;
    // NaN fails every comparison, so both early returns would miss it and the search would give
    // keys.end(), which must not be read.
    if (std::isnan(time)) time = keys.front().time;
    auto copy = [&](const ClipKey& k) {
        for (int i = 0; i < 4; ++i) out[i] = k.values[i];
    };
    if (time <= keys.front().time) return copy(keys.front());
    if (time >= keys.back().time) return copy(keys.back());
    // The first key later than time; the returns above ensure it has a key before it. With keys at
    // 0 (value 10) and 2 (value 20), time 0.5 gives f = 0.25 and the value 12.5.
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const ClipKey& k) { return t < k.time; });
    const ClipKey& b = *it;
    const ClipKey& a = *(it - 1);
    if (stepped || b.time <= a.time) return copy(a);
    float f = (time - a.time) / (b.time - a.time);
    for (int i = 0; i < 4; ++i) out[i] = a.values[i] + (b.values[i] - a.values[i]) * f;
}

// The text of the last key at or before time, or the first key's when time comes before it. Unless
// the track is empty, the reference points into keys and lasts only as long as they do.
const std::string& ClipTrack::TextAt(float time) const {
    static const std::string none;
    if (keys.empty()) return none;
    if (std::isnan(time)) return keys.front().text;
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const ClipKey& k) { return t < k.time; });
    if (it == keys.begin()) return keys.front().text;
    return (it - 1)->text;
}

bool Clip::Parse(const std::string& name, const std::string& text, Clip& out, std::string& error) {
    using nlohmann::json;
    std::string where = "clips/" + name;
    std::string why;
    std::optional<json> doc = ParseJson(text, &why);
    if (!doc || !doc->is_object()) {
        error = where + " is not a readable clip (" + (doc ? "not a JSON object" : why) + ")";
        return false;
    }
    const json& j = *doc;
    // Built apart from out, which is written only after all checks pass, so a failed parse leaves
    // the caller's clip as it was.
    Clip clip;
    clip.name = name;
    clip.wrap = ParseWrap(JsonGet(j, "wrap", "once"));
    float lastTime = 0;
    // Times and lengths must be finite and within a day, so sampling never meets NaN or infinity.
    auto readTime = [](const json& v) -> std::optional<float> {
        auto t = JsonAs<float>(v);
        if (!t || *t < -kMaxClipSeconds || *t > kMaxClipSeconds) return std::nullopt;
        return t;
    };
    if (j.contains("tracks") && !j["tracks"].is_array()) {
        error = where + " has tracks that are not a list";
        return false;
    }
    const json& tracks = JsonArray(j, "tracks");
    for (size_t ti = 0; ti < tracks.size(); ++ti) {
        const json& t = tracks[ti];
        std::string at = where + " track " + std::to_string(ti);
        if (!t.is_object()) {
            error = at + " is not an object";
            return false;
        }
        std::string prop = JsonGet(t, "property", "");
        const PropertyInfo* info = nullptr;
        for (const auto& p : kProperties)
            if (prop == p.name) info = &p;
        if (!info) {
            error = at + " has an unknown property \"" + prop + "\"";
            return false;
        }
        ClipTrack track;
        track.path = JsonGet(t, "path", "");
        track.property = info->property;
        track.components = info->components;
        track.stepped = info->stepped || JsonGet(t, "interpolation", "linear") == "step";
        if (t.contains("keys") && !t["keys"].is_array()) {
            error = at + " has keys that are not a list";
            return false;
        }
        const json& keys = JsonArray(t, "keys");
        for (size_t ki = 0; ki < keys.size(); ++ki) {
            const json& k = keys[ki];
            std::string kat = at + " key " + std::to_string(ki);
            std::optional<float> time = k.is_array() && !k.empty() ? readTime(k[0]) : std::nullopt;
            if (!time) {
                error = kat + " is not [time, values...] with a finite time";
                return false;
            }
            ClipKey key;
            key.time = *time;
            if (info->property == ClipProperty::Sprite) {
                if (k.size() < 2 || !k[1].is_string()) {
                    error = kat + " needs a sprite name";
                    return false;
                }
                key.text = k[1].get<std::string>();
            } else {
                // Counts the values after the time, four at most: [0.5, 1, 2] gives 2, and [0.5]
                // gives 0 and is refused. Further values are ignored.
                int given = static_cast<int>(std::min<size_t>(k.size(), 5)) - 1;
                if (given < 1) {
                    error = kat + " has no value";
                    return false;
                }
                for (int i = 0; i < given; ++i) {
                    auto value = JsonAs<float>(k[i + 1]);
                    if (!value) {
                        error = kat + " has a value that is not a finite number";
                        return false;
                    }
                    key.values[i] = *value;
                }
                // Short forms: one scale value serves both axes, and a colour without alpha is
                // opaque.
                if (info->property == ClipProperty::Scale && given == 1) key.values[1] = key.values[0];
                if (info->property == ClipProperty::Color && given == 3) key.values[3] = 1;
                if (info->property == ClipProperty::Position && given >= 3) track.components = 3;
            }
            lastTime = std::max(lastTime, key.time);
            track.keys.push_back(std::move(key));
        }
        // Stable, so keys at the same time keep their file order and make a jump: with 4 and then
        // 10 at time 1 in mid-track, the value nears 4 and becomes 10 at time 1.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
        clip.tracks.push_back(std::move(track));
    }
    if (j.contains("events") && !j["events"].is_array()) {
        error = where + " has events that are not a list";
        return false;
    }
    const json& events = JsonArray(j, "events");
    for (size_t ei = 0; ei < events.size(); ++ei) {
        const json& e = events[ei];
        std::string eat = where + " event " + std::to_string(ei);
        if (!e.is_object() || !e.contains("function") || !e["function"].is_string()) {
            error = eat + " has no function name";
            return false;
        }
        ClipEvent ev;
        std::optional<float> time = e.contains("time") ? readTime(e["time"]) : std::optional<float>(0.0f);
        if (!time) {
            error = eat + " has a time that is not a finite number";
            return false;
        }
        ev.time = *time;
        ev.function = e["function"].get<std::string>();
        // Numbers, bools and other values are passed as their JSON text, so 3 becomes "3".
        if (e.contains("argument"))
            ev.argument = e["argument"].is_string() ? e["argument"].get<std::string>() : e["argument"].dump();
        lastTime = std::max(lastTime, ev.time);
        clip.events.push_back(std::move(ev));
    }
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    // The later of the last key and the last event, unless the file gives a length: keys up to 0.8
    // and an event at 1.2 make 1.2. A given length may be longer, which holds the last pose, or
    // shorter, which cuts play off earlier.
    clip.length = lastTime;
    if (j.contains("length")) {
        std::optional<float> length = readTime(j["length"]);
        if (!length) {
            error = where + " has a length that is not a finite number of seconds";
            return false;
        }
        clip.length = std::max(0.0f, *length);
    }
    out = std::move(clip);
    return true;
}

namespace {
struct Cache {
    std::map<std::string, std::unique_ptr<Clip>> clips;
    std::set<const Clip*> missing;
};
Cache& C() {
    static Cache c;
    return c;
}
}  // namespace

const Clip* ClipLibrary::Find(const std::string& name) {
    auto& c = C();
    auto it = c.clips.find(name);
    if (it != c.clips.end()) return c.missing.count(it->second.get()) ? nullptr : it->second.get();
    auto clip = std::make_unique<Clip>();
    // Parse writes the clip, name included, only on success, so the name is set here for a text
    // that can't be loaded.
    clip->name = name;
    bool ok = false;
    if (auto text = Resources::TryLoadText("clips/" + name)) {
        std::string error;
        ok = Clip::Parse(name, *text, *clip, error);
        if (!ok) {
            Log::Error("Animation clip can't be read: " + error);
            *clip = Clip{};
            clip->name = name;
        }
    }
    Clip* raw = clip.get();
    c.clips[name] = std::move(clip);
    if (!ok) c.missing.insert(raw);
    return ok ? raw : nullptr;
}

const Clip& ClipLibrary::Get(const std::string& name) {
    // Asked before Find, which adds the name: the warning then comes once per name. A file that
    // exists but can't be parsed has already been logged by Find.
    bool known = C().clips.count(name) > 0;
    if (const Clip* clip = Find(name)) return *clip;
    if (!known && !Resources::Exists("clips/" + name))
        Log::Warning("Animation clip not found: clips/" + name);
    return *C().clips[name];
}

// Compares addresses, so it works for a reference from Get but not for a copy.
bool ClipLibrary::IsMissing(const Clip& clip) { return C().missing.count(&clip) > 0; }

void ClipLibrary::Add(Clip clip) {
    auto& c = C();
    auto it = c.clips.find(clip.name);
    if (it != c.clips.end()) {
        // Players may hold a reference: replace the contents in place.
        c.missing.erase(it->second.get());
        *it->second = std::move(clip);
        return;
    }
    // Copied first: the right side of the assignment is evaluated before the index, and the move
    // takes the name out of clip.
    std::string name = clip.name;
    c.clips[name] = std::make_unique<Clip>(std::move(clip));
}

// Frees the clips, so no reference from Get or pointer from Find may still be in use; this rules
// out a call from a clip event handler, as Advance holds such a reference. missing must be emptied
// too, or a new clip at an old address would count as missing.
void ClipLibrary::Clear() {
    C().clips.clear();
    C().missing.clear();
}

}  // namespace engine
