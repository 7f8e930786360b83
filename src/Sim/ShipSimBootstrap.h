#pragma once
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Grid/GridData.h"
#include "Grid/RoomData.h"
#include "Agents/OxygenSeams.h"
#include "Run/RunStateParticipant.h"
#include "Sim/ShipSimBootstrapSeams.h"

namespace Tolvaran::Sim {

// Keeps rooms, the oxygen model's view of them and the overlays in step with the grid: after
// a grid change it waits for a quiet interval, then rebuilds everything once. F1 to F3 switch
// the overlay between none, rooms and oxygen.
class ShipSimBootstrap : public Engine::Component, public Run::IRunStateParticipant {
public:
    Grid::GridData* grid = nullptr;             // the construction controller's grid
    Engine::Event<>* gridChanged = nullptr;     // the construction controller's OnGridChanged
    Agents::IRoomOxygen* oxygenSim = nullptr;
    IOverlayView* overlayController = nullptr;
    float rebuildDelay = 0.2f;

    // The rooms of the last rebuild; receivers hold this map.
    Grid::RoomMap& Rooms() { return _rooms; }
    bool IsRebuildPending() const { return _pending; }

    void RebuildAll();
    // Rebuilds at once and drops a rebuild that was waiting (a loaded ship is complete: there
    // is no burst of changes to wait out).
    void RebuildNow();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Run state: the rooms follow from the grid; saved are the air in each room and a rebuild
    // still waiting with its countdown. A restore puts the air into the rooms of the same id
    // and size; a record without them only asks for a rebuild. The report counts the rooms of
    // the last rebuild.
    std::string RunStateName() const override { return "rooms"; }
    Engine::Json CaptureState() const override;
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    // The rooms at once when a save's records are in, with the ids the ship had when saved
    // (ids follow from the layout), so the loaded ship reads and saves as it was instead of
    // without rooms until the next rebuild.
    void SettleAfterRecords() override { RebuildNow(); }
    void AddToStateHash(Run::StateHasher&) const override {}
    void AddToRunReport(Engine::Json& report) const override { report["rooms"] = static_cast<int>(_rooms.size()); }
    void CheckInvariants(std::vector<std::string>&) override {}

private:
    void OnGridChanged();

    float _rebuildTimer = 0.0f;
    bool _pending = false;
    Grid::RoomMap _rooms;
    Engine::Event<>* _subscribedTo = nullptr;
    Engine::Event<>::Handle _subscription = 0;
    bool _missingGridReported = false;
};

}  // namespace Tolvaran::Sim
