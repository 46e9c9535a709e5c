#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Locale-free text forms of the simple values held in XML records.
namespace xml {

std::string FormatBool(bool value);
std::string FormatInt(int64_t value);
// Shortest text that reads back to the same value; "NaN", "INF" and "-INF" for the special values.
std::string FormatFloat(float value);
std::string FormatDouble(double value);

// Surrounding whitespace is ignored. Nothing when the text is not a value of the type.
std::optional<bool> ParseBool(std::string_view text);
std::optional<int64_t> ParseInt(std::string_view text, int64_t min, int64_t max);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Text that XML 1.0 can hold: invalid UTF-8 sequences and control characters other than tab,
// line feed and carriage return become U+FFFD (the writer turns a carriage return into "&#13;").
std::string CleanText(std::string_view text);

}  // namespace xml
