/*
 * Keeps the list of days played free of repeats by searching all of it, so calling again on the
 * same day changes nothing.
 */
#include "core/progress/statistics_record.h"

#include <algorithm>

#include "core/config/date_time.h"

namespace ProgressRecords {

int Statistics::getTotalDaysInGame() {
    std::string today = DateTime::Now().Format(dateFormat);
    if (std::find(daysInGame.begin(), daysInGame.end(), today) == daysInGame.end())
        daysInGame.push_back(today);
    return static_cast<int>(daysInGame.size());
}

}  // namespace ProgressRecords
