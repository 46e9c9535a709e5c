#pragma once
// One line of an FTP directory listing in the long form
//   "-rw-r--r--   1 owner group  1234 Mar  7 14:05 CarSettings_2.xml"
// split into its fields. The time field is a time of day for recent files (the current year) or a
// four-digit year; month names are English whatever the machine's language.
#include <optional>
#include <string>
#include <string_view>

#include "core/config/date_time.h"

namespace dev {

struct FtpListDetail {
    std::string Dir, Permission, Filecode, Owner, Group;
    int Size = 0;
    std::string Name, FullPath, Month, Day, YearTime;

    bool IsDirectory() const;
    // Nothing when the month or the day can't make a date.
    std::optional<DateTime> Date(int currentYear) const;
    // "<dir> <permission> <filecode> <owner> <group> <size> <dd.MM.yyyy> <name>".
    std::string Text(int currentYear) const;

    // Nothing when the line isn't a listing line.
    static std::optional<FtpListDetail> Parse(std::string_view line);
};

// 1..12 for "Jan".."Dec" (any case), 0 otherwise.
int EnglishMonth(std::string_view name);

}  // namespace dev
