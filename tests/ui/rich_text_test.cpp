/*
 * Checks the markup parser on plain strings, then a localized text on a live canvas. The parser
 * cases compare both the stripped text and the number of spans, so a tag that is wrongly kept or
 * dropped shows in one or the other. The localization test goes through a static hook on Text,
 * which outlasts any single text and so has to be reset after the test.
 */
#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/ui/support/ui_fixture.h"

using namespace engine;

TEST(RichText, ParsesBoldAndColourAndKeepsWhatItDoesNotKnow) {
    struct Case {
        const char* in;
        const char* plain;
        // Counts stretches of one style, not tags: a bold a followed by a plain b gives 2, while
        // an unclosed bold tag is dropped and its single stretch gives 1.
        size_t spans;
    } cases[] = {
        {"plain", "plain", 1},
        {"<b>a</b>b", "ab", 2},
        {"<color=#00ff00>g<b>gb</b></color>", "ggb", 2},
        {"<color=red>r</color>", "r", 1},
        {"<i>x</i>", "<i>x</i>", 1},  // unknown tag stays
        {"<color=#zzzzzz>x</color>", "<color=#zzzzzz>x</color>", 1},
        {"a < b > c", "a < b > c", 1},
        {"<b>unclosed", "unclosed", 1},
        {"</b>stray", "</b>stray", 1},
    };
    for (const auto& c : cases) {
        auto spans = ParseRichText(c.in);
        EXPECT_EQ(StripRichText(c.in), c.plain) << c.in;
        EXPECT_EQ(spans.size(), c.spans) << c.in;
    }
    auto s = ParseRichText("<color=#00ff00>g<b>gb</b></color>");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_FALSE(s[0].bold);
    EXPECT_TRUE(s[1].bold);
    // The inner bold span keeps the colour of the tag around it, with 00ff00 read as 0, 1, 0 and
    // full alpha.
    ASSERT_TRUE(s[1].color);
    EXPECT_EQ(*s[1].color, (Color{0, 1, 0, 1}));
}

class LocalizedTextTest : public UiFixture {
protected:
    // The localizer holds a reference to a local of the test body, so it must not stay set once
    // the test is over.
    void TearDown() override { Text::SetLocalizer(nullptr); }
};

TEST_F(LocalizedTextTest, AKeyIsAppliedAgainWhenTheLanguageChanges) {
    std::string language = "en";
    Text::SetLocalizer([&](const std::string& key) -> std::optional<std::string> {
        if (key != "hello") return std::nullopt;
        return language == "en" ? "Hello" : "Привет";
    });
    auto& rt = Rect(*canvasObject, "Label", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 60});
    auto& text = rt.gameObject().AddComponent<Text>();
    text.SetLocalizationKey("hello");
    EXPECT_EQ(text.text(), "Hello");
    language = "ru";
    Text::RelocalizeAll();
    EXPECT_EQ(text.text(), "Привет");
    // A hidden text catches up when shown again; an unknown key leaves the text as it was.
    rt.gameObject().SetActive(false);
    language = "en";
    Text::RelocalizeAll();
    EXPECT_EQ(text.text(), "Привет");
    rt.gameObject().SetActive(true);
    EXPECT_EQ(text.text(), "Hello");
    text.SetLocalizationKey("missing");
    EXPECT_EQ(text.text(), "Hello");
}
