#include "Grid/CellDataFields.h"
#include "Grid/CellDataJson.h"

namespace Tolvaran::Grid {

namespace {

// Each field as a JSON member: enumerations as their values.
struct JsonWriter {
    Engine::Json& out;
    template <typename E>
    void Enum(const char* key, E value, int) { out[key] = static_cast<int>(value); }
    void Int(const char* key, int value, int, int) { out[key] = value; }
    void Bool(const char* key, bool value) { out[key] = value; }
    void Float(const char* key, float value) { out[key] = value; }
    void ItemId(const char* key, const std::string& value) { out[key] = value; }
    void Text(const char* key, const std::string& value) { out[key] = value; }
};

// Each field from its member; a missing key or one of the wrong type keeps the all-zero
// record's value, so one damaged field does not lose the whole cell. Ranges are the save
// reader's concern, not this lenient read's.
struct JsonReader {
    const Engine::Json& in;
    template <typename T, typename Check>
    void Take(const char* key, T& value, Check isKind) {
        auto it = in.find(key);
        if (it != in.end() && isKind(*it)) value = it->template get<T>();
    }
    template <typename E>
    void Enum(const char* key, E& value, int) {
        int raw = static_cast<int>(value);
        Int(key, raw, 0, 0);
        value = static_cast<E>(raw);
    }
    void Int(const char* key, int& value, int, int) { Take(key, value, IsNumber); }
    void Bool(const char* key, bool& value) { Take(key, value, [](const Engine::Json& j) { return j.is_boolean(); }); }
    void Float(const char* key, float& value) { Take(key, value, IsNumber); }
    void ItemId(const char* key, std::string& value) { Text(key, value); }
    void Text(const char* key, std::string& value) { Take(key, value, [](const Engine::Json& j) { return j.is_string(); }); }
    static bool IsNumber(const Engine::Json& j) { return j.is_number(); }
};

}  // namespace

void to_json(Engine::Json& j, const CellData& c) {
    j = Engine::Json::object();
    VisitCellDataFields(c, JsonWriter{j});
}

void from_json(const Engine::Json& j, CellData& c) {
    c = CellData{};
    if (j.is_object()) VisitCellDataFields(c, JsonReader{j});
}

}  // namespace Tolvaran::Grid
