/*
 * Rebuilds the ship's rooms from the grid and hands them to the oxygen model and the overlay. A
 * grid event only starts a countdown, which Update runs down before rebuilding; Start and
 * RebuildNow rebuild without waiting. Saved state holds the air per room rather than the rooms, so
 * a restore needs the rooms to be built already.
 */
#include "Sim/ShipSimBootstrap.h"

#include "Engine/Host.h"
#include "Engine/JsonRead.h"
#include "Grid/RoomDetector.h"

namespace Tolvaran::Sim {

void ShipSimBootstrap::Start() {
    if (gridChanged) {
        // The event is remembered apart from the public pointer, so OnDestroy unsubscribes from
        // the one that issued the handle even if gridChanged is reassigned.
        _subscribedTo = gridChanged;
        _subscription = gridChanged->Subscribe([this] { OnGridChanged(); });
    } else {
        GetHost().log.Error("ShipSimBootstrap: gridChanged not assigned.");
    }
    RebuildAll();
}

void ShipSimBootstrap::OnDestroy() {
    if (_subscribedTo) _subscribedTo->Unsubscribe(_subscription);
    _subscribedTo = nullptr;
}

void ShipSimBootstrap::OnGridChanged() {
    // Every change restarts the countdown: a burst of changes is rebuilt once, after the last.
    _pending = true;
    _rebuildTimer = rebuildDelay;
}

void ShipSimBootstrap::Update() {
    if (!_pending) return;
    _rebuildTimer -= GetHost().time.deltaTime;  // scaled: stands still while paused
    if (_rebuildTimer > 0.0f) return;
    _pending = false;
    RebuildAll();
}

void ShipSimBootstrap::RebuildNow() {
    _pending = false;
    RebuildAll();
}

void ShipSimBootstrap::RebuildAll() {
    if (!grid) {
        // The flag keeps repeated rebuilds without a grid from logging the same error again.
        if (!_missingGridReported) GetHost().log.Error("ShipSimBootstrap: grid not assigned.");
        _missingGridReported = true;
        return;
    }
    // The previous rooms go in so that their oxygen carries over cell by cell.
    Grid::RoomMap rebuilt = Grid::RoomDetector::RebuildRooms(*grid, &_rooms);
    // The new map is moved into the same member, so receivers holding &_rooms stay valid;
    // references to single rooms do not survive this.
    _rooms = std::move(rebuilt);
    if (oxygenSim) oxygenSim->Initialise(grid, &_rooms);
    if (overlayController) {
        overlayController->Initialise(grid, &_rooms);
        overlayController->Redraw();
    }
}

Engine::Json ShipSimBootstrap::CaptureState() const {
    Engine::Json air = Engine::Json::array();
    for (const auto& [id, room] : _rooms) air.push_back({{"id", id}, {"cells", room.Volume()}, {"oxygen", room.Oxygen}});
    return {{"pending", _pending}, {"timer", _rebuildTimer}, {"air", std::move(air)}};
}

bool ShipSimBootstrap::RestoreState(const Engine::Json& state, std::string& reason) {
    if (!state.is_object() || !state.contains("air")) {
        OnGridChanged();  // a run saved before the air was kept: the rooms are rebuilt
        return true;
    }
    bool pending = false;
    float timer = 0.0f;
    if (!Engine::ReadMember(state, "pending", pending, reason) || !Engine::ReadMember(state, "timer", timer, reason))
        return false;
    const Engine::Json& list = state.at("air");
    if (!list.is_array()) {
        reason = "field \"air\" is not a list";
        return false;
    }
    struct SavedAir {
        int id = 0;
        int cells = 0;
        float oxygen = 0.0f;
    };
    std::vector<SavedAir> saved;
    for (const Engine::Json& entry : list) {
        SavedAir air;
        if (!Engine::ReadMember(entry, "id", air.id, reason) || !Engine::ReadMember(entry, "cells", air.cells, reason) ||
            !Engine::ReadMember(entry, "oxygen", air.oxygen, reason))
            return false;
        // The whole list is checked before any room is touched, so a bad entry late in it cannot
        // leave half the air restored.
        if (air.oxygen < 0.0f || air.cells < 0) {
            reason = "a room of negative air or size";
            return false;
        }
        saved.push_back(air);
    }
    for (const SavedAir& air : saved) {
        auto it = _rooms.find(air.id);
        // Cell count must match as well as id: air saved for room 3 with 12 cells is skipped if
        // room 3 now has 10, and that room keeps its present oxygen.
        if (it != _rooms.end() && it->second.Volume() == air.cells) it->second.Oxygen = air.oxygen;
    }
    _pending = pending;
    _rebuildTimer = timer;
    return true;
}

}  // namespace Tolvaran::Sim
