#pragma once
// Whether the platform reports a network connection. The desktop build has no online service
// behind the menu's friends and leaderboard, so it answers "not reachable" unless told otherwise.
#include <functional>

struct NetworkReachability {
    static inline std::function<bool()> isReachable = [] { return false; };
    static bool IsReachable() { return isReachable && isReachable(); }
};
