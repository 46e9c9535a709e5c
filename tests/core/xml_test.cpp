/*
 * Tests the XML reader and writer by sending records through text and back. A record names its
 * root in kXmlName and lists its members in Fields, a template that serves both directions, so one
 * list settles what is written and what is read. Some tests compare the written text, others feed
 * hand-made text to see which defaults survive, and a log capture counts the values reported as
 * unreadable. Together they fix the behaviour that saved files and configs rely on: bad single
 * values keep their defaults, while a text that isn't the record fails as a whole.
 */
#include "core/config/xml.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "core/config/cars_values.h"
#include "core/config/player_values.h"
#include "core/progress/achievement_item.h"
#include "engine/core/log.h"
#include "progress_test_support.h"

namespace {

// The gap between 1 and 7 gives numbers that name no member, which the enum test needs.
enum class Gear { Low = 0, High = 1, Turbo = 7 };

struct Inner {
    static constexpr std::string_view kXmlName = "Inner";
    int a = 0;
    std::string b;
    // The visitor gets each element name with a reference to the member, so it can write the value
    // out or fill it in. A member left out here is neither stored nor read.
    template <class V>
    void Fields(V& v) {
        v("a", a);
        v("b", b);
    }
    // Lets whole vectors and optionals of this record be compared in the tests.
    bool operator==(const Inner&) const = default;
};

// One field of every value kind the saved records hold.
struct ValueKinds {
    static constexpr std::string_view kXmlName = "ValueKinds";
    int intZero = 0, intNegative = -1, intMax = std::numeric_limits<int>::max(),
        intMin = std::numeric_limits<int>::min();
    // Has to travel as digits; a plain stream would put a uint8_t out as a single character.
    uint8_t byteMax = 255;
    // This is -(2^53 + 1), which a double can't hold. A reader or writer that went through double
    // would come back with a value one off.
    int64_t longValue = -9007199254740993LL;
    // 1e-45f rounds to the smallest float above zero, and doubleTiny below is the same for double.
    // Both are lost if small values are flushed to zero.
    float floatTenth = 0.1f, floatTiny = 1e-45f, floatHuge = 3.4e38f,
          floatMax = std::numeric_limits<float>::max();
    // Negative zero equals zero and NaN equals nothing, itself included, so the checks use signbit
    // and isnan instead of a plain comparison.
    float floatNegZero = -0.0f, floatNaN = std::numeric_limits<float>::quiet_NaN();
    float floatInf = std::numeric_limits<float>::infinity(),
          floatNegInf = -std::numeric_limits<float>::infinity();
    double doubleTenth = 0.1, doubleTiny = 5e-324, doubleThird = 1.0 / 3.0;
    bool boolTrue = true, boolFalse = false;
    // A text of blanks alone is easily dropped by an XML parser. The markup string already holds
    // an escaped ampersand, which must be escaped once more to come back as it was.
    std::string stringEmpty, stringSpaces = "  ", stringMarkup = "<b>\"Bob\" & 'Co'</b> ]]> &amp;";
    // The blank after \x1f ends the hex escape, which would otherwise take in any hex digits that
    // follow.
    std::string stringControl = std::string("tab\tnew\nline\rret\x01\x1f end");
    std::string stringUnicode = "Грузовик 日本 ñ";
    // As a field, a null string is left out of the text altogether. Inside an array it needs a nil
    // element to keep its place, as in nullableStrings.
    std::optional<std::string> stringNull;
    std::optional<std::string> stringSet = std::string("set");
    Gear gear = Gear::Turbo;
    DateTime dateMin;
    // The last argument counts units of 100 ns: 1234500 of them are 0.12345 s, written as .12345
    // without the trailing zeros.
    DateTime dateUtc = *DateTime::FromCivil(2026, 12, 31, 23, 59, 58, DateTime::Kind::Utc, 1234500);
    DateTime dateUnspecified = *DateTime::FromCivil(2024, 2, 29, 7, 5, 3);
    Inner inner{5, "x"};
    std::optional<Inner> innerNull;
    // Empty and null are different states: this one is written as an empty element and must come
    // back as an empty vector, while arrayNull must come back without a value.
    std::vector<int> intsEmpty;
    std::vector<int> ints = {3, -4, 5};
    std::vector<bool> bools = {true, false};
    std::vector<float> floats = {0.1f, std::numeric_limits<float>::infinity()};
    std::vector<std::string> strings = {"", "a&b"};
    std::vector<std::optional<std::string>> nullableStrings = {std::nullopt, std::string("z")};
    std::vector<Inner> records = {Inner{1, "one"}, Inner{2, ""}};
    std::vector<std::optional<Inner>> nullableRecords = {std::nullopt, Inner{3, "three"}};
    std::optional<std::vector<int>> arrayNull;
    std::vector<Gear> gears = {Gear::Low, Gear::High};
    std::vector<DateTime> dates = {DateTime::MinValue()};
    // The second inner array is empty and must keep its place, or the outer size would change from
    // 2 to 1.
    std::vector<std::vector<int>> nested = {{1}, {}};

    template <class V>
    void Fields(V& v) {
        // These names are the element names in the golden file, so renaming one changes the text
        // and stops older text from filling that member.
        v("intZero", intZero);
        v("intNegative", intNegative);
        v("intMax", intMax);
        v("intMin", intMin);
        v("byteMax", byteMax);
        v("longValue", longValue);
        v("floatTenth", floatTenth);
        v("floatTiny", floatTiny);
        v("floatHuge", floatHuge);
        v("floatMax", floatMax);
        v("floatNegZero", floatNegZero);
        v("floatNaN", floatNaN);
        v("floatInf", floatInf);
        v("floatNegInf", floatNegInf);
        v("doubleTenth", doubleTenth);
        v("doubleTiny", doubleTiny);
        v("doubleThird", doubleThird);
        v("boolTrue", boolTrue);
        v("boolFalse", boolFalse);
        v("stringEmpty", stringEmpty);
        v("stringSpaces", stringSpaces);
        v("stringMarkup", stringMarkup);
        v("stringControl", stringControl);
        v("stringUnicode", stringUnicode);
        v("stringNull", stringNull);
        v("stringSet", stringSet);
        v("gear", gear);
        v("dateMin", dateMin);
        v("dateUtc", dateUtc);
        v("dateUnspecified", dateUnspecified);
        v("inner", inner);
        v("innerNull", innerNull);
        v("intsEmpty", intsEmpty);
        v("ints", ints);
        v("bools", bools);
        v("floats", floats);
        v("strings", strings);
        v("nullableStrings", nullableStrings);
        v("records", records);
        v("nullableRecords", nullableRecords);
        v("arrayNull", arrayNull);
        v("gears", gears);
        v("dates", dates);
        v("nested", nested);
    }
};

// A record whose defaults differ from the zero values, to see what reading keeps.
struct Defaults {
    static constexpr std::string_view kXmlName = "Defaults";
    int count = 7;
    float speed = 2.5f;
    std::string name = "default";
    // Read with kFixedLength, so the size stays 4 whatever the text holds. Missing places keep
    // these defaults, and surplus elements are dropped with a log line.
    std::vector<int> fixed = {1, 2, 3, 4};
    // With no flag, the stored elements replace these, even when there are none.
    std::vector<int> free = {9, 9};
    // Read with kList, so stored elements go after the ones already here: 2 and 3 give {1, 2, 3}.
    std::vector<int> appended = {1};
    // Two different records, so that a nil element shows which default it kept.
    std::vector<Inner> items = {Inner{1, "a"}, Inner{2, "b"}};
    // Starts with a value, so an empty optional after reading can only come from the text.
    std::optional<std::vector<int>> maybe = std::vector<int>{5};
    template <class V>
    void Fields(V& v) {
        v("count", count);
        v("speed", speed);
        v("name", name);
        v("fixed", fixed, xml::kFixedLength);
        v("free", free);
        v("appended", appended, xml::kList);
        v("items", items);
        v("maybe", maybe);
    }
};

// Declares the xsi prefix on the root, which lets the bodies use xsi:nil.
std::string Wrap(const std::string& root, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<" + root +
           " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" + body + "</" + root + ">";
}

}  // namespace

// A specialisation has to stand in a namespace that encloses xml, so it is outside the unnamed
// one. It also has to come before the first use that would instantiate the template for Gear,
// which is in the tests below.
template <>
struct xml::EnumInfo<Gear> {
    static constexpr std::string_view typeName = "Gear";
    static constexpr std::pair<Gear, std::string_view> members[] = {
        {Gear::Low, "Low"}, {Gear::High, "High"}, {Gear::Turbo, "Turbo"}};
};

TEST(XmlTest, EveryValueKindMatchesItsGoldenTextAndReadsBackTheSame) {
    ValueKinds original;
    std::string text = XML::Serialize(original);
    // Compares with the stored text, so a change of format shows up even when reader and writer
    // still agree with each other.
    ExpectGolden("xml/value_kinds.xml", text);

    engine::LogCapture log;
    std::string error;
    ValueKinds read;
    // Start from values that differ everywhere, so every field must come from the text.
    read.intZero = 99;
    read.floatNaN = 1;
    read.stringEmpty = "not empty";
    read.intsEmpty = {1, 2};
    ASSERT_TRUE(XML::DeserializeInto(text, read, &error)) << error;
    // The message is built only when the check fails, and then there is at least one line, so
    // front() is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();

    EXPECT_EQ(read.intZero, 0);
    EXPECT_EQ(read.intMin, original.intMin);
    EXPECT_EQ(read.intMax, original.intMax);
    EXPECT_EQ(read.byteMax, 255);
    EXPECT_EQ(read.longValue, original.longValue);
    // Compared exactly and not within a tolerance: the text must carry enough digits to give back
    // the very same float.
    EXPECT_EQ(read.floatTenth, 0.1f);
    EXPECT_EQ(read.floatTiny, 1e-45f);
    EXPECT_EQ(read.floatHuge, 3.4e38f);
    EXPECT_EQ(read.floatMax, original.floatMax);
    // A plain comparison with zero would also pass if the sign had been lost.
    EXPECT_TRUE(std::signbit(read.floatNegZero));
    EXPECT_TRUE(std::isnan(read.floatNaN));
    EXPECT_EQ(read.floatInf, original.floatInf);
    EXPECT_EQ(read.floatNegInf, original.floatNegInf);
    EXPECT_EQ(read.doubleTenth, 0.1);
    EXPECT_EQ(read.doubleTiny, 5e-324);
    EXPECT_EQ(read.doubleThird, original.doubleThird);
    EXPECT_TRUE(read.boolTrue);
    EXPECT_FALSE(read.boolFalse);
    EXPECT_EQ(read.stringEmpty, "");
    EXPECT_EQ(read.stringSpaces, "  ");
    EXPECT_EQ(read.stringMarkup, original.stringMarkup);
    // Control characters XML 1.0 can't hold read back as U+FFFD; tab, line feed and return stay.
    EXPECT_EQ(read.stringControl, "tab\tnew\nline\rret\xEF\xBF\xBD\xEF\xBF\xBD end");
    EXPECT_EQ(read.stringUnicode, original.stringUnicode);
    EXPECT_FALSE(read.stringNull.has_value());
    EXPECT_EQ(read.stringSet, original.stringSet);
    EXPECT_EQ(read.gear, Gear::Turbo);
    EXPECT_EQ(read.dateMin, DateTime::MinValue());
    EXPECT_EQ(read.dateUtc, original.dateUtc);
    EXPECT_EQ(read.dateUnspecified, original.dateUnspecified);
    EXPECT_EQ(read.inner, original.inner);
    EXPECT_FALSE(read.innerNull.has_value());
    EXPECT_TRUE(read.intsEmpty.empty());
    EXPECT_EQ(read.ints, original.ints);
    EXPECT_EQ(read.bools, original.bools);
    EXPECT_EQ(read.floats, original.floats);
    EXPECT_EQ(read.strings, original.strings);
    EXPECT_EQ(read.nullableStrings, original.nullableStrings);
    EXPECT_EQ(read.records, original.records);
    EXPECT_EQ(read.nullableRecords, original.nullableRecords);
    EXPECT_FALSE(read.arrayNull.has_value());
    EXPECT_EQ(read.gears, original.gears);
    EXPECT_EQ(read.dates, original.dates);
    EXPECT_EQ(read.nested, original.nested);

    // A second round gives the same text.
    EXPECT_EQ(XML::Serialize(read), text);
}

TEST(XmlTest, SpecialNumbersAndMarkupAreWrittenSoTheyReadBack) {
    ValueKinds v;
    std::string text = XML::Serialize(v);
    EXPECT_NE(text.find("<floatNaN>NaN</floatNaN>"), std::string::npos);
    EXPECT_NE(text.find("<floatInf>INF</floatInf>"), std::string::npos);
    EXPECT_NE(text.find("<floatNegInf>-INF</floatNegInf>"), std::string::npos);
    EXPECT_NE(text.find("<floatTenth>0.1</floatTenth>"), std::string::npos);
    EXPECT_NE(text.find("&lt;b&gt;"), std::string::npos);
    // The original text contains an escaped ampersand. Its own ampersand is escaped again, or
    // reading would turn it into a bare one.
    EXPECT_NE(text.find("&amp;amp;"), std::string::npos);
    EXPECT_EQ(text.find("<stringNull"), std::string::npos) << "a null string has no element";
    // Comes from the null entry in nullableStrings, where leaving the element out would shift the
    // entries after it.
    EXPECT_NE(text.find("<string xsi:nil=\"true\" />"), std::string::npos);
    EXPECT_NE(text.find("<intsEmpty />"), std::string::npos);
    EXPECT_NE(text.find("<gear>Turbo</gear>"), std::string::npos);
    EXPECT_NE(text.find("<dateMin>0001-01-01T00:00:00</dateMin>"), std::string::npos);
    EXPECT_NE(text.find("<dateUtc>2026-12-31T23:59:58.12345Z</dateUtc>"), std::string::npos);
}

TEST(XmlTest, TextThatXmlCannotHoldIsCleanedSoASaveNeverFails) {
    // The length of 8 is needed because the literal holds a zero byte, where the plain constructor
    // would stop. 0xff and 0xfe don't occur in UTF-8, and 0xc3 opens a two byte sequence that the
    // end of the string cuts off.
    Inner bad{1, std::string("nul\0here", 8) + "\xff\xfe bad \xc3"};
    std::string text = XML::Serialize(bad);
    auto read = XML::Deserialize<Inner>(text);
    ASSERT_TRUE(read.has_value());
    // Each bad byte becomes one U+FFFD, three bytes long in UTF-8, and the good text around it
    // stays.
    EXPECT_EQ(read->b, "nul\xEF\xBF\xBDhere\xEF\xBF\xBD\xEF\xBF\xBD bad \xEF\xBF\xBD");
}

// Well-formed XML 1.0: no raw control character but tab and line feed, and no character reference
// but the ones XML allows for them and for the carriage return.
::testing::AssertionResult IsXml10(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes of non-ASCII text are negative and would pass for control
        // characters in the test below.
        unsigned char c = static_cast<unsigned char>(text[i]);
        // A raw carriage return fails too: XML parsers turn it into a line feed, so it has to be
        // written as a reference.
        if (c < 0x20 && c != '\t' && c != '\n')
            return ::testing::AssertionFailure() << "raw control character " << int(c) << " at " << i;
        if (text.compare(i, 2, "&#") == 0) {
            size_t end = text.find(';', i);
            // With no semicolon to be found, this gives either an empty string or the rest of the
            // text. Neither equals an allowed reference, so the check still fails.
            std::string ref = text.substr(i, end - i + 1);
            if (ref != "&#13;" && ref != "&#9;" && ref != "&#10;")
                return ::testing::AssertionFailure() << "character reference " << ref;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(XmlTest, EveryControlCharacterIsWrittenAsWellFormedXmlThatReadsBackTheSame) {
    for (int c = 0; c < 0x20; ++c) {
        SCOPED_TRACE(c);
        // Built with a count of one because c may be zero, which a C string can't carry.
        const std::string raw = "a" + std::string(1, static_cast<char>(c)) + "b";
        // These three are the control characters below 0x20 that XML 1.0 allows. The other 29 are
        // replaced when written.
        const bool kept = c == '\t' || c == '\n' || c == '\r';
        // Inside the text and as the whole text, where surrounding whitespace could be lost.
        for (const std::string& value : {raw, std::string(1, static_cast<char>(c)), raw + "\r\n"}) {
            engine::LogCapture log;
            std::string text = XML::Serialize(Inner{7, value});
            EXPECT_TRUE(IsXml10(text));
            // The capture is checked before reading, so the line comes from the writer. One
            // forbidden character gives one line and an allowed one gives none.
            EXPECT_EQ(log.Count("characters XML can't"), kept ? 0 : 1);
            auto read = XML::Deserialize<Inner>(text);
            ASSERT_TRUE(read.has_value());
            std::string expected = value;
            // A forbidden character occurs once in each of the values, so replacing the first
            // match is enough. One byte becomes three.
            if (!kept) expected.replace(expected.find(static_cast<char>(c)), 1, "\xEF\xBF\xBD");
            EXPECT_EQ(read->b, expected);
            EXPECT_EQ(read->a, 7);
            // Read and written again: the same text.
            EXPECT_EQ(XML::Serialize(*read), text);
        }
    }
    // Checks the written form itself: a raw carriage return would read back as a line feed.
    EXPECT_NE(XML::Serialize(Inner{1, "x\ry"}).find("x&#13;y"), std::string::npos);
}

TEST(XmlTest, ReadingKeepsDefaultsForWhatTheTextLacksOrCannotSay) {
    // Each case gives the body of a Defaults record and then the state expected after reading,
    // with untouched members at their defaults.
    struct Case {
        const char* what;
        std::string body;
        int count;
        float speed;
        std::string name;
        // An empty element leaves this one at {1, 2, 3, 4}, while the same for free makes it
        // empty.
        std::vector<int> fixed;
        std::vector<int> free;
        std::vector<int> appended;
        // Lines for values that couldn't be taken as written. Unknown elements, a nil on a plain
        // value and a float too small to hold are silent, while a bad number, an int out of range
        // and a surplus fixed element are reported.
        size_t logLines;
    };
    // Two cases to note: 4294967296 is 2^32, which would become 0 if cut to 32 bits but must leave
    // 7. And "1,5" is refused as a whole, not read as 1 up to the comma.
    const std::vector<Case> cases = {
        {"empty record", "", 7, 2.5f, "default", {1, 2, 3, 4}, {9, 9}, {1}, 0},
        {"order does not matter",
         "<name>n</name><count>3</count>",
         3,
         2.5f,
         "n",
         {1, 2, 3, 4},
         {9, 9},
         {1},
         0},
        {"unknown elements are ignored",
         "<zzz>1</zzz><count>4</count><fixed2/>",
         4,
         2.5f,
         "default",
         {1, 2, 3, 4},
         {9, 9},
         {1},
         0},
        {"a bad number keeps its default",
         "<count>twelve</count><speed>1,5</speed>",
         7,
         2.5f,
         "default",
         {1, 2, 3, 4},
         {9, 9},
         {1},
         2},
        {"out of range keeps its default",
         "<count>4294967296</count>",
         7,
         2.5f,
         "default",
         {1, 2, 3, 4},
         {9, 9},
         {1},
         1},
        {"surrounding blanks are allowed in numbers",
         "<count> 12 </count><speed>\n-1e3\n</speed>",
         12,
         -1000.0f,
         "default",
         {1, 2, 3, 4},
         {9, 9},
         {1},
         0},
        {"nil on a plain value keeps its default",
         "<count xsi:nil=\"true\" />",
         7,
         2.5f,
         "default",
         {1, 2, 3, 4},
         {9, 9},
         {1},
         0},
        {"a fixed array read short is padded from the default",
         "<fixed><int>8</int></fixed>",
         7,
         2.5f,
         "default",
         {8, 2, 3, 4},
         {9, 9},
         {1},
         0},
        {"a fixed array read long keeps its length and says so",
         "<fixed><int>1</int><int>1</int><int>1</int><int>1</int><int>1</int></fixed>",
         7,
         2.5f,
         "default",
         {1, 1, 1, 1},
         {9, 9},
         {1},
         1},
        {"other arrays get exactly the stored elements",
         "<free><int>5</int></free><fixed />",
         7,
         2.5f,
         "default",
         {1, 2, 3, 4},
         {5},
         {1},
         0},
        {"an empty array element empties it", "<free />", 7, 2.5f, "default", {1, 2, 3, 4}, {}, {1}, 0},
        {"a list gets the elements appended",
         "<appended><int>2</int><int>3</int></appended>",
         7,
         2.5f,
         "default",
         {1, 2, 3, 4},
         {9, 9},
         {1, 2, 3},
         0},
        {"children of another type are ignored",
         "<free><string>5</string><int>6</int></free>",
         7,
         2.5f,
         "default",
         {1, 2, 3, 4},
         {6},
         {1},
         0},
        {"special numbers in any case",
         "<speed>-Infinity</speed>",
         7,
         -std::numeric_limits<float>::infinity(),
         "default",
         {1, 2, 3, 4},
         {9, 9},
         {1},
         0},
        {"a float below the smallest reads as zero",
         "<speed>1e-50</speed>",
         7,
         0.0f,
         "default",
         {1, 2, 3, 4},
         {9, 9},
         {1},
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture log;
        std::string error;
        auto read = XML::Deserialize<Defaults>(Wrap("Defaults", c.body), &error, "test");
        // Bad values inside a well-formed record don't make the read fail, so every case must give
        // a record.
        ASSERT_TRUE(read.has_value()) << error;
        EXPECT_EQ(read->count, c.count);
        // An exact comparison also works for the case with negative infinity, which equals itself.
        EXPECT_EQ(read->speed, c.speed);
        EXPECT_EQ(read->name, c.name);
        EXPECT_EQ(read->fixed, c.fixed);
        EXPECT_EQ(read->free, c.free);
        EXPECT_EQ(read->appended, c.appended);
        EXPECT_EQ(log.Lines().size(), c.logLines);
    }
}

TEST(XmlTest, BadValuesAreLoggedWithLineAndElementPath) {
    engine::LogCapture log;
    auto read = XML::Deserialize<Defaults>("<Defaults>\n<items>\n<Inner><a>x</a></Inner></items></Defaults>",
                                           nullptr, "Configs/Thing");
    ASSERT_TRUE(read.has_value());
    // Exactly one line: the bad number isn't reported again for the items or the record around it.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Configs/Thing: line 3, Defaults/items/Inner/a: 'x'")) << log.Lines()[0];
}

TEST(XmlTest, ManyBadValuesAreLoggedInBoundedLinesWithTheirOwnLineNumbers) {
    std::string body;
    for (int i = 0; i < 2000; ++i) body += "<count>bad</count>\n";
    engine::LogCapture log;
    xml::ReadContext ctx;
    const std::string text = "<Defaults>\n" + body + "</Defaults>";
    ctx.source = text;
    EXPECT_EQ(ctx.LineOf(0), 1);
    EXPECT_EQ(ctx.LineOf(static_cast<ptrdiff_t>(text.find("<count>"))), 2);
    EXPECT_EQ(ctx.LineOf(static_cast<ptrdiff_t>(text.rfind("<count>"))), 2001);
    // An offset past the end gives the last line instead of running beyond the text.
    EXPECT_EQ(ctx.LineOf(static_cast<ptrdiff_t>(text.size()) + 10), 2002);

    // Only the first element of a name is read; bad values across many names each report once.
    std::string many;
    for (int i = 0; i < 50; ++i) many += "<Inner><a>x</a></Inner>\n";
    auto read = XML::Deserialize<Defaults>("<Defaults>\n<items>\n" + many + "</items></Defaults>", nullptr,
                                           "Configs/Many");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(log.Lines().size(), 21u) << "twenty lines and one that counts the rest";
    EXPECT_TRUE(log.Contains("Configs/Many: line 3, ")) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("line 22, ")) << log.Lines()[19];
    EXPECT_TRUE(log.Contains("30 more values can't be read"));
}

TEST(XmlTest, AnEnumNumberIsTakenOnlyWhenItNamesAMember) {
    // Numbers are accepted as well as names, but 2 falls in the gap between High and Turbo and -1
    // lies below Low. Both are refused and leave the target as it was.
    for (const auto& [text, gear, logged] :
         std::vector<std::tuple<std::string, Gear, bool>>{{"High", Gear::High, false},
                                                          {"7", Gear::Turbo, false},
                                                          {"2", Gear::Low, true},
                                                          {"-1", Gear::Low, true}}) {
        SCOPED_TRACE(text);
        engine::LogCapture log;
        xml::ReadContext ctx;
        pugi::xml_document doc;
        // load_string copies its input, so the temporary string may go at the end of this
        // statement.
        doc.load_string(("<Gear>" + text + "</Gear>").c_str());
        Gear g = Gear::Low;
        // Calls the value reader directly, without the record around it. Problems therefore stay
        // in the context and are counted there instead of in the log.
        xml::Value<Gear>::Read(doc.child("Gear"), g, ctx, 0);
        EXPECT_EQ(g, gear);
        EXPECT_EQ(ctx.problems.size(), logged ? 1u : 0u);
    }
}

TEST(XmlTest, NilElementsInsideArrays) {
    // A nil where the array holds plain records keeps the default element at that place.
    auto read = XML::Deserialize<Defaults>(Wrap(
        "Defaults",
        "<items><Inner xsi:nil=\"true\" /><Inner xsi:nil=\"true\" /><Inner xsi:nil=\"true\" /></items>"));
    ASSERT_TRUE(read.has_value());
    // The text settles the size: three elements, though the default has two.
    ASSERT_EQ(read->items.size(), 3u);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(read->items[0], (Inner{1, "a"}));
    EXPECT_EQ(read->items[1], (Inner{2, "b"}));
    // There is no default at the third place, so a freshly made record stands there.
    EXPECT_EQ(read->items[2], Inner{});
    // A nil array element that may be null is null; a nil field that may be null is null.
    auto nullable = XML::Deserialize<Defaults>(Wrap("Defaults", "<maybe xsi:nil=\"true\" />"));
    ASSERT_TRUE(nullable.has_value());
    EXPECT_FALSE(nullable->maybe.has_value());
}

TEST(XmlTest, TextsThatAreNotTheRecordAreErrors) {
    struct Case {
        const char* what;
        std::string text;
        const char* error;
    };
    // The expected errors are only parts of the message, so its wording around them may change. An
    // empty text counts as malformed and not as an empty record.
    const std::vector<Case> cases = {
        {"not XML", "this is no record", "not well-formed"},
        {"cut short", "<Defaults><count>1</count>", "not well-formed"},
        {"empty", "", "not well-formed"},
        {"another root", Wrap("Other", "<count>1</count>"), "root element is 'Other'"},
        {"a nil record",
         "<Defaults xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xsi:nil=\"true\" />", "nil"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        Defaults target;
        // Differs from both the default 7 and the 1 in some of the texts, so a partial write or a
        // reset to defaults would show.
        target.count = 42;
        EXPECT_FALSE(XML::DeserializeInto(c.text, target, &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(target.count, 42) << "a failed read leaves the target alone";
    }
}

TEST(XmlTest, ByteOrderMarkAndWindowsLineEndsAreRead) {
    // The text opens with the three bytes of a UTF-8 byte order mark. Carriage returns and
    // indentation between elements must not end up in any value.
    auto read = XML::Deserialize<Defaults>(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<Defaults>\r\n  "
        "<count>3</count>\r\n  <name>n</name>\r\n</Defaults>\r\n");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->count, 3);
    EXPECT_EQ(read->name, "n");
}

TEST(XmlTest, RootNamesOfRecordsAndArrays) {
    // A record gives its own name. A vector gives ArrayOf and the name of its element type with a
    // capital first letter, so int becomes ArrayOfInt.
    EXPECT_EQ(xml::RootName<CarsValues::StartData>(), "StartData");
    EXPECT_EQ(xml::RootName<std::vector<Progress::CarUpgrades>>(), "ArrayOfCarUpgrades");
    EXPECT_EQ(xml::RootName<std::vector<int>>(), "ArrayOfInt");
    std::string text = XML::Serialize(Progress::Game{});
    const std::string start =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Game "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n  <testDrivebike>true</testDrivebike>\n";
    // Only the beginning is compared: the declaration, both namespaces, the indentation and the
    // first field. Fields added later in the record don't break this test, but one placed first
    // would.
    EXPECT_EQ(text.substr(0, start.size()), start);
}

TEST(XmlTest, StartDataWithoutBoostersGetsTheDefaultBoosters) {
    // Here the boosters are nil, and further down they are missing altogether. Both must leave a
    // usable record with zero values, since the member is read without a null check.
    auto read = XML::Deserialize<CarsValues::StartData>(
        Wrap("StartData", "<_health><BaseValue>100</BaseValue></_health><_boosters xsi:nil=\"true\"/>"));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->_health.BaseValue, 100);
    EXPECT_EQ(read->_boosters.RestoreHealthValue, 0);
    EXPECT_EQ(read->_boosters.TurboTimeValue, 0);
    auto none = XML::Deserialize<CarsValues::StartData>(Wrap("StartData", ""));
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->_boosters.BerserkerTimeValue, 0);
}

TEST(XmlTest, AchievementStatusIsWrittenByName) {
    AchievementItem item("Magnat");
    item.statusOfAchievement = AchievementItem::AchievementStatus::Claimed;
    std::string text = XML::Serialize(item);
    EXPECT_NE(text.find("<statusOfAchievement>Claimed</statusOfAchievement>"), std::string::npos);
    // realName must stay out of the saved text.
    EXPECT_EQ(text.find("realName"), std::string::npos);
    auto read = XML::Deserialize<AchievementItem>(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->statusOfAchievement, AchievementItem::AchievementStatus::Claimed);
    EXPECT_EQ(read->name, "Magnat");
    // The item read back holds -1 here, so the goal has to be filled in again by whoever loads it.
    EXPECT_EQ(read->_countNeeded, -1) << "the goal is not stored";
}

namespace {
struct NamedItems {
    // The root name is free to differ from the type's name.
    static constexpr std::string_view kXmlName = "Catalogue";
    std::vector<Inner> suits;
    template <class V>
    void Fields(V& v) {
        // The last argument names the elements inside the array. Without it they would be called
        // Inner, after the record type.
        v("suits", suits, xml::kList, "suit");
    }
};
}  // namespace

TEST(XmlTest, AnArrayMayNameItsItems) {
    NamedItems items;
    items.suits = {Inner{1, "Punk"}};
    std::string text = XML::Serialize(items);
    // Each level is indented by two blanks, so an item inside a field of the root starts with
    // four.
    EXPECT_NE(text.find("<suits>\n    <suit>\n      <a>1</a>"), std::string::npos) << text;
    auto read = XML::Deserialize<NamedItems>(text);
    ASSERT_TRUE(read.has_value());
    // kList appends, and the vector starts empty in a new record, so the result is exactly the
    // stored items.
    EXPECT_EQ(read->suits, items.suits);
}
