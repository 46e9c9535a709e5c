/*
 * Turns the start-up layout text into checked values. Read yields an object whatever the text
 * holds, Section picks a part of it, and the value readers take a key from that part. A missing
 * key quietly gives the fallback, while a value of the wrong kind or range is logged first. Bad
 * content therefore costs a default and a log line, not the start-up.
 */
#include "core/game/startup_screens_file.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/data/json_read.h"

namespace startup_screens {
namespace {

constexpr const char* kName = "startup/startup_screens";

void Unusable(const char* key, const char* what) {
    engine::Log::Warning(std::string(kName) + ": " + key + " " + what + "; the default is used");
}

}  // namespace

nlohmann::json Read(std::string_view text) {
    std::string error;
    auto doc = engine::ParseJson(text, &error);
    if (!doc || !doc->is_object()) {
        // The parser's message is used only when parsing failed; text such as [1, 2] parses well
        // but is reported as "not an object".
        engine::Log::Warning(std::string(kName) + ": unreadable (" + (doc ? "not an object" : error) +
                             "); the start-up screens use their defaults");
        return nlohmann::json::object();
    }
    return std::move(*doc);
}

const nlohmann::json& Section(const nlohmann::json& doc, const char* name) {
    // Static because a reference to it is returned. Otherwise the result points into `doc`, which
    // must outlive it.
    static const nlohmann::json empty = nlohmann::json::object();
    if (!doc.is_object()) return empty;
    auto it = doc.find(name);
    return it != doc.end() && it->is_object() ? *it : empty;
}

engine::Vec2 Position(const nlohmann::json& section, const char* key, engine::Vec2 fallback) {
    auto it = section.find(key);
    if (it == section.end()) return fallback;
    if (!it->is_array() || it->size() != 2) {
        Unusable(key, "isn't a pair of numbers");
        return fallback;
    }
    auto x = engine::JsonAs<float>((*it)[0]), y = engine::JsonAs<float>((*it)[1]);
    // Far beyond any screen is as unusable as no number.
    constexpr float kFar = 100000.0f;
    // One bad number rejects the pair: [640, "low"] gives the whole fallback, not 640 with a
    // default y.
    if (!x || !y || std::fabs(*x) > kFar || std::fabs(*y) > kFar) {
        Unusable(key, "isn't a pair of numbers within the screen's reach");
        return fallback;
    }
    return {*x, *y};
}

engine::Vec2 Size(const nlohmann::json& section, const char* key, engine::Vec2 fallback) {
    engine::Vec2 size = Position(section, key, fallback);
    // Zero is allowed; [300, -1] is refused as a whole.
    if (size.x < 0 || size.y < 0) {
        Unusable(key, "is a negative size");
        return fallback;
    }
    return size;
}

engine::Color Hex(const nlohmann::json& section, const char* key, const char* fallback) {
    auto it = section.find(key);
    // The fallback isn't checked here, so callers must pass a well-formed colour.
    if (it == section.end()) return engine::Color::FromHex(fallback);
    std::optional<engine::Color> colour;
    if (it->is_string()) colour = engine::Color::TryFromHex(it->get<std::string>().c_str());
    if (!colour) {
        Unusable(key, "isn't a colour \"#rrggbb\"");
        return engine::Color::FromHex(fallback);
    }
    return *colour;
}

std::vector<std::string> Names(const nlohmann::json& section, const char* key) {
    std::vector<std::string> out;
    auto it = section.find(key);
    if (it == section.end()) return out;
    if (!it->is_array()) {
        Unusable(key, "isn't a list of names");
        return out;
    }
    for (const auto& n : *it)
        if (n.is_string() && !n.get<std::string>().empty()) out.push_back(n.get<std::string>());
    // Empty texts are dropped as well as other kinds, so ["a", "", 3] gives just "a". Comparing
    // the sizes, 1 against 3, yields one warning for the whole list rather than one an entry.
    if (out.size() != it->size())
        engine::Log::Warning(std::string(kName) + ": " + key +
                             " holds entries that aren't names; they are left out");
    return out;
}

float Seconds(const nlohmann::json& section, const char* key, float fallback) {
    auto it = section.find(key);
    if (it == section.end()) return fallback;
    auto v = engine::JsonAs<float>(*it);
    // Both ends are allowed: 0 means no wait and 3600 passes, while -1 or 3601 gives the fallback.
    if (!v || *v < 0 || *v > 3600) {
        Unusable(key, "isn't a time from 0 to 3600 s");
        return fallback;
    }
    return *v;
}

}  // namespace startup_screens
