#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <variant>

namespace Tolvaran::Engine {

// One argument of a composite format text. Numbers keep their kind so that "{0}" prints an
// integer without decimals and a float in its shortest form; booleans print as True / False.
class FormatArg {
public:
    FormatArg(int v) : _value(static_cast<std::int64_t>(v)) {}
    FormatArg(long v) : _value(static_cast<std::int64_t>(v)) {}
    FormatArg(long long v) : _value(static_cast<std::int64_t>(v)) {}
    FormatArg(unsigned v) : _value(static_cast<std::int64_t>(v)) {}
    FormatArg(float v) : _value(FloatValue{v}) {}
    FormatArg(double v) : _value(v) {}
    FormatArg(bool v) : _value(v) {}
    FormatArg(const char* v) : _value(std::string(v ? v : "")) {}
    FormatArg(std::string v) : _value(std::move(v)) {}

    // The text for a placeholder with the given format part (empty for plain "{0}").
    std::string ToText(const std::string& numberFormat) const;

private:
    struct FloatValue {
        float v;
    };
    std::variant<std::int64_t, double, FloatValue, bool, std::string> _value;
};

// Replaces "{N}" and "{N:fmt}" placeholders. fmt is a custom number pattern of '0' (a digit
// that is always shown), '#' (a digit shown only when not a trailing zero) and one '.', as in
// "0", "00", "0.0", "0.#", "0.##", "0.####". Rounding to the pattern is half away from zero
// on the exact decimal value. "{{" and "}}" stand for literal braces.
std::string Format(const std::string& pattern, std::initializer_list<FormatArg> args);

// A number written with a custom pattern, as Format does for "{0:pattern}".
std::string FormatNumber(double value, const std::string& pattern);

// Nearest integer, halves to even (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int RoundToEven(double value);

}  // namespace Tolvaran::Engine
