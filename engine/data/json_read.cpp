/*
 * Parses JSON text without exceptions and looks up nested arrays and objects without failing on a
 * wrong type. ParseJson measures the nesting in a flat scan before the recursive work on the
 * document begins, and ParseJsonOrDiscarded wraps it for callers that prefer a discarded value to
 * an optional.
 */
#include "engine/data/json_read.h"

namespace engine {

namespace {

// The deepest nesting of arrays and objects in the text, strings skipped; stops counting once past
// the limit. Malformed text is left to the parser to refuse.
bool NestedWithin(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 64, the 65th bracket open at once ends the scan.
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            // A stray closing bracket can't take the depth below zero and hide later nesting.
            if (depth > 0) --depth;
        }
    }
    return true;
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
    if (!NestedWithin(text, kMaxJsonDepth)) {
        if (error) *error = "nested more than " + std::to_string(kMaxJsonDepth) + " levels deep";
        return std::nullopt;
    }
    // The final false turns exceptions off; a failed parse comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        if (error) *error = "not readable JSON";
        return std::nullopt;
    }
    return doc;
}

nlohmann::json ParseJsonOrDiscarded(std::string_view text) {
    if (auto doc = ParseJson(text)) return std::move(*doc);
    return nlohmann::json(nlohmann::json::value_t::discarded);
}

const nlohmann::json& JsonArray(const nlohmann::json& object, const char* key) {
    // Static, because a reference to it is returned. A found array is returned by reference too,
    // so it lasts only as long as the object does.
    static const nlohmann::json empty = nlohmann::json::array();
    if (!object.is_object()) return empty;
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : empty;
}

const nlohmann::json& JsonObject(const nlohmann::json& object, const char* key) {
    static const nlohmann::json empty = nlohmann::json::object();
    if (!object.is_object()) return empty;
    auto it = object.find(key);
    return it != object.end() && it->is_object() ? *it : empty;
}

}  // namespace engine
