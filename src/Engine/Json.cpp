#include "Engine/Json.h"

namespace Tolvaran::Engine {

bool ParseJson(const std::string& text, Json& out, std::string& reason) {
    try {
        out = Json::parse(text);
        return true;
    } catch (const std::exception& e) {
        reason = e.what();
        return false;
    }
}

std::string ToIndentedJson(const Json& value) { return value.dump(2); }

}  // namespace Tolvaran::Engine
