#include "core/achievements/achievement_reporter.h"

namespace {
class NullAchievementReporter final : public IAchievementReporter {
public:
    void CheckAchievementForCompletion(const AchievementItem&) override {}
};

std::unique_ptr<IAchievementReporter>& Slot() {
    static std::unique_ptr<IAchievementReporter> slot;
    return slot;
}
}  // namespace

void AchievementReporting::Install(std::unique_ptr<IAchievementReporter> reporter) {
    Slot() = std::move(reporter);
}

IAchievementReporter& AchievementReporting::Current() {
    static NullAchievementReporter silent;
    auto& slot = Slot();
    return slot ? *slot : static_cast<IAchievementReporter&>(silent);
}
