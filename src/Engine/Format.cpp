/*
 * Turns numbers and composite texts into strings. Format walks a pattern, copies plain text and
 * hands each placeholder to FormatArg::ToText, which prints the shortest form or, given a number
 * pattern, calls FormatNumber. FormatNumber gets the rounded digits as one undotted string, from
 * 64-bit integer arithmetic when the product fits and from a printed expansion otherwise, then
 * splits and trims it. Both routes must return the same digits, with at least one before the
 * decimals, because the split relies on that.
 */
#include "Engine/Format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string_view>
#include <vector>

namespace Tolvaran::Engine {

namespace {

struct NumberPattern {
    int minIntegerDigits = 1;
    int requiredDecimals = 0;
    int optionalDecimals = 0;
};

// Counts placeholders on either side of the dot: "0.0#" gives one integer digit, one required
// decimal and one optional decimal. A '#' before the dot adds nothing.
NumberPattern ParsePattern(const std::string& pattern) {
    NumberPattern p;
    auto dot = pattern.find('.');
    std::string integerPart = pattern.substr(0, dot);
    p.minIntegerDigits = 0;
    for (char c : integerPart) p.minIntegerDigits += c == '0' ? 1 : 0;
    if (dot != std::string::npos) {
        for (char c : pattern.substr(dot + 1)) {
            if (c == '0') p.requiredDecimals++;
            if (c == '#') p.optionalDecimals++;
        }
    }
    return p;
}

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits) {
    // Carries from the right: "129" becomes "130", while "999" turns to "000" and falls out of the
    // loop to gain a leading 1.
    for (int i = static_cast<int>(digits.size()) - 1; i >= 0; --i) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            digits[i]++;
            return;
        }
    }
    digits.insert(digits.begin(), '1');
}

// Without a precision, to_chars writes the fewest digits that read back as the same float. It adds
// no terminator, so the string ends at result.ptr.
std::string ShortestFloat(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

std::string ShortestDouble(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

// The digits of `magnitude` times 10^decimals, rounded half away from zero on the exact value,
// with at least decimals + 1 digits: from the exact decimal expansion.
std::string RoundedDigitsFromExpansion(double magnitude, int decimals) {
    // The largest double has 309 integer digits, so with the dot, 60 decimals and the terminator
    // it still fits.
    std::vector<char> buffer(400);
    std::snprintf(buffer.data(), buffer.size(), "%.60f", magnitude);
    std::string exact(buffer.data());
    auto dot = exact.find('.');
    std::string integerDigits = exact.substr(0, dot);
    std::string fraction = exact.substr(dot + 1);
    std::string kept = integerDigits + fraction.substr(0, decimals);
    // The first dropped digit alone decides the rounding, so decimals must stay below the 60
    // printed ones.
    if (fraction[decimals] >= '5') IncrementDigits(kept);
    return kept;
}

// The same digits in integer arithmetic, which is exact: a double is bits / 2^shift, so
// magnitude * 10^decimals is (bits * 10^decimals) / 2^shift, and the dropped part is at least
// a half when its top bit is set. False when the product does not fit in 64 bits (the printed
// expansion answers then); most game figures are floats, whose 24 bits leave room for it.
bool TryRoundedDigitsExactly(double magnitude, int decimals, std::string& kept) {
    // 10^18 fits in 64 bits, so the loop below cannot overflow scale.
    if (decimals > 18) return false;
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    int exponent = 0;
    const double mantissa = std::frexp(magnitude, &exponent);  // magnitude = mantissa * 2^exponent
    std::uint64_t bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));  // exact: 53 bits
    int shift = 53 - exponent;
    if (bits == 0) shift = 0;
    // Dropping factors of two shared with the divisor keeps bits small, leaving room for the
    // scale: 2.25 ends as bits 9 and shift 2.
    while (shift > 0 && (bits & 1) == 0) {
        bits >>= 1;
        --shift;
    }
    // Tested before multiplying, since a wrapped product would go unnoticed, and shifting a 64-bit
    // value by a negative count or by 64 or more is undefined.
    if (shift < 0 || shift > 63 || bits > std::numeric_limits<std::uint64_t>::max() / scale) return false;
    const std::uint64_t scaled = bits * scale;
    std::uint64_t digits = scaled >> shift;
    // The masked low bits are the remainder, compared with half the divisor. For 2.25 and one
    // decimal, 90 >> 2 is 22 with remainder 2, exactly half of 4, so the digits become 23.
    if (shift > 0 && (scaled & ((std::uint64_t{1} << shift) - 1)) >= (std::uint64_t{1} << (shift - 1))) ++digits;
    kept = std::to_string(digits);
    // Small values lose their leading zeros in to_string: 0.25 with two decimals gives "25",
    // padded to "025" so that an integer digit remains.
    if (static_cast<int>(kept.size()) < decimals + 1) kept.insert(0, static_cast<std::size_t>(decimals + 1) - kept.size(), '0');
    return true;
}

}  // namespace

// Works on the magnitude and puts the sign back at the end, so halves round away from zero on both
// sides.
std::string FormatNumber(double value, const std::string& pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    NumberPattern p = ParsePattern(pattern);
    int decimals = p.requiredDecimals + p.optionalDecimals;
    bool negative = value < 0;
    double magnitude = std::fabs(value);

    std::string kept;
    if (!TryRoundedDigitsExactly(magnitude, decimals, kept)) kept = RoundedDigitsFromExpansion(magnitude, decimals);
    std::string intPart = kept.substr(0, kept.size() - decimals);
    std::string fracPart = kept.substr(kept.size() - decimals);

    while (intPart.size() > 1 && intPart[0] == '0') intPart.erase(0, 1);
    // A pattern with no '0' before the dot drops a lone zero, so 0.5 under "#.##" becomes ".5".
    // The loops below then pad the integer part and strip trailing zeros down to the required
    // decimals.
    if (intPart == "0" && p.minIntegerDigits == 0) intPart.clear();
    while (static_cast<int>(intPart.size()) < p.minIntegerDigits) intPart.insert(0, "0");
    while (static_cast<int>(fracPart.size()) > p.requiredDecimals && fracPart.back() == '0') fracPart.pop_back();

    // Judged after rounding, so -0.04 under "0.0" prints "0.0" and not "-0.0".
    bool isZero = intPart.find_first_not_of('0') == std::string::npos &&
                  fracPart.find_first_not_of('0') == std::string::npos;
    std::string out = (negative && !isZero) ? "-" : "";
    out += intPart;
    if (!fracPart.empty()) out += "." + fracPart;
    // Under "#" a zero leaves no digits at all, and this still prints "0".
    if (out.empty() || out == "-") out += "0";
    return out;
}

std::string FormatArg::ToText(const std::string& numberFormat) const {
    if (auto* i = std::get_if<std::int64_t>(&_value)) {
        return numberFormat.empty() ? std::to_string(*i) : FormatNumber(static_cast<double>(*i), numberFormat);
    }
    if (auto* d = std::get_if<double>(&_value)) {
        return numberFormat.empty() ? ShortestDouble(*d) : FormatNumber(*d, numberFormat);
    }
    // Floats stay apart from doubles because 0.1f widened to double would print as
    // 0.10000000149011612.
    if (auto* f = std::get_if<FloatValue>(&_value)) {
        return numberFormat.empty() ? ShortestFloat(f->v) : FormatNumber(f->v, numberFormat);
    }
    // Booleans and strings ignore the number format.
    if (auto* b = std::get_if<bool>(&_value)) return *b ? "True" : "False";
    return std::get<std::string>(_value);
}

std::string Format(const std::string& pattern, std::initializer_list<FormatArg> args) {
    const std::string_view text(pattern);
    const FormatArg* list = args.begin();
    const int count = static_cast<int>(args.size());
    static const std::string kPlain;
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // Doubled braces are tested before placeholders, so "{{0}}" yields "{0}" literally.
        if (c == '{' && i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < text.size() && text[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        auto close = text.find('}', i);
        // An unclosed brace is no error: the rest of the text is copied as it stands.
        if (close == std::string_view::npos) {
            out += text.substr(i);
            break;
        }
        const std::string_view body = text.substr(i + 1, close - i - 1);
        const auto colon = body.find(':');
        const std::string_view indexText = body.substr(0, colon);
        // Stays -1 when the body does not start with a number, which sends it to the branch that
        // writes the placeholder back unchanged, as an index past the arguments does.
        int index = -1;
        std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        if (index >= 0 && index < count) {
            if (colon == std::string_view::npos) out += list[index].ToText(kPlain);
            else out += list[index].ToText(std::string(body.substr(colon + 1)));
        } else {
            out += '{';
            out += body;
            out += '}';
        }
        // Resumes after the closing brace, so braces inside an argument's text are not expanded
        // again.
        i = close;
    }
    return out;
}

// nearbyint follows the current rounding mode, which is halves to even by default. The result must
// fit in an int.
int RoundToEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace Tolvaran::Engine
