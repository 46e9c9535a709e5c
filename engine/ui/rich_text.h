#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// A piece of text with one look.
struct TextSpan {
    std::string text;
    std::optional<Color> color;  // none: the text's own colour
    bool bold = false;
};

// The rich-text subset: <b>...</b> and <color=#rrggbb>...</color> (also #rrggbbaa and the names
// red, green, blue, white, black, yellow, orange, grey), nestable. Anything else, an unclosed
// or an unknown tag included, stays as written.
std::vector<TextSpan> ParseRichText(const std::string& text);
// The text without its tags.
std::string StripRichText(const std::string& text);

}  // namespace engine
