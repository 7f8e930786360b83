#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Build/BuildItemSO.h"
#include "Engine/Json.h"

namespace Tolvaran::Build {

// Strict readers for catalogue files: every value must have exactly the expected JSON type.
// On failure they return false with a short reason ("must be an integer") for the error line.
bool ReadText(const Engine::Json& value, std::string& out, std::string& reason);
bool ReadInt(const Engine::Json& value, int& out, std::string& reason);
bool ReadFloat(const Engine::Json& value, float& out, std::string& reason);
bool ReadBool(const Engine::Json& value, bool& out, std::string& reason);
bool ReadIntPair(const Engine::Json& value, Vector2Int& out, std::string& reason);
bool ReadTextList(const Engine::Json& value, std::vector<std::string>& out, std::string& reason);
// A Grid::DirMask4 set: an integer 0..15.
bool ReadSideMask(const Engine::Json& value, int& out, std::string& reason);

// One enumerator name and its value, for enums written by name in catalogue files.
struct EnumName {
    const char* name;
    int value;
};

bool ReadEnumName(const Engine::Json& value, const std::vector<EnumName>& names, int& out, std::string& reason);

// How one named field of a record is read.
template <typename T>
struct FieldReader {
    std::string name;
    std::function<bool(const Engine::Json& value, T& out, std::string& reason)> read;
};

// Field readers bound to a member by its type.
template <typename T>
FieldReader<T> TextField(std::string name, std::string T::*member) {
    return {std::move(name),
            [member](const Engine::Json& v, T& o, std::string& r) { return ReadText(v, o.*member, r); }};
}
template <typename T>
FieldReader<T> IntField(std::string name, int T::*member) {
    return {std::move(name),
            [member](const Engine::Json& v, T& o, std::string& r) { return ReadInt(v, o.*member, r); }};
}
template <typename T>
FieldReader<T> FloatField(std::string name, float T::*member) {
    return {std::move(name),
            [member](const Engine::Json& v, T& o, std::string& r) { return ReadFloat(v, o.*member, r); }};
}
// Rates, capacities and fuel: a negative value would make a device create what it consumes.
template <typename T>
FieldReader<T> NonNegativeIntField(std::string name, int T::*member) {
    return {std::move(name), [member](const Engine::Json& v, T& o, std::string& r) {
                int value = 0;
                if (!ReadInt(v, value, r)) return false;
                if (value < 0) {
                    r = "must not be negative";
                    return false;
                }
                o.*member = value;
                return true;
            }};
}
template <typename T>
FieldReader<T> NonNegativeFloatField(std::string name, float T::*member) {
    return {std::move(name), [member](const Engine::Json& v, T& o, std::string& r) {
                float value = 0.0f;
                if (!ReadFloat(v, value, r)) return false;
                if (value < 0.0f) {
                    r = "must not be negative";
                    return false;
                }
                o.*member = value;
                return true;
            }};
}
template <typename T>
FieldReader<T> BoolField(std::string name, bool T::*member) {
    return {std::move(name),
            [member](const Engine::Json& v, T& o, std::string& r) { return ReadBool(v, o.*member, r); }};
}
template <typename T>
FieldReader<T> PairField(std::string name, Vector2Int T::*member) {
    return {std::move(name),
            [member](const Engine::Json& v, T& o, std::string& r) { return ReadIntPair(v, o.*member, r); }};
}
template <typename T>
FieldReader<T> MaskField(std::string name, int T::*member) {
    return {std::move(name),
            [member](const Engine::Json& v, T& o, std::string& r) { return ReadSideMask(v, o.*member, r); }};
}
template <typename T, typename E>
FieldReader<T> EnumField(std::string name, E T::*member, std::vector<EnumName> names) {
    return {std::move(name), [member, names = std::move(names)](const Engine::Json& v, T& o, std::string& r) {
                int value = 0;
                if (!ReadEnumName(v, names, value, r)) return false;
                o.*member = static_cast<E>(value);
                return true;
            }};
}

// The outcome of reading one record: fields the reader does not know (left out, the record is
// still usable) and the first field that could not be read (the record is unusable).
struct RecordReadResult {
    std::vector<std::string> unknownFields;
    std::string badField;
    std::string badReason;
    bool notAnObject = false;

    bool Usable() const { return !notAnObject && badField.empty(); }
};

template <typename T>
RecordReadResult ReadRecord(const Engine::Json& object, const std::vector<FieldReader<T>>& fields, T& out) {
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
            result.badField = it.key();
            result.badReason = reason;
            return result;
        }
    }
    return result;
}

// The error lines for a record read, each starting with `prefix` ("BuildCatalogue") and naming
// the file and the field. `what` names the record kind in the skip message ("item", "visual set").
std::vector<std::string> DescribeRecordProblems(const std::string& prefix, const std::string& filePath,
                                                const RecordReadResult& result, const std::string& what);

}  // namespace Tolvaran::Build
