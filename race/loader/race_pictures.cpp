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
    for (const auto& entry : engine::JsonArray(doc, "pictures")) {
        const std::string name = WithLocation(engine::JsonAs<std::string>(entry).value_or(""), location);
        if (const engine::Sprite* s = engine::SpriteLibrary::Find(name))
            add(s);
        else
            engine::Log::Warning("The race's picture list names no sprite '" + name + "'");
    }
    for (const auto& entry : engine::JsonArray(doc, "collections")) {
        const std::string name = WithLocation(engine::JsonAs<std::string>(entry).value_or(""), location);
        const auto sprites = engine::SpriteLibrary::Collection(name);
        if (sprites.empty())
            engine::Log::Warning("The race's picture list names an empty collection '" + name + "'");
        for (const engine::Sprite* s : sprites) add(s);
    }
    return out;
}

void Load(engine::RenderBackend& backend, int location) {
    for (const engine::Sprite* s : ForLocation(location)) backend.SpriteTexture(*s);
}

}  // namespace race_pictures
