/*
 * Checks single JSON values and converts them to C++ types for the field readers declared in the
 * header. Each reader tests the JSON type first, then the range or shape, and assigns `out` as its
 * last step, so a refused value leaves the caller's data unchanged. DescribeRecordProblems joins
 * the short reasons to the file and field names to make whole error lines.
 */
#include "Build/CatalogueJson.h"

#include <climits>
#include <cmath>

#include "Grid/DirMask4.h"

namespace Tolvaran::Build {

using Engine::Json;

bool ReadText(const Json& value, std::string& out, std::string& reason) {
    if (!value.is_string()) {
        reason = "must be text";
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool ReadInt(const Json& value, int& out, std::string& reason) {
    // A number written with a fraction is refused even when it is whole: 3 passes, 3.0 does not.
    if (!value.is_number_integer()) {
        reason = "must be an integer";
        return false;
    }
    // Unsigned values are compared as unsigned, since one above the range of long long would
    // change value if read as signed. For example 2147483647 passes and 2147483648 is refused.
    bool inRange = value.is_number_unsigned()
                       ? value.get<unsigned long long>() <= static_cast<unsigned long long>(INT_MAX)
                       : value.get<long long>() >= INT_MIN && value.get<long long>() <= INT_MAX;
    if (!inRange) {
        reason = "must be a 32-bit integer";
        return false;
    }
    long long v = value.get<long long>();
    out = static_cast<int>(v);
    return true;
}

bool ReadFloat(const Json& value, float& out, std::string& reason) {
    if (!value.is_number()) {
        reason = "must be a number";
        return false;
    }
    double v = value.get<double>();
    if (!std::isfinite(v)) {
        reason = "must be a finite number";
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

bool ReadBool(const Json& value, bool& out, std::string& reason) {
    if (!value.is_boolean()) {
        reason = "must be true or false";
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool ReadIntPair(const Json& value, Vector2Int& out, std::string& reason) {
    // The reason for a single number is dropped; the message describes the whole pair.
    std::string ignored;
    // Both numbers go into a local first, so [3, "a"] does not leave `out` with a new x and an old
    // y.
    Vector2Int pair;
    // The size is checked before the elements are indexed.
    if (!value.is_array() || value.size() != 2 || !ReadInt(value[0], pair.x, ignored) ||
        !ReadInt(value[1], pair.y, ignored)) {
        reason = "must be a pair of integers [x, y]";
        return false;
    }
    out = pair;
    return true;
}

bool ReadTextList(const Json& value, std::vector<std::string>& out, std::string& reason) {
    if (!value.is_array()) {
        reason = "must be a list of texts";
        return false;
    }
    std::vector<std::string> list;
    for (const auto& entry : value) {
        if (!entry.is_string()) {
            reason = "must be a list of texts";
            return false;
        }
        list.push_back(entry.get<std::string>());
    }
    out = std::move(list);
    return true;
}

bool ReadSideMask(const Json& value, int& out, std::string& reason) {
    int mask = 0;
    // One message covers a wrong type and a wrong range. Sides add up, so 5 means north and south
    // (1 + 4), and 0 means no side.
    if (!ReadInt(value, mask, reason) || mask < 0 || mask > Grid::DirMask4::All) {
        reason = "must be a side mask 0..15 (N 1, E 2, S 4, W 8)";
        return false;
    }
    out = mask;
    return true;
}

bool ReadEnumName(const Json& value, const std::vector<EnumName>& names, int& out, std::string& reason) {
    std::string expected;
    // The list of names is built up front because both failure messages use it.
    for (const auto& n : names) expected += (expected.empty() ? "" : ", ") + std::string(n.name);
    if (!value.is_string()) {
        reason = "must be one of: " + expected;
        return false;
    }
    const std::string text = value.get<std::string>();
    for (const auto& n : names) {
        // The match is exact, including upper and lower case; if a name were listed twice, the
        // first entry would win.
        if (text == n.name) {
            out = n.value;
            return true;
        }
    }
    reason = "has unknown value \"" + text + "\" (expected one of: " + expected + ")";
    return false;
}

std::vector<std::string> DescribeRecordProblems(const std::string& prefix, const std::string& filePath,
                                                const RecordReadResult& result, const std::string& what) {
    std::vector<std::string> lines;
    const std::string start = prefix + ": " + filePath + ": ";
    // Nothing was read from a value that is not an object, so this line stands alone.
    if (result.notAnObject) {
        lines.push_back(start + "not a JSON object; " + what + " skipped.");
        return lines;
    }
    // Ignored fields come before the fatal one. Reading stops at the bad field, so unknown fields
    // after it are not listed.
    for (const auto& field : result.unknownFields) lines.push_back(start + "unknown field \"" + field + "\" ignored.");
    if (!result.badField.empty())
        lines.push_back(start + "field \"" + result.badField + "\" " + result.badReason + "; " + what + " skipped.");
    return lines;
}

}  // namespace Tolvaran::Build
