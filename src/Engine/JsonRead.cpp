/*
 * Checks values of a parsed JSON tree for kind and range before copying them into C++ variables. A
 * refused read returns false, leaves the output as it was and fills in a reason worded to follow a
 * field's name. The ReadMember overloads share one lookup, hand the member to the matching value
 * reader and put the name in front of its reason through FieldProblem. DescribeRecordProblems
 * turns the result of reading a whole record into message lines with the same wording.
 */
#include "Engine/JsonRead.h"

#include <cmath>
#include <cstdio>

namespace Tolvaran::Engine {

namespace {

// A bound as people write it: 0.001, 100000, 1e+30.
std::string BoundText(double value) {
    // "%g" keeps six significant digits, so its longest results fit easily; a bound such as
    // 123456789 shows rounded, as 1.23457e+08.
    char text[32];
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

}  // namespace

// Long values are cut so a refusal stays one line.
std::string QuoteValue(const Json& value) {
    constexpr std::size_t kMaxShown = 40;
    // An indent of -1 keeps the dump on one line, and the replace handler substitutes invalid
    // UTF-8, where the default handler would throw while a refusal is being worded.
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
    return text;
}

bool ReadText(const Json& value, std::string& out, std::string& reason) {
    if (!value.is_string()) {
        reason = "must be text, not " + QuoteValue(value);
        return false;
    }
    out = value.get<std::string>();
    return true;
}

// Bounds are inclusive. A fraction is refused even when its value is whole, such as 3.0, because
// the library stores it as a float and neither branch takes it.
bool ReadWholeNumber(const Json& value, std::int64_t min, std::int64_t max, std::int64_t& out, std::string& reason) {
    bool inRange = false;
    std::int64_t v = 0;
    // This test must come first: is_number_integer is also true for unsigned values, and reading
    // one above INT64_MAX as signed would change its value.
    if (value.is_number_unsigned()) {
        auto u = value.get<std::uint64_t>();
        // The lower bound is compared only when positive. With min -5 and u 7, casting -5 to
        // unsigned would give 18446744073709551611 and refuse the 7.
        inRange = u <= static_cast<std::uint64_t>(max) && (min <= 0 || u >= static_cast<std::uint64_t>(min));
        v = inRange ? static_cast<std::int64_t>(u) : 0;
    } else if (value.is_number_integer()) {
        v = value.get<std::int64_t>();
        inRange = v >= min && v <= max;
    }
    // A wrong kind and a number out of range both end here, so one message covers the two.
    if (!inRange) {
        reason = "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", not " +
                 QuoteValue(value);
        return false;
    }
    out = v;
    return true;
}

bool ReadInt(const Json& value, int& out, std::string& reason, int min, int max) {
    std::int64_t v = 0;
    if (!ReadWholeNumber(value, min, max, v, reason)) return false;
    // The value lies between two int bounds, so the cast cannot change it.
    out = static_cast<int>(v);
    return true;
}

bool ReadNumber(const Json& value, double min, double max, double& out, std::string& reason) {
    // Asking the library for a double from a non-number throws, so a placeholder 0.0 stands in;
    // the kind is tested again below because 0.0 may well lie within the bounds.
    double v = value.is_number() ? value.get<double>() : 0.0;
    // The finite test is needed for NaN, which is neither below min nor above max and would pass
    // both comparisons.
    if (!value.is_number() || !std::isfinite(v) || v < min || v > max) {
        reason = "must be a number from " + BoundText(min) + " to " + BoundText(max) + ", not " + QuoteValue(value);
        return false;
    }
    out = v;
    return true;
}

bool ReadFloat(const Json& value, float& out, std::string& reason, float min, float max) {
    double v = 0.0;
    // The range check comes before the narrowing, so no value outside a float's range is cast.
    if (!ReadNumber(value, min, max, v, reason)) return false;
    out = static_cast<float>(v);
    return true;
}

bool ReadBool(const Json& value, bool& out, std::string& reason) {
    if (!value.is_boolean()) {
        reason = "must be true or false, not " + QuoteValue(value);
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool ReadIntPair(const Json& value, int min, int max, int& x, int& y, std::string& reason) {
    // The reasons for single elements are dropped, since the message below describes and quotes
    // the whole pair.
    std::string ignored;
    int a = 0, b = 0;
    // The kind and size are tested before indexing, because indexing a const array past its end is
    // undefined. Both numbers go to locals, so a bad second one does not leave x changed alone.
    if (!value.is_array() || value.size() != 2 || !ReadInt(value[0], a, ignored, min, max) ||
        !ReadInt(value[1], b, ignored, min, max)) {
        reason = "must be a pair [x, y] of whole numbers from " + std::to_string(min) + " to " + std::to_string(max) +
                 ", not " + QuoteValue(value);
        return false;
    }
    x = a;
    y = b;
    return true;
}

bool ReadTextList(const Json& value, std::vector<std::string>& out, std::string& reason) {
    bool ok = value.is_array();
    // The loop ends at the first entry that is not text and never indexes a value that is not a
    // list. An empty list passes and empties the output.
    for (std::size_t i = 0; ok && i < value.size(); ++i) ok = value[i].is_string();
    if (!ok) {
        reason = "must be a list of texts, not " + QuoteValue(value);
        return false;
    }
    std::vector<std::string> list;
    for (const auto& entry : value) list.push_back(entry.get<std::string>());
    out = std::move(list);
    return true;
}

// Names match exactly, including case, and if a name is listed twice the first entry's value is
// used.
bool ReadEnumName(const Json& value, const std::vector<EnumName>& names, int& out, std::string& reason) {
    std::string expected;
    // The separator goes in only once something precedes it, giving "a, b, c" for three names.
    for (const auto& n : names) expected += (expected.empty() ? "" : ", ") + std::string(n.name);
    if (!value.is_string()) {
        reason = "must be one of: " + expected;
        return false;
    }
    const std::string text = value.get<std::string>();
    for (const auto& n : names) {
        if (text == n.name) {
            out = n.value;
            return true;
        }
    }
    reason = "has unknown value " + QuoteValue(value) + " (expected one of: " + expected + ")";
    return false;
}

// With field "speed" and reason "is missing" this gives: field "speed" is missing. Reasons are
// therefore written without a subject.
std::string FieldProblem(const std::string& field, const std::string& reason) {
    return "field \"" + field + "\" " + reason;
}

// Returns no lines for a record without problems. Unknown fields get a line each and are only
// ignored, while a bad field is reported last, as the cause of skipping the record.
std::vector<std::string> DescribeRecordProblems(const std::string& prefix, const std::string& filePath,
                                                const RecordReadResult& result, const std::string& what) {
    std::vector<std::string> lines;
    const std::string start = prefix + ": " + filePath + ": ";
    // A value that is not an object has no fields to report on, so this line stands alone.
    if (result.notAnObject) {
        lines.push_back(start + "not a JSON object; " + what + " skipped.");
        return lines;
    }
    for (const auto& field : result.unknownFields) lines.push_back(start + "unknown field \"" + field + "\" ignored.");
    if (!result.badField.empty())
        lines.push_back(start + FieldProblem(result.badField, result.badReason) + "; " + what + " skipped.");
    return lines;
}

namespace {

// Finds the member and reads it with `read`; the reason names the member.
template <typename Read>
bool ReadNamedMember(const Json& object, const char* member, std::string& reason, Read read) {
    // The object test guards the lookup, and the contains test guards at(), which throws for an
    // absent key. A member that is present but null is not missing: it goes to the reader, which
    // judges its kind.
    if (!object.is_object() || !object.contains(member)) {
        reason = FieldProblem(member, "is missing");
        return false;
    }
    // The reader's reason is kept apart so the name can be put before it; the caller's reason
    // changes only on failure.
    std::string why;
    if (read(object.at(member), why)) return true;
    reason = FieldProblem(member, why);
    return false;
}

}  // namespace

bool ReadMember(const Json& object, const char* member, int& out, std::string& reason) {
    return ReadNamedMember(object, member, reason, [&](const Json& v, std::string& r) { return ReadInt(v, out, r); });
}

bool ReadMember(const Json& object, const char* member, std::int64_t& out, std::string& reason) {
    return ReadNamedMember(object, member, reason, [&](const Json& v, std::string& r) {
        // The full signed range is allowed, so only unsigned values above INT64_MAX, from
        // 9223372036854775808 up, are out of range.
        return ReadWholeNumber(v, INT64_MIN, INT64_MAX, out, r);
    });
}

bool ReadMember(const Json& object, const char* member, std::uint32_t& out, std::string& reason) {
    return ReadNamedMember(object, member, reason, [&](const Json& v, std::string& r) {
        // Reading through 64 bits lets the range be checked before narrowing: -1 and 4294967296
        // are refused instead of wrapping to 4294967295 and 0.
        std::int64_t value = 0;
        if (!ReadWholeNumber(v, 0, UINT32_MAX, value, r)) return false;
        out = static_cast<std::uint32_t>(value);
        return true;
    });
}

bool ReadMember(const Json& object, const char* member, float& out, std::string& reason) {
    return ReadNamedMember(object, member, reason, [&](const Json& v, std::string& r) { return ReadFloat(v, out, r); });
}

bool ReadMember(const Json& object, const char* member, double& out, std::string& reason) {
    return ReadNamedMember(object, member, reason,
                           [&](const Json& v, std::string& r) { return ReadNumber(v, -1e300, 1e300, out, r); });
}

bool ReadMember(const Json& object, const char* member, bool& out, std::string& reason) {
    return ReadNamedMember(object, member, reason, [&](const Json& v, std::string& r) { return ReadBool(v, out, r); });
}

bool ReadMember(const Json& object, const char* member, std::string& out, std::string& reason) {
    return ReadNamedMember(object, member, reason, [&](const Json& v, std::string& r) { return ReadText(v, out, r); });
}

bool ReadMember(const Json& object, const char* member, std::vector<int>& out, std::string& reason) {
    return ReadNamedMember(object, member, reason, [&](const Json& v, std::string& r) {
        if (!v.is_array()) {
            r = "must be a list of whole numbers, not " + QuoteValue(v);
            return false;
        }
        // Items are gathered in a local list, so a bad item halfway leaves the caller's list
        // whole. The reason then quotes that item, not the list.
        std::vector<int> values;
        for (const Json& item : v) {
            int value = 0;
            if (!ReadInt(item, value, r)) return false;
            values.push_back(value);
        }
        out = std::move(values);
        return true;
    });
}

bool ReadCell(const Json& value, CellCoord& out, std::string& reason) {
    if (!value.is_array() || value.size() != 3) {
        reason = "must be a cell [x, y, z], not " + QuoteValue(value);
        return false;
    }
    // Coordinates are read in order up to the first bad one, whose own reason is passed on; the
    // local cell keeps a half-read position from reaching the caller.
    CellCoord cell;
    if (!ReadInt(value[0], cell.x, reason) || !ReadInt(value[1], cell.y, reason) || !ReadInt(value[2], cell.z, reason))
        return false;
    out = cell;
    return true;
}

bool ReadMember(const Json& object, const char* member, CellCoord& out, std::string& reason) {
    return ReadNamedMember(object, member, reason, [&](const Json& v, std::string& r) { return ReadCell(v, out, r); });
}

// Writes the three-element form ReadCell accepts, in the same x, y, z order; the two must change
// together.
Json CellRecord(CellCoord cell) { return Json::array({cell.x, cell.y, cell.z}); }

}  // namespace Tolvaran::Engine
