/*
 * Provides the shared parts of the utility tests: an in-memory catalogue, a small layer with
 * helpers to lay conduits and devices, and a recorder for refuel requests. Tests connect their
 * systems to the catalogue and layer by address, add further items by id, and then place devices
 * under those ids. Placing something changes only the layer; a system takes it into its networks
 * at its next TickDay.
 */
#pragma once
#include <map>
#include <string>
#include <vector>

#include "Construction/BuildItemLookup.h"
#include "Construction/BuildItemSO.h"
#include "Grid/CellCoord.h"
#include "Grid/DirMask4.h"
#include "Grid/UtilityGridData.h"
#include "Sim/Utilities/RefuelHauls.h"

namespace Tolvaran::Sim::Utilities::Testing {

using Grid::CellCoord;

// A catalogue of hand-made items for small utility layers.
class FakeCatalogue : public Construction::IBuildItemLookup {
public:
    // Adding an id again returns the same item with its earlier values kept. References stay valid
    // as more items are added, since a std::map does not move its elements.
    Construction::BuildItemSO& Add(const std::string& id) {
        Construction::BuildItemSO& item = _items[id];
        item.id = id;
        item.isDevice = true;
        return item;
    }
    const Construction::BuildItemSO* FindBuildItemById(const std::string& id) const override {
        auto it = _items.find(id);
        return it == _items.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Construction::BuildItemSO> _items;
};

// A 16 x 16 utility layer with a catalogue of the usual device roles.
struct UtilityLayerFixture {
    FakeCatalogue items;
    Grid::UtilityGridData layer{{16, 16}, {0, 0, 0}};

    UtilityLayerFixture() {
        auto& gen = items.Add("gen10");
        gen.powerPorts = Grid::DirMask4::All;
        gen.powerGenPerDay = 10.0f;
        auto& fuelled = items.Add("fuelgen");
        fuelled.powerPorts = Grid::DirMask4::All;
        // A full tank of 25 at 2 a day lasts 12 days and leaves 1, too little for another.
        fuelled.powerGenPerDay = 30.0f;
        fuelled.fuelUsePerDay = 2.0f;
        fuelled.fuelCapacity = 25.0f;
        auto& battery = items.Add("battery");
        battery.powerPorts = Grid::DirMask4::All;
        battery.capacity = 100;
        battery.throughput = 20;
        auto& lamp = items.Add("lamp");
        lamp.powerPorts = Grid::DirMask4::All;
        lamp.powerUsePerDay = 1.0f;
    }

    // Both ends are included: Wires(0, 5, 0) lays six cells.
    void Wires(int x0, int x1, int y) {
        for (int x = x0; x <= x1; ++x) layer.SetWire({x, y, 0}, "wire");
    }
    void SupplyPipes(int x0, int x1, int y) {
        for (int x = x0; x <= x1; ++x) layer.SetSupplyPipe({x, y, 0}, "pipe");
    }
    void WastePipes(int x0, int x1, int y) {
        for (int x = x0; x <= x1; ++x) layer.SetWastePipe({x, y, 0}, "waste_pipe");
    }
    void Device(int x, int y, const std::string& id) { layer.SetDevice({x, y, 0}, id, 0); }
};

// Records the refuel hauls a power system asks for.
class RecordingRefuelHauls : public IRefuelHauls {
public:
    struct Request {
        CellCoord cell;
        int units = 0;
        int priority = 0;
    };
    // Repeated requests for a cell are kept as separate entries, so a test counting them clears
    // the list between cases.
    void EnsureFuelHaul(CellCoord cell, int units, int priority) override { requests.push_back({cell, units, priority}); }
    std::vector<Request> requests;
};

}  // namespace Tolvaran::Sim::Utilities::Testing
