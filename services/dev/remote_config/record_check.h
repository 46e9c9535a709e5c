#pragma once
// Whether a downloaded configuration file reads as the record its name stands for
// ("CarSettings_2.xml" must be the upgrade values of a car, "shopData.xml" the shop's data, ...).
// A name with no known record must at least be well-formed XML with the packed copy's root.
#include <string>
#include <string_view>

namespace dev {

// False, with the reason in `error`, when the text is not that record.
bool ReadsAsRecord(const std::string& fileName, std::string_view text, std::string* error = nullptr);

}  // namespace dev
