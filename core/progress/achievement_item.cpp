/*
 * Turns count and goal into a whole percent, dropping the rest: 2 of 3 gives 66.
 */
#include "core/progress/achievement_item.h"

#include <algorithm>
#include <cmath>

int AchievementItem::GetProgress() const {
    float fraction = currentCount / _countNeeded;
    if (std::isnan(fraction)) return 0;  // 0 of a goal of 0
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    return static_cast<int>(fraction * 100.0f);
}
