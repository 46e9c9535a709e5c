/*
 * Supplies the current time and converts between time points and calendar fields. Now picks the
 * fixed instant first, then the installed source, then the system clock; LocalNow, UtcNow and
 * Advance go through it, so replacing the clock reaches them too.
 */
#include "engine/core/wall_clock.h"

namespace engine {
namespace {

std::function<WallClock::SystemTime()>& Source() {
    static std::function<WallClock::SystemTime()> source;
    return source;
}
WallClock::SystemTime g_fixed{};
bool g_isFixed = false;

DateTime FromTm(const std::tm& tm, int ms) {
    // std::tm counts years from 1900 and months from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms};
}

std::tm ToTm(const DateTime& d) {
    std::tm tm{};
    tm.tm_year = d.year - 1900;
    tm.tm_mon = d.month - 1;
    tm.tm_mday = d.day;
    tm.tm_hour = d.hour;
    tm.tm_min = d.minute;
    tm.tm_sec = d.second;
    // A negative value lets mktime work out whether daylight saving time applies.
    tm.tm_isdst = -1;
    return tm;
}

int Millis(WallClock::SystemTime t) {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count() % 1000;
    // The remainder is negative before the epoch; -250 becomes 750, which keeps the field within 0
    // to 999.
    return static_cast<int>(ms < 0 ? ms + 1000 : ms);
}

}  // namespace

WallClock::SystemTime WallClock::Now() {
    if (g_isFixed) return g_fixed;
    if (Source()) return Source()();
    return std::chrono::system_clock::now();
}

DateTime WallClock::LocalNow() { return ToLocal(Now()); }
DateTime WallClock::UtcNow() { return ToUtc(Now()); }

void WallClock::Set(std::function<SystemTime()> source) {
    // A fixed instant takes precedence in Now, so it must be dropped for the new source to be
    // seen.
    g_isFixed = false;
    Source() = std::move(source);
}

void WallClock::SetFixed(SystemTime t) {
    g_fixed = t;
    g_isFixed = true;
}

void WallClock::Advance(std::chrono::seconds s) {
    // Freezes a running clock at the present first; from then on it moves only by Advance.
    if (!g_isFixed) SetFixed(Now());
    g_fixed += s;
}

DateTime WallClock::ToLocal(SystemTime t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    localtime_r(&tt, &tm);
    return FromTm(tm, Millis(t));
}

DateTime WallClock::ToUtc(SystemTime t) {
    std::time_t tt = std::chrono::system_clock::to_time_t(t);
    std::tm tm{};
    gmtime_r(&tt, &tm);
    return FromTm(tm, Millis(t));
}

WallClock::SystemTime WallClock::FromLocal(const DateTime& d) {
    // A copy, because mktime normalises the fields it is given: 32 January becomes 1 February.
    std::tm tm = ToTm(d);
    return std::chrono::system_clock::from_time_t(std::mktime(&tm)) +
           std::chrono::milliseconds(d.millisecond);
}

WallClock::SystemTime WallClock::FromUtc(const DateTime& d) {
    std::tm tm = ToTm(d);
    return std::chrono::system_clock::from_time_t(timegm(&tm)) + std::chrono::milliseconds(d.millisecond);
}

}  // namespace engine
