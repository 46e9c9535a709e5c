/*
 * Turns a JSON list of sprite and collection names into the sprites of one location and has the
 * render backend load their textures. Each query reads the list anew and passes its sections
 * through a Gathered, which fills in the location, looks the names up and drops repeats. Load and
 * LoadForLocationChange walk the result and ask the backend for each texture; the second also runs
 * the location's scaled pictures through PrepareScaled. A missing or unreadable list yields no
 * sprites, so the callers then load nothing.
 */
#include "race/loader/race_pictures.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite_library.h"

namespace race_pictures {

namespace {

constexpr const char* kList = "race/race_pictures";
constexpr const char* kChangeSection = "location change";

// Fills in each "{location}" of a name: with location 2, "a_{location}" becomes "a_2". The search
// starts over after each replacement and still ends, because a number's text never contains the
// mark.
std::string WithLocation(std::string name, int location) {
    const std::string mark = "{location}";
    for (size_t at = name.find(mark); at != std::string::npos; at = name.find(mark))
        name.replace(at, mark.size(), std::to_string(location));
    return name;
}

// A list that can't be loaded gives a null value without a log line here, while text that isn't a
// JSON object logs an error. The callers' is_object() test catches both.
nlohmann::json ReadList() {
    const auto text = engine::Resources::LoadText(kList);
    if (!text) return {};
    nlohmann::json doc = engine::ParseJsonOrDiscarded(*text);
    if (!doc.is_object()) {
        engine::Log::Error(std::string("The race's picture list can't be read: ") + kList);
        return {};
    }
    return doc;
}

class Gathered {
public:
    explicit Gathered(int location) : location_(location) {}

    void Pictures(const nlohmann::json& names) {
        for (const auto& entry : names) {
            const std::string name = WithLocation(engine::JsonAs<std::string>(entry).value_or(""), location_);
            if (const engine::Sprite* s = engine::SpriteLibrary::Find(name))
                Add(s);
            else
                engine::Log::Warning("The race's picture list names no sprite '" + name + "'");
        }
    }
    void Collections(const nlohmann::json& names) {
        for (const auto& entry : names) {
            const std::string name = WithLocation(engine::JsonAs<std::string>(entry).value_or(""), location_);
            const auto sprites = engine::SpriteLibrary::Collection(name);
            if (sprites.empty())
                engine::Log::Warning("The race's picture list names an empty collection '" + name + "'");
            for (const engine::Sprite* s : sprites) Add(s);
        }
    }
    // Moves the list out, so it is the last call on a Gathered.
    std::vector<const engine::Sprite*> Take() { return std::move(out_); }

private:
    // Compares pointers, so a sprite named by itself and again through a collection stays once, at
    // its first place.
    void Add(const engine::Sprite* s) {
        if (std::find(out_.begin(), out_.end(), s) == out_.end()) out_.push_back(s);
    }
    int location_;
    std::vector<const engine::Sprite*> out_;
};

void LoadAll(engine::RenderBackend& backend, const std::vector<const engine::Sprite*>& sprites) {
    // The returned texture isn't used; the call is made for the loading it causes.
    for (const engine::Sprite* s : sprites) backend.SpriteTexture(*s);
}

}  // namespace

void PrepareScaled(engine::RenderBackend& backend, const engine::Sprite& sprite) {
    backend.PrepareScaled(backend.SpriteTexture(sprite));
}

std::vector<const engine::Sprite*> ForLocation(int location) {
    const nlohmann::json doc = ReadList();
    if (!doc.is_object()) return {};
    Gathered out(location);
    out.Pictures(engine::JsonArray(doc, "pictures"));
    out.Collections(engine::JsonArray(doc, "collections"));
    return out.Take();
}

void Load(engine::RenderBackend& backend, int location) { LoadAll(backend, ForLocation(location)); }

std::vector<const engine::Sprite*> ForLocationChange(int location) {
    const nlohmann::json doc = ReadList();
    if (!doc.is_object()) return {};
    const nlohmann::json& change = engine::JsonObject(doc, kChangeSection);
    Gathered out(location);
    out.Pictures(engine::JsonArray(change, "pictures"));
    // What only some locations bring (their own ground, weather) is listed by location.
    out.Pictures(
        engine::JsonArray(engine::JsonObject(change, "by location"), std::to_string(location).c_str()));
    out.Collections(engine::JsonArray(change, "collections"));
    return out.Take();
}

void LoadForLocationChange(engine::RenderBackend& backend, int location) {
    LoadAll(backend, ForLocationChange(location));
    // All in the flash's one white frame: the frames after it show the fading flash.
    for (const engine::Sprite* s : ScaledIn(location)) PrepareScaled(backend, *s);
}

// Reads the top-level "scaled" section, not the one for location changes, so the race start and a
// location change share one list.
std::vector<const engine::Sprite*> ScaledIn(int location) {
    const nlohmann::json doc = ReadList();
    if (!doc.is_object()) return {};
    Gathered out(location);
    out.Pictures(engine::JsonArray(doc, "scaled"));
    return out.Take();
}

}  // namespace race_pictures
