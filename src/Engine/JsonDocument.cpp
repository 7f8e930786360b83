#include "Engine/JsonDocument.h"

#include <array>
#include <charconv>
#include <unordered_set>

namespace Tolvaran::Engine {

using Kind = JsonValue::Kind;

namespace {

// The characters a plain string holds as they are: printable ASCII but the quote and the
// backslash.
constexpr std::array<bool, 256> kPlainStringChar = [] {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c <= 0x7e; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
    return plain;
}();

// A cheap fingerprint of a key, from its length and its first, middle and last characters:
// different keys of one object seldom share it, and a shared one only costs a comparison.
std::uint32_t KeyFingerprint(std::string_view key) {
    if (key.empty()) return 0;
    const auto at = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(key[i])); };
    return static_cast<std::uint32_t>(key.size()) * 31u + at(0) * 7u + at(key.size() / 2) * 3u + at(key.size() - 1);
}

}  // namespace

// Reads plain JSON into a document's nodes in one pass. Anything it does not take on itself
// ends the pass with NotPlain; the JSON library then gives the verdict and the reason.
class JsonTextParser {
public:
    JsonTextParser(JsonDocument& doc, std::size_t maxValues) : _doc(doc), _maxValues(maxValues) {}

    JsonDocument::ParseResult Run() {
        _text = _doc._chars;
        _size = _text.size();
        SkipSpace();
        if (!Value(0, 0, 0)) return _result;
        SkipSpace();
        if (_at != _size) return JsonDocument::ParseResult::NotPlain;
        return JsonDocument::ParseResult::Read;
    }

private:
    using Node = JsonDocument::Node;
    using KeyPrints = std::array<std::uint64_t, 4>;  // 256 bits

    bool NotPlain() {
        _result = JsonDocument::ParseResult::NotPlain;
        return false;
    }
    // One more list, object or entry; false past the limit.
    bool CountValue() {
        if (++_values <= _maxValues) return true;
        _result = JsonDocument::ParseResult::TooManyValues;
        return false;
    }

    void SkipSpace() {
        while (_at < _size) {
            const char c = _text[_at];
            if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
            ++_at;
        }
    }

    Node& NewNode(std::uint32_t keyOffset, std::uint32_t keyLength) {
        Node& n = _doc._nodes.emplace_back();
        n.keyOffset = keyOffset;
        n.keyLength = keyLength;
        return n;
    }

    bool Value(int depth, std::uint32_t keyOffset, std::uint32_t keyLength) {
        if (_at >= _size) return NotPlain();
        switch (_text[_at]) {
            case '{': return Object(depth + 1, keyOffset, keyLength);
            case '[': return Array(depth + 1, keyOffset, keyLength);
            case '"': {
                std::uint32_t offset = 0, length = 0;
                if (!String(offset, length)) return false;
                Node& n = NewNode(keyOffset, keyLength);
                n.kind = Kind::String;
                n.text = {offset, length};
                n.end = static_cast<std::uint32_t>(_doc._nodes.size());
                return true;
            }
            case 't': return Literal("true", Kind::Bool, true, keyOffset, keyLength);
            case 'f': return Literal("false", Kind::Bool, false, keyOffset, keyLength);
            case 'n': return Literal("null", Kind::Null, false, keyOffset, keyLength);
            default: return Number(keyOffset, keyLength);
        }
    }

    bool Literal(std::string_view word, Kind kind, bool value, std::uint32_t keyOffset, std::uint32_t keyLength) {
        if (_text.substr(_at, word.size()) != word) return NotPlain();
        _at += word.size();
        Node& n = NewNode(keyOffset, keyLength);
        n.kind = kind;
        n.boolean = value;
        n.end = static_cast<std::uint32_t>(_doc._nodes.size());
        return true;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?
    bool Number(std::uint32_t keyOffset, std::uint32_t keyLength) {
        const std::size_t start = _at;
        std::size_t i = _at;
        if (i < _size && _text[i] == '-') ++i;
        if (i >= _size || !IsDigit(_text[i])) return NotPlain();
        if (_text[i] == '0') ++i;
        else
            while (i < _size && IsDigit(_text[i])) ++i;
        bool whole = true;
        if (i < _size && _text[i] == '.') {
            whole = false;
            ++i;
            if (i >= _size || !IsDigit(_text[i])) return NotPlain();
            while (i < _size && IsDigit(_text[i])) ++i;
        }
        if (i < _size && (_text[i] == 'e' || _text[i] == 'E')) {
            whole = false;
            ++i;
            if (i < _size && (_text[i] == '+' || _text[i] == '-')) ++i;
            if (i >= _size || !IsDigit(_text[i])) return NotPlain();
            while (i < _size && IsDigit(_text[i])) ++i;
        }
        const char* first = _text.data() + start;
        const char* last = _text.data() + i;
        Node& n = NewNode(keyOffset, keyLength);
        n.end = static_cast<std::uint32_t>(_doc._nodes.size());
        _at = i;
        if (!whole) {
            n.kind = Kind::Float;
            const auto r = std::from_chars(first, last, n.real);
            return r.ec == std::errc() && r.ptr == last ? true : NotPlain();
        }
        if (*first == '-') {
            n.kind = Kind::Integer;
            const auto r = std::from_chars(first, last, n.integer);
            return r.ec == std::errc() && r.ptr == last ? true : NotPlain();
        }
        // Non-negative whole numbers are unsigned, as the JSON library reads them.
        n.kind = Kind::Unsigned;
        const auto r = std::from_chars(first, last, n.whole);
        return r.ec == std::errc() && r.ptr == last ? true : NotPlain();
    }

    // A string of printable ASCII with the short escapes; its characters are the text's own
    // when it has no escape, else decoded at the end of the document's characters.
    bool String(std::uint32_t& offset, std::uint32_t& length) {
        ++_at;  // the opening quote
        const std::size_t start = _at;
        bool escaped = false;
        while (true) {
            // The text is the document's std::string, which ends in a null character: that is
            // not a plain character, so this loop stops at the end without checking the size.
            const char* at = _text.data() + _at;
            while (kPlainStringChar[static_cast<unsigned char>(*at)]) ++at;
            _at = static_cast<std::size_t>(at - _text.data());
            if (_at >= _size) return NotPlain();
            const char c = *at;
            if (c == '"') break;
            if (c != '\\') return NotPlain();  // control characters and non-ASCII: the library's
            escaped = true;
            if (++_at >= _size) return NotPlain();
            const char e = _text[_at];
            if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' && e != 'r' && e != 't')
                return NotPlain();  // \u and errors: the library's
            ++_at;
        }
        const std::string_view raw = _text.substr(start, _at - start);
        ++_at;  // the closing quote
        if (!escaped) {
            offset = static_cast<std::uint32_t>(start);
            length = static_cast<std::uint32_t>(raw.size());
            return true;
        }
        std::string decoded;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            char c = raw[i];
            if (c == '\\') {
                switch (raw[++i]) {
                    case 'b': c = '\b'; break;
                    case 'f': c = '\f'; break;
                    case 'n': c = '\n'; break;
                    case 'r': c = '\r'; break;
                    case 't': c = '\t'; break;
                    default: c = raw[i];
                }
            }
            decoded += c;
        }
        // The parse reads _text, a view of the characters as they stood: decoded strings go
        // to a side store and are moved behind the text once the pass is done.
        offset = static_cast<std::uint32_t>(_size + _decoded.size());
        length = static_cast<std::uint32_t>(decoded.size());
        _decoded += decoded;
        return true;
    }

public:
    const std::string& Decoded() const { return _decoded; }

private:
    template <typename Entry>
    bool Container(char close, int depth, std::uint32_t keyOffset, std::uint32_t keyLength, Kind kind, Entry entry) {
        if (depth > kMaxJsonDepth) return NotPlain();
        if (!CountValue()) return false;
        const auto index = static_cast<std::uint32_t>(_doc._nodes.size());
        NewNode(keyOffset, keyLength).kind = kind;
        ++_at;  // the opening bracket
        SkipSpace();
        std::uint32_t count = 0;
        if (_at < _size && _text[_at] == close) {
            ++_at;
        } else {
            while (true) {
                if (!entry(count)) return false;
                ++count;
                SkipSpace();
                if (_at >= _size) return NotPlain();
                if (_text[_at] == close) {
                    ++_at;
                    break;
                }
                if (_text[_at] != ',') return NotPlain();
                ++_at;
                if (!CountValue()) return false;
                SkipSpace();
            }
        }
        Node& n = _doc._nodes[index];
        n.count = count;
        n.end = static_cast<std::uint32_t>(_doc._nodes.size());
        return true;
    }

    bool Array(int depth, std::uint32_t keyOffset, std::uint32_t keyLength) {
        return Container(']', depth, keyOffset, keyLength, Kind::Array, [&](std::uint32_t) { return Value(depth, 0, 0); });
    }

    bool Object(int depth, std::uint32_t keyOffset, std::uint32_t keyLength) {
        const std::size_t keysBase = _keys.size();
        KeyPrints seen{};                               // a bit for each key's fingerprint
        std::unordered_set<std::string_view> manyKeys;  // only for objects with many members
        const bool ok = Container('}', depth, keyOffset, keyLength, Kind::Object, [&](std::uint32_t count) {
            if (_at >= _size || _text[_at] != '"') return NotPlain();
            std::uint32_t offset = 0, length = 0;
            if (!String(offset, length)) return false;
            if (offset >= _size) return NotPlain();  // keys with escapes: the library's
            const std::string_view key = _text.substr(offset, length);
            if (IsRepeatedKey(key, keysBase, count, seen, manyKeys)) return NotPlain();
            SkipSpace();
            if (_at >= _size || _text[_at] != ':') return NotPlain();
            ++_at;
            SkipSpace();
            return Value(depth, offset, length);
        });
        _keys.resize(keysBase);
        return ok;
    }

    // Small objects compare the new key with the earlier ones, only when a cheap fingerprint of
    // it was seen before; big ones switch to a set, so a hostile object of a million keys
    // stays linear.
    bool IsRepeatedKey(std::string_view key, std::size_t base, std::uint32_t count, KeyPrints& seen,
                       std::unordered_set<std::string_view>& many) {
        constexpr std::uint32_t kCompareUpTo = 32;
        if (count < kCompareUpTo) {
            const std::uint32_t print = KeyFingerprint(key);
            std::uint64_t& word = seen[(print >> 6) & 3u];
            const std::uint64_t bit = std::uint64_t{1} << (print & 63u);
            if (word & bit)
                for (std::size_t i = base; i < _keys.size(); ++i)
                    if (_keys[i] == key) return true;
            word |= bit;
            _keys.push_back(key);
            if (count + 1 == kCompareUpTo) many.insert(_keys.begin() + static_cast<std::ptrdiff_t>(base), _keys.end());
            return false;
        }
        return !many.insert(key).second;
    }

    JsonDocument& _doc;
    std::string_view _text;
    std::size_t _size = 0;
    std::size_t _at = 0;
    std::size_t _maxValues;
    std::size_t _values = 0;
    std::vector<std::string_view> _keys;  // the keys of the objects being read, innermost last
    std::string _decoded;
    JsonDocument::ParseResult _result = JsonDocument::ParseResult::NotPlain;
};

JsonDocument::ParseResult JsonDocument::Parse(std::string text, std::size_t maxValues) {
    _nodes.clear();
    _chars = std::move(text);
    _textLength = _chars.size();
    // A node for about every twelve characters of a save file; a guess that saves regrowth.
    _nodes.reserve(_textLength / 12 + 16);
    JsonTextParser parser(*this, maxValues);
    const ParseResult result = parser.Run();
    if (result != ParseResult::Read) {
        _nodes.clear();
        return result;
    }
    _chars += parser.Decoded();
    return result;
}

bool JsonDocument::HoldsMoreValuesThan(std::string_view text, std::size_t limit) {
    std::size_t values = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if ((c == ',' || c == '[' || c == '{') && ++values > limit) return true;
    }
    return false;
}

std::uint32_t JsonDocument::AddChars(std::string_view text) {
    const auto offset = static_cast<std::uint32_t>(_chars.size());
    _chars += text;
    return offset;
}

void JsonDocument::AddTree(const Json& tree, std::string_view key) {
    const auto index = static_cast<std::uint32_t>(_nodes.size());
    {
        Node& n = _nodes.emplace_back();
        n.keyOffset = AddChars(key);
        n.keyLength = static_cast<std::uint32_t>(key.size());
    }
    Kind kind = Kind::Null;
    switch (tree.type()) {
        case Json::value_t::boolean:
            kind = Kind::Bool;
            _nodes[index].boolean = tree.get<bool>();
            break;
        case Json::value_t::number_integer:
            kind = Kind::Integer;
            _nodes[index].integer = tree.get<std::int64_t>();
            break;
        case Json::value_t::number_unsigned:
            kind = Kind::Unsigned;
            _nodes[index].whole = tree.get<std::uint64_t>();
            break;
        case Json::value_t::number_float:
            kind = Kind::Float;
            _nodes[index].real = tree.get<double>();
            break;
        case Json::value_t::string: {
            kind = Kind::String;
            const auto& text = tree.get_ref<const std::string&>();
            const std::uint32_t offset = AddChars(text);
            _nodes[index].text = {offset, static_cast<std::uint32_t>(text.size())};
            break;
        }
        case Json::value_t::array:
            kind = Kind::Array;
            for (const Json& e : tree) AddTree(e, {});
            break;
        case Json::value_t::object:
            kind = Kind::Object;
            for (auto it = tree.begin(); it != tree.end(); ++it) AddTree(it.value(), it.key());
            break;
        default: break;
    }
    Node& n = _nodes[index];
    n.kind = kind;
    if (kind == Kind::Array || kind == Kind::Object) n.count = static_cast<std::uint32_t>(tree.size());
    n.end = static_cast<std::uint32_t>(_nodes.size());
}

JsonDocument JsonDocument::FromTree(const Json& tree) {
    JsonDocument doc;
    doc.AddTree(tree, {});
    return doc;
}

// --- JsonValue ---

bool JsonValue::Find(std::string_view key, JsonValue& out) const {
    const auto& nodes = _doc->_nodes;
    const auto& self = nodes[_index];
    if (self.kind != Kind::Object || self.count == 0) return false;
    const std::uint32_t first = _index + 1;
    const std::uint32_t start = _searchFrom > first && _searchFrom < self.end ? _searchFrom : first;
    // From the member after the last found to the end, then from the first member round to it.
    for (int pass = 0; pass < 2; ++pass) {
        const std::uint32_t from = pass == 0 ? start : first;
        const std::uint32_t to = pass == 0 ? self.end : start;
        for (std::uint32_t i = from; i < to; i = nodes[i].end) {
            JsonValue member(_doc, i);
            if (member.KeyOf() != key) continue;
            _searchFrom = nodes[i].end;
            out = member;
            return true;
        }
    }
    return false;
}

JsonValue::Iterator& JsonValue::Iterator::operator++() {
    _index = _doc->_nodes[_index].end;
    return *this;
}

JsonValue::Iterator JsonValue::begin() const {
    return {_doc, size() == 0 ? _doc->_nodes[_index].end : _index + 1};
}
JsonValue::Iterator JsonValue::end() const { return {_doc, _doc->_nodes[_index].end}; }

Json JsonValue::ToJson() const {
    switch (GetKind()) {
        case Kind::Null: return nullptr;
        case Kind::Bool: return AsBool();
        case Kind::Integer: return AsInteger();
        case Kind::Unsigned: return AsUnsigned();
        case Kind::Float: return AsFloat();
        case Kind::String: return std::string(AsString());
        case Kind::Array: {
            Json out = Json::array();
            out.get_ref<Json::array_t&>().reserve(size());
            for (JsonValue e : *this) out.push_back(e.ToJson());
            return out;
        }
        case Kind::Object: {
            Json out = Json::object();
            auto& members = out.get_ref<Json::object_t&>();
            members.reserve(size());
            // A document's keys are distinct (a parse refuses repeats): each member is appended
            // instead of first searching the ones before it, which made big objects slow.
            for (JsonValue m : *this) members.Container::emplace_back(std::string(m.KeyOf()), m.ToJson());
            return out;
        }
    }
    return nullptr;
}

}  // namespace Tolvaran::Engine
