/*
 * Keeps a point in time as a count of 100-nanosecond ticks since 0001-01-01 plus a Kind, and
 * converts it to and from calendar fields, Unix seconds and text. Calendar input passes through
 * FromCivil, which checks the ranges, and the getters divide the ticks back into fields. The ticks
 * hold the reading of the clock for their Kind: a Local value is already shifted by its offset,
 * and the getters shift nothing. Ticks of a Local and a Utc value are thus not directly
 * comparable.
 */
#include "core/config/date_time.h"

#include <cmath>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <limits>

#include "engine/core/wall_clock.h"

namespace {

constexpr int64_t kTicksPerDay = DateTime::kTicksPerSecond * 86400;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 719162;

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, as it indexes the table; FromCivil checks it first.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // January and February count as the end of the previous year, so a leap day is the last day of
    // its year and shifts no month after it.
    y -= m <= 2;
    // Years are grouped in blocks of 400, which all have 146097 days. Subtracting 399 makes the
    // division round down for negative years.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months run from March = 0, and five of them span 153 days: 1 April gives (153 + 2) / 5 = 31
    // days after 1 March. The -3 wraps in unsigned arithmetic, but the sum comes out right.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The last number is the days from 0000-03-01 to 1970-01-01. That date itself gives era 4, yoe
    // 369, doy 306 and doe 135080, and 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// The reverse of DaysFromCivil, with the same years starting in March. Day 0 becomes 719468: era
// 4, doe 135080, yoe 369, doy 306, mp 10, which is 1 January, and the last line raises 1969 to
// 1970.
void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365; without this the later days of a 400-year
    // block would land in the wrong year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

std::chrono::system_clock::time_point SystemNow() { return engine::WallClock::Now(); }

// Offset of local time from UTC, in seconds, at the UTC instant t.
int64_t LocalOffsetAt(std::time_t t) {
    std::tm local{};
    localtime_r(&t, &local);
    // The local clock reading is taken as if it were UTC, and the difference is the offset, with
    // summer time at that instant included. Two hours east of UTC, t = 0 reads 02:00 and gives
    // 7200.
    return static_cast<int64_t>(timegm(&local)) - static_cast<int64_t>(t);
}

int64_t UnixTicks(std::chrono::system_clock::time_point tp) {
    auto micro = std::chrono::duration_cast<std::chrono::microseconds>(tp.time_since_epoch()).count();
    // One microsecond is 10 ticks.
    return kUnixEpochDays * kTicksPerDay + micro * 10;
}

// Reads exactly count digits, so "7:" fails where two are wanted. pos and out change only on
// success.
bool ReadDigits(std::string_view text, size_t& pos, int count, int& out) {
    if (pos + count > text.size()) return false;
    int v = 0;
    for (int i = 0; i < count; ++i) {
        char c = text[pos + i];
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    pos += count;
    out = v;
    return true;
}

}  // namespace

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                            Kind kind, int64_t subTicks) {
    // The order matters: the month is checked before DaysInMonth uses it. 29 February 2023 and a
    // second of 60 are both refused.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || subTicks < 0 ||
        subTicks >= kTicksPerSecond)
        return std::nullopt;
    int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
    // The largest result, at the end of year 9999, is about 3.16e18 and fits in 64 bits.
    int64_t ticks =
        days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond + subTicks;
    return DateTime(ticks, kind);
}

DateTime DateTime::UtcNow() { return DateTime(UnixTicks(SystemNow()), Kind::Utc); }

DateTime DateTime::Now() {
    auto tp = SystemNow();
    int64_t offset = LocalOffsetAt(std::chrono::system_clock::to_time_t(tp));
    // Stores the wall time: 12:00 UTC at an offset of two hours becomes 14:00 with Kind::Local.
    return DateTime(UnixTicks(tp) + offset * kTicksPerSecond, Kind::Local);
}

// The kind is only attached; the seconds are not moved to local time for Kind::Local.
DateTime DateTime::FromUnixSeconds(double seconds, Kind kind) {
    double ticks = static_cast<double>(kUnixEpochDays * kTicksPerDay) + seconds * kTicksPerSecond;
    // Written as a negation so that NaN also ends at 0; converting NaN to an integer would be
    // undefined.
    if (!(ticks >= 0)) ticks = 0;
    // The cap falls in the year 9507, inside the four-digit years and far below the integer limit.
    if (ticks > 3.0e18) ticks = 3.0e18;
    return DateTime(static_cast<int64_t>(ticks), kind);
}

double DateTime::ToUnixSeconds() const {
    // No offset is removed, so a Local value gives its wall time read as UTC, which ToXmlString
    // builds on.
    return static_cast<double>(ticks_ - kUnixEpochDays * kTicksPerDay) / kTicksPerSecond;
}

int DateTime::Year() const {
    int y, m, d;
    // Ticks count from year 1 and CivilFromDays from 1970, hence the shift.
    CivilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays, y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays, y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks_ / kTicksPerDay - kUnixEpochDays, y, m, d);
    return d;
}
// The remainder drops the whole days, then the division counts hours: 90 minutes after midnight
// gives 1 here and 30 in Minute.
int DateTime::Hour() const { return static_cast<int>(ticks_ % kTicksPerDay / (3600 * kTicksPerSecond)); }
int DateTime::Minute() const {
    return static_cast<int>(ticks_ % (3600 * kTicksPerSecond) / (60 * kTicksPerSecond));
}
int DateTime::Second() const { return static_cast<int>(ticks_ % (60 * kTicksPerSecond) / kTicksPerSecond); }

DateTime DateTime::AddSeconds(double seconds) const {
    // The sum is made in double, which near present-day ticks (about 6.4e17) moves in steps of 128
    // ticks, some 13 microseconds.
    double ticks = static_cast<double>(ticks_) + seconds * kTicksPerSecond;
    if (!(ticks >= 0)) ticks = 0;
    if (ticks > 3.0e18) ticks = 3.0e18;
    return DateTime(static_cast<int64_t>(ticks), kind_);
}

std::string DateTime::ToXmlString() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    std::string out = buf;
    int64_t frac = ticks_ % kTicksPerSecond;
    // A zero fraction prints nothing, so the trimming below always meets a digit to stop at:
    // 2,500,000 ticks print as ".2500000" and end as ".25".
    if (frac != 0) {
        std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(frac));
        std::string f = buf;
        while (f.back() == '0') f.pop_back();
        out += f;
    }
    // An Unspecified value gets no suffix, and ParseXml reads it back as Unspecified.
    if (kind_ == Kind::Utc) {
        out += 'Z';
    } else if (kind_ == Kind::Local) {
        // The offset of this wall time: guess with the wall time taken as UTC, then correct once.
        auto asUtc = static_cast<std::time_t>(std::floor(ToUnixSeconds()));
        // At a steady offset of two hours, wall time 14:00 is first read as 14:00 UTC; taking off
        // 7200 gives 12:00 UTC, the true instant, whose offset is printed.
        int64_t offset = LocalOffsetAt(asUtc - LocalOffsetAt(asUtc));
        // Split without the sign, which is printed separately: -12600 seconds become 210 minutes
        // and "-03:30".
        int64_t minutes = std::llabs(offset) / 60;
        std::snprintf(buf, sizeof buf, "%c%02lld:%02lld", offset < 0 ? '-' : '+',
                      static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
        out += buf;
    }
    return out;
}

// Takes a date, then optionally a time after "T", then optionally "Z" or an offset. A date alone
// is midnight, Unspecified; text left over at the end gives nullopt.
std::optional<DateTime> DateTime::ParseXml(std::string_view text) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\n' || text.front() == '\t' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\n' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    size_t pos = 0;
    int y, mo, d, h = 0, mi = 0, s = 0;
    // Each separator test also steps past it, and the length test before it keeps the read inside
    // the text.
    if (!ReadDigits(text, pos, 4, y) || pos >= text.size() || text[pos++] != '-' ||
        !ReadDigits(text, pos, 2, mo) || pos >= text.size() || text[pos++] != '-' ||
        !ReadDigits(text, pos, 2, d))
        return std::nullopt;
    int64_t sub = 0;
    if (pos < text.size() && text[pos] == 'T') {
        ++pos;
        if (!ReadDigits(text, pos, 2, h) || pos >= text.size() || text[pos++] != ':' ||
            !ReadDigits(text, pos, 2, mi) || pos >= text.size() || text[pos++] != ':' ||
            !ReadDigits(text, pos, 2, s))
            return std::nullopt;
        if (pos < text.size() && text[pos] == '.') {
            ++pos;
            // The first digit is worth 1,000,000 ticks, so ".25" adds 2,000,000 and 500,000. After
            // seven digits the scale is 0, and further digits are read but add nothing.
            int64_t scale = kTicksPerSecond / 10;
            size_t start = pos;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
                sub += (text[pos] - '0') * scale;
                scale /= 10;
                ++pos;
            }
            // A dot needs at least one digit after it.
            if (pos == start) return std::nullopt;
        }
    }
    Kind kind = Kind::Unspecified;
    int64_t offsetSeconds = 0;
    if (pos < text.size()) {
        char c = text[pos];
        if (c == 'Z' && pos + 1 == text.size()) {
            kind = Kind::Utc;
            ++pos;
        } else if (c == '+' || c == '-') {
            ++pos;
            int oh, om;
            if (!ReadDigits(text, pos, 2, oh) || pos >= text.size() || text[pos++] != ':' ||
                !ReadDigits(text, pos, 2, om) || pos != text.size() || oh > 14 || om > 59)
                return std::nullopt;
            offsetSeconds = (c == '-' ? -1 : 1) * (oh * 3600LL + om * 60LL);
            kind = Kind::Utc;
        } else {
            return std::nullopt;
        }
    }
    // The digits were only read so far; impossible dates such as 30 February are refused here.
    auto value = FromCivil(y, mo, d, h, mi, s, kind, sub);
    if (!value) return std::nullopt;
    if (offsetSeconds != 0) {
        // An offset is how far the wall time is ahead of UTC, so it is subtracted: 14:00+02:00
        // becomes 12:00 UTC.
        int64_t ticks = value->Ticks() - offsetSeconds * kTicksPerSecond;
        // Early on the first day of year 1 a positive offset would lead below zero.
        if (ticks < 0) ticks = 0;
        value = DateTime(ticks, Kind::Utc);
    }
    return value;
}

// Tokens are case-sensitive, "MM" being the month and "mm" the minute. Other characters are copied
// as they are, and there is no way to escape a token.
std::string DateTime::Format(std::string_view pattern) const {
    std::string out;
    char buf[8];
    for (size_t i = 0; i < pattern.size();) {
        auto token = [&](std::string_view t) { return pattern.substr(i, t.size()) == t; };
        if (token("yyyy")) {
            std::snprintf(buf, sizeof buf, "%04d", Year());
            out += buf;
            i += 4;
        } else if (token("MM")) {
            std::snprintf(buf, sizeof buf, "%02d", Month());
            out += buf;
            i += 2;
        } else if (token("dd")) {
            std::snprintf(buf, sizeof buf, "%02d", Day());
            out += buf;
            i += 2;
        } else if (token("HH")) {
            std::snprintf(buf, sizeof buf, "%02d", Hour());
            out += buf;
            i += 2;
        } else if (token("mm")) {
            std::snprintf(buf, sizeof buf, "%02d", Minute());
            out += buf;
            i += 2;
        } else if (token("ss")) {
            std::snprintf(buf, sizeof buf, "%02d", Second());
            out += buf;
            i += 2;
        } else
            out += pattern[i++];
    }
    return out;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern,
                                             const DateTime& now) {
    // A year of -1 marks a pattern without "yyyy"; other fields the pattern lacks keep these
    // values, the first of January at midnight.
    int y = -1, mo = 1, d = 1, h = 0, mi = 0, s = 0;
    size_t pos = 0;
    for (size_t i = 0; i < pattern.size();) {
        auto token = [&](std::string_view t) { return pattern.substr(i, t.size()) == t; };
        bool ok = true;
        if (token("yyyy")) {
            ok = ReadDigits(text, pos, 4, y);
            i += 4;
        } else if (token("MM")) {
            ok = ReadDigits(text, pos, 2, mo);
            i += 2;
        } else if (token("dd")) {
            ok = ReadDigits(text, pos, 2, d);
            i += 2;
        } else if (token("HH")) {
            ok = ReadDigits(text, pos, 2, h);
            i += 2;
        } else if (token("mm")) {
            ok = ReadDigits(text, pos, 2, mi);
            i += 2;
        } else if (token("ss")) {
            ok = ReadDigits(text, pos, 2, s);
            i += 2;
        } else {
            // Anything that is not a token must match the text character for character.
            ok = pos < text.size() && text[pos] == pattern[i];
            ++pos;
            ++i;
        }
        if (!ok) return std::nullopt;
    }
    if (pos != text.size()) return std::nullopt;
    // With a year given, now supplies only the Kind, and a future date is accepted.
    if (y >= 0) return FromCivil(y, mo, d, h, mi, s, now.GetKind());
    // No year: the latest year that does not put the date after now. A date at most two days ahead
    // (a clock set back, a trip west) is taken as now rather than as nearly a year ago.
    if (mo < 1 || mo > 12 || d < 1 || d > 31) return std::nullopt;
    // Next year matters around New Year: on 31 December at 23:00, the text for 1 January 08:00 is
    // nine hours ahead in next year, so now is returned.
    for (int year : {now.Year(), now.Year() + 1}) {
        auto candidate = year <= 9999 ? FromCivil(year, mo, d, h, mi, s, now.GetKind()) : std::nullopt;
        if (candidate && candidate->Ticks() > now.Ticks() &&
            candidate->Ticks() - now.Ticks() <= 2 * kTicksPerDay)
            return now;
    }
    // Eight years back are enough for 29 February even across a century without a leap day: from
    // January 1904 the latest one is in 1896.
    for (int year = now.Year(); year >= now.Year() - 8 && year >= 1; --year) {
        auto candidate = FromCivil(year, mo, d, h, mi, s, now.GetKind());
        if (candidate && candidate->Ticks() <= now.Ticks()) return candidate;
    }
    // Reached by days that no year has, such as 31 April, which the coarse check above lets
    // through.
    return std::nullopt;
}
