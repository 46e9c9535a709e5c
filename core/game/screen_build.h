#pragma once
// What the game's screens share beside the UI builder (engine/ui/ui_builder.h): their palette and
// a label's words looked up at build time.
#include <string>

#include "engine/core/math.h"

namespace screen_build {

// The words of a text-table key in the current language, or the key itself: a label built with
// UiBuild::MakeText shows them before the language manager hooks the texts.
std::string Word(const std::string& key);

inline constexpr engine::Color kInk{0.176f, 0.165f, 0.196f, 1};    // #2d2a32
inline constexpr engine::Color kCream{0.992f, 0.965f, 0.890f, 1};  // #fdf6e3
inline constexpr engine::Color kSun{0.957f, 0.773f, 0.259f, 1};    // #f4c542

}  // namespace screen_build
