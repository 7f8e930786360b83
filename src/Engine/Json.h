#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Tolvaran::Engine {

using Json = nlohmann::ordered_json;

// No file the game reads nests deeper than a handful of levels; anything past this is refused
// before a value is built, so a hostile file cannot exhaust the stack of the code that walks it.
inline constexpr int kMaxJsonDepth = 64;

// The deepest nesting of arrays and objects in the text (brackets inside strings do not
// count), stopping as soon as it passes `limit`. One pass, no allocation.
int JsonNestingDepth(const std::string& text, int limit);

// Parses text; on failure returns false with a reason (never throws): "not valid JSON: ..." for
// a syntax error. Refused as well: nesting
// deeper than kMaxJsonDepth, and an object that names the same key twice (the reason names the
// key and where it is, e.g. "duplicate key \"item\" at actions[3]").
bool ParseJson(const std::string& text, Json& out, std::string& reason);

// Indented output (two spaces), keys in the order the record wrote them.
std::string ToIndentedJson(const Json& value);

}  // namespace Tolvaran::Engine
