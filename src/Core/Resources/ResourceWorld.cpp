/*
 * Keeps the map from cells to stacks and answers spawning, searching, taking and saving through
 * it. A spawn checks the ground, then either tops up the live stack on the cell or makes a new
 * one, which is entered both in the map and in the list of made stacks. Destruction is delayed, so
 * a map entry can point to a stack already on its way out; searches skip such entries and the
 * spawn path removes them. Awake builds the kind map from the definitions, so a later change to
 * them needs RebuildDefinitionMap.
 */
#include "Core/Resources/ResourceWorld.h"

#include <algorithm>
#include <climits>

#include "Core/Resources/ResourceStack.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "Grid/GridData.h"

namespace Tolvaran::Core::Resources {

void ResourceWorld::Awake() {
    _stackAt.Clear();
    RebuildDefinitionMap();
}

void ResourceWorld::Start() {
    if (!grid) GetHost().log.Error("ResourceWorld: grid is not assigned.");
}

void ResourceWorld::OnDestroy() {
    // Stacks may outlive the registry when the scene is torn down; they must not call back.
    for (ResourceStack* stack : _made) stack->SetWorld(nullptr);
    _made.clear();
    _stackAt.Clear();
}

void ResourceWorld::RebuildDefinitionMap() {
    _defByType.clear();
    for (const auto& def : defs)
        if (def) _defByType[def->resourceType] = def;
}

std::shared_ptr<const ResourceDefSO> ResourceWorld::GetDef(ResourceType type) const {
    auto it = _defByType.find(type);
    return it == _defByType.end() ? nullptr : it->second;
}

bool ResourceWorld::TryGetStack(Engine::CellCoord cell, ResourceStack*& stack) const {
    stack = nullptr;
    return _stackAt.TryGet(cell, stack);
}

std::vector<ResourceStack*> ResourceWorld::AllStacks() const {
    std::vector<ResourceStack*> live;
    _stackAt.ForEach([&live](Engine::CellCoord, ResourceStack* stack) {
        if (stack && !stack->IsDestroyed()) live.push_back(stack);
    });
    return live;
}

int ResourceWorld::GetTotal(ResourceType type) const {
    int total = 0;
    for (ResourceStack* stack : AllStacks())
        if (stack->Def() && stack->Def()->resourceType == type) total += stack->Amount();
    return total;
}

bool ResourceWorld::TryFindNearestStack(Engine::CellCoord from, ResourceType type, int minUnits,
                                        ResourceStack*& stack) const {
    return FindNearestStack(from, type, minUnits, false, nullptr, stack);
}

bool ResourceWorld::TryFindNearestStackToPickUp(Engine::CellCoord from, ResourceType type, int minUnits,
                                                ResourceStack*& stack) const {
    return FindNearestStack(from, type, minUnits, true, nullptr, stack);
}

bool ResourceWorld::TryFindNearestStackWhere(Engine::CellCoord from, ResourceType type, int minUnits,
                                             const std::function<bool(Engine::CellCoord)>& accept,
                                             ResourceStack*& stack) const {
    return FindNearestStack(from, type, minUnits, false, &accept, stack);
}

// One scan serves the three public searches. A null or an empty accept means no filter, and
// without a grid the walkable test is skipped. Reserved units do not count: a stack of 20 with 15
// reserved fails a minUnits of 6.
bool ResourceWorld::FindNearestStack(Engine::CellCoord from, ResourceType type, int minUnits, bool walkableOnly,
                                     const std::function<bool(Engine::CellCoord)>* accept,
                                     ResourceStack*& stack) const {
    stack = nullptr;
    int best = INT_MAX;
    // Every live stack in slot order, as AllStacks lists them, without building the list.
    _stackAt.ForEach([&](Engine::CellCoord, ResourceStack* candidate) {
        if (!candidate || candidate->IsDestroyed()) return;
        if (!candidate->Def() || candidate->Def()->resourceType != type) return;
        if (candidate->AvailableUnits() < minUnits) return;
        if (walkableOnly && grid && !grid->PeekCell(candidate->Cell()).IsWalkable()) return;
        if (accept && *accept && !(*accept)(candidate->Cell())) return;
        int distance = Engine::ManhattanDistance(from, candidate->Cell());
        // Strictly smaller, so of two stacks at distance 4 the one met first stays.
        if (distance < best) {
            best = distance;
            stack = candidate;
        }
    });
    return stack != nullptr;
}

// Compares kinds, not definition objects, so stacks made from two definitions of one kind still
// merge; the limit used is that of the stack already lying there.
bool ResourceWorld::CanMerge(const ResourceDefSO* existing, const ResourceDefSO* incoming) {
    return existing && incoming && existing->stackable && incoming->stackable &&
           existing->resourceType == incoming->resourceType;
}

// A missing grid counts as outside, so callers may use grid without a null test once this returns
// true.
bool ResourceWorld::IsInsideGrid(Engine::CellCoord cell) const { return grid && grid->IsInsideBounds(cell); }

// Floor or scaffold the crew can reach: a stack dropped under a blocking object (a harvest
// beside an engine, fuel left over at a generator) could never be picked up again.
bool ResourceWorld::IsStackableGround(Engine::CellCoord cell) const {
    if (!IsInsideGrid(cell)) return false;
    const Grid::CellData& cd = grid->PeekCell(cell);
    return (cd.Type == Grid::CellType::Floor || cd.Type == Grid::CellType::Scaffold) && !cd.ObjectBlocksWalk;
}

// Not const, because it drops a stale entry. Without that, a cell whose stack was just emptied
// would look occupied until the object is really gone.
ResourceStack* ResourceWorld::LiveStackAtOrForget(Engine::CellCoord cell) {
    ResourceStack* stack = nullptr;
    if (!_stackAt.TryGet(cell, stack)) return nullptr;
    if (stack && !stack->IsDestroyed()) return stack;
    _stackAt.Remove(cell);
    return nullptr;
}

// True means at least one unit fits, not the whole amount: a stack of 49 with limit 50 accepts a
// request for 20.
bool ResourceWorld::CanAccept(const std::shared_ptr<const ResourceDefSO>& def, int amount, Engine::CellCoord cell) {
    if (amount <= 0 || !def || !grid) return false;
    if (!IsStackableGround(cell)) return false;
    ResourceStack* stack = LiveStackAtOrForget(cell);
    if (!stack) return true;
    return CanMerge(stack->Def().get(), def.get()) && stack->Amount() < stack->Def()->StackLimit();
}

// May place only part of the amount and still return true, so the caller must look at accepted.
// With limit 50, spawning 20 onto a stack of 45 gives accepted 5, and the other 15 stay with the
// caller.
bool ResourceWorld::TrySpawn(const std::shared_ptr<const ResourceDefSO>& def, int amount, Engine::CellCoord cell,
                             int& accepted) {
    accepted = 0;
    if (amount <= 0 || !def || !grid) return false;
    if (!IsStackableGround(cell)) return false;
    if (ResourceStack* stack = LiveStackAtOrForget(cell)) {
        if (!CanMerge(stack->Def().get(), def.get())) return false;
        accepted = stack->Add(amount);
        return accepted > 0;
    }
    if (!stackTemplate) return false;
    // A kind that cannot stack puts down one unit per call, whatever the amount.
    int units = def->stackable ? std::min(amount, def->StackLimit()) : 1;
    CreateStack(def, units, cell);
    accepted = units;
    return true;
}

ResourceStack* ResourceWorld::CreateStack(const std::shared_ptr<const ResourceDefSO>& def, int units,
                                          Engine::CellCoord cell) {
    ResourceStack* stack = MakeStack(def, units, cell);
    _stackAt.Set(cell, stack);
    return stack;
}

ResourceStack* ResourceWorld::MakeStack(const std::shared_ptr<const ResourceDefSO>& def, int units,
                                        Engine::CellCoord cell) {
    Engine::SceneObject* parent = stackParent ? stackParent : &Object();
    ResourceStack& stack = stackTemplate->Instantiate(GetScene(), parent);
    // The position must be set before Initialise, which places the label relative to it.
    stack.Object().position = WorldPositionOf(cell);
    stack.Initialise(def, units, cell);
    // From here on the stack reports its destruction to this world, which takes it out of _made
    // again.
    stack.SetWorld(this);
    _made.push_back(&stack);
    return &stack;
}

Engine::Vec2 ResourceWorld::WorldPositionOf(Engine::CellCoord cell) const {
    if (refTileLayer && refTileLayer->layout) return refTileLayer->layout->CellCenterWorld(cell);
    if (gridLayout) return gridLayout->CellToWorld(cell);
    return {};
}

int ResourceWorld::TakeFromWorld(ResourceType type, int amount) {
    int remaining = amount;
    // Walks a copied list, so stacks emptied on the way do not disturb the loop. Taking 30 from
    // stacks of 20 and 15 empties the first, leaves 5 in the second and returns 30.
    for (ResourceStack* stack : AllStacks()) {
        if (remaining <= 0) break;
        if (!stack->Def() || stack->Def()->resourceType != type) continue;
        remaining -= stack->Take(std::min(remaining, stack->Amount()));
    }
    return amount - std::max(0, remaining);
}

void ResourceWorld::NotifyStackDestroyed(ResourceStack& stack) {
    std::erase(_made, &stack);
    ResourceStack* held = nullptr;
    // The cell may already belong to a newer stack, spawned while this one waited for destruction,
    // so the entry is removed only if it still points to this stack.
    if (_stackAt.TryGet(stack.Cell(), held) && held == &stack) _stackAt.Remove(stack.Cell());
}

void ResourceWorld::CaptureSaveState(std::vector<SavedResourceStack>& outStacks) const {
    outStacks.clear();
    for (ResourceStack* stack : AllStacks())
        if (stack->Def() && stack->Amount() > 0)
            outStacks.push_back({stack->Def()->resourceType, stack->Amount(), stack->Cell()});
}

// Replaces the stacks on the ship with the saved ones. Records of no units or of a kind without a
// definition are skipped, and the others go through TrySpawn, so the ground and limit rules apply
// to them too. Reservations are not part of these records.
void ResourceWorld::ApplySaveState(const std::vector<SavedResourceStack>& stacks) {
    // Relies on Destroy only queueing the object: NotifyStackDestroyed erases from _made, which
    // would upset this loop if it ran at once.
    for (ResourceStack* stack : _made)
        if (!stack->Object().IsDestroyQueued()) GetScene().Destroy(stack->Object());
    // Frees the cells now, before the old objects are gone, so that saved stacks can be put down
    // on the same cells.
    _stackAt.Clear();
    for (const auto& saved : stacks) {
        auto def = GetDef(saved.type);
        if (saved.amount <= 0 || !def) continue;
        int accepted = 0;
        TrySpawn(def, saved.amount, saved.cell, accepted);
    }
}

}  // namespace Tolvaran::Core::Resources
