#include "Commands/CommandExecutor.h"
#include "Commands/UndoHistory.h"

#include <algorithm>
#include <cmath>

#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Save/GameSceneSave.h"
#include "Agents/BedAssignment.h"
#include "Agents/CrewManager.h"
#include "Sim/GameTimeController.h"
#include "Sim/Launch/LaunchController.h"
#include "Sim/Missions/MissionManager.h"
#include "Zones/ZoneManager.h"
#include "Zones/ZoneType.h"
#include "Jobs/JobManager.h"
#include "Sim/LifeSupport/AirlockController.h"
#include "Sim/LifeSupport/Airlocks.h"
#include "Sim/LifeSupport/CropDatabase.h"
#include "Sim/LifeSupport/HydroponicsSim.h"
#include "Sim/LifeSupport/TrayTasks.h"

namespace Tolvaran::Commands {

namespace {

// Cells of the rectangle between two corners, rows from the lowest y, x ascending.
template <typename Fn>
void ForEachCellInRect(Engine::CellCoord a, Engine::CellCoord b, Fn fn) {
    for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
        for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) fn(Engine::CellCoord{x, y, 0});
}

// The zone type a scenario names, or None.
Zones::ZoneType ZoneTypeNamed(const std::string& name) { return Zones::ZoneTypeFromName(name.c_str()); }

}  // namespace

bool CommandExecutor::CarryOut(const Command& action, std::string& reason) {
    if (_history && UndoHistory::IsUndoable(action.kind)) return CarryOutKeepingStep(action, reason);
    return CarryOutKind(action, reason);
}

bool CommandExecutor::CarryOutKind(const Command& action, std::string& reason) {
    switch (action.kind) {
        case CommandKind::Place: return Place(action, reason);
        case CommandKind::Cancel:
        case CommandKind::Deconstruct:
        case CommandKind::ToggleDoor: return ForEachCell(action, reason);
        case CommandKind::PaintZone: return Zone(action, true, reason);
        case CommandKind::EraseZone: return Zone(action, false, reason);
        case CommandKind::Speed:
        case CommandKind::Pause:
        case CommandKind::Resume: return Speed(action, reason);
        case CommandKind::Save: return Save(reason);
        case CommandKind::Load: return Load(action, reason);
        case CommandKind::Mission: return Mission(action, reason);
        case CommandKind::Launch: return Launch(reason);
        case CommandKind::SetCrop: return SetCrop(action, reason);
        case CommandKind::CycleAirlock: return CycleAirlock(action, reason);
        case CommandKind::AssignBed: return AssignBed(action, reason);
        case CommandKind::SetPriority: return SetPriority(action, reason);
        case CommandKind::QuickMission: return QuickMission(action, reason);
        case CommandKind::Undo: return Undo(reason);
        case CommandKind::Redo: return Redo(reason);
    }
    return false;
}

// As a drag over the map does: the item, turned by the command's rotation, on each cell once.
bool CommandExecutor::Place(const Command& action, std::string& reason) {
    auto* build = _scene.FindComponent<Construction::BuildController>();
    if (!build) {
        reason = "the scene has no construction controller";
        return false;
    }
    const Construction::BuildItemSO* item = build->Catalogue().FindBuildItemById(action.item);
    if (!item) {
        reason = "unknown item " + action.item;
        return false;
    }
    const auto rotation = static_cast<Construction::Rot4>((action.rotation / 90) % 4);
    Construction::BuildStroke stroke(*build);  // one revalidation for the whole rectangle
    if (!action.cells.empty()) {
        for (Engine::CellCoord c : action.cells) build->PlaceItemAt(*item, c, rotation);
        return true;
    }
    ForEachCellInRect(action.from, action.to, [&](Engine::CellCoord c) { build->PlaceItemAt(*item, c, rotation); });
    return true;
}

bool CommandExecutor::ForEachCell(const Command& action, std::string& reason) {
    auto* build = _scene.FindComponent<Construction::BuildController>();
    if (!build) {
        reason = "the scene has no construction controller";
        return false;
    }
    Construction::BuildStroke stroke(*build);
    ForEachCellInRect(action.from, action.to, [&](Engine::CellCoord c) {
        if (action.kind == CommandKind::Cancel) build->CancelBlueprintAt(c);
        else if (action.kind == CommandKind::Deconstruct) build->RequestDeconstruct(c, Construction::BuildController::kContextMenuDeconstructPriority);
        else build->ToggleDoorAt(c);
    });
    return true;
}

// As the zone tool does over a drag: paint (or erase) the zone on each cell of the rectangle;
// cells that are not floor or scaffold are left alone by the zone manager.
bool CommandExecutor::Zone(const Command& action, bool paint, std::string& reason) {
    auto* zones = _scene.FindComponent<Zones::ZoneManager>();
    if (!zones) {
        reason = "the scene has no zone manager";
        return false;
    }
    Zones::ZoneType type = ZoneTypeNamed(action.zone);
    if (type == Zones::ZoneType::None) {
        reason = "unknown zone " + action.zone;
        return false;
    }
    ForEachCellInRect(action.from, action.to, [&](Engine::CellCoord c) { zones->SetZone(c, type, paint); });
    return true;
}

// As the time controls do: pause, resume, or step the ladder to the wanted rung.
bool CommandExecutor::Speed(const Command& action, std::string& reason) {
    auto* time = Sim::GameTimeController::Instance(_scene.GetHost());
    if (!time) {
        reason = "the scene has no game speed controller";
        return false;
    }
    if (action.kind == CommandKind::Pause) {
        time->Pause();
        return true;
    }
    if (action.kind == CommandKind::Resume) {
        time->Resume();
        return true;
    }
    for (int guard = 0; guard < 16 && time->CurrentSpeed() < action.speed - 1e-4f; ++guard) time->SpeedUp();
    for (int guard = 0; guard < 16 && time->CurrentSpeed() > action.speed + 1e-4f; ++guard) time->SlowDown();
    if (time->IsPaused()) time->Resume();
    return true;
}

// As the missions panel's start button does: the site, the duration and the picked crew.
bool CommandExecutor::Mission(const Command& action, std::string& reason) {
    auto* missions = _scene.FindComponent<Sim::Missions::MissionManager>();
    auto* crew = _scene.FindComponent<Agents::CrewManager>();
    if (!missions || !crew) {
        reason = "the scene has no mission manager";
        return false;
    }
    std::vector<Agents::CrewMember*> members;
    for (int index : action.crew)
        if (index >= 0 && index < static_cast<int>(crew->Crew().size()))
            members.push_back(crew->Crew()[static_cast<std::size_t>(index)].get());
    return missions->RequestMissionFromSite(action.site, action.days, members, &reason);
}

// As the missions panel's quick buttons do: the first free crew member goes to a site of the focus.
bool CommandExecutor::QuickMission(const Command& action, std::string& reason) {
    auto* missions = _scene.FindComponent<Sim::Missions::MissionManager>();
    if (!missions) {
        reason = "the scene has no mission manager";
        return false;
    }
    const int focus = action.focus;
    if (focus < static_cast<int>(Sim::MissionFocus::Industrial) || focus > static_cast<int>(Sim::MissionFocus::FuelRaid)) {
        reason = "unknown mission focus " + std::to_string(focus);
        return false;
    }
    return missions->RequestMission(action.days, static_cast<Sim::MissionFocus>(focus), &reason);
}

// As the launch control's button does: the checklist's message when it refuses.
bool CommandExecutor::Launch(std::string& reason) {
    auto* launch = _scene.FindComponent<Sim::Launch::LaunchController>();
    if (!launch) {
        reason = "the scene has no launch controller";
        return false;
    }
    reason = launch->TryLaunch();
    return launch->Launched();
}

// As the in-game menu's Save does: the whole scene into the save file of the data folder.
bool CommandExecutor::Save(std::string& reason) {
    auto* save = _scene.FindComponent<Save::GameSceneSave>();
    if (!save) {
        reason = "the scene has no save slot";
        return false;
    }
    return save->SaveGame(reason);
}

// The save file read, checked and put into this scene at once (the in-game menu reloads the
// scene first; a scripted run keeps its scene). A refused file changes nothing.
bool CommandExecutor::Load(const Command& action, std::string& reason) {
    auto* save = _scene.FindComponent<Save::GameSceneSave>();
    if (!save) {
        reason = "the scene has no save slot";
        return false;
    }
    if (!save->QueueLoad(reason)) return false;
    if (!action.viaScene.empty()) {
        _scene.GetHost().scenes.LoadScene(action.viaScene);
        return true;
    }
    if (!save->ApplyPendingSave(reason)) return false;
    if (_history) _history->Clear();  // the loaded run has its own past
    return true;
}

// As the inspector's crop picker does on each tray of the rectangle (other cells are skipped).
bool CommandExecutor::SetCrop(const Command& action, std::string& reason) {
    auto* build = _scene.FindComponent<Construction::BuildController>();
    auto* hydro = _scene.FindComponent<Sim::LifeSupport::HydroponicsSim>();
    if (!build || !hydro || !hydro->cropDb) {
        reason = "the scene has no hydroponics with a crop catalogue";
        return false;
    }
    const Sim::LifeSupport::CropDefSO* crop = hydro->cropDb->Get(action.crop);
    if (!action.crop.empty() && !crop) {
        reason = "unknown crop " + action.crop;
        return false;
    }
    Jobs::JobManager* jobs = _scene.FindComponent<Jobs::JobManager>();
    ForEachCellInRect(action.from, action.to,
                      [&](Engine::CellCoord c) { Sim::LifeSupport::AssignCropToTray(*build, jobs, c, crop); });
    return true;
}

// As the inspector's airlock buttons do on a selected door.
bool CommandExecutor::CycleAirlock(const Command& action, std::string& reason) {
    auto* airlocks = _scene.FindComponent<Sim::LifeSupport::Airlocks>();
    if (!airlocks) {
        reason = "the scene has no airlocks";
        return false;
    }
    Sim::LifeSupport::AirlockController* airlock = airlocks->ControllerFor(action.from);
    if (!airlock) return true;  // no door there: the buttons are not shown
    if (action.toEVA) airlock->CycleToEVA();
    else airlock->CycleToInside();
    return true;
}

// As the inspector's bed picker does: the bed there becomes that crew member's (roster place -1
// frees it). A cell without a bed or a roster place nobody holds logs why and the run goes on.
bool CommandExecutor::AssignBed(const Command& action, std::string& reason) {
    auto* build = _scene.FindComponent<Construction::BuildController>();
    auto* crew = _scene.FindComponent<Agents::CrewManager>();
    if (!build || !build->Grid() || !crew) {
        reason = "the scene has no crew roster";
        return false;
    }
    if (action.member < 0) return Agents::FreeBed(*crew, *build->Grid(), action.from, reason);
    if (action.member >= static_cast<int>(crew->Crew().size())) {
        reason = "nobody holds roster place " + std::to_string(action.member) + " yet";
        return false;
    }
    Agents::CrewMember& member = *crew->Crew()[static_cast<std::size_t>(action.member)];
    return Agents::AssignCrewToBed(*crew, *build->Grid(), action.from, member, reason);
}

// As the priority buttons do: each real blueprint of the rectangle gets the priority, and so
// do the tasks posted for it; other cells are skipped.
bool CommandExecutor::SetPriority(const Command& action, std::string& reason) {
    auto* build = _scene.FindComponent<Construction::BuildController>();
    if (!build || !build->Grid()) {
        reason = "the scene has no construction controller";
        return false;
    }
    if (action.priority < kMinPriority || action.priority > kMaxPriority) {
        reason = "priority " + std::to_string(action.priority) + " is not between " + std::to_string(kMinPriority) +
                 " and " + std::to_string(kMaxPriority);
        return false;
    }
    Grid::GridData& grid = *build->Grid();
    Jobs::JobManager* jobs = _scene.FindComponent<Jobs::JobManager>();
    ForEachCellInRect(action.from, action.to, [&](Engine::CellCoord c) {
        if (!grid.IsInsideBounds(c)) return;
        Grid::CellData cd = grid.GetCell(c);
        if (!Construction::BuildController::IsRealBlueprint(cd)) return;
        cd.BlueprintPriority = action.priority;
        grid.OverwriteCellData(c, cd);
        if (jobs) jobs->SetPriorityAtCell(c, action.priority);
    });
    return true;
}

}  // namespace Tolvaran::Commands
