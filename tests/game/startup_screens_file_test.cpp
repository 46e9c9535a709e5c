// The start-up screens' layout and the menu windows' data read from any text: unusable values give
// the fallback with one line each.
#include "core/game/startup_screens_file.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "menus/menu_window_kit.h"

namespace {

// The document mixes good and broken entries, and the readers are asked for them one key at a
// time. A value that is there but unusable gives the caller's fallback and a log line, while a key
// that isn't there gives the fallback in silence.
TEST(StartupScreensFile, UnusableValuesGiveTheFallbackWithOneLine) {
    engine::LogCapture log;
    const nlohmann::json doc = startup_screens::Read(R"({"splash": {
        "good": [10, -20], "negativeSize": [-5, 10], "far": [1e30, 0], "one": [1], "text": "x",
        "time": 2.5, "late": 1e9, "early": -1, "colour": "#102030", "badColour": "#zz0000",
        "names": ["a", 3, "", "b"]}, "other": 5})");
    ASSERT_TRUE(doc.is_object());
    // Reading judges only the text as a whole. The broken entries inside are reported later, when
    // a reader asks for them.
    EXPECT_TRUE(log.Lines().empty());
    const auto& s = startup_screens::Section(doc, "splash");
    // Neither 7 nor 8 occurs in the document, so a result of {7, 8} can only be the fallback.
    const engine::Vec2 fallback{7, 8};

    struct Case {
        const char* key;
        engine::Vec2 position, size;
        bool positionLogged, sizeLogged;
    };
    // Positions may be negative and sizes may not: {10, -20} is kept as a position, but as a size
    // it becomes {7, 8} with one line. 1e30 fits a float and is still refused by both readers.
    for (const Case& c :
         {Case{"good", {10, -20}, fallback, false, true},
          Case{"negativeSize", {-5, 10}, fallback, false, true}, Case{"far", fallback, fallback, true, true},
          Case{"one", fallback, fallback, true, true}, Case{"text", fallback, fallback, true, true},
          Case{"missing", fallback, fallback, false, false}}) {
        SCOPED_TRACE(c.key);
        log.Clear();
        engine::Vec2 p = startup_screens::Position(s, c.key, fallback);
        EXPECT_EQ(p.x, c.position.x);
        EXPECT_EQ(p.y, c.position.y);
        EXPECT_EQ(log.Lines().size(), c.positionLogged ? 1u : 0u);
        // Cleared between the two calls so that each count belongs to one reader.
        log.Clear();
        engine::Vec2 z = startup_screens::Size(s, c.key, fallback);
        EXPECT_EQ(z.x, c.size.x);
        EXPECT_EQ(z.y, c.size.y);
        EXPECT_EQ(log.Lines().size(), c.sizeLogged ? 1u : 0u);
    }
    log.Clear();
    EXPECT_EQ(startup_screens::Seconds(s, "time", 0.5f), 2.5f);
    EXPECT_EQ(startup_screens::Seconds(s, "late", 0.5f), 0.5f);
    EXPECT_EQ(startup_screens::Seconds(s, "early", 0.5f), 0.5f);
    // 2.5 passes without a line; 1e9 and -1 add one each.
    EXPECT_EQ(log.Lines().size(), 2u);
    // Green is the middle byte: 0x20 is 32, and 32 / 255 is about 0.125.
    EXPECT_FLOAT_EQ(startup_screens::Hex(s, "colour", "#ffffff").g, 0x20 / 255.0f);
    EXPECT_FLOAT_EQ(startup_screens::Hex(s, "badColour", "#000000").r, 0);
    // The number and the empty string are dropped, and the rest keep their order.
    EXPECT_EQ(startup_screens::Names(s, "names"), (std::vector<std::string>{"a", "b"}));
    // A section that is a plain number reads as an empty one, so callers need no check of their
    // own.
    EXPECT_TRUE(startup_screens::Section(doc, "other").empty());

    // A hundred nested arrays are well-formed JSON, yet the text is refused like a broken one.
    const std::string deep = "{\"a\": " + std::string(100, '[') + std::string(100, ']') + "}";
    for (const std::string& bad :
         {std::string(), std::string("[1, 2]"), std::string("{"), std::string("\"text\""), deep}) {
        SCOPED_TRACE(bad);
        log.Clear();
        EXPECT_TRUE(startup_screens::Read(bad).empty());
        EXPECT_EQ(log.Count("unreadable"), 1);
    }
}

TEST(MenuWindowData, AnyTextGivesAnObjectAndNumbersOnlyWhenUsable) {
    engine::LogCapture log;
    EXPECT_TRUE(menu_kit::ReadWindowData("[1, 2]").empty());
    EXPECT_TRUE(menu_kit::ReadWindowData("not json").empty());
    EXPECT_EQ(log.Count("menus/windows: unreadable"), 2);
    log.Clear();
    const nlohmann::json d =
        menu_kit::ReadWindowData(R"({"s": {"n": 0.5, "big": 1e300, "w": "word", "t": true}})");
    EXPECT_EQ(menu_kit::NumberIn(d, "s", "n", 9), 0.5f);
    EXPECT_EQ(menu_kit::NumberIn(d, "s", "big", 9), 9);
    EXPECT_EQ(menu_kit::NumberIn(d, "s", "t", 9), 9);
    EXPECT_EQ(menu_kit::NumberIn(d, "none", "n", 9), 9);
    // Three of the four reads above fall back to 9, but only two lines are expected.
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(menu_kit::WordIn(d, "s", "w", "f"), "word");
    // A number isn't turned into text; the fallback word comes back.
    EXPECT_EQ(menu_kit::WordIn(d, "s", "n", "f"), "f");
}

}  // namespace
