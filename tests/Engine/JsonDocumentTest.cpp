#include <gtest/gtest.h>

#include <random>
#include <string>

#include "Engine/Json.h"
#include "Engine/JsonCursor.h"
#include "Engine/JsonDocument.h"
#include "Engine/JsonText.h"

using namespace Tolvaran::Engine;
using Result = JsonDocument::ParseResult;

namespace {

// What the JSON library makes of the text: the tree, or nothing when it refuses it (repeated
// keys and deep nesting included, as the game's own parse refuses them).
bool LibraryReads(const std::string& text, Json& tree) {
    std::string reason;
    return ParseJson(text, tree, reason);
}

// A document read from the text must be the library's tree value for value and kind for kind;
// a text the library refuses must never be read.
void ExpectAgreesWithTheLibrary(const std::string& text) {
    JsonDocument doc;
    const Result result = doc.Parse(text, 1000000);
    Json tree;
    const bool library = LibraryReads(text, tree);
    if (result != Result::Read) return;  // NotPlain leaves the verdict to the library
    ASSERT_TRUE(library) << "read what the library refuses: " << text;
    const Json mine = doc.Root().ToJson();
    EXPECT_EQ(mine, tree) << text;
    EXPECT_EQ(mine.dump(), tree.dump()) << text;  // kinds too: 1 stays whole, 1.0 stays a float
}

}  // namespace

TEST(JsonDocument, ReadsWhatTheLibraryReadsAndLeavesTheRestToIt) {
    struct Case {
        const char* text;
        Result expected;
    };
    const Case cases[] = {
        {R"({"a": 1, "b": [true, false, null], "c": {"d": -2.5e3, "e": "x\"y\\z\n\t/"}})", Result::Read},
        {" \r\n\t[0, -0, 1.0, 1E5, 1e-7, 18446744073709551615, -9223372036854775808]\n", Result::Read},
        {"[]", Result::Read},
        {"{}", Result::Read},
        {"\"\"", Result::Read},
        {R"({"a": {"k": 1}, "b": {"k": 2}})", Result::Read},
        // Left to the library: not read here, whatever the library then says.
        {R"({"a": 1, "a": 2})", Result::NotPlain},
        {R"({"name": "Zoë"})", Result::NotPlain},
        {R"(["\u00e9"])", Result::NotPlain},
        {"[18446744073709551616]", Result::NotPlain},  // past 64 bits
        {"[1e400]", Result::NotPlain},
        {"[01]", Result::NotPlain},
        {"[1.]", Result::NotPlain},
        {"[.5]", Result::NotPlain},
        {"[-]", Result::NotPlain},
        {"[tru]", Result::NotPlain},
        {"[1,]", Result::NotPlain},
        {"{\"a\" 1}", Result::NotPlain},
        {"[1] x", Result::NotPlain},
        {"[\"tab\there\"]", Result::NotPlain},  // a raw control character
        {"", Result::NotPlain},
        {"{\"a\": [1, 2", Result::NotPlain},
        {"\"open string", Result::NotPlain},  // the text ends inside a string
        {"[\"a\\", Result::NotPlain},         // ... or inside an escape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        JsonDocument doc;
        EXPECT_EQ(doc.Parse(c.text, 1000), c.expected);
        ExpectAgreesWithTheLibrary(c.text);
    }
}

TEST(JsonDocument, CountsValuesAndNestingAsTheLibraryPathDoes) {
    JsonDocument doc;
    // Two lists, one object and four commas: seven.
    const std::string text = R"([[1, 2], {"a": 1, "b": 2}, 3])";
    EXPECT_EQ(doc.Parse(text, 7), Result::Read);
    EXPECT_EQ(doc.Parse(text, 6), Result::TooManyValues);

    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_EQ(doc.Parse(nested(kMaxJsonDepth), 1000), Result::Read);
    EXPECT_EQ(doc.Parse(nested(kMaxJsonDepth + 1), 1000), Result::NotPlain);
    EXPECT_EQ(doc.Parse(std::string(100000, '['), 1000000), Result::NotPlain);

    // An object of many keys is checked for repeats without comparing every pair, and found.
    std::string many = "{";
    for (int i = 0; i < 50000; ++i) many += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    EXPECT_EQ(doc.Parse(many + "}", 1000000), Result::Read);
    EXPECT_EQ(doc.Parse(many + ",\"k49999\":1}", 1000000), Result::NotPlain);
    EXPECT_EQ(doc.Parse(many + ",\"k3\":1}", 1000000), Result::NotPlain);
}

TEST(JsonDocument, FindsMembersInAnyOrderAndWalksListsInOrder) {
    JsonDocument doc;
    ASSERT_EQ(doc.Parse(R"({"a": 1, "b": [10, [20], {"c": 30}], "c": "x"})", 100), Result::Read);
    const JsonValue root = doc.Root();
    JsonValue v;
    for (const char* key : {"c", "a", "b", "a", "c"}) EXPECT_TRUE(root.Find(key, v)) << key;
    EXPECT_FALSE(root.Find("d", v));
    ASSERT_TRUE(root.Find("b", v));
    ASSERT_EQ(v.size(), 3u);
    std::vector<std::string> elements;
    for (const JsonValue e : v) elements.push_back(e.ToJson().dump());
    EXPECT_EQ(elements, (std::vector<std::string>{"10", "[20]", "{\"c\":30}"}));
    ASSERT_TRUE(root.Find("c", v));
    EXPECT_EQ(v.AsString(), "x");
    EXPECT_EQ(v.KeyOf(), "c");

    // A document of a library tree reads the same.
    const JsonDocument copy = JsonDocument::FromTree(doc.Root().ToJson());
    EXPECT_EQ(copy.Root().ToJson(), doc.Root().ToJson());
}

// Random damage to a small text: whatever the document reads, the library reads alike.
TEST(JsonDocument, DamagedTextsAreNeverReadOtherwiseThanByTheLibrary) {
    const std::string base =
        R"({"version": 1, "cells": [{"cell": {"x": -3, "y": 4, "z": 0}, "data": {"Type": 1, "Id": "wall", )"
        R"("T": 0.25, "B": false}}], "e": [], "n": null, "s": "a\"b"})";
    const std::string alphabet = "{}[]\":,0123456789.-+eE truefalsn\\\"x";
    std::mt19937 random(12345);
    for (int round = 0; round < 4000; ++round) {
        std::string text = base;
        const int edits = 1 + static_cast<int>(random() % 3);
        for (int e = 0; e < edits; ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
                case 0: text[at] = alphabet[random() % alphabet.size()]; break;
                case 1: text.erase(at, 1 + random() % 4); break;
                default: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
            }
            if (text.empty()) text = "{";
        }
        ExpectAgreesWithTheLibrary(text);
    }
}

// The cursor takes a number whole exactly when the document reads one of that kind, and the same.
TEST(JsonCursor, TakesNumbersAsTheDocumentReadsThem) {
    for (const std::string token : {"0", "-0", "7", "-12", "01", "00", "1.", ".5", "-", "+1", "0x1", "1e", "1.0e", "2.0",
                                    "1.5", "-2.5e-7", "1E5", "1e+3", "1e400", "9223372036854775807",
                                    "9223372036854775808", "-9223372036854775808", "-9223372036854775809"}) {
        SCOPED_TRACE(token);
        JsonDocument doc;
        const bool read = doc.Parse("[" + token + "]", 10) == Result::Read;
        const JsonValue v = read ? *doc.Root().begin() : JsonValue();
        const bool documentWhole = read && (v.GetKind() == JsonValue::Kind::Integer ||
                                            (v.GetKind() == JsonValue::Kind::Unsigned && v.AsUnsigned() <= INT64_MAX));
        const bool documentFloat = read && v.GetKind() == JsonValue::Kind::Float;

        std::int64_t whole = 0;
        JsonCursor wholeCursor(token);
        const bool cursorWhole = wholeCursor.Int(whole) && wholeCursor.Remaining() == 0;
        EXPECT_EQ(cursorWhole, documentWhole);
        if (cursorWhole && documentWhole) {
            EXPECT_EQ(whole, v.GetKind() == JsonValue::Kind::Integer ? v.AsInteger() : static_cast<std::int64_t>(v.AsUnsigned()));
        }

        double real = 0.0;
        JsonCursor floatCursor(token);
        const bool cursorFloat = floatCursor.Float(real) && floatCursor.Remaining() == 0;
        EXPECT_EQ(cursorFloat, documentFloat);
        if (cursorFloat && documentFloat) {
            EXPECT_EQ(real, v.AsFloat());
        }
    }
}

TEST(JsonText, FloatsAndTextsReadBackToTheSameValues) {
    for (float f : {0.0f, -0.0f, 1.0f, 0.1f, -2.5f, 1e-7f, 3.4028235e38f, 1e30f, 123456.79f, 1.17549435e-38f}) {
        std::string text;
        AppendJsonFloat(text, f);
        const Json j = Json::parse(text);
        EXPECT_TRUE(j.is_number_float()) << text;
        EXPECT_EQ(static_cast<float>(j.get<double>()), f) << text;
    }
    std::string nan;
    AppendJsonFloat(nan, std::nanf(""));
    EXPECT_EQ(nan, "null");

    for (std::string s : {std::string("plain"), std::string("quote \" and \\ back"), std::string("line\nnext\t"),
                          std::string("Zo\xc3\xab"), std::string("bad \xff byte"), std::string("\x01")}) {
        std::string text;
        AppendJsonString(text, s);
        Json j;
        ASSERT_TRUE(LibraryReads(text, j)) << text;
        if (s.find('\xff') == std::string::npos) EXPECT_EQ(j.get<std::string>(), s);
        else EXPECT_EQ(j.get<std::string>(), "bad \xef\xbf\xbd byte");  // U+FFFD
    }
    std::string number;
    AppendJsonInt(number, INT64_MIN);
    EXPECT_EQ(number, "-9223372036854775808");
}
