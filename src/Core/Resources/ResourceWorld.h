#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "Core/ResourceType.h"
#include "Core/Resources/CellSlotMap.h"
#include "Core/Resources/ResourceDefSO.h"
#include "Core/Resources/ResourceStackTemplate.h"
#include "Core/Resources/SavedResourceStack.h"
#include "Engine/CellCoord.h"
#include "Engine/Component.h"
#include "Run/RunStateParticipant.h"

namespace Tolvaran::Engine {
class GridLayout;
class SceneObject;
class TileLayer;
}  // namespace Tolvaran::Engine

namespace Tolvaran::Grid {
class GridData;
}

namespace Tolvaran::Core::Resources {

class ResourceStack;

// The registry of all resource stacks on the ship: at most one stack per cell, on floor or
// scaffold. Walks over the registry follow its slot order (see CellSlotMap).
class ResourceWorld : public Engine::Component, public Run::IRunStateParticipant {
public:
    Engine::GridLayout* gridLayout = nullptr;   // cell -> world position when no reference layer is set
    Engine::TileLayer* refTileLayer = nullptr;  // the floor layer; stacks sit on its cell centres
    Grid::GridData* grid = nullptr;             // the construction controller's ship grid
    std::shared_ptr<const ResourceStackTemplate> stackTemplate;
    Engine::SceneObject* stackParent = nullptr;  // the registry's own object when unset
    std::vector<std::shared_ptr<const ResourceDefSO>> defs;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Rebuilds the kind -> definition map from `defs` (done on creation); a later entry of a
    // kind replaces an earlier one, empty entries are skipped.
    void RebuildDefinitionMap();

    std::shared_ptr<const ResourceDefSO> GetDef(ResourceType type) const;
    // The registry entry at a cell; it may hold a destroyed stack (test IsDestroyed).
    bool TryGetStack(Engine::CellCoord cell, ResourceStack*& stack) const;
    bool HasStack(Engine::CellCoord cell) const { return _stackAt.Contains(cell); }
    // Every live stack in registry order.
    std::vector<ResourceStack*> AllStacks() const;
    // Units of a kind over live stacks with a definition, reserved units included.
    int GetTotal(ResourceType type) const;
    // The live stack of a kind with at least `minUnits` available at the smallest Manhattan
    // distance; ties keep the first in registry order.
    bool TryFindNearestStack(Engine::CellCoord from, ResourceType type, int minUnits, ResourceStack*& stack) const;
    // The same among the stacks a hauler can pick up from: a stack walled over or under an
    // object that blocks walking can be stood on by nobody.
    bool TryFindNearestStackToPickUp(Engine::CellCoord from, ResourceType type, int minUnits,
                                     ResourceStack*& stack) const;
    // The nearest among the stacks whose cell `accept` takes.
    bool TryFindNearestStackWhere(Engine::CellCoord from, ResourceType type, int minUnits,
                                  const std::function<bool(Engine::CellCoord)>& accept, ResourceStack*& stack) const;

    static bool CanMerge(const ResourceDefSO* existing, const ResourceDefSO* incoming);
    bool CanAccept(const std::shared_ptr<const ResourceDefSO>& def, int amount, Engine::CellCoord cell);
    // Puts units on one cell: merges into a stack there or makes one new stack (up to the limit).
    bool TrySpawn(const std::shared_ptr<const ResourceDefSO>& def, int amount, Engine::CellCoord cell, int& accepted);
    // TrySpawn on the drop cell ChooseDropCell picks.
    bool TrySpawnNear(const std::shared_ptr<const ResourceDefSO>& def, int amount, Engine::CellCoord near,
                      int maxRadius, int& accepted);
    // Where units put down near a cell go (ResourceDropCell.cpp): the nearest cell out to
    // maxRadius that takes them, within a ring a stack of their kind in the room of `near`
    // first, then floor with no object (no bed, tray, door or device) of that room; a door only
    // when nothing else takes them. None when no cell takes them. `avoid` is never chosen (the
    // cell units are moved off).
    Engine::CellCoord ChooseDropCell(const std::shared_ptr<const ResourceDefSO>& def, Engine::CellCoord near, int maxRadius,
                                     Engine::CellCoord avoid = Engine::CellCoord::None());
    // The kinds of cell a drop tries, in the order it tries them.
    enum class DropChoice { OntoStackInRoom, FreeInRoom, ObjectInRoom, FreeAnyRoom, AnyButDoor, Any };
    static constexpr DropChoice kDropChoices[] = {DropChoice::OntoStackInRoom, DropChoice::FreeInRoom,
                                                  DropChoice::ObjectInRoom, DropChoice::FreeAnyRoom,
                                                  DropChoice::AnyButDoor, DropChoice::Any};
    static constexpr bool IsInRoomChoice(DropChoice c) {
        return c == DropChoice::OntoStackInRoom || c == DropChoice::FreeInRoom || c == DropChoice::ObjectInRoom;
    }
    // How far out a drop looks when no cell within its own reach but a door takes the units.
    static constexpr int kFarDropRadius = 8;
    // The cell takes at least one unit and is of that kind (`room` for the in-room kinds).
    bool FitsDrop(const std::shared_ptr<const ResourceDefSO>& def, Engine::CellCoord cell, DropChoice choice, int room);
    // The room units put down on a cell belong in: its own, or for a sealing door the largest
    // room beside it; -1 for none.
    int DropRoomOf(Engine::CellCoord cell) const;
    // Removes up to `amount` units of a kind, in registry order, ignoring reservations.
    int TakeFromWorld(ResourceType type, int amount);

    void NotifyStackDestroyed(ResourceStack& stack);

    // One registry slot of a saved run: its stack and the units reserved on it.
    struct SavedSlot {
        SavedResourceStack stack;
        int reserved = 0;
    };

    // The slots and free slots of a capture, each record checked on its own (kinds, amounts,
    // reservations, no cell twice, the free slots exactly the empty ones); RestoreState also
    // checks that each stack can lie where it is on this ship.
    static bool ReadLayout(const Engine::Json& state, std::vector<std::optional<SavedSlot>>& slots,
                           std::vector<int>& free, std::string& reason);

    void CaptureSaveState(std::vector<SavedResourceStack>& outStacks) const;
    void ApplySaveState(const std::vector<SavedResourceStack>& stacks);

    // Run state: the registry slot by slot (kind, units, cell and reserved units of each stack)
    // with its free slots. The invariants: no stack holds or reserves a negative amount or reserves more
    // than it holds.
    std::string RunStateName() const override { return "resourceStacks"; }
    Engine::Json CaptureState() const override;
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    // The file's own list of stacks (type, amount, cell); reservations are in the state entry.
    void CaptureFileRecords(Run::SaveFileRecords& file) const override;
    void RestoreFileRecords(const Run::SaveFileRecords& file) override;
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>& broken) override;

private:
    bool FindNearestStack(Engine::CellCoord from, ResourceType type, int minUnits, bool walkableOnly,
                          const std::function<bool(Engine::CellCoord)>* accept, ResourceStack*& stack) const;
    bool IsInsideGrid(Engine::CellCoord cell) const;
    bool IsStackableGround(Engine::CellCoord cell) const;
    // Drop cells (ResourceDropCell.cpp): the first cell of a kind on one ring, and the nearest
    // cell but a door over a range of rings.
    Engine::CellCoord FirstOnRing(const std::shared_ptr<const ResourceDefSO>& def, Engine::CellCoord near, int r,
                                  DropChoice choice, int room, Engine::CellCoord avoid);
    Engine::CellCoord NearestButDoor(const std::shared_ptr<const ResourceDefSO>& def, Engine::CellCoord near, int first,
                                     int last, int room, Engine::CellCoord avoid);
    // The live stack at a cell; a registry entry holding a destroyed stack is removed.
    ResourceStack* LiveStackAtOrForget(Engine::CellCoord cell);
    Engine::Vec2 WorldPositionOf(Engine::CellCoord cell) const;
    ResourceStack* CreateStack(const std::shared_ptr<const ResourceDefSO>& def, int units, Engine::CellCoord cell);
    // A new stack object, not yet in the registry.
    ResourceStack* MakeStack(const std::shared_ptr<const ResourceDefSO>& def, int units, Engine::CellCoord cell);
    void RestoreLayout(const std::vector<std::optional<SavedSlot>>& slots, std::vector<int> free);

    std::map<ResourceType, std::shared_ptr<const ResourceDefSO>> _defByType;
    CellSlotMap<ResourceStack*> _stackAt;
    std::vector<ResourceStack*> _made;  // every stack object made here that still exists
};

}  // namespace Tolvaran::Core::Resources
