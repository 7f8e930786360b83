/*
 * Tests the checked layer over the JSON library. ParseJson refuses malformed, too deeply nested or
 * duplicate-keyed text, and the readers then turn single values into range-checked numbers.
 * ReadRecord applies a list of such field readers to one object and gathers what went wrong.
 * Failures come back as a false result or an unusable record with a readable reason, and the tests
 * match parts of that wording, so rewording a message can break them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Engine/Json.h"
#include "Engine/JsonRead.h"

using namespace Tolvaran::Engine;

namespace {
// Nested(2) gives "[[1]]"; the inner value adds no level of its own as long as it is a plain
// number.
std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}
}  // namespace

TEST(JsonParse, NestingBeyondTheLimitIsRefusedBeforeAnythingIsBuilt) {
    Json value;
    std::string reason;
    EXPECT_TRUE(ParseJson(Nested(kMaxJsonDepth), value, reason)) << reason;
    EXPECT_FALSE(ParseJson(Nested(kMaxJsonDepth + 1), value, reason));
    // The expected text spells out 64, so a message reporting another limit fails here.
    EXPECT_NE(reason.find("nested deeper than 64 levels"), std::string::npos) << reason;

    // The kind of input that overflowed the stack: 100,000 levels, also hidden in a field.
    EXPECT_FALSE(ParseJson(Nested(100000), value, reason));
    EXPECT_FALSE(ParseJson("{\"name\": " + Nested(100000) + "}", value, reason));
    EXPECT_FALSE(ParseJson("{\"x\": " + std::string(100000, '{'), value, reason));

    // Brackets inside strings, escaped quotes included, are text, not nesting.
    std::string inString = "\"" + std::string(500, '[') + "\\\"" + std::string(500, '{') + "\"";
    EXPECT_TRUE(ParseJson("{\"a\": " + inString + "}", value, reason)) << reason;
    // The thousand brackets in the string count for nothing; only the outer object adds a level.
    EXPECT_EQ(JsonNestingDepth("{\"a\": " + inString + "}", kMaxJsonDepth), 1);
    // The string holds one backslash and closes at the next quote, so the outer list and the two
    // inside it give 3. Reading that quote as escaped would swallow the rest as text and give 1.
    EXPECT_EQ(JsonNestingDepth("[\"\\\\\", [[]]]", 10), 3);  // an escaped backslash ends before the quote
}

TEST(JsonParse, DuplicateKeysAreRefusedWithWhereTheyAre) {
    struct Case {
        const char* text;
        const char* expected;  // empty: parses
    };
    // The path leads to the object that holds the repeated key, with list positions counted from
    // zero: actions[2] is the third action, and a[1].x is the object under x in the second element
    // of a.
    const Case cases[] = {
        {R"({"a": 1, "b": 2})", ""},
        {R"({"a": {"k": 1}, "b": {"k": 2}})", ""},  // the same key in two objects is fine
        {R"({"actions": [], "actions": [1]})", "duplicate key \"actions\""},
        {R"({"actions": [{"at": 1}, {"at": 2}, {"do": "place", "item": "a", "item": "b"}]})",
         "duplicate key \"item\" at actions[2]"},
        {R"({"a": [[1, 2], {"x": {"y": 1, "y": 2}}]})", "duplicate key \"y\" at a[1].x"},
        {R"({"a": 1, )", "not valid JSON"},
    };
    for (const auto& c : cases) {
        Json value;
        std::string reason;
        bool ok = ParseJson(c.text, value, reason);
        if (std::string(c.expected).empty()) {
            EXPECT_TRUE(ok) << c.text << ": " << reason;
        } else {
            EXPECT_FALSE(ok) << c.text;
            // Only part of the reason is compared, so the parser may add detail around it.
            EXPECT_NE(reason.find(c.expected), std::string::npos) << c.text << " gave: " << reason;
        }
    }
}

TEST(JsonRead, WholeNumbersAreReadAs64BitsAndRefusedAsWritten) {
    struct Case {
        const char* text;
        std::int64_t min, max;
        bool ok;
        std::int64_t value;
        const char* expected;
    };
    // Several inputs would pass if they were narrowed before the range check. 4294967296 is 2^32
    // and would become 0 in 32 bits, inside 0 to 100000; 18446744073709551615 would become -1 as a
    // signed 64-bit number, inside the full range. The reason must quote the number as it was
    // written, not its narrowed form.
    const Case cases[] = {
        {"7", 0, 10, true, 7, ""},
        {"-5", -10, 10, true, -5, ""},
        {"4294967296", 0, 100000, false, 0, "from 0 to 100000, not 4294967296"},
        {"4294967306", INT64_MIN, INT64_MAX, true, 4294967306LL, ""},
        {"18446744073709551615", INT64_MIN, INT64_MAX, false, 0, "not 18446744073709551615"},
        {"-2147483648", -120, 120, false, 0, "not -2147483648"},
        {"2.5", 0, 10, false, 0, "must be a whole number"},
        {"\"7\"", 0, 10, false, 0, "not \"7\""},
        {"null", 0, 10, false, 0, "not null"},
    };
    for (const auto& c : cases) {
        Json value = Json::parse(c.text);
        std::int64_t out = -1;
        std::string reason;
        EXPECT_EQ(ReadWholeNumber(value, c.min, c.max, out, reason), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(out, c.value) << c.text;
        else EXPECT_NE(reason.find(c.expected), std::string::npos) << c.text << " gave: " << reason;
    }
    int small = 0;
    std::string reason;
    // 2147483648 is one more than the largest 32-bit int.
    EXPECT_FALSE(ReadInt(Json::parse("2147483648"), small, reason));
    EXPECT_EQ(small, 0);  // untouched on failure
}

TEST(JsonRead, NumbersOutsideTheirRangeNeverReachAFloat) {
    float out = 0.5f;
    std::string reason;
    // 1e300 is beyond what a float can hold, and 1e-40 is far below the minimum of 0.001. A
    // boolean and a list are refused with the same range message as a number out of range.
    for (const char* text : {"1e300", "-1e300", "1e-40", "0", "true", "[1]"}) {
        EXPECT_FALSE(ReadFloat(Json::parse(text), out, reason, 0.001f, 1.0f)) << text;
        EXPECT_NE(reason.find("from 0.001 to 1"), std::string::npos) << reason;
    }
    // Six refusals in a row have left the starting value alone.
    EXPECT_FLOAT_EQ(out, 0.5f);
    EXPECT_TRUE(ReadFloat(Json::parse("0.05"), out, reason, 0.001f, 1.0f));
    EXPECT_FLOAT_EQ(out, 0.05f);

    int x = 0, y = 0;
    EXPECT_FALSE(ReadIntPair(Json::parse("[100000, 100000]"), 1, 120, x, y, reason));
    EXPECT_NE(reason.find("from 1 to 120, not [100000,100000]"), std::string::npos) << reason;
    EXPECT_TRUE(ReadIntPair(Json::parse("[2, 3]"), 1, 120, x, y, reason));
    // One number checks both values and their order: 2 and 3 give 23, swapped they would give 32.
    EXPECT_EQ(x * 10 + y, 23);
}

TEST(JsonRead, RecordsReportMissingRequiredFields) {
    struct Rec {
        int a = 0;
        std::string b;
    };
    // Only a is wrapped in Required, so an empty object is reported for a alone, and the missing b
    // adds no second line.
    const std::vector<FieldReader<Rec>> fields = {Required(IntField("a", &Rec::a, 1, 9)), TextField("b", &Rec::b)};
    Rec rec;
    RecordReadResult result = ReadRecord(Json::parse("{}"), fields, rec);
    EXPECT_FALSE(result.Usable());
    EXPECT_EQ(result.badField, "a");
    auto lines = DescribeRecordProblems("Test", "x.json", result, "thing");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "Test: x.json: field \"a\" is missing; thing skipped.");

    result = ReadRecord(Json::parse(R"({"a": 0})"), fields, rec);
    EXPECT_EQ(result.badReason, "must be a whole number from 1 to 9, not 0");
    result = ReadRecord(Json::parse(R"({"a": 3, "b": "x", "c": 1})"), fields, rec);
    EXPECT_TRUE(result.Usable());
    EXPECT_EQ(rec.a, 3);
    // An unknown key is listed for reporting but does not make the record unusable.
    EXPECT_EQ(result.unknownFields, std::vector<std::string>{"c"});
}
