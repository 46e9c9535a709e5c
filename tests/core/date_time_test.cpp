// Dates: the schema form of saved records and the game's own date texts.
#include "core/config/date_time.h"

#include <gtest/gtest.h>

namespace {

// Takes the optional's value without a check, so it may only be given dates that exist.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *DateTime::FromCivil(y, mo, d, h, mi, s);
}

}  // namespace

TEST(DateTimeTest, SchemaFormReadsBackAndOffsetsBecomeUtc) {
    struct Case {
        const char* text;
        std::optional<DateTime> value;
    };
    // The last argument of FromCivil counts ticks, ten million to the second, so .5 becomes
    // 5000000. An offset is taken off to reach UTC: 12:50:32+02:00 is 10:50:32. Spaces around the
    // text are accepted, other trailing characters are not.
    const Case cases[] = {
        {"0001-01-01T00:00:00", DateTime::MinValue()},
        {"2026-12-26T10:50:32Z", DateTime::FromCivil(2026, 12, 26, 10, 50, 32, DateTime::Kind::Utc)},
        {"2026-12-26T10:50:32.5Z",
         DateTime::FromCivil(2026, 12, 26, 10, 50, 32, DateTime::Kind::Utc, 5000000)},
        {"2026-12-26T12:50:32+02:00", DateTime::FromCivil(2026, 12, 26, 10, 50, 32, DateTime::Kind::Utc)},
        {"2026-12-26", DateTime::FromCivil(2026, 12, 26)},
        {" 2026-12-26T10:50:32 ", DateTime::FromCivil(2026, 12, 26, 10, 50, 32)},
        {"2026-02-30T00:00:00", std::nullopt},
        {"26.12 10:50:32", std::nullopt},
        {"", std::nullopt},
        {"2026-12-26T10:50:32Zjunk", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = DateTime::ParseXml(c.text);
        // Stops the test on a mismatch, so the comparison below never dereferences an empty
        // expected value.
        ASSERT_EQ(read.has_value(), c.value.has_value());
        if (read) { EXPECT_EQ(*read, *c.value); }
    }
    // The leap day carries a single tick, which would be lost if the text had fewer than seven
    // decimals.
    for (const auto& d :
         {DateTime::MinValue(), *DateTime::FromCivil(2024, 2, 29, 23, 59, 59, DateTime::Kind::Utc, 1)}) {
        auto back = DateTime::ParseXml(d.ToXmlString());
        ASSERT_TRUE(back.has_value()) << d.ToXmlString();
        EXPECT_EQ(*back, d);
    }
}

TEST(DateTimeTest, GameDateTextsRoundTrip) {
    // All six parts differ and most have one digit, so a swapped day and month or a missing
    // leading zero shows up.
    DateTime d = At(2026, 3, 7, 9, 5, 1);
    EXPECT_EQ(d.Format("dd.MM HH:mm:ss"), "07.03 09:05:01");
    EXPECT_EQ(d.Format("yyyy.dd.MM HH:mm:ss"), "2026.07.03 09:05:01");
    EXPECT_EQ(d.Format("yyyy.MM.dd"), "2026.03.07");
    EXPECT_EQ(DateTime::ParseExact("2026.07.03 09:05:01", "yyyy.dd.MM HH:mm:ss")->Ticks(), d.Ticks());
    EXPECT_FALSE(DateTime::ParseExact("2026.07.03", "yyyy.dd.MM HH:mm:ss").has_value());
    EXPECT_FALSE(DateTime::ParseExact("", "yyyy.MM.dd").has_value()) << "an empty date is never";
    EXPECT_FALSE(DateTime::ParseExact("2026.13.01", "yyyy.MM.dd").has_value());
}

TEST(DateTimeTest, DatesWithoutAYearTakeTheLatestYearNotAfterNowOrNowWhenJustAhead) {
    struct Case {
        const char* text;
        DateTime now;
        std::optional<DateTime> value;
    };
    // With now at 00:30 on 1 January 2027, 31.12 would lie almost a year ahead in 2027, so 2026 is
    // taken. 03.01 00:30 is exactly two days ahead and becomes now; ten minutes later falls back
    // to 2026. 29.02 skips years without that day, so March 2027 leads to 2024.
    const Case cases[] = {
        {"31.12 23:00:00", At(2027, 1, 1, 0, 30), At(2026, 12, 31, 23)},
        {"01.01 00:10:00", At(2027, 1, 1, 0, 30), At(2027, 1, 1, 0, 10)},
        // Up to two days ahead of now is now (a clock set back), across the new year too.
        {"01.01 00:40:00", At(2027, 1, 1, 0, 30), At(2027, 1, 1, 0, 30)},
        {"01.01 01:00:00", At(2026, 12, 31, 23), At(2026, 12, 31, 23)},
        {"03.01 00:30:00", At(2027, 1, 1, 0, 30), At(2027, 1, 1, 0, 30)},
        {"03.01 00:40:00", At(2027, 1, 1, 0, 30), At(2026, 1, 3, 0, 40)},
        {"29.02 12:00:00", At(2027, 3, 1), At(2024, 2, 29, 12)},
        {"29.02 12:00:00", At(2028, 2, 29, 13), At(2028, 2, 29, 12)},
        {"32.01 00:00:00", At(2027, 3, 1), std::nullopt},
        {"garbage", At(2027, 3, 1), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Passing now in keeps the results independent of the machine's clock.
        auto read = DateTime::ParseExact(c.text, "dd.MM HH:mm:ss", c.now);
        ASSERT_EQ(read.has_value(), c.value.has_value());
        if (read) { EXPECT_EQ(*read, *c.value); }
    }
}
