#include "Core/Resources/ResourceWorld.h"

#include <string>

#include "Core/Resources/ResourceStack.h"
#include "Engine/JsonRead.h"
#include "Run/StateHasher.h"

namespace Tolvaran::Core::Resources {

namespace {

std::string CellText(Engine::CellCoord c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

bool ReadSavedStack(const Engine::Json& record, SavedResourceStack& out, std::string& reason) {
    int type = 0;
    if (!Engine::ReadMember(record, "type", type, reason) || !Engine::ReadMember(record, "amount", out.amount, reason) ||
        !Engine::ReadMember(record, "x", out.cell.x, reason) || !Engine::ReadMember(record, "y", out.cell.y, reason))
        return false;
    if (type < 0 || type >= kResourceTypeCount) {
        reason = "unknown resource type " + std::to_string(type);
        return false;
    }
    out.type = static_cast<ResourceType>(type);
    return true;
}

}  // namespace

Engine::Json ResourceWorld::CaptureState() const {
    std::vector<SavedResourceStack> stacks;
    CaptureSaveState(stacks);
    Engine::Json out = Engine::Json::array();
    for (const auto& s : stacks)
        out.push_back({{"type", static_cast<int>(s.type)}, {"amount", s.amount}, {"x", s.cell.x}, {"y", s.cell.y}});
    return out;
}

bool ResourceWorld::RestoreState(const Engine::Json& state, std::string& reason) {
    if (!state.is_array()) {
        reason = "the stacks are not a list";
        return false;
    }
    std::vector<SavedResourceStack> stacks;
    for (const auto& record : state) {
        SavedResourceStack saved;
        if (!ReadSavedStack(record, saved, reason)) return false;
        stacks.push_back(saved);
    }
    ApplySaveState(stacks);
    return true;
}

void ResourceWorld::AddToStateHash(Run::StateHasher& hash) const {
    for (auto* stack : AllStacks()) {
        hash.AddInt(stack->Cell().x);
        hash.AddInt(stack->Cell().y);
        hash.AddInt(stack->Def() ? static_cast<int>(stack->Def()->resourceType) : -1);
        hash.AddInt(stack->Amount());
        hash.AddInt(stack->ReservedUnits());
    }
}

void ResourceWorld::AddToRunReport(Engine::Json& report) const {
    Engine::Json totals = Engine::Json::object();
    for (int i = 0; i < kResourceTypeCount; ++i) {
        auto type = static_cast<ResourceType>(i);
        totals[ResourceTypeName(type)] = GetTotal(type);
    }
    report["resources"] = totals;
}

void ResourceWorld::CheckInvariants(std::vector<std::string>& broken) {
    for (auto* stack : AllStacks()) {
        if (stack->Amount() < 0) broken.push_back("negative stack amount at " + CellText(stack->Cell()));
        if (stack->ReservedUnits() < 0) broken.push_back("negative stack reservation at " + CellText(stack->Cell()));
        if (stack->ReservedUnits() > stack->Amount())
            broken.push_back("stack reserves more than it holds at " + CellText(stack->Cell()));
    }
}

}  // namespace Tolvaran::Core::Resources
