#pragma once
// The layout file of the start-up screens (content/startup/startup_screens.json): read from its
// text, and its values, each the fallback (with one log line) when missing or unusable.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace startup_screens {

// The document of a text in that file's form; {} when it isn't one (one log line).
nlohmann::json Read(std::string_view text);
// A section of the document; {} when it has none of that name.
const nlohmann::json& Section(const nlohmann::json& doc, const char* name);

// A position or size [x, y] of finite numbers; a size must not be negative.
engine::Vec2 Position(const nlohmann::json& section, const char* key, engine::Vec2 fallback);
engine::Vec2 Size(const nlohmann::json& section, const char* key, engine::Vec2 fallback);
// A colour "#rrggbb" or "#rrggbbaa".
engine::Color Hex(const nlohmann::json& section, const char* key, const char* fallback);
// The texts of an array (other entries are left out).
std::vector<std::string> Names(const nlohmann::json& section, const char* key);
// A time in seconds from 0 to an hour.
float Seconds(const nlohmann::json& section, const char* key, float fallback);

}  // namespace startup_screens
