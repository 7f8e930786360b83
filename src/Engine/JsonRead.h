#pragma once
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/CellCoord.h"
#include "Engine/Json.h"

namespace Tolvaran::Engine {

// Checked reads of values from files: every value must have exactly the expected JSON type and
// lie in its range. On failure they return false with a short reason that says what was
// expected and quotes what was written ("must be a whole number from 0 to 100000, not
// 4294967296"); the caller puts the file and the field in front of it.
bool ReadText(const Json& value, std::string& out, std::string& reason);
// Whole numbers are read as 64 bits, so a large number is refused instead of wrapping.
bool ReadWholeNumber(const Json& value, std::int64_t min, std::int64_t max, std::int64_t& out, std::string& reason);
bool ReadInt(const Json& value, int& out, std::string& reason, int min = INT_MIN, int max = INT_MAX);
// A finite number in [min, max].
bool ReadNumber(const Json& value, double min, double max, double& out, std::string& reason);
bool ReadFloat(const Json& value, float& out, std::string& reason, float min = -1e30f, float max = 1e30f);
bool ReadBool(const Json& value, bool& out, std::string& reason);
// [x, y], both whole numbers in [min, max].
bool ReadIntPair(const Json& value, int min, int max, int& x, int& y, std::string& reason);
bool ReadTextList(const Json& value, std::vector<std::string>& out, std::string& reason);

// One enumerator name and its value, for enums written by name in files.
struct EnumName {
    const char* name;
    int value;
};

bool ReadEnumName(const Json& value, const std::vector<EnumName>& names, int& out, std::string& reason);

// What was written, for a message: the value as JSON, cut short when long.
std::string QuoteValue(const Json& value);

// "field \"days\" must be ..." from a field name and a reason of the reads above.
std::string FieldProblem(const std::string& field, const std::string& reason);

// Checked reads of one member of a record we wrote ourselves (run state, saves): a missing
// member, a wrong type or a number out of the type's range fails with a reason naming the member.
bool ReadMember(const Json& object, const char* member, int& out, std::string& reason);
bool ReadMember(const Json& object, const char* member, std::int64_t& out, std::string& reason);
bool ReadMember(const Json& object, const char* member, std::uint32_t& out, std::string& reason);
bool ReadMember(const Json& object, const char* member, float& out, std::string& reason);
bool ReadMember(const Json& object, const char* member, double& out, std::string& reason);
bool ReadMember(const Json& object, const char* member, bool& out, std::string& reason);
bool ReadMember(const Json& object, const char* member, std::string& out, std::string& reason);
bool ReadMember(const Json& object, const char* member, std::vector<int>& out, std::string& reason);
// A cell written by CellRecord: [x, y, z].
bool ReadCell(const Json& value, CellCoord& out, std::string& reason);
bool ReadMember(const Json& object, const char* member, CellCoord& out, std::string& reason);
Json CellRecord(CellCoord cell);

// How one named field of a record is read. A required field must be present.
template <typename T>
struct FieldReader {
    std::string name;
    std::function<bool(const Json& value, T& out, std::string& reason)> read;
    bool required = false;
};

template <typename T>
FieldReader<T> Required(FieldReader<T> field) {
    field.required = true;
    return field;
}

// Field readers bound to a member by its type; numbers carry the range the game accepts.
template <typename T>
FieldReader<T> TextField(std::string name, std::string T::*member) {
    return {std::move(name), [member](const Json& v, T& o, std::string& r) { return ReadText(v, o.*member, r); }};
}
template <typename T>
FieldReader<T> IntField(std::string name, int T::*member, int min = INT_MIN, int max = INT_MAX) {
    return {std::move(name),
            [member, min, max](const Json& v, T& o, std::string& r) { return ReadInt(v, o.*member, r, min, max); }};
}
template <typename T>
FieldReader<T> FloatField(std::string name, float T::*member, float min = -1e30f, float max = 1e30f) {
    return {std::move(name),
            [member, min, max](const Json& v, T& o, std::string& r) { return ReadFloat(v, o.*member, r, min, max); }};
}
template <typename T>
FieldReader<T> BoolField(std::string name, bool T::*member) {
    return {std::move(name), [member](const Json& v, T& o, std::string& r) { return ReadBool(v, o.*member, r); }};
}
template <typename T, typename E>
FieldReader<T> EnumField(std::string name, E T::*member, std::vector<EnumName> names) {
    return {std::move(name), [member, names = std::move(names)](const Json& v, T& o, std::string& r) {
                int value = 0;
                if (!ReadEnumName(v, names, value, r)) return false;
                o.*member = static_cast<E>(value);
                return true;
            }};
}

// The outcome of reading one record: fields the reader does not know (left out, the record is
// still usable) and the first field that could not be read or is missing (the record is unusable).
struct RecordReadResult {
    std::vector<std::string> unknownFields;
    std::string badField;
    std::string badReason;
    bool notAnObject = false;

    bool Usable() const { return !notAnObject && badField.empty(); }
    void Fail(std::string field, std::string reason) {
        if (!badField.empty()) return;
        badField = std::move(field);
        badReason = std::move(reason);
    }
};

template <typename T>
RecordReadResult ReadRecord(const Json& object, const std::vector<FieldReader<T>>& fields, T& out) {
    RecordReadResult result;
    if (!object.is_object()) {
        result.notAnObject = true;
        return result;
    }
    for (auto it = object.begin(); it != object.end(); ++it) {
        const FieldReader<T>* reader = nullptr;
        for (const auto& f : fields)
            if (f.name == it.key()) reader = &f;
        if (!reader) {
            result.unknownFields.push_back(it.key());
            continue;
        }
        std::string reason;
        if (!reader->read(it.value(), out, reason)) {
            result.Fail(it.key(), reason);
            return result;
        }
    }
    for (const auto& f : fields)
        if (f.required && !object.contains(f.name)) result.Fail(f.name, "is missing");
    return result;
}

// The error lines for a record read, each starting with `prefix` ("BuildCatalogue") and naming
// the file and the field. `what` names the record kind in the skip message ("item", "visual set").
std::vector<std::string> DescribeRecordProblems(const std::string& prefix, const std::string& filePath,
                                                const RecordReadResult& result, const std::string& what);

}  // namespace Tolvaran::Engine
