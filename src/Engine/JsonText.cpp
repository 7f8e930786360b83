#include "Engine/JsonText.h"

#include <charconv>
#include <cmath>

#include "Engine/Json.h"

namespace Tolvaran::Engine {

namespace {

// Printable ASCII other than the quote and the backslash is written as it is.
bool NeedsNoEscape(std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7e || c == '"' || c == '\\') return false;
    }
    return true;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    if (NeedsNoEscape(text)) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    // Rare (names with accents, quotes): the library's escaping, with invalid bytes replaced.
    out += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void AppendJsonInt(std::string& out, std::int64_t value) {
    char text[24];
    const auto result = std::to_chars(text, text + sizeof text, value);
    out.append(text, result.ptr);
}

void AppendJsonBool(std::string& out, bool value) { out += value ? std::string_view("true") : std::string_view("false"); }

void AppendJsonFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    const std::string_view written(text, static_cast<std::size_t>(result.ptr - text));
    out += written;
    if (written.find_first_of(".e") == std::string_view::npos) out += ".0";
}

}  // namespace Tolvaran::Engine
