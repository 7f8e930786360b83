#pragma once
#include <cstdint>
#include <string>

// Turns any seed text into a 32-bit seed.
namespace SeedUtil {
// 0 for empty text; otherwise h = 23, then h = h * 31 + c for each UTF-16 code unit, wrapping.
std::int32_t HashToInt(const std::string& utf8Text);
}  // namespace SeedUtil
