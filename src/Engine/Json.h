#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace Tolvaran::Engine {

using Json = nlohmann::ordered_json;

// Parses text; on failure returns false with the parser's reason (never throws).
bool ParseJson(const std::string& text, Json& out, std::string& reason);

// Indented output (two spaces), keys in the order the record wrote them.
std::string ToIndentedJson(const Json& value);

// Reads a typed field of a record written by us; on a missing field or wrong type returns
// false with a reason naming the field. Plain records use these to read themselves.
template <typename T>
bool ReadField(const Json& object, const char* field, T& out, std::string& reason) {
    if (!object.is_object() || !object.contains(field)) {
        reason = std::string("missing field \"") + field + "\"";
        return false;
    }
    try {
        out = object.at(field).get<T>();
        return true;
    } catch (const std::exception&) {
        reason = std::string("field \"") + field + "\" has the wrong type";
        return false;
    }
}

}  // namespace Tolvaran::Engine
