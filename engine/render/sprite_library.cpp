/*
 * Loads sprite collections from content folders on first request and answers look-ups by name, id
 * or clip. A request goes through LoadCollection, which returns the cached collection or builds
 * one: first the sprites and animations of the index, then the image files it doesn't list. The
 * collections own their sprites, while the name and id maps, the clips and the callers hold plain
 * pointers into them. Those pointers last until Clear.
 */
#include "engine/render/sprite_library.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "engine/data/json_read.h"
#include "engine/data/resources.h"
#include "engine/render/image_info.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Each sprite has its own allocation, so its address stays the same while the vector grows. The
// maps and clip frames depend on that.
struct CollectionData {
    std::vector<std::unique_ptr<Sprite>> sprites;
    std::map<std::string, Sprite*> byName;
    std::map<int, Sprite*> byId;
    std::map<std::string, SpriteFrameClip> clips;
};

struct State {
    std::map<std::string, std::unique_ptr<CollectionData>> collections;
    std::set<std::string> reported;
};

State& S() {
    static State s;
    return s;
}

// The message text is the key: the same text is logged once until Clear empties the set, while a
// different sprite name makes a new message.
void ReportOnce(const std::string& what) {
    if (S().reported.insert(what).second) Log::Warning(what);
}

Vec2 ReadVec2(const nlohmann::json& j, Vec2 fallback) {
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number())
        return {engine::JsonAs<float>(j[0]).value_or(0.0f), engine::JsonAs<float>(j[1]).value_or(0.0f)};
    return fallback;
}

// Adds a sprite for an image file; false (with a log line) when the file's size can't be read.
Sprite* AddSprite(CollectionData& c, const std::string& collection, const std::string& name, int id,
                  const fs::path& file, float ppu) {
    // The size is read before anything is registered, so an unreadable image leaves no entry in
    // either map and its name stays free for another file.
    auto size = ReadImageSize(file);
    if (!size) {
        ReportOnce("Sprite image can't be read: " + file.string());
        return nullptr;
    }
    auto s = std::make_unique<Sprite>();
    s->name = collection + "/" + name;
    s->collection = collection;
    s->id = id;
    s->file = file.string();
    s->imageSize = *size;
    s->rect = {0, 0, size->x, size->y};
    s->pixelsPerUnit = ppu;
    Sprite* raw = s.get();
    // A repeated name or id makes the map point to the newer sprite. The older one stays owned by
    // the collection, so clip frames or other map entries that refer to it remain valid.
    c.byName[name] = raw;
    c.byId[id] = raw;
    c.sprites.push_back(std::move(s));
    return raw;
}

void ParseIndex(CollectionData& c, const std::string& collection, const fs::path& dir,
                const std::string& text) {
    nlohmann::json j = engine::ParseJsonOrDiscarded(text);
    std::string where = "sprites/" + collection + "/collection.json";
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("Sprite collection index can't be read: " + where);
        return;
    }
    float ppu = engine::JsonGet(j, "pixelsPerUnit", 100.0f);
    if (j.contains("sprites") && j["sprites"].is_array()) {
        int nextId = 0;
        for (const auto& e : j["sprites"]) {
            if (!e.is_object() || !e.contains("name") || !e["name"].is_string()) {
                Log::Error(where + ": a sprite entry without a name is skipped");
                continue;
            }
            std::string name = e["name"];
            int id = engine::JsonGet(e, "id", nextId);
            // Entries without an id continue after the highest one so far: ids 0, 5 and then none
            // give 0, 5 and 6. This runs before the file checks, so a skipped entry still uses up
            // its id and the later ones don't shift.
            nextId = std::max(nextId, id + 1);
            std::string file = engine::JsonGet(e, "file", name + ".svg");
            // The test is on the text, so any name with two dots in a row is refused, not just one
            // that climbs out of the folder.
            if (file.find("..") != std::string::npos) {
                Log::Error(where + ": sprite " + name + " names a file outside its folder");
                continue;
            }
            Sprite* s =
                AddSprite(c, collection, name, id, dir / file, engine::JsonGet(e, "pixelsPerUnit", ppu));
            if (!s) continue;
            if (e.contains("rect") && e["rect"].is_array() && e["rect"].size() == 4) {
                Rect r{engine::JsonAs<float>(e["rect"][0]).value_or(0.0f),
                       engine::JsonAs<float>(e["rect"][1]).value_or(0.0f),
                       engine::JsonAs<float>(e["rect"][2]).value_or(0.0f),
                       engine::JsonAs<float>(e["rect"][3]).value_or(0.0f)};
                // The far edges may pass the image by up to half a pixel, which allows for
                // fractional sizes. In an image 100 wide, x 60 with width 40.4 ends at 100.4 and
                // is kept; width 41 ends at 101 and is refused.
                if (r.width > 0 && r.height > 0 && r.xMax() <= s->imageSize.x + 0.5f &&
                    r.yMax() <= s->imageSize.y + 0.5f)
                    s->rect = r;
                else
                    Log::Error(where + ": sprite " + name +
                               " has a rect outside its image; the whole image is used");
            }
            // A missing or malformed pivot keeps the sprite's default, the centre.
            s->pivot = ReadVec2((e.contains("pivot") ? e["pivot"] : nlohmann::json()), s->pivot);
            s->round = engine::JsonGet(e, "round", false);
            if (e.contains("border") && e["border"].is_array() && e["border"].size() == 4)
                s->border = {engine::JsonAs<float>(e["border"][0]).value_or(0.0f),
                             engine::JsonAs<float>(e["border"][1]).value_or(0.0f),
                             engine::JsonAs<float>(e["border"][2]).value_or(0.0f),
                             engine::JsonAs<float>(e["border"][3]).value_or(0.0f)};
        }
    }
    // Animations come after the sprites because frames are resolved through byName. The folder
    // scan runs later still, so a frame has to be listed in the index.
    if (j.contains("animations") && j["animations"].is_array()) {
        for (const auto& a : j["animations"]) {
            if (!a.is_object() || !a.contains("name")) continue;
            SpriteFrameClip clip;
            clip.name = engine::JsonGet(a, "name", "");
            clip.fps = engine::JsonGet(a, "fps", 12.0f);
            std::string wrap = engine::JsonGet(a, "wrap", "loop");
            clip.wrap = wrap == "once"       ? SpriteFrameClip::Wrap::Once
                        : wrap == "pingpong" ? SpriteFrameClip::Wrap::PingPong
                                             : SpriteFrameClip::Wrap::Loop;
            for (const auto& f : engine::JsonArray(a, "frames")) {
                if (!f.is_string()) continue;
                auto it = c.byName.find(f.get<std::string>());
                // A missing frame is dropped and the rest close up, so the clip gets shorter
                // instead of showing a gap.
                if (it == c.byName.end()) {
                    Log::Error(where + ": animation " + clip.name + " names a missing frame " +
                               f.get<std::string>());
                    continue;
                }
                clip.frames.push_back(it->second);
            }
            c.clips[clip.name] = std::move(clip);
        }
    }
}

// The result is cached even when the folder doesn't exist, so this never returns null and a
// missing collection is looked for on disk once. Files added later are seen only after Clear.
CollectionData* LoadCollection(const std::string& collection) {
    auto& cols = S().collections;
    auto it = cols.find(collection);
    if (it != cols.end()) return it->second.get();
    auto data = std::make_unique<CollectionData>();
    fs::path dir = Resources::Root() / "sprites" / collection;
    std::error_code ec;
    if (collection.find("..") == std::string::npos && fs::is_directory(dir, ec)) {
        if (auto text = ReadFile(dir / "collection.json")) ParseIndex(*data, collection, dir, *text);
        // Image files the index doesn't list, in name order, after the listed ids.
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            auto ext = entry.path().extension();
            if (entry.is_regular_file() && (ext == ".svg" || ext == ".png")) files.push_back(entry.path());
        }
        // Directory order is unspecified, and ids are given out in this order, so sorting keeps
        // them the same from run to run. It also decides between files with one stem: car.png
        // comes before car.svg and takes the name "car" if its size can be read.
        std::sort(files.begin(), files.end());
        // The map is ordered by id, so its last key is the highest: listed ids 0, 1 and 7 make the
        // first unlisted file 8.
        int nextId = data->byId.empty() ? 0 : data->byId.rbegin()->first + 1;
        for (const auto& f : files) {
            std::string name = f.stem().string();
            if (data->byName.count(name)) continue;
            // Catches files listed under another name. A sheet.png cut into "a" and "b" would
            // otherwise turn up as a third sprite, "sheet".
            bool listedFile = std::any_of(data->sprites.begin(), data->sprites.end(),
                                          [&](const auto& s) { return fs::path(s->file) == f; });
            if (listedFile) continue;
            // Unlisted files get 100 pixels per unit, whatever default the index sets.
            AddSprite(*data, collection, name, nextId++, f, 100);
        }
    }
    return cols.emplace(collection, std::move(data)).first->second.get();
}

// Cuts at the last slash, so collections can be nested: "ui/icons/star" gives "ui/icons" and
// "star". Without a slash the collection is empty, and Find then returns null.
std::pair<std::string, std::string> Split(const std::string& name) {
    size_t slash = name.rfind('/');
    if (slash == std::string::npos) return {"", name};
    return {name.substr(0, slash), name.substr(slash + 1)};
}

}  // namespace

// Lives outside the loaded collections, so references to it survive Clear.
const Sprite& SpriteLibrary::Placeholder() {
    static const Sprite p = [] {
        Sprite s;
        s.name = "placeholder";
        s.rect = {0, 0, 64, 64};
        s.imageSize = {64, 64};
        s.placeholder = true;
        return s;
    }();
    return p;
}

const Sprite* SpriteLibrary::Find(const std::string& name) {
    auto [collection, item] = Split(name);
    if (collection.empty()) return nullptr;
    CollectionData* c = LoadCollection(collection);
    auto it = c->byName.find(item);
    return it == c->byName.end() ? nullptr : it->second;
}

const Sprite* SpriteLibrary::Find(const std::string& collection, int id) {
    CollectionData* c = LoadCollection(collection);
    auto it = c->byId.find(id);
    return it == c->byId.end() ? nullptr : it->second;
}

const Sprite& SpriteLibrary::Get(const std::string& name) {
    if (const Sprite* s = Find(name)) return *s;
    ReportOnce("Sprite not found: " + name + " (a placeholder is shown)");
    return Placeholder();
}

const Sprite& SpriteLibrary::Get(const std::string& collection, int id) {
    if (const Sprite* s = Find(collection, id)) return *s;
    ReportOnce("Sprite not found: " + collection + " #" + std::to_string(id) + " (a placeholder is shown)");
    return Placeholder();
}

// The pointer leads into a map node, which stays in place while other collections load.
const SpriteFrameClip* SpriteLibrary::FindFrameClip(const std::string& collection, const std::string& clip) {
    CollectionData* c = LoadCollection(collection);
    auto it = c->clips.find(clip);
    return it == c->clips.end() ? nullptr : &it->second;
}

std::vector<const Sprite*> SpriteLibrary::Collection(const std::string& collection) {
    std::vector<const Sprite*> out;
    for (auto& [id, s] : LoadCollection(collection)->byId) out.push_back(s);
    return out;
}

// Destroys the sprites and clips, so pointers and references handed out earlier must be dropped
// first and fetched again. Warnings already given can appear once more.
void SpriteLibrary::Clear() {
    S().collections.clear();
    S().reported.clear();
}

}  // namespace engine
