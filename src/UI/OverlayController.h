#pragma once
#include <array>
#include <string>

#include "Construction/BuildItemLookup.h"
#include "Engine/Component.h"
#include "Engine/Math.h"
#include "Grid/GridData.h"
#include "Grid/RoomData.h"
#include "Grid/UtilityGridData.h"
#include "Sim/ShipSimBootstrapSeams.h"
#include "UI/UtilityOverlayTint.h"

namespace Tolvaran::Engine {
class SceneObject;
class TileLayer;
}  // namespace Tolvaran::Engine

namespace Tolvaran::UI {

class RoomOxygenLabels;

using OverlayMode = Sim::OverlayMode;

// Tints the floor by room or by oxygen, or shows one of the utility layers, and keeps the room
// oxygen labels in step while the oxygen overlay is on.
class OverlayController : public Engine::Component, public Sim::IOverlayView {
public:
    Engine::TileLayer* overlayTileLayer = nullptr;
    std::string overlayTile = "solid";
    // Devices on a network are framed rather than filled, so their pictures stay readable.
    std::string deviceFrameTile = "ui/frame";
    // In the water, waste and power modes the rest of the ship is dimmed under the networks.
    static constexpr Engine::Color kUtilityDim{0.02f, 0.03f, 0.06f, 0.45f};
    Engine::TileLayer* waterTileLayer = nullptr;
    Engine::TileLayer* wasteTileLayer = nullptr;
    Engine::TileLayer* powerTileLayer = nullptr;
    // The utility layer and catalogue whose networks the water, waste and power modes tint.
    const Grid::UtilityGridData* utilityGrid = nullptr;
    const Construction::IBuildItemLookup* catalogue = nullptr;
    RoomOxygenLabels* roomOxygenLabels = nullptr;   // made when not set
    Engine::SceneObject* roomOxygenLabelsParent = nullptr;
    float oxygenLabelRefreshSeconds = 0.5f;

    void Awake() override;
    void Update() override;

    OverlayMode Mode() const { return _mode; }

    void Initialise(Grid::GridData* grid, Grid::RoomMap* rooms) override;
    void SetMode(OverlayMode mode) override;
    void Redraw() override;

    void SetNone() { SetMode(OverlayMode::None); }
    void SetRooms() { SetMode(OverlayMode::Rooms); }
    void SetOxygen() { SetMode(OverlayMode::Oxygen); }
    void SetWaste() { SetMode(OverlayMode::Waste); }
    void SetWater() { SetMode(OverlayMode::Water); }
    void SetPower() { SetMode(OverlayMode::Power); }

    // The tint of one floor cell in the current mode.
    Engine::Color CellColor(const Grid::CellData& cd) const;

    static constexpr std::array<Engine::Color, 6> kRoomColors{{
        {0.85f, 0.35f, 0.35f, 0.35f},
        {0.35f, 0.85f, 0.35f, 0.35f},
        {0.35f, 0.55f, 0.95f, 0.35f},
        {0.9f, 0.8f, 0.3f, 0.35f},
        {0.75f, 0.4f, 0.85f, 0.35f},
        {0.3f, 0.85f, 0.85f, 0.35f},
    }};

private:
    void HandleKeys();
    void EnsureLabels();
    void ShowUtilityLayers();
    void SetLabelsVisible(bool visible);
    void DrawUtilityNetworks();
    const Grid::RoomData* FindRoom(int roomId) const;

    OverlayMode _mode = OverlayMode::None;
    Grid::GridData* _grid = nullptr;
    Grid::RoomMap* _rooms = nullptr;
    float _oxygenLabelTimer = 0.0f;
    UtilityOverlayTint _waterTint{Sim::UtilityNetworkUtil::NetKind::WaterSupply};
    UtilityOverlayTint _wasteTint{Sim::UtilityNetworkUtil::NetKind::WaterWaste};
    UtilityOverlayTint _powerTint{Sim::UtilityNetworkUtil::NetKind::Power};
};

}  // namespace Tolvaran::UI
