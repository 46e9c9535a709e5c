/*
 * Runs one table of texts through both colour readers: TryFromHex, which can refuse, and FromHex,
 * which always gives a colour.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/math.h"

using engine::Color;

TEST(ColorHex, ReadsSixAndEightDigitsAndRefusesAnythingElse) {
    struct Case {
        const char* text;
        // Empty means the text must be refused. Otherwise each pair of digits is a byte over 255,
        // so 80 is 128 / 255, about 0.502, and six digits leave alpha at 1.
        std::optional<Color> colour;
    } cases[] = {
        {"#ff8000", Color{1, 128 / 255.0f, 0, 1}},
        {"FF8000", Color{1, 128 / 255.0f, 0, 1}},
        {"#00000080", Color{0, 0, 0, 128 / 255.0f}},
        {"#ff80", std::nullopt},
        {"#ff80000", std::nullopt},
        {"#ff80zz", std::nullopt},
        {"", std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "(null)");
        auto read = Color::TryFromHex(c.text);
        // Stops on a mismatch, so c.colour is known to hold a value inside the branch below.
        ASSERT_EQ(read.has_value(), c.colour.has_value());
        if (read) {
            EXPECT_FLOAT_EQ(read->r, c.colour->r);
            EXPECT_FLOAT_EQ(read->g, c.colour->g);
            EXPECT_FLOAT_EQ(read->b, c.colour->b);
            EXPECT_FLOAT_EQ(read->a, c.colour->a);
        }
        // The lenient form gives white where there is no colour.
        Color lenient = Color::FromHex(c.text);
        EXPECT_FLOAT_EQ(lenient.r, read ? read->r : 1.0f);
        EXPECT_FLOAT_EQ(lenient.a, read ? read->a : 1.0f);
    }
}
