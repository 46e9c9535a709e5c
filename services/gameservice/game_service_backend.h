#pragma once
#include <string>

// The seam to the platform's game service (achievements, leaderboards, their screens). Results of
// reports are not awaited by the game.
class IGameServiceBackend {
public:
    virtual ~IGameServiceBackend() = default;
    virtual bool IsSignedIn() const = 0;
    // Starts a sign-in; the desktop service has none.
    virtual void SignIn() = 0;
    virtual void ReportAchievementProgress(const std::string& achievementId, double percent) = 0;
    virtual void ReportScore(const std::string& leaderboardId, long long score) = 0;
    virtual void ShowAchievementsUI() = 0;
    virtual void ShowLeaderboardUI(const std::string& leaderboardId) = 0;
};
