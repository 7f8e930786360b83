#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Construction/BuildItemLookup.h"
#include "Grid/GridData.h"
#include "Grid/GridFixture.h"
#include "Grid/RoomDetector.h"
#include "Sim/LifeSupport/CropDatabase.h"
#include "Sim/LifeSupport/LifeSupportSeams.h"
#include "Sim/LifeSupport/OxygenSim.h"

namespace Tolvaran::Sim::LifeSupport::Testing {

using Engine::CellCoord;

// Build items by id, set by the test.
struct FakeItems : Construction::IBuildItemLookup {
    std::map<std::string, Construction::BuildItemSO> items;
    const Construction::BuildItemSO* FindBuildItemById(const std::string& id) const override {
        auto it = items.find(id);
        return it == items.end() ? nullptr : &it->second;
    }
    void Add(const std::string& id, float genPerDay, float usePerDay, float powerPerDay) {
        Construction::BuildItemSO item;
        item.id = id;
        item.oxygenGenPerDay = genPerDay;
        item.oxygenUsePerDay = usePerDay;
        item.powerUsePerDay = powerPerDay;
        items[id] = item;
    }
};

// The crew's rooms, one entry per breathing crew member.
struct FakeBreathing : ICrewBreathing {
    std::vector<int> rooms;
    void CollectBreathingRooms(std::vector<int>& out) const override { out.insert(out.end(), rooms.begin(), rooms.end()); }
};

// Power that grants every draw, or refuses all, and records what was asked.
struct FakePower {
    bool grant = true;
    std::vector<std::pair<CellCoord, float>> draws;
    LifeSupportUtilities Utilities() {
        LifeSupportUtilities u;
        u.tryConsumePowerNear = [this](CellCoord c, float amount, int) {
            draws.push_back({c, amount});
            return grant;
        };
        return u;
    }
};

// A crop giving a fixed amount per tick at every stage.
inline CropDefSO SteadyCrop(const std::string& id, float o2PerTick) {
    CropDefSO crop;
    crop.cropId = id;
    crop.stages.push_back({GrowthStage::Seed, 1.0f, o2PerTick, 0.0f, 0});
    return crop;
}

// A ship painted from a map, its rooms detected, and an oxygen model over them (not in a scene:
// the tests call the tick directly).
struct OxygenFixture : ::testing::Test {
    Grid::GridData grid{{1, 1}, {0, 0, 0}};
    Grid::RoomMap rooms;
    FakeItems items;
    FakeBreathing crew;
    CropDatabase crops;
    OxygenSim oxygen;

    void Ship(const std::vector<std::string>& map) {
        grid = Grid::Testing::GridFromMap(map);
        DetectRooms();
    }
    void DetectRooms() {
        rooms = Grid::RoomDetector::RebuildRooms(grid, &rooms);
        oxygen.buildController = &items;
        oxygen.crewManager = &crew;
        oxygen.cropDb = &crops;
        oxygen.Initialise(&grid, &rooms);
    }
    void PutDevice(CellCoord cell, const std::string& itemId) {
        Grid::CellData cd = grid.GetCell(cell);
        cd.ObjectItemId = itemId;
        grid.OverwriteCellData(cell, cd);
    }
    void PutTray(CellCoord cell, const std::string& cropId, bool planted = true, bool blocked = false) {
        Grid::CellData cd = grid.GetCell(cell);
        cd.Object = Grid::ObjectType::Hydroponics;
        cd.ObjectItemId = "tray";
        cd.HydroCropId = cropId;
        cd.HydroPlanted = planted;
        cd.HydroBlocked = blocked;
        grid.OverwriteCellData(cell, cd);
    }
    Grid::RoomData& RoomAt(CellCoord cell) { return rooms.at(grid.GetCell(cell).RoomId); }
};

}  // namespace Tolvaran::Sim::LifeSupport::Testing
