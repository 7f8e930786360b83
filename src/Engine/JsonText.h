#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Tolvaran::Engine {

// Appends JSON values as text, for writers that lay out a large file themselves instead of
// building a tree first. The output is what the JSON library's compact dump reads back to the
// same values.

// A string in quotes with JSON escapes; bytes that are not valid UTF-8 become U+FFFD, so the
// text always parses.
void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonInt(std::string& out, std::int64_t value);
void AppendJsonBool(std::string& out, bool value);
// The shortest text that reads back to the same float, always with a fraction or an exponent
// so a reader sees a floating-point number ("0.0", "0.25", "1e+30"). Not-a-number and the
// infinities have no JSON form and are written as null, as the library does.
void AppendJsonFloat(std::string& out, float value);

}  // namespace Tolvaran::Engine
