/*
 * Moves one pawn over the ship grid cell by cell, and answers which room it stands in. Initialise
 * places it; SetPathTo then stores a route, and StepAlongPath starts one step of it per call.
 * Update carries a started step to its end or, when the pawn is idle and may wander, picks a
 * random neighbouring cell; it does not take path steps itself. The cell the pawn counts as
 * standing in changes only on arrival, so mid-step it is still the one being left.
 */
#include "Agents/PawnAgent.h"

#include "Engine/Host.h"
#include "Engine/SceneObject.h"

namespace Tolvaran::Agents {

using Pathing::Pathfinder;

namespace {

constexpr int kWanderAttempts = 6;
// Squared, so the pawn counts as arrived within 0.01 world units of the target.
constexpr float kArrivedSquaredDistance = 0.0001f;

// Depth first, with the object itself before its children, so the renderer nearest the front of
// the hierarchy order wins.
Engine::SpriteRenderer* FindRendererIn(const Engine::SceneObject& object) {
    if (auto* renderer = object.GetComponent<Engine::SpriteRenderer>()) return renderer;
    for (const Engine::SceneObject* child : object.Children())
        if (auto* renderer = FindRendererIn(*child)) return renderer;
    return nullptr;
}

}  // namespace

void PawnAgent::Awake() { FindSpriteRenderer(); }

void PawnAgent::FindSpriteRenderer() {
    if (!spriteRenderer) spriteRenderer = FindRendererIn(Object());
    // Keeps the starting picture so SetSuitVisual can put it back; a picture already set is left
    // alone.
    if (spriteRenderer && normalSprite.empty()) normalSprite = spriteRenderer->picture;
}

void PawnAgent::Initialise(Engine::GridLayout* gridLayout, Engine::TileLayer* refTileLayer,
                           const Grid::GridData* gridData, CellCoord startCell) {
    _gridLayout = gridLayout;
    _refTileLayer = refTileLayer;
    _gridData = gridData;
    if (!_refTileLayer)
        GetHost().log.Error("PawnAgent: no floor tile layer passed to Initialise; pass the floor layer so pawns "
                            "stand on its cell centres. Using the grid layout instead.");
    _cell = _targetCell = startCell;
    _targetWorld = CellWorld(startCell);
    Object().position = _targetWorld;
    _isMoving = false;
}

Engine::Vec2 PawnAgent::CellWorld(CellCoord cell) const {
    const Engine::GridLayout* layout = _refTileLayer && _refTileLayer->layout ? _refTileLayer->layout : _gridLayout;
    if (layout) return layout->CellCenterWorld(cell);
    return {cell.x + 0.5f, cell.y + 0.5f};  // no geometry at all: one world unit per cell
}

// The same exemptions as the path search: no zones or crew id -1 means no restriction.
bool PawnAgent::ZoneAllows(CellCoord cell) const {
    return !_zones || _crewId == -1 || _zones->IsCellAllowedForCrew(cell, _crewId);
}

bool PawnAgent::SetPathTo(CellCoord goal) {
    if (!_gridData) return false;
    // The route starts at _cell, which mid-step is the cell being left. A failed search leaves
    // _path empty, so the earlier route is lost too.
    if (!Pathfinder::TryFindPath(*_gridData, _cell, goal, _zones, _crewId, _path)) return false;
    _pathIndex = 0;
    return true;
}

// Call it only after the previous step has arrived: an earlier call would retarget the pawn past
// the cell it was heading for.
void PawnAgent::StepAlongPath() {
    if (_path.empty() || _pathIndex >= PathCount()) return;
    CellCoord next = _path[_pathIndex];
    // A fresh route begins with the pawn's own cell. For [A, B, C] at A, the index goes to 1, the
    // step to B starts, and the index is left at 2 for C.
    if (next == _cell) {
        if (++_pathIndex >= PathCount()) return;
        next = _path[_pathIndex];
    }
    if (PathfinderCellIsWalkable(next)) {
        BeginMoveToCell(next);
        ++_pathIndex;
        return;
    }
    ClearPath();
    _isMoving = false;
}

void PawnAgent::ClearPath() {
    _path.clear();
    _pathIndex = 0;
}

void PawnAgent::BeginMoveToCell(CellCoord cell) {
    _targetCell = cell;
    _targetWorld = CellWorld(cell);
    _isMoving = true;
}

void PawnAgent::TeleportTo(CellCoord cell) {
    _cell = _targetCell = cell;
    _targetWorld = CellWorld(cell);
    Object().position = _targetWorld;
    ClearPath();
    _isMoving = false;
}

// Needs _gridData to be set; roomId is untouched when the result is false.
bool PawnAgent::RoomOf(CellCoord cell, int& roomId) const {
    const Grid::CellData& data = _gridData->PeekCell(cell);
    // A cell without structure belongs to no room, although a missing entry reads RoomId 0.
    if (data.Type == Grid::CellType::Void || data.RoomId < 0) return false;
    roomId = data.RoomId;
    return true;
}

int PawnAgent::CurrentRoomId() const { return RoomAt(_cell); }

int PawnAgent::RoomAt(CellCoord cell) const {
    if (!_gridData) return -1;
    int roomId = -1;
    if (RoomOf(cell, roomId)) return roomId;
    if (_gridData->PeekCell(cell).Object != Grid::ObjectType::Door) return -1;
    // A door without a room of its own takes that of the first neighbour that has one, in east,
    // west, north, south order: with room 5 to the east and room 3 to the west it reads 5.
    for (CellCoord offset : Pathfinder::Neighbours) {
        const CellCoord beside = cell + offset;
        if (_gridData->IsInsideBounds(beside) && RoomOf(beside, roomId)) return roomId;
    }
    return -1;
}

bool PawnAgent::PathfinderCellIsWalkable(CellCoord cell) const {
    return _gridData && Pathfinder::IsWalkable(*_gridData, cell);
}

PawnMotion PawnAgent::Motion() const {
    return {Object().position, _cell, _targetCell, _isMoving, AllowWander, _isSuitVisual, _path, _pathIndex};
}

void PawnAgent::SetMotion(const PawnMotion& motion) {
    Object().position = motion.position;
    _cell = motion.cell;
    _targetCell = motion.targetCell;
    // The world target is not part of PawnMotion, so it is derived again here; the layouts must
    // already be set.
    _targetWorld = CellWorld(motion.targetCell);
    _isMoving = motion.moving;
    AllowWander = motion.allowWander;
    SetSuitVisual(motion.suitVisual);
    _path = motion.path;
    _pathIndex = motion.pathIndex;
}

void PawnAgent::SetSuitVisual(bool usingSuit) {
    if (!spriteRenderer || usingSuit == _isSuitVisual) return;
    _isSuitVisual = usingSuit;
    const std::string& picture = usingSuit ? suitSprite : normalSprite;
    // With no picture for the new state the old one stays, though the flag has changed.
    if (!picture.empty()) spriteRenderer->picture = picture;
}

void PawnAgent::Update() {
    if (!_gridData || !_gridLayout) return;
    if (_isMoving) AdvanceStep();
    else if (AllowWander) WanderStep();
}

void PawnAgent::AdvanceStep() {
    // Checked on every update, since the target can become unwalkable after the step began.
    if (!PathfinderCellIsWalkable(_targetCell)) {
        // Blocked under the pawn's feet: stop where it is and keep the cell it left.
        ClearPath();
        _isMoving = false;
        return;
    }
    Engine::Vec2& position = Object().position;
    position = Engine::MoveTowards(position, _targetWorld, moveSpeed * GetHost().time.deltaTime);
    const Engine::Vec2 rest = _targetWorld - position;
    if (rest.x * rest.x + rest.y * rest.y < kArrivedSquaredDistance) {
        position = _targetWorld;
        _isMoving = false;
        _cell = _targetCell;
    }
}

// An idle crew member in a room strolls about in that room: a step out of it would take it
// into another room's air or out of the air altogether, for no reason.
bool PawnAgent::WanderKeepsRoom(CellCoord candidate) const {
    const int room = CurrentRoomId();
    // A pawn in no room may go anywhere. A door counts as the room RoomAt gives it, so it can be
    // entered only from that side.
    return room < 0 || RoomAt(candidate) == room;
}

void PawnAgent::WanderStep() {
    // The same neighbour may be drawn twice; if all six draws fail, the pawn stays put until the
    // next Update.
    for (int attempt = 0; attempt < kWanderAttempts; ++attempt) {
        const CellCoord candidate = _cell + Pathfinder::Neighbours[GetHost().random.Range(0, 4)];
        if (_gridData->IsInsideBounds(candidate) && PathfinderCellIsWalkable(candidate) && ZoneAllows(candidate) &&
            WanderKeepsRoom(candidate)) {
            BeginMoveToCell(candidate);
            return;
        }
    }
}

}  // namespace Tolvaran::Agents
