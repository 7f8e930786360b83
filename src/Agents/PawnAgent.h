#pragma once
#include <string>
#include <vector>

#include "Agents/Pathing/CrewZoneAccess.h"
#include "Agents/Pathing/Pathfinder.h"
#include "Agents/WorkerFlightState.h"
#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Engine/GridLayout.h"
#include "Engine/Math.h"
#include "Engine/Sprite.h"
#include "Engine/TileLayer.h"
#include "Grid/GridData.h"

namespace Tolvaran::Agents {

using Engine::CellCoord;

// Moves a crew member's pawn over the ship grid: one cell at a time in straight lines between
// cell centres, along a found path or, when idle and allowed, at random. The logical cell
// changes only when a step is finished. The worker decides where to go; this only finds ways
// and walks them.
class PawnAgent : public Engine::Component {
public:
    float moveSpeed = 5.0f;  // world units per second of game time
    Engine::SpriteRenderer* spriteRenderer = nullptr;
    std::string normalSprite;  // picture names; empty means not set
    std::string suitSprite;
    bool AllowWander = true;

    void Awake() override;
    void Update() override;

    void Initialise(Engine::GridLayout* gridLayout, Engine::TileLayer* refTileLayer, const Grid::GridData* gridData,
                    CellCoord startCell);
    // Zone permissions for this crew member; crewId -1 or no zones means no zone filtering.
    void SetZones(const Pathing::CrewZoneAccess* zones) { _zones = zones; }
    void SetCrewId(int crewId) { _crewId = crewId; }
    int CrewId() const { return _crewId; }

    // Plans a path from the pawn's cell; false (and no path) when the goal cannot be reached.
    // A step in progress goes on.
    bool SetPathTo(CellCoord goal);
    // Starts the next step of the path; drops the path when that step is blocked.
    void StepAlongPath();
    void ClearPath();
    void BeginMoveToCell(CellCoord cell);
    void TeleportTo(CellCoord cell);
    // The room of the pawn's cell; in a doorway, the first room beside it (east, west, north,
    // south). Void cells count as no room, although a cell without an entry reads RoomId 0.
    int CurrentRoomId() const;
    // The room of any cell by the same rule.
    int RoomAt(CellCoord cell) const;
    bool PathfinderCellIsWalkable(CellCoord cell) const;
    void SetSuitVisual(bool usingSuit);

    // How the pawn moves now, and back (a loaded run puts its pawns where they were).
    PawnMotion Motion() const;
    void SetMotion(const PawnMotion& motion);

    CellCoord Cell() const { return _cell; }
    CellCoord TargetCell() const { return _targetCell; }
    const std::vector<CellCoord>& Path() const { return _path; }
    int PathIndex() const { return _pathIndex; }
    int PathCount() const { return static_cast<int>(_path.size()); }
    bool IsMoving() const { return _isMoving; }
    bool HasPath() const { return _pathIndex < PathCount(); }

private:
    bool ZoneAllows(CellCoord cell) const;
    Engine::Vec2 CellWorld(CellCoord cell) const;
    void AdvanceStep();
    void WanderStep();
    bool WanderKeepsRoom(CellCoord candidate) const;
    bool RoomOf(CellCoord cell, int& roomId) const;
    void FindSpriteRenderer();

    Engine::GridLayout* _gridLayout = nullptr;
    const Grid::GridData* _gridData = nullptr;
    Engine::TileLayer* _refTileLayer = nullptr;
    int _crewId = -1;
    const Pathing::CrewZoneAccess* _zones = nullptr;
    CellCoord _cell;
    std::vector<CellCoord> _path;  // empty: no path
    int _pathIndex = 0;
    bool _isSuitVisual = false;
    CellCoord _targetCell;
    Engine::Vec2 _targetWorld;
    bool _isMoving = false;
};

}  // namespace Tolvaran::Agents
