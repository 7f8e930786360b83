#include "Agents/CrewMember.h"
#include "Agents/PawnWorker.h"
#include "Agents/PawnWorkerSkills.h"
#include "Agents/PawnWorkerText.h"
#include "Construction/BuildController.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Jobs/JobManager.h"

// What finishing each kind of task does.

namespace Tolvaran::Agents {

using Jobs::TaskType;

namespace {

constexpr float kBuildBaseFailChance = 0.25f;
constexpr int kBotchedBuildXP = 5;
constexpr float kXpLabelSuppressSeconds = 1.25f;

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

int ConstructionXPFor(TaskType type) {
    switch (type) {
        case TaskType::BuildWall: return 15;
        case TaskType::BuildDoor: return 25;
        case TaskType::BuildHydro: return 20;
        case TaskType::BuildEngine:
        case TaskType::BuildCommand: return 40;
        case TaskType::BuildItem: return 20;
        default: return 10;  // scaffold, floor, conduit, device
    }
}

}  // namespace

// One row per kind of task that has an effect when finished; kinds without a row have none
// and count as done.
PawnWorker::CompletionStep PawnWorker::FindCompletionStep(TaskType type) {
    struct Row {
        TaskType type;
        CompletionStep complete;
    };
    static constexpr Row kSteps[] = {
        {TaskType::BuildScaffold, &PawnWorker::CompleteBuild},
        {TaskType::BuildFloor, &PawnWorker::CompleteBuild},
        {TaskType::BuildWall, &PawnWorker::CompleteBuild},
        {TaskType::BuildDoor, &PawnWorker::CompleteBuild},
        {TaskType::BuildHydro, &PawnWorker::CompleteBuild},
        {TaskType::BuildEngine, &PawnWorker::CompleteBuild},
        {TaskType::BuildCommand, &PawnWorker::CompleteBuild},
        {TaskType::BuildUtilityConduit, &PawnWorker::CompleteBuild},
        {TaskType::BuildUtilityDevice, &PawnWorker::CompleteBuild},
        {TaskType::BuildItem, &PawnWorker::CompleteBuild},
        {TaskType::PlantCrop, &PawnWorker::CompleteTrayTask},
        {TaskType::MaintainHydro, &PawnWorker::CompleteTrayTask},
        {TaskType::HarvestCrop, &PawnWorker::CompleteTrayTask},
        {TaskType::Deconstruct, &PawnWorker::CompleteDeconstruct},
        {TaskType::RepairHull, &PawnWorker::CompleteRepairHull},
        {TaskType::ExtinguishFire, &PawnWorker::CompleteExtinguish},
        {TaskType::LaunchMission, &PawnWorker::CompleteLaunchMission},
        {TaskType::HaulResource, &PawnWorker::CompleteHaul},
        {TaskType::Eat, &PawnWorker::CompleteEat},
        {TaskType::Sleep, &PawnWorker::CompleteSleep},
    };
    for (const Row& row : kSteps)
        if (row.type == type) return row.complete;
    return nullptr;
}

bool PawnWorker::CompleteTask(const Jobs::JobTaskPtr& task) {
    if (!task) return false;
    const CompletionStep complete = FindCompletionStep(task->Type);
    return complete ? (this->*complete)(*task) : true;
}

// A supply haul ends in its own steps (TickHaul), never through a completion.
bool PawnWorker::CompleteHaul(const Jobs::JobTask&) { return false; }

bool PawnWorker::CompleteDeconstruct(const Jobs::JobTask& t) {
    if (!_build) return false;  // the worker never runs without construction (CheckWiring)
    _build->DeconstructNow(t.Cell);
    return true;
}

bool PawnWorker::CompleteRepairHull(const Jobs::JobTask& t) {
    if (!_build) return false;
    _build->TryBuildNowFromBlueprint(t.Cell);
    _build->ClearBlueprintAt(t.Cell);
    _build->NotifyGridChanged();
    return true;
}

// Without a fire system nothing would be put out: the task fails rather than pass for done.
bool PawnWorker::CompleteExtinguish(const Jobs::JobTask& t) {
    if (!_fireSim) {
        GetHost().log.Error("PawnWorker: FireSystem not assigned (cannot ExtinguishFire).");
        return false;
    }
    _fireSim->ExtinguishAt(t.Cell);
    return true;
}

// The crew member's construction skill decides whether the build is botched; a botch leaves the
// blueprint standing and costs the task's work.
bool PawnWorker::CompleteBuild(const Jobs::JobTask& t) {
    int skill = _crew ? _crew->Construction : 0;
    if (!SkillCheck::Roll(GetHost().random, skill, kBuildBaseFailChance)) {
        GetHost().log.Info((_crew ? _crew->Name : std::string()) + " botched the build!");
        ShowBotchLabel();
        AwardConstructionXP(kBotchedBuildXP);
        return false;
    }
    if (!_build || !_build->TryBuildNowFromBlueprint(t.Cell)) return false;
    AwardConstructionXP(ConstructionXPFor(t.Type));
    return true;
}

bool PawnWorker::CompleteLaunchMission(const Jobs::JobTask& t) {
    if (!_mission) {
        GetHost().log.Error("PawnWorker: MissionManager not assigned (cannot LaunchMission).");
        return false;
    }
    if (_crew) _mission->LaunchFromTask(t, *_crew);
    if (_jobs) _jobs->ReleaseAllByPawnId(_pawnId);
    return true;
}

// One unit of raw food from the stack the task points at; fails when someone else took it.
bool PawnWorker::CompleteEat(const Jobs::JobTask& t) {
    Core::Resources::ResourceStack* stack = StackAt(t.Cell);
    if (!stack || !stack->Def()) return false;
    if (stack->Def()->resourceType != Core::ResourceType::RawFood || stack->Amount() <= 0) return false;
    stack->Take(1);
    if (_crew) {
        _crew->Hunger = Clamp01(_crew->Hunger + 0.5f);
        _crew->Morale = Clamp01(_crew->Morale + 0.05f);
    }
    return true;
}

// A bed rests best and cheers up; a dormitory tile rests well; bare floor rests less and gloomily.
bool PawnWorker::CompleteSleep(const Jobs::JobTask& t) {
    if (!_crew) return true;
    if (t.SleepSpotKind == static_cast<int>(SleepSpotType::Dorm)) {
        _crew->Sleep = Clamp01(_crew->Sleep + 0.7f);
    } else if (t.SleepSpotKind >= static_cast<int>(SleepSpotType::Floor)) {
        _crew->Sleep = Clamp01(_crew->Sleep + 0.45f);
        _crew->Morale = Clamp01(_crew->Morale - 0.08f);
    } else {
        _crew->Sleep = Clamp01(_crew->Sleep + 0.85f);
        _crew->Morale = Clamp01(_crew->Morale + 0.1f);
    }
    return true;
}

void PawnWorker::AwardConstructionXP(int amount) {
    if (!_crew) return;
    _crew->AddConstructionXP(amount);
    ShowXpLabel(amount);
}

void PawnWorker::AwardAgricultureXP(int amount) {
    if (!_crew) return;
    _crew->AddAgricultureXP(amount);
    ShowXpLabel(amount);
}

void PawnWorker::ShowXpLabel(int amount) {
    if (Now() < _needs.suppressXpLabelUntil) return;
    Say(Engine::Format("+{0} XP", {amount}), WorkerText::XpColor);
}

// A botch label hides the experience label that follows it.
void PawnWorker::ShowBotchLabel() {
    _needs.suppressXpLabelUntil = Now() + kXpLabelSuppressSeconds;
    Say("BOTCHED", WorkerText::BotchColor);
}

}  // namespace Tolvaran::Agents
