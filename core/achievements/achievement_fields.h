#pragma once
#include <string>
#include <vector>

// The field names of the saved achievement record (Progress::Achievements), in declaration order.
const std::vector<std::string>& AchievementRecordFieldNames();
// The twenty classic achievements, in the order the manager prepares and lists them.
const std::vector<std::string>& ClassicAchievementNames();
