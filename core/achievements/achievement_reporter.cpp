/*
 * Holds the current reporter in a World service that starts with one ignoring every report.
 * Install swaps null for that same silent reporter, so Current can dereference without a check.
 * Installing destroys the previous reporter, so a reference from Current must not be kept across
 * it.
 */
#include "core/achievements/achievement_reporter.h"

#include "engine/scene/world.h"

namespace {
class NullAchievementReporter final : public IAchievementReporter {
public:
    void CheckAchievementForCompletion(const AchievementItem&) override {}
};

// The World's reporter.
struct ReporterOfWorld {
    std::unique_ptr<IAchievementReporter> reporter = std::make_unique<NullAchievementReporter>();
};
}  // namespace

void AchievementReporting::Install(std::unique_ptr<IAchievementReporter> reporter) {
    engine::World::Current().Service<ReporterOfWorld>().reporter =
        reporter ? std::move(reporter) : std::make_unique<NullAchievementReporter>();
}

IAchievementReporter& AchievementReporting::Current() {
    return *engine::World::Current().Service<ReporterOfWorld>().reporter;
}
