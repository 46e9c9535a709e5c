/*
 * Turns bools, integers and floating-point values into the text held in XML and back, and replaces
 * control characters and broken byte sequences in text. Numbers go through std::to_chars and
 * std::from_chars, so the locale has no influence. The parsers trim the text, expect the whole
 * remainder to be one value and return nullopt otherwise, which lets a caller keep its default.
 * The real-number parsers try the special names first, then the digits, and a float out of range
 * is parsed again as a double. No state is kept between calls.
 */
#include "core/config/xml_scalar.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace xml {
namespace {

// Strips the four whitespace characters of XML. The result is a view into the caller's text, so it
// must not outlive it.
std::string_view Trim(std::string_view t) {
    auto ws = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!t.empty() && ws(t.front())) t.remove_prefix(1);
    while (!t.empty() && ws(t.back())) t.remove_suffix(1);
    return t;
}

// Folds only A to Z, by hand, so the locale plays no part; other bytes must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? char(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? char(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

// Runs before the callers strip a leading plus, which is why the "+inf" spellings are listed here.
// An ordinary number gives nullopt and the caller goes on to the digits.
template <class F>
std::optional<F> ParseSpecial(std::string_view t) {
    if (EqualsNoCase(t, "nan")) return std::numeric_limits<F>::quiet_NaN();
    if (EqualsNoCase(t, "inf") || EqualsNoCase(t, "infinity") || EqualsNoCase(t, "+inf") ||
        EqualsNoCase(t, "+infinity"))
        return std::numeric_limits<F>::infinity();
    if (EqualsNoCase(t, "-inf") || EqualsNoCase(t, "-infinity")) return -std::numeric_limits<F>::infinity();
    return std::nullopt;
}

template <class F>
std::string FormatReal(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back to the same F. That
    // is why a float must not be widened first: 0.1f gives "0.1", but as a double it would give
    // "0.10000000149011612".
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

}  // namespace

std::string FormatBool(bool value) { return value ? "true" : "false"; }

std::string FormatInt(int64_t value) {
    char buf[32];
    auto result = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
    return std::string(buf, result.ptr);
}

std::string FormatFloat(float value) { return FormatReal(value); }
std::string FormatDouble(double value) { return FormatReal(value); }

std::optional<bool> ParseBool(std::string_view text) {
    text = Trim(text);
    // The comparison is case-sensitive: "True" gives nullopt.
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

std::optional<int64_t> ParseInt(std::string_view text, int64_t min, int64_t max) {
    text = Trim(text);
    // from_chars accepts a leading minus but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Text left over counts as failure, so "12abc" is refused although 12 was read. The limits let
    // one parser serve narrower types: with 0 to 255, "300" parses but gives nullopt.
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<double> ParseDouble(std::string_view text) {
    text = Trim(text);
    if (auto special = ParseSpecial<double>(text)) return special;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // This test can come before the range test because from_chars also moves ptr past a
    // well-formed number that is out of range.
    if (ptr != text.data() + text.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Too small rounds to zero, too large to infinity, keeping the sign.
        bool negative = text.front() == '-';
        size_t e = text.find_first_of("eE");
        // from_chars reports too large and too small with the same error, so the sign of the
        // exponent decides: "1e400" gives infinity, "-1e-400" gives -0.0.
        bool tiny = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
        if (tiny) return negative ? -0.0 : 0.0;
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (ec != std::errc()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloat(std::string_view text) {
    std::string_view t = Trim(text);
    if (auto special = ParseSpecial<float>(t)) return special;
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return std::nullopt;
    float value = 0;
    // Parsed directly as a float, so the value is rounded once; going through double would round
    // twice.
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    if (ptr != t.data() + t.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // A value such as "1e-50" is out of range for a float but not for a double; the cast then
        // rounds it to 0.
        auto d = ParseDouble(t);
        if (!d) return std::nullopt;
        return static_cast<float>(*d);
    }
    if (ec != std::errc()) return std::nullopt;
    return value;
}

std::string CleanText(std::string_view text) {
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // XML 1.0 holds no control character but tab, line feed and carriage return, not even as a
        // character reference.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') {
            // Only this one byte is replaced and the scan goes on at the next.
            out += kReplacement;
            ++i;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        // Continuation bytes (80 to BF) can't start a sequence, and C0 and C1 could only start
        // overlong ones; they get length 0 and are replaced below.
        int length = c >= 0xF0 && c <= 0xF4 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 && c <= 0xDF ? 2 : 0;
        // The length test comes first, so the loop never reads past the end of a sequence cut off
        // by the end of the text.
        bool valid = length > 0 && i + length <= text.size();
        for (int k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (valid && length >= 3) {
            // The lead and continuation pattern alone isn't enough: ED A0 80 fits it but spells
            // the surrogate U+D800. The second byte settles these cases.
            unsigned char c1 = static_cast<unsigned char>(text[i + 1]);
            if (c == 0xE0 && c1 < 0xA0) valid = false;     // overlong
            if (c == 0xED && c1 >= 0xA0) valid = false;    // surrogates
            if (c == 0xF0 && c1 < 0x90) valid = false;     // overlong
            if (c == 0xF4 && c1 >= 0x90) valid = false;    // above U+10FFFF
            if (c == 0xEF && c1 == 0xBF && length == 3) {  // U+FFFE and U+FFFF are not XML characters
                unsigned char c2 = static_cast<unsigned char>(text[i + 2]);
                if (c2 == 0xBE || c2 == 0xBF) valid = false;
            }
        }
        if (!valid) {
            out += kReplacement;
            // Moves on by one byte, not by length, so a good character right after a broken lead
            // byte is kept. A text ending in E2 82 therefore gets two replacement characters.
            ++i;
            continue;
        }
        out.append(text.substr(i, length));
        i += length;
    }
    return out;
}

}  // namespace xml
