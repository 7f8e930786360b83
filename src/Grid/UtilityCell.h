#pragma once
#include <string>

#include "Engine/Json.h"
#include "Grid/UtilityType.h"

namespace Tolvaran::Grid {

// What runs beneath one cell: any mix of the three conduits and at most one device. A value
// record: read a copy, change it, write it back. Field names are the save file's keys, in
// this order; the default record is what a cell without an entry reads as.
struct UtilityCell {
    UtilityType type = UtilityType::None;  // kept and saved, read by nothing
    bool hasSupplyPipe = false;
    bool hasWastePipe = false;
    bool hasWire = false;
    std::string supplyPipeItemId;
    std::string wastePipeItemId;
    std::string wireItemId;
    bool hasDevice = false;
    std::string deviceItemId;
    int rotation = 0;  // degrees: 0, 90, 180 or 270

    bool operator==(const UtilityCell&) const = default;

    bool AnyConduit() const { return hasSupplyPipe || hasWastePipe || hasWire; }
    bool AnyUtility() const { return AnyConduit() || hasDevice; }

    void SetSupplyPipe(const std::string& itemId);
    void SetWastePipe(const std::string& itemId);
    void SetWire(const std::string& itemId);
    void ClearSupplyPipe();
    void ClearWastePipe();
    void ClearWire();
    void SetDevice(const std::string& itemId, int rotDegrees);
    void ClearDevice();
    void ClearConduits();
    void ClearAll();

    // The quarter turn nearest to an angle in degrees: 0, 90, 180 or 270.
    static int NormaliseRot(int degrees);
};

void to_json(Engine::Json& j, const UtilityCell& c);
// Missing keys read as the default record's values.
void from_json(const Engine::Json& j, UtilityCell& c);

}  // namespace Tolvaran::Grid
