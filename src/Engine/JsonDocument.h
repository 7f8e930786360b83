#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Json.h"

namespace Tolvaran::Engine {

class JsonDocument;

// One value of a JsonDocument: cheap to copy, valid while its document lives.
class JsonValue {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

    // These are defined below the document, inline: a save reader calls them for every value.
    Kind GetKind() const;
    bool is_object() const { return GetKind() == Kind::Object; }
    bool is_array() const { return GetKind() == Kind::Array; }
    bool is_string() const { return GetKind() == Kind::String; }
    // Lists: the number of elements; objects: the number of members; others: 0.
    std::size_t size() const;

    bool AsBool() const;
    std::int64_t AsInteger() const;
    std::uint64_t AsUnsigned() const;
    double AsFloat() const;
    std::string_view AsString() const;
    // The key this value stands under in its object (empty for list elements and the root).
    std::string_view KeyOf() const;

    // The member named `key`, or false. Members are searched from the one after the last found,
    // so reading an object's keys in the order they were written costs one comparison each.
    bool Find(std::string_view key, JsonValue& out) const;

    // The elements of a list or the members of an object, in order.
    class Iterator {
    public:
        JsonValue operator*() const { return {_doc, _index}; }
        Iterator& operator++();
        bool operator!=(const Iterator& other) const { return _index != other._index; }

    private:
        friend class JsonValue;
        Iterator(const JsonDocument* doc, std::uint32_t index) : _doc(doc), _index(index) {}
        const JsonDocument* _doc;
        std::uint32_t _index;
    };
    Iterator begin() const;
    Iterator end() const;

    // The value as a JSON library tree: for the small parts read by code written for trees and
    // for quoting a value in a message.
    Json ToJson() const;

    JsonValue() = default;

private:
    friend class JsonDocument;
    JsonValue(const JsonDocument* doc, std::uint32_t index) : _doc(doc), _index(index) {}

    const JsonDocument* _doc = nullptr;
    std::uint32_t _index = 0;
    mutable std::uint32_t _searchFrom = 0;  // the member after the last one found
};

// A JSON text read once into a flat list of values, in the order they are written. Made for
// reading big files we wrote ourselves: it takes plain JSON fast and leaves everything unusual
// (text other than printable ASCII, \u escapes, numbers past 64 bits, repeated keys, deep
// nesting, errors) to the JSON library, whose reasons the game shows.
class JsonDocument {
public:
    enum class ParseResult {
        Read,           // the document holds the text
        TooManyValues,  // more than `maxValues` lists, objects and list or object entries
        NotPlain,       // not read: hand the text to the JSON library for the verdict
    };

    // Counting values as the openings of lists and objects and the commas between entries.
    // The document keeps the text (its strings and keys are read in place); a text it does not
    // read stays there for the library's verdict (Text()).
    ParseResult Parse(std::string text, std::size_t maxValues);
    // The text given to the last Parse.
    std::string_view Text() const { return std::string_view(_chars).substr(0, _textLength); }
    // Whether a text holds more than `limit` values, counted as Parse counts them (outside
    // strings), for a text Parse did not read: one quick pass that stops at the limit.
    static bool HoldsMoreValuesThan(std::string_view text, std::size_t limit);
    // The document of a tree the JSON library parsed.
    static JsonDocument FromTree(const Json& tree);

    JsonValue Root() const { return {this, 0}; }

private:
    friend class JsonValue;
    friend class JsonTextParser;

    // 24 bytes a value: a big save holds half a million of them, and every page of fresh
    // memory costs time to map.
    struct Node {
        union {
            std::int64_t integer;
            std::uint64_t whole;
            double real;
            struct {
                std::uint32_t offset, length;  // in _chars
            } text;
            std::uint32_t count;  // lists: elements; objects: members
        };
        std::uint32_t end = 0;                       // the index after this value and everything inside it
        std::uint32_t keyOffset = 0, keyLength = 0;  // in _chars
        JsonValue::Kind kind = JsonValue::Kind::Null;
        bool boolean = false;
        Node() : integer(0) {}
    };

    void AddTree(const Json& tree, std::string_view key);
    std::uint32_t AddChars(std::string_view text);

    const Node& NodeAt(std::uint32_t index) const { return _nodes[index]; }
    std::string_view CharsAt(std::uint32_t offset, std::uint32_t length) const {
        return std::string_view(_chars).substr(offset, length);
    }

    std::vector<Node> _nodes;
    std::string _chars;  // the text, then the strings decoded from escapes
    std::size_t _textLength = 0;
};

inline JsonValue::Kind JsonValue::GetKind() const { return _doc->NodeAt(_index).kind; }

inline std::size_t JsonValue::size() const {
    const auto& n = _doc->NodeAt(_index);
    return n.kind == Kind::Array || n.kind == Kind::Object ? n.count : 0;
}

inline bool JsonValue::AsBool() const { return _doc->NodeAt(_index).boolean; }
inline std::int64_t JsonValue::AsInteger() const { return _doc->NodeAt(_index).integer; }
inline std::uint64_t JsonValue::AsUnsigned() const { return _doc->NodeAt(_index).whole; }
inline double JsonValue::AsFloat() const { return _doc->NodeAt(_index).real; }

inline std::string_view JsonValue::AsString() const {
    const auto& n = _doc->NodeAt(_index);
    return _doc->CharsAt(n.text.offset, n.text.length);
}

inline std::string_view JsonValue::KeyOf() const {
    const auto& n = _doc->NodeAt(_index);
    return _doc->CharsAt(n.keyOffset, n.keyLength);
}

}  // namespace Tolvaran::Engine
