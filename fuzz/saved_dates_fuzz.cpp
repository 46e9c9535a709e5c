// Dates kept in saved records, in the schema form and in the games' own patterns: any text reads
// as a date or nothing, and a date read writes back to text that reads as the same date.
#include "core/config/date_time.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();
    const std::string text = fuzz::Text(data, size);
    if (auto date = DateTime::ParseXml(text)) {
        auto again = DateTime::ParseXml(date->ToXmlString());
        fuzz::Check(again.has_value() && again->Ticks() == date->Ticks(), "a schema date reads back");
    }
    static const DateTime now = *DateTime::FromCivil(2026, 12, 29, 12, 0, 0, DateTime::Kind::Local);
    for (const char* pattern : {"yyyy.dd.MM HH:mm:ss", "dd.MM HH:mm:ss", "yyyy.MM.dd"}) {
        auto date = DateTime::ParseExact(text, pattern, now);
        if (!date) continue;
        auto again = DateTime::ParseExact(date->Format(pattern), pattern, now);
        fuzz::Check(again.has_value() && again->Ticks() == date->Ticks(), "a date in a pattern reads back");
    }
    return 0;
}
