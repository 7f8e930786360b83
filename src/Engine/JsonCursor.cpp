/*
 * Scans numbers, booleans and strings at the cursor. Each read looks ahead first and moves _at
 * past the token only once it is accepted, so a refusal leaves the cursor at the token's first
 * character with just the whitespace skipped, and another kind of read can be tried from there.
 * Int and Float share Digits for the leading digits and ConvertWhole for the final conversion.
 */
#include "Engine/JsonCursor.h"

#include <charconv>
#include <system_error>

namespace Tolvaran::Engine {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Printable ASCII but the quote and the backslash.
bool IsPlainStringChar(char c) { return c >= 0x20 && c <= 0x7e && c != '"' && c != '\\'; }

// Converts the whole of [first, last), already checked against the number grammar; false when
// the value does not fit or the conversion stops early.
template <typename T>
bool ConvertWhole(const char* first, const char* last, T& out) {
    const auto result = std::from_chars(first, last, out);
    return result.ec == std::errc() && result.ptr == last;
}

}  // namespace

// One or more digits from `i`, without a leading zero before another digit.
bool JsonCursor::Digits(std::size_t& i) const {
    if (i >= _text.size() || !IsDigit(_text[i])) return false;
    // A zero must stand alone: "0" and "0.5" pass, "07" is refused. The index may have moved on
    // refusal, which is harmless because callers pass a local copy.
    if (_text[i] == '0') {
        ++i;
        return i >= _text.size() || !IsDigit(_text[i]);
    }
    while (i < _text.size() && IsDigit(_text[i])) ++i;
    return true;
}

bool JsonCursor::Int(std::int64_t& out) {
    SkipSpace();
    std::size_t i = _at;
    if (i < _text.size() && _text[i] == '-') ++i;
    if (!Digits(i)) return false;
    // Without this check "12.5" would read as 12 and leave ".5" behind; refusing here lets Float
    // take the same token.
    if (i < _text.size() && (_text[i] == '.' || _text[i] == 'e' || _text[i] == 'E')) return false;
    if (!ConvertWhole(_text.data() + _at, _text.data() + i, out)) return false;
    _at = i;
    return true;
}

bool JsonCursor::Float(double& out) {
    SkipSpace();
    std::size_t i = _at;
    if (i < _text.size() && _text[i] == '-') ++i;
    if (!Digits(i)) return false;
    bool hasFractionOrExponent = false;
    if (i < _text.size() && _text[i] == '.') {
        ++i;
        if (i >= _text.size() || !IsDigit(_text[i])) return false;
        while (i < _text.size() && IsDigit(_text[i])) ++i;
        hasFractionOrExponent = true;
    }
    if (i < _text.size() && (_text[i] == 'e' || _text[i] == 'E')) {
        ++i;
        if (i < _text.size() && (_text[i] == '+' || _text[i] == '-')) ++i;
        if (i >= _text.size() || !IsDigit(_text[i])) return false;
        while (i < _text.size() && IsDigit(_text[i])) ++i;
        hasFractionOrExponent = true;
    }
    // "5" is left to Int, so no number is accepted by both reads.
    if (!hasFractionOrExponent) return false;
    if (!ConvertWhole(_text.data() + _at, _text.data() + i, out)) return false;
    _at = i;
    return true;
}

bool JsonCursor::Bool(bool& out) {
    SkipSpace();
    // At the end of the text this is an empty view, which matches neither word.
    const std::string_view rest = _text.substr(_at);
    if (rest.substr(0, 4) == "true") {
        out = true;
        _at += 4;
        return true;
    }
    if (rest.substr(0, 5) == "false") {
        out = false;
        _at += 5;
        return true;
    }
    return false;
}

bool JsonCursor::PlainString(std::string_view& out) {
    SkipSpace();
    if (_at >= _text.size() || _text[_at] != '"') return false;
    std::size_t i = _at + 1;
    while (i < _text.size() && IsPlainStringChar(_text[i])) ++i;
    // The scan also stops at an escape, a control character, a non-ASCII byte or the end; only a
    // closing quote completes the token.
    if (i >= _text.size() || _text[i] != '"') return false;
    // For "ab" in quotes at position 0, i is 3: the view takes 2 characters from 1, and the cursor
    // moves to 4.
    out = _text.substr(_at + 1, i - _at - 1);
    _at = i + 1;
    return true;
}

}  // namespace Tolvaran::Engine
