#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <cstdint>
#include <vector>

#include "Construction/ConstructionFlightState.h"
#include "Construction/BlueprintLedger.h"
#include "Construction/BlueprintSupply.h"
#include "Construction/BlueprintSupplier.h"
#include "Construction/BuildCatalogue.h"
#include "Construction/BuildControllerSeams.h"
#include "Construction/BuildEnums.h"
#include "Construction/BuildItemLookup.h"
#include "Construction/ConstructionTileView.h"
#include "Construction/DoorPowerState.h"
#include "Construction/SavedBuildCells.h"
#include "Core/ResourceType.h"
#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Grid/CellData.h"
#include "Grid/GridData.h"
#include "Grid/GridSize.h"
#include "Grid/UtilityGridData.h"
#include "Jobs/TaskType.h"

namespace Tolvaran::Engine {
class TileLayer;
}
namespace Tolvaran::Core {
class ResourceBank;
}
namespace Tolvaran::Core::Resources {
class ResourceWorld;
}
namespace Tolvaran::Jobs {
class JobManager;
class JobTask;
using JobTaskPtr = std::shared_ptr<JobTask>;
}

namespace Tolvaran::Construction {

struct WallVisualSetSO;

// A built object as the player sees it: its anchor (where its picture is drawn), its item, its
// turn and every cell it covers. No object: no item, no cells.
struct BuiltObject {
    Engine::CellCoord anchor = Engine::CellCoord::None();
    const BuildItemSO* item = nullptr;
    Rot4 rot = Rot4::R0;
    std::vector<Engine::CellCoord> cells;
};

// The construction controller of the game scene. It owns the ship grid, the utility layer, the
// loaded build catalogue, the blueprint ledger and the supplier that keeps blueprints supplied. Placements (each with its
// item, cell and rotation) become blueprints; crews haul their materials and build them;
// finished work changes the grid, is drawn on the tile layers (by its tile view) and is announced through
// OnGridChanged. It never reads the pointer: the interface's placement tool does, and places
// through the game's commands.
//
// The member functions are spread over several files by concern: lifecycle and catalogue
// (BuildController.cpp), designation tests, blueprint marks, supply and validation, completion,
// deconstruction, doors, initial floor. Its state between calls sits in
// a few owned parts: the blueprint ledger with the supply records (BlueprintLedger), the
// supplier that posts and checks the hauls (BlueprintSupplier), the tile view that draws it
// (ConstructionTileView) and the door power checks
// (DoorPowerState), beside the grids and the catalogue.
class BuildController : public Engine::Component, public IBuildItemLookup {
public:
    // --- references set in the scene ---
    const TileSetSO* tileSet = nullptr;
    std::string tileSetId;      // when tileSet is not set: this set of the loaded catalogue's visuals
    std::string blueprintTile;  // ghost of loaded blueprints whose kind has no tile of its own
    Core::Resources::ResourceWorld* resourceWorld = nullptr;
    Core::ResourceBank* resourceBank = nullptr;
    const BuildCostsSO* buildCosts = nullptr;
    std::string buildCostsId;   // when buildCosts is not set: this table of the loaded catalogue
    const IBuildCrew* crewManager = nullptr;
    IBuildPowerSystem* powerSystem = nullptr;
    Jobs::JobManager* jobManager = nullptr;

    // --- settings ---
    Grid::GridSize gridSize{80, 80};
    Engine::CellCoord originCell{0, 0, 0};
    float deconstructRefundRate = 1.0f;
    bool autoLoadBuildItems = true;
    std::string resourcesBuildPath = "Build";
    std::string visualsPath = "Visuals";
    float doorPowerCheckInterval = 0.25f;
    // Every revalidation looks at every blueprint, as before passes were narrowed to what a
    // change can affect; kept so tests can run both side by side and compare.
    bool validateEveryBlueprint = false;

    // Raised after every structural change of the grid.
    Engine::Event<> OnGridChanged;

    // Priorities: the player's placements and build tasks posted on delivery; context-menu
    // deconstruction; the radius around a changed cell whose tasks are woken.
    static constexpr int kPlayerPriority = 2;
    static constexpr int kContextMenuDeconstructPriority = 5;
    static constexpr int kWakeRadius = 4;
    static constexpr int kFuelDropRadius = 2;
    static constexpr int kDoorPowerRadius = 1;
    // Ghost tints of build blueprints and deconstruct orders. Build ghosts keep the item's own
    // colours: their picture is see-through with an outline already.
    static constexpr Engine::Color kBlueprintTint{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Color kDeconstructTint{1.0f, 0.5f, 0.1f, 0.55f};

    // --- lifecycle (BuildController.cpp) ---
    void Awake() override;
    void Update() override;

    // Creates the ship grid and the utility layer from gridSize and originCell unless they
    // exist. Creation does it too; a scene function calls it early when other components must
    // be handed the grid before the scene wakes.
    void InitialiseGrids();

    Grid::GridData* Grid() const { return _gridData.get(); }
    Grid::UtilityGridData* UtilityGrid() const { return _utilityGridData.get(); }

    // The catalogue: loaded on creation when autoLoadBuildItems, otherwise the list set in the
    // scene through it.
    BuildCatalogue& Catalogue() { return _catalogue; }
    const BuildCatalogue& Catalogue() const { return _catalogue; }
    const BuildItemSO* FindBuildItemById(const std::string& id) const override;
    const BuildItemSO* FindBuildItemFallback(Jobs::TaskType taskType) const;
    // The item of a blueprint: by its stored id, else the first item of its task kind.
    const BuildItemSO* FindBlueprintItem(const Grid::CellData& cd, Jobs::TaskType taskType) const;
    float GetWorkLeftForBlueprint(Engine::CellCoord cell, Jobs::TaskType taskType, bool deconstruct) const;

    static Rot4 RotRight(Rot4 r);
    static Rot4 RotLeft(Rot4 r);

    // --- designation (BuildControllerDesignation.cpp) ---
    // Marks a blueprint of the item on the cell, turned by `rot`, unless the placement is refused.
    bool Designate(const BuildItemSO& item, Engine::CellCoord cell, Rot4 rot);
    // One placement as a drag's release or a scripted action makes it: designate, then announce
    // the change there (whether or not a blueprint went down).
    void PlaceItemAt(const BuildItemSO& item, Engine::CellCoord cell, Rot4 rot);
    // Whether the item puts an object on the grid (not a tile or a conduit).
    static bool PlacesObject(const BuildItemSO& item);
    static std::vector<Engine::CellCoord> GetFootprintCells(Engine::CellCoord anchor, const BuildItemSO& item, Rot4 rot);
    static bool RequiresExternalExposure(const BuildItemSO& item);
    bool FootprintHasOutsideExposure(Engine::CellCoord anchor, const BuildItemSO& item, Rot4 rot) const;
    bool CellHasOutsideExposure(Engine::CellCoord cell) const;
    bool CanPathToMapBoundaryThroughOpenCells(Engine::CellCoord start) const;
    static bool IsOutsidePathBlocked(const Grid::CellData& cd);
    bool IsBoundaryCell(Engine::CellCoord c) const;
    bool IsInsideGrid(Engine::CellCoord c) const;
    // Inside the grid and walkable.
    bool IsStandableWorkCell(Engine::CellCoord c) const;
    std::vector<Engine::CellCoord> GetAdjacentWorkCells(Engine::CellCoord target) const;
    // The cells beyond an air-tight door beside `target`, appended to `cells` (see the .cpp).
    void AddWorkCellsThroughAirlocks(Engine::CellCoord target, std::vector<Engine::CellCoord>& cells) const;
    std::vector<Engine::CellCoord> GetPotentialWorkCells(Engine::CellCoord target) const;
    // True when the blueprint on `blueprintCell` places an object that blocks the way and its
    // footprint covers `cell`: such an object is not built while someone stands there.
    bool IsOnBlockingFootprint(Engine::CellCoord blueprintCell, Engine::CellCoord cell) const;
    std::vector<Engine::CellCoord> GetNeighbourCellsInBounds(Engine::CellCoord target) const;

    // --- blueprint marks (BuildControllerBlueprints.cpp) ---
    void MarkBlueprint(Engine::CellCoord cell, Jobs::TaskType type, int priority, const BuildItemSO* itemOrNull,
                       Rot4 rot = Rot4::R0);
    void MarkReservedFootprint(Engine::CellCoord root, const BuildItemSO& item, Rot4 rot);
    void ClearReservedFootprint(Engine::CellCoord root, const BuildItemSO& item, Rot4 rot);
    static bool IsReservedFootprint(const Grid::CellData& cd) { return cd.HasBlueprint && cd.BlueprintPriority < 0; }
    // The anchor of the blueprint whose footprint reserves `cell`, or the no-cell value.
    Engine::CellCoord FindFootprintAnchor(Engine::CellCoord cell, const Grid::CellData& reserved) const;
    static bool IsRealBlueprint(const Grid::CellData& cd) { return cd.HasBlueprint && cd.BlueprintPriority >= 0; }
    void CreateBlueprintForTask(Engine::CellCoord cell, Jobs::TaskType taskType, int priority,
                                const std::string& buildItemId);
    void CancelBlueprintAt(Engine::CellCoord cell);
    void ClearBlueprintAt(Engine::CellCoord cell);
    void RemoveWallAt(Engine::CellCoord cell);
    // The item that built the wall on a cell: the one the cell records, else the first wall item
    // of the catalogue (walls built before items were recorded). None when there is no wall item.
    const BuildItemSO* WallItemAt(Engine::CellCoord cell) const;

    // --- announcing changes and revalidation (BuildControllerSupply.cpp) ---
    // Wakes the tasks near the cell, then announces the change: the blueprints are revalidated
    // (at the end of an open stroke) and OnGridChanged is raised.
    void NotifyGridChanged(Engine::CellCoord changedCell);
    void NotifyGridChanged();
    // A stroke groups changes: a drag over the map, or one scripted action over a rectangle.
    // Every change inside it is announced at once, but the blueprints are revalidated once,
    // when the outermost stroke ends. Strokes nest; BuildStroke opens one for a scope.
    void BeginStroke();
    void EndStroke();
    // Brings every blueprint's hauls and build task in line with the grid; runs after each
    // announced change (or stroke) and may be called directly.
    void ValidateBlueprintJobs();
    // A change inside an open stroke is waiting for the stroke's end to be revalidated.
    bool IsValidationPending() const { return _ledger.validationPending; }
    // Holds were given up on the board since the hauls were last checked for reach: the next
    // update checks them.
    bool IsHaulRecheckPending() const { return _supplier.IsHaulRecheckPending(); }
    // How many blueprints the revalidation passes have looked at so far, all passes together.
    std::uint64_t BlueprintsRevalidated() const { return _ledger.blueprintsLookedAt; }
    // What construction is in the middle of, and back; the supply of a cell that is no real
    // blueprint is left out when applied.
    ConstructionFlightState CaptureFlight() const;
    void ApplyFlight(const ConstructionFlightState& state);
    // Supply and hauling are the supplier's (BlueprintSupplier); these forward to it.
    BlueprintSupplier& Supplier() { return _supplier; }
    const BlueprintSupplier& Supplier() const { return _supplier; }
    bool IsBlueprintReachableForHauling(Engine::CellCoord blueprintCell) const {
        return _supplier.IsBlueprintReachableForHauling(blueprintCell);
    }
    // A walk exists from a crew member's cell to `goal`.
    bool CanPawnReachCell(Engine::CellCoord pawnCell, Engine::CellCoord goal) const {
        return _supplier.CanPawnReachCell(pawnCell, goal);
    }
    bool CreateHaulTask(Engine::CellCoord blueprintCell, Core::ResourceType type, int amountNeeded, int priority) {
        return _supplier.CreateHaulTask(blueprintCell, type, amountNeeded, priority);
    }
    bool HasHaulTask(Engine::CellCoord blueprintCell, Core::ResourceType type) const {
        return _supplier.HasHaulTask(blueprintCell, type);
    }
    bool EnsureHaulTaskToCell(Engine::CellCoord cell, Core::ResourceType type, int amountNeeded, int priority) {
        return _supplier.EnsureHaulTaskToCell(cell, type, amountNeeded, priority);
    }
    // Where the crew aboard can walk: the validation pass's reach, else `scratch` filled from the
    // crew's cells. nullptr when nobody is aboard (then nothing is judged unreachable).
    const CrewReachability* CurrentCrewReach(CrewReachability& scratch) const { return _supplier.CurrentCrewReach(scratch); }
    // A posted haul nobody holds whose stack or every drop cell no crew member can walk to.
    std::vector<Jobs::JobTaskPtr> FindUnreachableHauls(const CrewReachability& reach) const {
        return _supplier.FindUnreachableHauls(reach);
    }
    // Some posted haul is waiting for a crew member to take it.
    bool HasWaitingHauls() const { return _supplier.HasWaitingHauls(); }
    // Every blueprint (build or take-down order) beside which no crew member aboard can stand:
    // its work never starts. Empty without a crew roster (nothing can be judged then).
    std::vector<Engine::CellCoord> FindUnreachableBlueprints() const { return _supplier.FindUnreachableBlueprints(); }
    // Counts a delivery at a blueprint and posts its build task once every material is in; fuel
    // dropped off at a device goes to the device.
    void NotifyDelivered(Engine::CellCoord blueprintCell, Core::ResourceType type, int amount,
                         Jobs::TaskType buildTaskType);
    void RecreateSupplyForLoadedBlueprint(Engine::CellCoord cell, const Grid::CellData& cd) {
        _supplier.RecreateSupplyForLoadedBlueprint(cell, cd);
    }
    // The supply record of a blueprint cell, or nullptr.
    const BlueprintSupply* FindSupply(Engine::CellCoord cell) const { return _supplier.FindSupply(cell); }
    int SupplyCount() const { return static_cast<int>(_ledger.supply.size()); }

    // --- completion and deconstruction (BuildControllerCompletion.cpp, BuildControllerDeconstruct.cpp) ---
    bool TryBuildNowFromBlueprint(Engine::CellCoord cell);
    // True when finishing the item here would close over a living crew member or leave one
    // standing beside it with no walkable neighbour.
    bool WouldBlockAPawn(Engine::CellCoord anchor, const BuildItemSO& item, Rot4 rot) const;
    void PlaceUtilityNow(Engine::CellCoord cell, const BuildItemSO& item);
    // An object is taken down whole from any of its cells: one order on its anchor, worked
    // from beside any footprint cell, one refund, every cell freed and its picture gone.
    void RequestDeconstruct(Engine::CellCoord cell, int priority);
    void DeconstructNow(Engine::CellCoord cell);
    // The built object standing on a cell (BuildControllerObjects.cpp); a single cell for an
    // object whose footprint cannot be found whole.
    BuiltObject ObjectAt(Engine::CellCoord cell) const;
    // Where the crew would stand to take down what is on the cell: beside any cell of an object.
    std::vector<Engine::CellCoord> WorkCellsToTakeDown(Engine::CellCoord cell) const;
    // The sealed rooms (ids, ascending) that would be open to space once what stands on the cell
    // (a wall, an airtight or closed door) is taken down; empty when it holds no air back.
    std::vector<int> RoomsOpenedToSpaceByRemoving(Engine::CellCoord cell) const;
    void RefundCosts(const BuildItemSO& item);

    // --- drawing ---
    // The tile layers construction is drawn on and the drawing of walls, doors, conduits and
    // ghosts (ConstructionTileView); the scene hands the layers to it.
    ConstructionTileView& Tiles() { return _tiles; }
    const ConstructionTileView& Tiles() const { return _tiles; }

    // --- doors (BuildControllerDoors.cpp) ---
    void ToggleDoorAt(Engine::CellCoord cell);
    bool TryGetDoorPowerUsePerDay(const Grid::CellData& cd, float& perDayUse) const;
    bool IsDoorPoweredNow(Engine::CellCoord cell, const Grid::CellData& cd, bool consumeIfOpening);
    void EnforcePoweredDoorSeals();

    // --- saving and loading (BuildControllerSaveState.cpp) ---
    // Every cell that is not wholly empty, in grid order, and every occupied utility cell.
    void CaptureSaveState(std::vector<SavedCell>& cells, std::vector<SavedUtilityCell>& utilityCells) const;
    // Replaces the grid, the utility layer, the supply records and every tile drawn with the
    // saved cells. Room ids are dropped (room detection fills them again).
    void ApplySaveState(const std::vector<SavedCell>& cells, const std::vector<SavedUtilityCell>& utilityCells);

    // --- the starting floor (BuildControllerInitialFloor.cpp) ---
    void PlaceInitialFloorRect(Engine::CellCoord bottomLeft, int width, int height);

private:
    // lifecycle
    void LoadCatalogue();
    void ResolveCatalogueReferences();
    void ReportMissingPieces();

    // blueprints
    const std::string& GhostTileFor(const BuildItemSO* item, Jobs::TaskType type) const;
    void PostBuildTask(Engine::CellCoord cell, Jobs::TaskType type, const std::vector<Engine::CellCoord>& workCells,
                       int priority);
    void GiveBackHaulReservations(Engine::CellCoord cell);

    // supply
    void AnnounceGridChange();
    // Returns the bits (by kBuildMaterials) of the materials the blueprint still misses and no
    // haul could be posted for.
    std::uint8_t ValidateBlueprint(Engine::CellCoord cell, const Grid::CellData& cd);

    // revalidation passes (BuildControllerRevalidation.cpp)
    bool TryListWritesSinceLastPass(std::vector<int>& written) const;
    bool CollectAffectedBlueprints(const std::vector<int>& written, std::vector<int>& blueprints) const;
    void ListEveryBlueprint(std::vector<int>& blueprints) const;
    void IndexPassTasks(const std::vector<int>& blueprints, bool everyBlueprint);
    void KeepPassState(std::uint64_t writesAtStart, std::uint64_t removalsBeforeLoop);
    void CancelBuildTask(Engine::CellCoord cell, Jobs::TaskType type);

    // loading
    using CellSet = std::unordered_set<Engine::CellCoord, Engine::CellCoordHash>;
    void DrawLoadedObjects(const std::vector<SavedCell>& cells);
    static Engine::CellCoord AnchorFromLowest(Engine::CellCoord lowest, const BuildItemSO& item, Rot4 rot);
    bool FitsLoadedObject(Engine::CellCoord anchor, const BuildItemSO& item, Rot4 rot, const CellSet& claimed) const;
    void DrawLoadedObject(Engine::CellCoord anchor, const BuildItemSO& item, Rot4 rot, Rot4 pictureRot, CellSet& claimed);

    // completion
    void PlaceObjectFromBlueprint(Engine::CellCoord cell, const BuildItemSO& item, int rotStep);
    void PlaceBed(Engine::CellCoord anchor, const BuildItemSO& item, int rotStep);
    void PlaceDoor(Engine::CellCoord anchor, const BuildItemSO& item);
    void PlaceObjectOverFootprint(Engine::CellCoord anchor, const BuildItemSO& item, int rotStep);
    void PlaceTileFromBlueprint(Engine::CellCoord cell, const BuildItemSO& item);
    void RecordStructureItem(Engine::CellCoord cell, const BuildItemSO& item);
    void ForgetWallItem(Engine::CellCoord cell);
    // Writes an item's object onto a non-void cell; false on a void cell or outside the grid.
    bool WriteObject(Engine::CellCoord cell, const BuildItemSO& item, Grid::ObjectType type);
    const BuildItemSO* FindRefundItem(const Grid::CellData& cd) const;
    bool HoldsWholeObject(Engine::CellCoord anchor, const BuildItemSO& item, Rot4 rot) const;

    // deconstruction
    // The cells to work from on what stands on `target`: beside it, or beside any cell of the
    // object it is part of when it carries an order to take that object down.
    std::vector<Engine::CellCoord> WorkCellsBeside(Engine::CellCoord target) const;
    std::vector<Engine::CellCoord> WorkCellsAround(const std::vector<Engine::CellCoord>& cells) const;
    void TakeObjectOff(const BuiltObject& object);
    void DropOtherOrdersOn(const BuiltObject& object, Engine::CellCoord orderCell);
    void DrawDeconstructMark(Engine::CellCoord cell);

    // doors
    void TickDoorPowerState();

    BuildCatalogue _catalogue;
    std::unique_ptr<Grid::GridData> _gridData;
    std::unique_ptr<Grid::UtilityGridData> _utilityGridData;
    BlueprintLedger _ledger;
    BlueprintSupplier _supplier{*this, _ledger};
    ConstructionTileView _tiles{*this};

    const std::vector<Engine::CellCoord>& DoorCells();
    DoorPowerState _doorPower;  // see DoorCells()
};

// Opens a stroke for the lifetime of the object.
class BuildStroke {
public:
    explicit BuildStroke(BuildController& build) : _build(build) { _build.BeginStroke(); }
    ~BuildStroke() { _build.EndStroke(); }
    BuildStroke(const BuildStroke&) = delete;
    BuildStroke& operator=(const BuildStroke&) = delete;

private:
    BuildController& _build;
};

}  // namespace Tolvaran::Construction
