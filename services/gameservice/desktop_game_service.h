#pragma once
#include <string>
#include <utility>
#include <vector>

#include "services/gameservice/game_service_backend.h"

// The desktop game service: there is no account to sign in to, so it stays signed out and only
// records what it was told (the debug tools and the tests read it).
class DesktopGameService : public IGameServiceBackend {
public:
    struct AchievementReport {
        std::string id;
        double percent = 0;
    };
    struct ScoreReport {
        std::string leaderboardId;
        long long score = 0;
    };

    bool IsSignedIn() const override { return false; }
    void SignIn() override { ++signInRequests_; }
    void ReportAchievementProgress(const std::string& achievementId, double percent) override {
        achievements_.push_back({achievementId, percent});
    }
    void ReportScore(const std::string& leaderboardId, long long score) override {
        scores_.push_back({leaderboardId, score});
    }
    void ShowAchievementsUI() override { ++achievementScreens_; }
    void ShowLeaderboardUI(const std::string&) override { ++leaderboardScreens_; }

    const std::vector<AchievementReport>& achievementReports() const { return achievements_; }
    const std::vector<ScoreReport>& scoreReports() const { return scores_; }
    int achievementScreenRequests() const { return achievementScreens_; }
    int leaderboardScreenRequests() const { return leaderboardScreens_; }
    int signInRequests() const { return signInRequests_; }

private:
    std::vector<AchievementReport> achievements_;
    std::vector<ScoreReport> scores_;
    int achievementScreens_ = 0;
    int leaderboardScreens_ = 0;
    int signInRequests_ = 0;
};
