/*
 * Saves and restores the resource stacks lying on the map, and describes them for state hashes,
 * run reports and rule checks. The file records carry a plain list of stacks, while the JSON state
 * adds what that list lacks: slot positions, the order of the free slots and the reserved units.
 * Reading the JSON state goes through ReadLayout and then RestoreState, which refuse a bad record
 * with a reason, and only after both does RestoreLayout touch the registry. It reuses stacks
 * already lying on their saved cells, so the JSON state can be applied on top of the file records.
 */
#include "Core/Resources/ResourceWorld.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "Core/Resources/ResourceStack.h"
#include "Engine/CellText.h"
#include "Engine/JsonRead.h"
#include "Engine/Scene.h"
#include "Engine/SceneObject.h"
#include "Run/SaveFileRecords.h"
#include "Run/StateHasher.h"

namespace Tolvaran::Core::Resources {

namespace {

using Engine::CellText;

// On false `out` may be half filled, since amount and cell are written before the type is checked,
// so callers must drop it.
bool ReadSavedStack(const Engine::Json& record, SavedResourceStack& out, std::string& reason) {
    int type = 0;
    if (!Engine::ReadMember(record, "type", type, reason) || !Engine::ReadMember(record, "amount", out.amount, reason) ||
        !Engine::ReadMember(record, "x", out.cell.x, reason) || !Engine::ReadMember(record, "y", out.cell.y, reason))
        return false;
    // Checked while still a plain number, before the cast: 0 to kResourceTypeCount - 1 pass, -1
    // and kResourceTypeCount itself do not.
    if (type < 0 || type >= kResourceTypeCount) {
        reason = "unknown resource type " + std::to_string(type);
        return false;
    }
    out.type = static_cast<ResourceType>(type);
    return true;
}

}  // namespace

namespace {

// More slots than the largest ship has cells: a longer list is a damaged record.
constexpr std::size_t kMaxSlots = 512 * 512;

bool ReadSlot(const Engine::Json& record, ResourceWorld::SavedSlot& out, std::string& reason) {
    if (!ReadSavedStack(record, out.stack, reason) || !Engine::ReadMember(record, "reserved", out.reserved, reason))
        return false;
    // An empty slot is written as null, so a record without units is refused. A stack may be
    // reserved in full: 5 of 5 passes, 6 of 5 does not.
    if (out.stack.amount <= 0 || out.reserved < 0 || out.reserved > out.stack.amount) {
        reason = "a stack of no units or reserving more than it holds at " + CellText(out.stack.cell);
        return false;
    }
    // A first bound that needs no definition; RestoreState later compares the amount with the
    // limit of the stack's own kind.
    if (out.stack.amount > kMaxStackLimit) {
        reason = "a stack of more units than any kind holds at " + CellText(out.stack.cell);
        return false;
    }
    return true;
}

// The free slots must be exactly the empty ones, each once.
bool FreeSlotsMatch(const std::vector<int>& free, const std::vector<bool>& empty) {
    std::vector<bool> seen(empty.size(), false);
    std::size_t emptyCount = 0;
    for (bool e : empty) emptyCount += e ? 1 : 0;
    // Once the counts agree, a list with no occupied, repeated or out-of-range index must name
    // each empty slot. With slots 1 and 2 of three empty, {2, 1} passes, {1} fails by its count
    // and {1, 1} fails at the second 1.
    if (free.size() != emptyCount) return false;
    for (int slot : free) {
        if (slot < 0 || slot >= static_cast<int>(empty.size())) return false;
        const auto i = static_cast<std::size_t>(slot);
        if (!empty[i] || seen[i]) return false;
        seen[i] = true;
    }
    return true;
}

}  // namespace

// The registry as it lies: every slot in order (null for a free one) with its stack's kind,
// units and reserved units, and the free slots in the order they are handed out again. The
// slot order decides every tie between stacks, so a loaded run walks them as the saved one did.
void ResourceWorld::CaptureFileRecords(Run::SaveFileRecords& file) const {
    if (auto* saved = file.Find<SavedStacks>()) CaptureSaveState(saved->stacks);
}

void ResourceWorld::RestoreFileRecords(const Run::SaveFileRecords& file) {
    // Without a SavedStacks record in the file the stacks on the map are left as they are.
    if (const auto* saved = file.Find<SavedStacks>()) ApplySaveState(saved->stacks);
}

Engine::Json ResourceWorld::CaptureState() const {
    Engine::Json slots = Engine::Json::array();
    std::vector<int> free = _stackAt.FreeSlots();
    const auto layout = _stackAt.Slots();
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const ResourceStack* stack = layout[i] ? layout[i]->second : nullptr;
        if (!stack || stack->IsDestroyed() || !stack->Def()) {
            // The null keeps later records at their own slot index. If slot 0 is live, slot 1
            // destroyed and slot 2 already free, the result is slots [record, null, null] and free
            // [2, 1], which FreeSlotsMatch accepts; without the push below, slot 1 would be empty
            // but not listed.
            slots.push_back(nullptr);
            // A destroyed stack's slot is freed at the end of its frame.
            if (layout[i]) free.push_back(static_cast<int>(i));
            continue;
        }
        slots.push_back({{"type", static_cast<int>(stack->Def()->resourceType)},
                         {"amount", stack->Amount()},
                         {"x", stack->Cell().x},
                         {"y", stack->Cell().y},
                         {"reserved", stack->ReservedUnits()}});
    }
    return {{"slots", std::move(slots)}, {"free", std::move(free)}};
}

bool ResourceWorld::ReadLayout(const Engine::Json& state, std::vector<std::optional<SavedSlot>>& slots,
                               std::vector<int>& free, std::string& reason) {
    const Engine::Json* list = state.is_object() && state.contains("slots") ? &state.at("slots") : nullptr;
    if (!list || !list->is_array() || list->size() > kMaxSlots) {
        reason = "field \"slots\" is missing, not a list or too long";
        return false;
    }
    if (!Engine::ReadMember(state, "free", free, reason)) return false;
    slots.clear();
    std::vector<bool> empty;
    std::unordered_set<Engine::CellCoord> cells;
    for (const auto& record : *list) {
        // One flag per record, occupied or not, so flag i speaks of slot i when the free list is
        // checked.
        empty.push_back(record.is_null());
        if (record.is_null()) {
            slots.emplace_back();
            continue;
        }
        SavedSlot saved;
        if (!ReadSlot(record, saved, reason)) return false;
        // RestoreLayout looks stacks up by cell, so a cell may belong to one slot at most.
        if (!cells.insert(saved.stack.cell).second) {
            reason = "two stacks at " + CellText(saved.stack.cell);
            return false;
        }
        slots.emplace_back(saved);
    }
    if (!FreeSlotsMatch(free, empty)) {
        reason = "the free slots are not the empty ones";
        return false;
    }
    return true;
}

// Every slot is read and checked before anything changes. The stacks the file's own list
// already laid are kept (their objects stay) and put in their saved slots.
bool ResourceWorld::RestoreState(const Engine::Json& state, std::string& reason) {
    std::vector<std::optional<SavedSlot>> slots;
    std::vector<int> free;
    if (!ReadLayout(state, slots, free, reason)) return false;
    for (const auto& slot : slots) {
        if (!slot) continue;
        const auto def = GetDef(slot->stack.type);
        // A kind whose limit is 0 or less still allows a stack of one unit.
        if (!def || slot->stack.amount > std::max(1, def->StackLimit()) || !IsStackableGround(slot->stack.cell)) {
            reason = "a stack that cannot lie at " + CellText(slot->stack.cell);
            return false;
        }
    }
    RestoreLayout(slots, std::move(free));
    return true;
}

void ResourceWorld::RestoreLayout(const std::vector<std::optional<SavedSlot>>& slots, std::vector<int> free) {
    // Stacks not yet claimed by a saved slot, by cell. Whatever is left here after the loop has no
    // place in the saved layout.
    std::unordered_map<Engine::CellCoord, ResourceStack*> lying;
    for (ResourceStack* stack : AllStacks()) lying[stack->Cell()] = stack;
    CellSlotMap<ResourceStack*>::SlotList layout;
    for (const auto& slot : slots) {
        if (!slot) {
            layout.emplace_back();
            continue;
        }
        const SavedResourceStack& saved = slot->stack;
        const auto def = GetDef(saved.type);
        ResourceStack* stack = nullptr;
        auto it = lying.find(saved.cell);
        // A stack of the same kind keeps its object and takes the saved amount. If another kind
        // lies there, a new stack is made and the old one stays in `lying`, to be destroyed below.
        if (it != lying.end() && it->second->Def() == def) {
            stack = it->second;
            lying.erase(it);
            stack->SetAmount(saved.amount);
        } else {
            stack = MakeStack(def, saved.amount, saved.cell);
        }
        // Earlier reservations are dropped first so that the saved count replaces them: 3 held and
        // 2 saved must end as 2, not 5.
        stack->Unreserve(stack->ReservedUnits());
        stack->ReserveUpTo(slot->reserved);
        layout.emplace_back(std::pair(saved.cell, stack));
    }
    for (auto& [cell, stack] : lying)
        if (!stack->Object().IsDestroyQueued()) GetScene().Destroy(stack->Object());
    // Comes last, when each occupied slot has its stack: position in `layout` is the saved slot
    // number, and `free` keeps its saved order.
    _stackAt.Restore(std::move(layout), std::move(free));
}

void ResourceWorld::AddToStateHash(Run::StateHasher& hash) const {
    for (auto* stack : AllStacks()) {
        hash.AddInt(stack->Cell().x);
        hash.AddInt(stack->Cell().y);
        // Resource types count from 0, so -1 cannot be mistaken for one when a stack has no
        // definition.
        hash.AddInt(stack->Def() ? static_cast<int>(stack->Def()->resourceType) : -1);
        hash.AddInt(stack->Amount());
        hash.AddInt(stack->ReservedUnits());
    }
}

void ResourceWorld::AddToRunReport(Engine::Json& report) const {
    Engine::Json totals = Engine::Json::object();
    // Goes over the types rather than the stacks, so a type with nothing lying about still gets
    // its entry.
    for (int i = 0; i < kResourceTypeCount; ++i) {
        auto type = static_cast<ResourceType>(i);
        totals[ResourceTypeName(type)] = GetTotal(type);
    }
    report["resources"] = totals;
}

// Adds to `broken` and goes on, so one stack can give several lines: amount -1 with 0 reserved is
// both a negative amount and a reservation above what it holds.
void ResourceWorld::CheckInvariants(std::vector<std::string>& broken) {
    for (auto* stack : AllStacks()) {
        if (stack->Amount() < 0) broken.push_back("negative stack amount at " + CellText(stack->Cell()));
        if (stack->ReservedUnits() < 0) broken.push_back("negative stack reservation at " + CellText(stack->Cell()));
        if (stack->ReservedUnits() > stack->Amount())
            broken.push_back("stack reserves more than it holds at " + CellText(stack->Cell()));
    }
}

}  // namespace Tolvaran::Core::Resources
