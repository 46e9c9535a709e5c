/*
 * Checks that JSON parsing and typed reads turn bad input into a plain answer. Parsing is tried at
 * the nesting limit, one level past it and on broken text. The typed reads then run over one
 * object whose members fit, overflow or have the wrong type, each with a fallback that differs
 * from the stored value so the two can't be confused.
 */
#include "engine/data/json_read.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace engine;
using nlohmann::json;

TEST(JsonRead, RefusesTextNestedTooDeeplyButReadsStringsHoldingBrackets) {
    std::string error;
    EXPECT_FALSE(
        ParseJson(std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']'), &error));
    EXPECT_NE(error.find("nested"), std::string::npos);
    EXPECT_TRUE(ParseJson(std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']')));
    // The escaped quote keeps the string open, so the brackets on both sides of it are text and
    // the real nesting is one object.
    auto doc =
        ParseJson(R"({"text": "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"]]"})");
    ASSERT_TRUE(doc);
    EXPECT_TRUE(ParseJsonOrDiscarded("{oops").is_discarded());
    EXPECT_FALSE(ParseJson("{oops", &error));
}

TEST(JsonRead, TypedReadsGiveTheFallbackForAnythingThatDoesNotFit) {
    json j = json::parse(R"({"f": 1.5, "big": 1e300, "i": 42, "huge": 1e12, "neg": -3, "frac": 2.9,
                             "s": "text", "b": true, "n": null, "arr": [1, "x"]})");
    EXPECT_EQ(JsonGet(j, "f", 0.0f), 1.5f);
    EXPECT_EQ(JsonGet(j, "big", 7.0f), 7.0f) << "too large for a float";
    EXPECT_EQ(JsonGet(j, "big", 7.0), 1e300);
    EXPECT_EQ(JsonGet(j, "i", 0), 42);
    EXPECT_EQ(JsonGet(j, "huge", 5), 5) << "too large for an int";
    // The same 1e12 that overflows an int fits a long long, so the target type decides.
    EXPECT_EQ(JsonGet(j, "huge", 5LL), 1000000000000LL);
    EXPECT_EQ(JsonGet(j, "neg", 9u), 9u) << "negative for an unsigned";
    EXPECT_EQ(JsonGet(j, "frac", 0), 2) << "a fraction is cut like a plain conversion";
    EXPECT_EQ(JsonGet(j, "s", 1), 1);
    EXPECT_EQ(JsonGet(j, "s", "none"), "text");
    EXPECT_EQ(JsonGet(j, "i", "none"), "none");
    EXPECT_EQ(JsonGet(j, "b", false), true);
    EXPECT_EQ(JsonGet(j, "n", 3.0f), 3.0f);
    EXPECT_EQ(JsonGet(j, "missing", 4), 4);
    EXPECT_EQ(JsonGet(json::array(), "i", 4), 4) << "not an object";
    EXPECT_EQ(JsonAt(j["arr"], 0, 0), 1);
    EXPECT_EQ(JsonAt(j["arr"], 1, 0), 0);
    // Index 9 is past the two elements.
    EXPECT_EQ(JsonAt(j["arr"], 9, 8), 8);
    EXPECT_TRUE(JsonArray(j, "s").empty());
    EXPECT_EQ(JsonArray(j, "arr").size(), 2u);
    EXPECT_TRUE(JsonObject(j, "arr").empty());
}
