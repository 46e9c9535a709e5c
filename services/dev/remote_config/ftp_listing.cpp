/*
 * Splits a listing line into text fields with one regular expression and leaves the date to be
 * worked out on demand. Parse keeps month, day and time as text; Date turns them into a DateTime
 * with a year the caller supplies, because a time of day carries none. Text builds on Date.
 */
#include "services/dev/remote_config/ftp_listing.h"

#include <cctype>
#include <charconv>
#include <regex>

namespace dev {
namespace {

// The whole text must be a number that fits an int: "12" gives 12, while "12a", "" or an
// overflowing value gives 0.
int Number(std::string_view s) {
    int v = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() ? v : 0;
}

}  // namespace

int EnglishMonth(std::string_view name) {
    static const char* const kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                          "jul", "aug", "sep", "oct", "nov", "dec"};
    if (name.size() != 3) return 0;
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int i = 0; i < 12; ++i)
        if (lower == kMonths[i]) return i + 1;
    return 0;
}

std::optional<FtpListDetail> FtpListDetail::Parse(std::string_view line) {
    static const std::regex pattern(
        R"(^([\-ld])([\-rwx]{9})\s+(\d+)\s+(\w+)\s+(\w+)\s+(\d+)\s+(\w{3})\s+(\d{1,2})\s+([\d:]{4,5})\s+(.*)$)");
    // The match results point into this string, so it must live until the fields are copied. Line
    // ends are cut because "." matches neither of them.
    std::string text(line);
    while (!text.empty() && (text.back() == '\r' || text.back() == '\n')) text.pop_back();
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return std::nullopt;
    FtpListDetail d;
    d.Dir = m[1];
    d.Permission = m[2];
    d.Filecode = m[3];
    d.Owner = m[4];
    d.Group = m[5];
    d.Size = Number(m[6].str());
    d.Month = m[7];
    d.Day = m[8];
    d.YearTime = m[9];
    d.Name = m[10];
    return d;
}

bool FtpListDetail::IsDirectory() const { return Dir.size() == 1 && (Dir[0] == 'd' || Dir[0] == 'D'); }

std::optional<DateTime> FtpListDetail::Date(int currentYear) const {
    int month = EnglishMonth(Month), day = Number(Day);
    auto colon = YearTime.find(':');
    // "2023" is a year. "14:05" with currentYear 2024, "Mar" and "7" gives 7 March 2024, 14:05:00.
    // A second colon leaves just the date in currentYear.
    if (colon == std::string::npos) return DateTime::FromCivil(Number(YearTime), month, day);
    if (YearTime.find(':', colon + 1) == std::string::npos) {
        int hour = Number(std::string_view(YearTime).substr(0, colon));
        int minute = Number(std::string_view(YearTime).substr(colon + 1));
        return DateTime::FromCivil(currentYear, month, day, hour, minute, 0);
    }
    return DateTime::FromCivil(currentYear, month, day);
}

std::string FtpListDetail::Text(int currentYear) const {
    auto date = Date(currentYear);
    return Dir + " " + Permission + " " + Filecode + " " + Owner + " " + Group + " " + std::to_string(Size) +
           " " + (date ? date->Format("dd.MM.yyyy") : std::string("?")) + " " + Name;
}

}  // namespace dev
