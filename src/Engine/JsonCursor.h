#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Tolvaran::Engine {

// Reads JSON tokens one after another from a text, for a reader that knows the layout it
// expects (the keys and the kinds of their values, in order). Every read skips the whitespace
// before its token and takes only the plain form: whole numbers without a fraction or
// exponent, strings of printable ASCII without escapes. Anything else returns false; the
// caller then hands the text to a general reader.
class JsonCursor {
public:
    explicit JsonCursor(std::string_view text, std::size_t at = 0) : _text(text), _at(at) {}

    std::size_t Position() const { return _at; }
    std::size_t Remaining() const { return _text.size() - _at; }
    // Lists, objects and entries read so far, counted as the openings of lists and objects and
    // the commas between entries (as JsonDocument counts them).
    std::size_t Values() const { return _values; }

    // These few are defined here, inline: a reader calls them for every key and value.
    // The character `c` next (after whitespace): taken, and true.
    bool Char(char c) {
        SkipSpace();
        if (_at >= _text.size() || _text[_at] != c) return false;
        ++_at;
        if (c == '{' || c == '[' || c == ',') ++_values;
        return true;
    }
    // `"name"` and its colon.
    bool Key(std::string_view name) {
        SkipSpace();
        const std::size_t end = _at + name.size() + 2;
        if (end > _text.size() || _text[_at] != '"' || _text.substr(_at + 1, name.size()) != name ||
            _text[end - 1] != '"')
            return false;
        const std::size_t start = _at;
        _at = end;
        if (Char(':')) return true;
        _at = start;
        return false;
    }
    bool Int(std::int64_t& out);
    // A number with a fraction or an exponent, as a float is written.
    bool Float(double& out);
    bool Bool(bool& out);
    // The characters between the quotes, in place.
    bool PlainString(std::string_view& out);

private:
    void SkipSpace() {
        while (_at < _text.size() && IsSpace(_text[_at])) ++_at;
    }
    static bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
    bool Digits(std::size_t& i) const;

    std::string_view _text;
    std::size_t _at = 0;
    std::size_t _values = 0;
};

}  // namespace Tolvaran::Engine
