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

std::string WithLocation(std::string name, int location) {
    const std::string mark = "{location}";
    for (size_t at = name.find(mark); at != std::string::npos; at = name.find(mark))
        name.replace(at, mark.size(), std::to_string(location));
    return name;
}

std::vector<std::string> Strings(const nlohmann::json& doc, const char* key) {
    std::vector<std::string> out;
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_array()) return out;
    for (const auto& v : *it)
        if (auto s = engine::JsonAs<std::string>(v)) out.push_back(*s);
    return out;
}

}  // namespace

std::vector<const engine::Sprite*> ForLocation(int location) {
    std::vector<const engine::Sprite*> out;
    const auto text = engine::Resources::LoadText(kList);
    if (!text) return out;
    const nlohmann::json doc = engine::ParseJsonOrDiscarded(*text);
    if (!doc.is_object()) {
        engine::Log::Error(std::string("The race's picture list can't be read: ") + kList);
        return out;
    }
    auto add = [&](const engine::Sprite* s) {
        if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    };
    for (const std::string& name : Strings(doc, "pictures")) {
        if (const engine::Sprite* s = engine::SpriteLibrary::Find(WithLocation(name, location)))
            add(s);
        else
            engine::Log::Warning("The race's picture list names no sprite '" + name + "'");
    }
    for (const std::string& name : Strings(doc, "collections")) {
        const auto sprites = engine::SpriteLibrary::Collection(WithLocation(name, location));
        if (sprites.empty())
            engine::Log::Warning("The race's picture list names an empty collection '" +
                                 WithLocation(name, location) + "'");
        for (const engine::Sprite* s : sprites) add(s);
    }
    return out;
}

void Load(engine::RenderBackend& backend, int location) {
    for (const engine::Sprite* s : ForLocation(location)) backend.SpriteTexture(*s);
}

}  // namespace race_pictures
