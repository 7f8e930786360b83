/*
 * Edits one cell's utility record and converts it to and from JSON. Each setter and clearer
 * changes a has-flag together with its item id, because the occupancy tests look at the flags
 * alone. Reading starts from a default record and takes over only values of the expected kind, so
 * a partial save entry still gives a usable record.
 */
#include "Grid/UtilityCell.h"

namespace Tolvaran::Grid {

void UtilityCell::SetSupplyPipe(const std::string& itemId) {
    hasSupplyPipe = true;
    supplyPipeItemId = itemId;
}

void UtilityCell::SetWastePipe(const std::string& itemId) {
    hasWastePipe = true;
    wastePipeItemId = itemId;
}

void UtilityCell::SetWire(const std::string& itemId) {
    hasWire = true;
    wireItemId = itemId;
}

void UtilityCell::ClearSupplyPipe() {
    supplyPipeItemId.clear();
    hasSupplyPipe = false;
}

void UtilityCell::ClearWastePipe() {
    wastePipeItemId.clear();
    hasWastePipe = false;
}

void UtilityCell::ClearWire() {
    wireItemId.clear();
    hasWire = false;
}

// The angle is snapped to a quarter turn before it is stored, so callers may pass any angle,
// negative ones included.
void UtilityCell::SetDevice(const std::string& itemId, int rotDegrees) {
    deviceItemId = itemId;
    hasDevice = true;
    rotation = NormaliseRot(rotDegrees);
}

void UtilityCell::ClearDevice() {
    deviceItemId.clear();
    hasDevice = false;
    rotation = 0;
}

void UtilityCell::ClearConduits() {
    ClearSupplyPipe();
    ClearWastePipe();
    ClearWire();
}

// Leaves the record equal to a default one, so AnyUtility is false afterwards.
void UtilityCell::ClearAll() {
    type = UtilityType::None;
    ClearConduits();
    ClearDevice();
}

// Wraps the angle into 0 to 359, then rounds to the nearest quarter turn, with halfway angles
// going up: 45 gives 90, and 315 wraps round to 0.
int UtilityCell::NormaliseRot(int degrees) {
    int d = degrees % 360;
    // The remainder keeps the sign of a negative angle: -100 becomes 260 here and ends as 270.
    if (d < 0) d += 360;
    if (d < 45) return 0;
    if (d < 135) return 90;
    if (d < 225) return 180;
    if (d < 315) return 270;
    return 0;
}

void to_json(Engine::Json& j, const UtilityCell& c) {
    j = Engine::Json::object();
    j["type"] = static_cast<int>(c.type);
    j["hasSupplyPipe"] = c.hasSupplyPipe;
    j["hasWastePipe"] = c.hasWastePipe;
    j["hasWire"] = c.hasWire;
    j["supplyPipeItemId"] = c.supplyPipeItemId;
    j["wastePipeItemId"] = c.wastePipeItemId;
    j["wireItemId"] = c.wireItemId;
    j["hasDevice"] = c.hasDevice;
    j["deviceItemId"] = c.deviceItemId;
    j["rotation"] = c.rotation;
}

namespace {

bool ReadBool(const Engine::Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

std::string ReadText(const Engine::Json& j, const char* key) {
    auto it = j.find(key);
    return (it != j.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

int ReadInt(const Engine::Json& j, const char* key) {
    auto it = j.find(key);
    return (it != j.end() && it->is_number()) ? it->get<int>() : 0;
}

}  // namespace

// The reset comes first so that nothing of the target's earlier content survives, and input that
// is not an object leaves the default record.
void from_json(const Engine::Json& j, UtilityCell& c) {
    c = UtilityCell{};
    if (!j.is_object()) return;
    c.type = static_cast<UtilityType>(ReadInt(j, "type"));
    c.hasSupplyPipe = ReadBool(j, "hasSupplyPipe");
    c.hasWastePipe = ReadBool(j, "hasWastePipe");
    c.hasWire = ReadBool(j, "hasWire");
    c.supplyPipeItemId = ReadText(j, "supplyPipeItemId");
    c.wastePipeItemId = ReadText(j, "wastePipeItemId");
    c.wireItemId = ReadText(j, "wireItemId");
    c.hasDevice = ReadBool(j, "hasDevice");
    c.deviceItemId = ReadText(j, "deviceItemId");
    c.rotation = ReadInt(j, "rotation");
}

}  // namespace Tolvaran::Grid
