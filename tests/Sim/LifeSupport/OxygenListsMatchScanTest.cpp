#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Grid/RoomAdjacency.h"
#include "Sim/LifeSupport/OxygenEqualiser.h"
#include "Sim/LifeSupport/OxygenFixture.h"

namespace Tolvaran::Sim::LifeSupport::Testing {
namespace {

// The tick written the plain way: walk the whole grid for plants, again for devices (looking
// each item up), and again for the doors, on every tick. The oxygen model keeps lists instead;
// both must give the same air, bit for bit.
struct LiteralOxygen {
    const Construction::IBuildItemLookup* items = nullptr;
    const CropDatabase* crops = nullptr;
    std::function<bool(CellCoord, float, int)> power;

    void Tick(const Grid::GridData& grid, Grid::RoomMap& rooms, const std::vector<int>& crew) {
        float volume = 0.0f;
        for (auto& [id, r] : rooms) volume += static_cast<float>(r.Volume());
        if (volume <= 0.0f) return;
        for (CellCoord c : grid.AllCellsInBounds()) {
            const Grid::CellData& cd = grid.PeekCell(c);
            if (cd.Type != Grid::CellType::Floor || cd.RoomId < 0 || cd.Object != Grid::ObjectType::Hydroponics ||
                !cd.HydroPlanted || cd.HydroBlocked)
                continue;
            const CropDefSO* crop = crops->Get(cd.HydroCropId);
            auto room = rooms.find(cd.RoomId);
            if (!crop || room == rooms.end()) continue;
            room->second.Oxygen += CropDatabase::GetStage(crop, cd.HydroStage).o2PerTick;
        }
        const float f = 0.5f / 18.0f;
        for (CellCoord c : grid.AllCellsInBounds()) {
            const Grid::CellData& cd = grid.PeekCell(c);
            if (cd.RoomId < 0 || cd.ObjectItemId.empty()) continue;
            const Construction::BuildItemSO* item = items->FindBuildItemById(cd.ObjectItemId);
            auto room = rooms.find(cd.RoomId);
            if (!item || room == rooms.end()) continue;
            float gen = f * std::max(0.0f, item->oxygenGenPerDay);
            float use = f * std::max(0.0f, item->oxygenUsePerDay);
            if (gen == 0.0f && use == 0.0f) continue;
            if (item->powerUsePerDay > 0.0f && !power(c, f * item->powerUsePerDay, 1)) continue;
            room->second.Oxygen += gen - use;
        }
        for (auto& [id, r] : rooms) {
            float o = r.Oxygen;
            int n = static_cast<int>(std::count(crew.begin(), crew.end(), id));
            float leak = r.LeakEdges <= 0
                             ? 0.0f
                             : std::clamp(1.0f - std::pow(0.98f, static_cast<float>(r.LeakEdges)), 0.0f, 0.75f);
            r.Oxygen = std::clamp(o - static_cast<float>(n) * 0.03f - o * leak, 0.0f, 1.2f * r.Volume());
        }
        OxygenEqualiser::Diffuse(rooms, Grid::RoomAdjacency::BuildAdjacency(grid, rooms), 0.15f);
    }
};

// Power that refuses every third draw: the two ticks only agree when they draw in the same order.
struct CountingPower {
    int calls = 0;
    bool Draw() { return ++calls % 3 != 0; }
};

// Two identical ships: the oxygen model runs on one, the plain walk on the other. Every
// change is made on both.
struct ListsBesideScan : OxygenFixture {
    Grid::GridData plainGrid{{1, 1}, {0, 0, 0}};
    Grid::RoomMap plainRooms;
    LiteralOxygen plain;
    CountingPower modelPower, plainPower;
    std::uint32_t seed = 12345;

    int Next(int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    }
    void MakeShip() {
        Ship({
            "####################",
            "#........#.........#",
            "#........#.........#",
            "#........D.........#",
            "#........#.........#",
            "####D#########D#####",
            "#........#.........#",
            "#........D.........#",
            "#........#.........#",
            "####################",
        });
        // The hole opens after the first detection, so the room keeps its cells and leaks.
        grid.SetCell({19, 1, 0}, Grid::CellType::Void);
        plainGrid = grid;
        plainRooms = rooms;
        DetectBoth();
        crops.Add(SteadyCrop("moss", 0.013f));
        CropDefSO staged = SteadyCrop("bean", 0.007f);
        staged.stages.push_back({GrowthStage::Young, 1.0f, 0.021f, 0.0f, 0});
        crops.Add(staged);
        items.Add("gen", 18.0f, 0.0f, 6.0f);
        items.Add("freegen", 7.0f, 0.0f, 0.0f);
        items.Add("burner", 0.0f, 1.5f, 0.0f);
        oxygen.utilities.tryConsumePowerNear = [this](CellCoord, float, int) { return modelPower.Draw(); };
        plain.power = [this](CellCoord, float, int) { return plainPower.Draw(); };
        plain.items = &items;
        plain.crops = &crops;
    }
    void DetectBoth() {
        DetectRooms();
        plainRooms = Grid::RoomDetector::RebuildRooms(plainGrid, &plainRooms);
    }
    void Write(CellCoord c, const Grid::CellData& cd) {
        grid.OverwriteCellData(c, cd);
        plainGrid.OverwriteCellData(c, cd);
    }
    // One random change of the kind the running game makes between ticks.
    void Mutate() {
        CellCoord c{1 + Next(18), 1 + Next(8), 0};
        Grid::CellData cd = grid.GetCell(c);
        if (cd.Type != Grid::CellType::Floor) return;
        switch (Next(6)) {
            case 0:  // a device placed or removed
                if (cd.Object == Grid::ObjectType::None) {
                    const char* kinds[] = {"gen", "freegen", "burner"};
                    cd.ObjectItemId = cd.ObjectItemId.empty() ? kinds[Next(3)] : "";
                }
                break;
            case 1:  // a tray with a crop, planted or not
                if (cd.Object == Grid::ObjectType::None && cd.ObjectItemId.empty()) {
                    cd.Object = Grid::ObjectType::Hydroponics;
                    cd.ObjectItemId = "tray";
                    cd.HydroCropId = Next(2) ? "moss" : "bean";
                    cd.HydroPlanted = Next(3) != 0;
                }
                break;
            case 2:  // a tray blocked or growing on
                if (cd.Object == Grid::ObjectType::Hydroponics) {
                    cd.HydroBlocked = !cd.HydroBlocked;
                    cd.HydroStage = Next(2) ? GrowthStage::Young : GrowthStage::Seed;
                }
                break;
            case 3: {  // a door opened or closed, then the rooms rebuilt
                CellCoord doors[] = {{9, 6, 0}, {4, 4, 0}, {14, 4, 0}, {9, 2, 0}};
                CellCoord d = doors[Next(4)];
                Grid::CellData door = grid.GetCell(d);
                door.DoorSealed = !door.DoorSealed;
                Write(d, door);
                DetectBoth();
                return;
            }
            default: return;  // most ticks change nothing
        }
        Write(c, cd);
    }
    std::vector<int> Crew() {
        std::vector<int> ids;
        for (int i = 0; i < 3; ++i) ids.push_back(grid.GetCell({1 + Next(18), 1 + Next(8), 0}).RoomId);
        return ids;
    }
};

TEST_F(ListsBesideScan, KeptListsGiveTheSameAirAsWalkingTheGridEveryTick) {
    MakeShip();
    ASSERT_GE(rooms.size(), 4u);
    for (auto& [id, r] : rooms) r.Oxygen = plainRooms.at(id).Oxygen = 0.4f * r.Volume();
    for (int tick = 0; tick < 400; ++tick) {
        Mutate();
        crew.rooms = Crew();
        oxygen.TickOxygen();
        plain.Tick(plainGrid, plainRooms, crew.rooms);
        ASSERT_EQ(rooms.size(), plainRooms.size());
        for (auto& [id, r] : rooms) ASSERT_EQ(r.Oxygen, plainRooms.at(id).Oxygen) << "room " << id << " tick " << tick;
    }
    EXPECT_EQ(modelPower.calls, plainPower.calls);
    EXPECT_GT(modelPower.calls, 100) << "the run exercised powered devices";
}

}  // namespace
}  // namespace Tolvaran::Sim::LifeSupport::Testing
