// Where units put down on the ship go: onto a stack of their kind or free floor of the room they
// were put down in before beds, trays, devices, other rooms and doors. A stack on a bed or a
// tray hides the object, one on a door lies in its way, one carried into another room (through
// an airlock, out of the hull) sends the crew on walks, in suits, that nobody asked for, and a
// new stack where one of the kind had room fills the ship's few free cells.
#include <algorithm>
#include <cstdlib>

#include "Core/Resources/ResourceWorld.h"
#include "Grid/GridData.h"
#include "Grid/GridNeighbours.h"

namespace Tolvaran::Core::Resources {

namespace {

// The number of cells of each room whose id is in `rooms`, by position in `rooms`.
std::vector<int> RoomSizes(const Grid::GridData& grid, const std::vector<int>& rooms) {
    std::vector<int> sizes(rooms.size(), 0);
    const int cellCount = grid.Size().x * grid.Size().y;
    for (int index = 0; index < cellCount; ++index) {
        if (!grid.HasEntryAt(index)) continue;
        for (std::size_t i = 0; i < rooms.size(); ++i)
            if (grid.RoomIdAt(index) == rooms[i]) ++sizes[i];
    }
    return sizes;
}

}  // namespace

// A cell in a room drops into that room. A door that seals (an airlock's, a shut one) is in no
// room: it drops into the largest room beside it, which is the ship's side of an airlock
// rather than its chamber or the space outside.
int ResourceWorld::DropRoomOf(Engine::CellCoord cell) const {
    if (!IsInsideGrid(cell)) return -1;
    const int own = grid->PeekCell(cell).RoomId;
    if (own >= 0) return own;
    std::vector<int> rooms;
    for (Engine::CellCoord offset : Grid::kOrthogonalNeighbours) {
        const Engine::CellCoord n = cell + offset;
        if (!IsInsideGrid(n)) continue;
        const int room = grid->PeekCell(n).RoomId;
        if (room >= 0 && std::find(rooms.begin(), rooms.end(), room) == rooms.end()) rooms.push_back(room);
    }
    if (rooms.size() <= 1) return rooms.empty() ? -1 : rooms.front();
    const std::vector<int> sizes = RoomSizes(*grid, rooms);
    std::size_t best = 0;
    for (std::size_t i = 1; i < rooms.size(); ++i)
        if (sizes[i] > sizes[best]) best = i;
    return rooms[best];
}

// A door's cell only when nothing else takes the units: a stack there lies in the door's way
// and, on an airlock, in the way of the air it holds back.
bool ResourceWorld::FitsDrop(const std::shared_ptr<const ResourceDefSO>& def, Engine::CellCoord cell, DropChoice choice,
                             int room) {
    if (!CanAccept(def, 1, cell)) return false;
    const Grid::CellData& cd = grid->PeekCell(cell);
    const bool free = cd.Object == Grid::ObjectType::None;
    const bool door = cd.Object == Grid::ObjectType::Door;
    switch (choice) {
        case DropChoice::OntoStackInRoom: return !door && cd.RoomId == room && HasStack(cell);
        case DropChoice::FreeInRoom: return free && cd.RoomId == room;
        case DropChoice::ObjectInRoom: return !door && cd.RoomId == room;
        case DropChoice::FreeAnyRoom: return free;
        case DropChoice::AnyButDoor: return !door;
        case DropChoice::Any: return true;
    }
    return false;
}

// The first cell of `choice` on the ring at distance r around `near` (r = 0: `near` itself).
Engine::CellCoord ResourceWorld::FirstOnRing(const std::shared_ptr<const ResourceDefSO>& def, Engine::CellCoord near,
                                             int r, DropChoice choice, int room, Engine::CellCoord avoid) {
    for (int dx = -r; dx <= r; ++dx)
        for (int dy = -r; dy <= r; ++dy) {
            if (std::abs(dx) != r && std::abs(dy) != r) continue;  // only the ring's border
            const Engine::CellCoord cell{near.x + dx, near.y + dy, near.z};
            if (cell != avoid && FitsDrop(def, cell, choice, room)) return cell;
        }
    return Engine::CellCoord::None();
}

// The nearest cell but a door on the rings from `first` to `last` around `near`, taken in
// steps: a stack of the same kind (no new cell taken) or free floor of the drop room, else a
// bed, tray or device of that room, else free floor of another room, else the rest.
Engine::CellCoord ResourceWorld::NearestButDoor(const std::shared_ptr<const ResourceDefSO>& def, Engine::CellCoord near,
                                                int first, int last, int room, Engine::CellCoord avoid) {
    const std::vector<std::vector<DropChoice>> steps = {{DropChoice::OntoStackInRoom, DropChoice::FreeInRoom},
                                                        {DropChoice::ObjectInRoom},
                                                        {DropChoice::FreeAnyRoom},
                                                        {DropChoice::AnyButDoor}};
    for (const std::vector<DropChoice>& step : steps) {
        if (room < 0 && IsInRoomChoice(step.front())) continue;
        for (int r = first; r <= last; ++r)
            for (DropChoice choice : step) {
                const Engine::CellCoord cell = FirstOnRing(def, near, r, choice, room, avoid);
                if (!cell.IsNone()) return cell;
            }
    }
    return Engine::CellCoord::None();
}

// Out to maxRadius, nearest first within each step; when no cell there but a door takes
// the units, a few rings further (a few steps more beat a stack on a door), and only then a
// door within maxRadius, so that no unit is lost that a drop used to place.
Engine::CellCoord ResourceWorld::ChooseDropCell(const std::shared_ptr<const ResourceDefSO>& def, Engine::CellCoord near,
                                                int maxRadius, Engine::CellCoord avoid) {
    if (!def || !grid) return Engine::CellCoord::None();
    const int room = DropRoomOf(near);
    Engine::CellCoord cell = NearestButDoor(def, near, 0, maxRadius, room, avoid);
    if (cell.IsNone()) cell = NearestButDoor(def, near, maxRadius + 1, kFarDropRadius, room, avoid);
    for (int r = 0; r <= maxRadius && cell.IsNone(); ++r) cell = FirstOnRing(def, near, r, DropChoice::Any, room, avoid);
    return cell;
}

bool ResourceWorld::TrySpawnNear(const std::shared_ptr<const ResourceDefSO>& def, int amount, Engine::CellCoord near,
                                 int maxRadius, int& accepted) {
    accepted = 0;
    if (amount <= 0 || !def) return false;
    const Engine::CellCoord cell = ChooseDropCell(def, near, maxRadius);
    if (cell.IsNone()) return false;
    return TrySpawn(def, amount, cell, accepted) && accepted > 0;
}

}  // namespace Tolvaran::Core::Resources
