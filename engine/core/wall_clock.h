#pragma once
#include <chrono>
#include <ctime>
#include <functional>

namespace engine {

// Calendar time, local and UTC. Tests and tools install a fixed or moving clock.
struct DateTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime&) const = default;
};

class WallClock {
public:
    using SystemTime = std::chrono::system_clock::time_point;

    static SystemTime Now();
    static DateTime LocalNow();
    static DateTime UtcNow();

    // Replaces the source of "now"; an empty function restores the system clock.
    static void Set(std::function<SystemTime()> source);
    // A fixed instant (convenient in tests); Advance moves it.
    static void SetFixed(SystemTime t);
    static void Advance(std::chrono::seconds s);

    static DateTime ToLocal(SystemTime t);
    static DateTime ToUtc(SystemTime t);
    static SystemTime FromLocal(const DateTime& d);
    static SystemTime FromUtc(const DateTime& d);
};

}  // namespace engine
