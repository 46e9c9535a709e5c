#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A calendar date and time with 100 ns resolution, counted from 0001-01-01 00:00:00.
// Saved records hold it in the XML schema date-time form; the game's own date texts
// ("dd.MM HH:mm:ss", "yyyy.dd.MM HH:mm:ss", "yyyy.MM.dd") go through Format and ParseExact.
class DateTime {
public:
    enum class Kind { Unspecified, Utc, Local };
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks, Kind kind) : ticks_(ticks), kind_(kind) {}
    static DateTime MinValue() { return {}; }
    // Nothing when a field is out of range (month 13, 30 February, ...).
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, Kind kind = Kind::Unspecified,
                                             int64_t subTicks = 0);

    // Now, from the engine's wall clock (which tests can fix).
    static DateTime UtcNow();
    static DateTime Now();  // local time

    static DateTime FromUnixSeconds(double seconds, Kind kind = Kind::Utc);
    double ToUnixSeconds() const;  // as if the ticks were UTC

    int64_t Ticks() const { return ticks_; }
    Kind GetKind() const { return kind_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    DateTime AddSeconds(double seconds) const;
    // Seconds from other to this (positive when this is later).
    double SecondsSince(const DateTime& other) const {
        return static_cast<double>(ticks_ - other.ticks_) / kTicksPerSecond;
    }

    // XML schema date-time: "2026-12-26T10:50:32", fractions only when present, "Z" for UTC,
    // the local offset for local values.
    std::string ToXmlString() const;
    // Reads the schema form; an offset is applied and gives a UTC value. Nothing when unreadable.
    static std::optional<DateTime> ParseXml(std::string_view text);

    // Formats with the tokens yyyy, MM, dd, HH, mm, ss; everything else is literal.
    std::string Format(std::string_view pattern) const;
    // Reads text written by Format with the same pattern, culture-independently. Without a year
    // in the pattern the latest year that does not put the date after `now` is taken (29 February
    // reads in the last leap year). Nothing when the text doesn't fit the pattern.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern,
                                              const DateTime& now = Now());

    friend bool operator==(const DateTime& a, const DateTime& b) {
        return a.ticks_ == b.ticks_ && a.kind_ == b.kind_;
    }
    friend bool operator<(const DateTime& a, const DateTime& b) { return a.ticks_ < b.ticks_; }

private:
    int64_t ticks_ = 0;
    Kind kind_ = Kind::Unspecified;
};
