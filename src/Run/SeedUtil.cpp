/*
 * Turns a seed's text into a number in two steps: the UTF-8 bytes become UTF-16 code units, and
 * the units are folded into a 32-bit hash.
 */
#include "Run/SeedUtil.h"

#include <vector>

namespace {

// Decodes UTF-8 into UTF-16 code units (invalid bytes count as U+FFFD), so that the hash of a
// typed seed is the same whatever characters it holds.
std::vector<std::uint16_t> ToUtf16(const std::string& text) {
    std::vector<std::uint16_t> units;
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        std::uint32_t cp = 0xFFFD;
        int extra = 0;
        if (c < 0x80) { cp = c; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
        else { units.push_back(0xFFFD); ++i; continue; }
        // The last byte announced by the lead byte must lie inside the text: with 3 bytes, i = 1
        // and extra = 2, the test 3 < 3 fails.
        bool valid = i + extra < text.size() + 0 || extra == 0;
        for (int k = 1; k <= extra && valid; ++k) {
            if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) valid = false;
            else cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        if (!valid) { units.push_back(0xFFFD); ++i; continue; }
        i += extra + 1;
        if (cp >= 0x10000) {
            // Past U+FFFF a character takes two units: U+1F600 leaves 0xF600 here, stored as
            // 0xD83D and 0xDE00.
            cp -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(cp));
        }
    }
    return units;
}

}  // namespace

namespace SeedUtil {

std::int32_t HashToInt(const std::string& utf8Text) {
    if (utf8Text.empty()) return 0;
    std::uint32_t h = 23;
    // Unsigned arithmetic makes an overflow wrap; "a" gives 23 * 31 + 97 = 810.
    for (std::uint16_t unit : ToUtf16(utf8Text)) h = h * 31u + unit;
    return static_cast<std::int32_t>(h);
}

}  // namespace SeedUtil
