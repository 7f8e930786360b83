#include "Sim/ShipSimBootstrap.h"

#include "Engine/Host.h"
#include "Grid/RoomDetector.h"

namespace Tolvaran::Sim {

void ShipSimBootstrap::Start() {
    if (gridChanged) {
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
    HandleOverlayKeys();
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

void ShipSimBootstrap::HandleOverlayKeys() {
    if (!overlayController) return;
    const Engine::Input& input = GetHost().input;
    if (input.GetKeyDown(Engine::Key::F1)) overlayController->SetMode(OverlayMode::None);
    if (input.GetKeyDown(Engine::Key::F2)) overlayController->SetMode(OverlayMode::Rooms);
    if (input.GetKeyDown(Engine::Key::F3)) overlayController->SetMode(OverlayMode::Oxygen);
}

void ShipSimBootstrap::RebuildAll() {
    if (!grid) {
        if (!_missingGridReported) GetHost().log.Error("ShipSimBootstrap: grid not assigned.");
        _missingGridReported = true;
        return;
    }
    // The previous rooms go in so that their oxygen carries over cell by cell.
    Grid::RoomMap rebuilt = Grid::RoomDetector::RebuildRooms(*grid, &_rooms);
    _rooms = std::move(rebuilt);
    if (oxygenSim) oxygenSim->Initialise(grid, &_rooms);
    if (overlayController) {
        overlayController->Initialise(grid, &_rooms);
        overlayController->Redraw();
    }
}

}  // namespace Tolvaran::Sim
