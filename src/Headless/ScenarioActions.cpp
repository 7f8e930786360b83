#include "Headless/ScenarioActions.h"
#include "Save/GameSceneSave.h"

#include <algorithm>
#include <cmath>

#include "Build/BuildController.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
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

namespace Tolvaran::Headless {

namespace {

// Cells of the rectangle between two corners, rows from the lowest y, x ascending.
template <typename Fn>
void ForEachCellInRect(Engine::CellCoord a, Engine::CellCoord b, Fn fn) {
    for (int y = std::min(a.y, b.y); y <= std::max(a.y, b.y); ++y)
        for (int x = std::min(a.x, b.x); x <= std::max(a.x, b.x); ++x) fn(Engine::CellCoord{x, y, 0});
}

// The zone type a scenario names, or None.
Zones::ZoneType ZoneTypeNamed(const std::string& name) {
    for (int z = Zones::kFirstZoneType; z <= Zones::kLastZoneType; ++z)
        if (name == Zones::ZoneTypeName(static_cast<Zones::ZoneType>(z))) return static_cast<Zones::ZoneType>(z);
    return Zones::ZoneType::None;
}

}  // namespace

ScenarioLimits LimitsForGameScene(Engine::Scene& scene) {
    ScenarioLimits limits;
    for (int z = Zones::kFirstZoneType; z <= Zones::kLastZoneType; ++z)
        limits.zoneNames.push_back(Zones::ZoneTypeName(static_cast<Zones::ZoneType>(z)));
    auto* build = scene.FindComponent<Build::BuildController>();
    if (!build) return limits;
    limits.gridOrigin = build->originCell;
    limits.gridWidth = build->gridSize.x;
    limits.gridHeight = build->gridSize.y;
    limits.itemExists = [build](const std::string& id) { return build->Catalogue().FindBuildItemById(id) != nullptr; };
    limits.whyItemMissing = [build](const std::string& id) { return build->Catalogue().SkippedFileReason(id); };
    if (auto* hydro = scene.FindComponent<Sim::LifeSupport::HydroponicsSim>(); hydro && hydro->cropDb) {
        const Sim::LifeSupport::CropDatabase* crops = hydro->cropDb;
        limits.cropExists = [crops](const std::string& id) { return crops->Get(id) != nullptr; };
    }
    return limits;
}

bool ScenarioActions::Apply(const ScenarioAction& action, std::string& reason) {
    switch (action.kind) {
        case ActionKind::Place: return Place(action, reason);
        case ActionKind::Cancel:
        case ActionKind::Deconstruct:
        case ActionKind::ToggleDoor: return ForEachCell(action, reason);
        case ActionKind::PaintZone: return Zone(action, true, reason);
        case ActionKind::EraseZone: return Zone(action, false, reason);
        case ActionKind::Speed:
        case ActionKind::Pause:
        case ActionKind::Resume: return Speed(action, reason);
        case ActionKind::Save: return Save(reason);
        case ActionKind::Load: return Load(reason);
        case ActionKind::Mission: return Mission(action, reason);
        case ActionKind::Launch: return Launch(reason);
        case ActionKind::SetCrop: return SetCrop(action, reason);
        case ActionKind::CycleAirlock: return CycleAirlock(action, reason);
        case ActionKind::AssignBed: return AssignBed(action, reason);
    }
    return false;
}

// As the build dock and a drag over the map do: pick the item, turn it, designate each cell once.
bool ScenarioActions::Place(const ScenarioAction& action, std::string& reason) {
    auto* build = _scene.FindComponent<Build::BuildController>();
    if (!build) {
        reason = "the scene has no construction controller";
        return false;
    }
    const Build::BuildItemSO* item = build->Catalogue().FindBuildItemById(action.item);
    if (!item) {
        reason = "unknown item " + action.item;
        return false;
    }
    build->SetActiveBuildItem(item);
    build->SetPlacementRot(static_cast<Build::Rot4>((action.rotation / 90) % 4));
    Build::BuildStroke stroke(*build);  // one revalidation for the whole rectangle
    ForEachCellInRect(action.from, action.to, [&](Engine::CellCoord c) { build->PlaceActiveItemAt(c); });
    return true;
}

bool ScenarioActions::ForEachCell(const ScenarioAction& action, std::string& reason) {
    auto* build = _scene.FindComponent<Build::BuildController>();
    if (!build) {
        reason = "the scene has no construction controller";
        return false;
    }
    Build::BuildStroke stroke(*build);
    ForEachCellInRect(action.from, action.to, [&](Engine::CellCoord c) {
        if (action.kind == ActionKind::Cancel) build->CancelBlueprintAt(c);
        else if (action.kind == ActionKind::Deconstruct) build->RequestDeconstruct(c, Build::BuildController::kContextMenuDeconstructPriority);
        else build->ToggleDoorAt(c);
    });
    return true;
}

// As the zone tool does over a drag: paint (or erase) the zone on each cell of the rectangle;
// cells that are not floor or scaffold are left alone by the zone manager.
bool ScenarioActions::Zone(const ScenarioAction& action, bool paint, std::string& reason) {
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
bool ScenarioActions::Speed(const ScenarioAction& action, std::string& reason) {
    auto* time = Sim::GameTimeController::Instance(_scene.GetHost());
    if (!time) {
        reason = "the scene has no game speed controller";
        return false;
    }
    if (action.kind == ActionKind::Pause) {
        time->Pause();
        return true;
    }
    if (action.kind == ActionKind::Resume) {
        time->Resume();
        return true;
    }
    for (int guard = 0; guard < 16 && time->CurrentSpeed() < action.speed - 1e-4f; ++guard) time->SpeedUp();
    for (int guard = 0; guard < 16 && time->CurrentSpeed() > action.speed + 1e-4f; ++guard) time->SlowDown();
    if (time->IsPaused()) time->Resume();
    return true;
}

// As the missions panel's start button does: the site, the duration and the picked crew.
bool ScenarioActions::Mission(const ScenarioAction& action, std::string& reason) {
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

// As the launch control's button does: the checklist's message when it refuses.
bool ScenarioActions::Launch(std::string& reason) {
    auto* launch = _scene.FindComponent<Sim::Launch::LaunchController>();
    if (!launch) {
        reason = "the scene has no launch controller";
        return false;
    }
    reason = launch->TryLaunch();
    return launch->Launched();
}

// As the in-game menu's Save does: the whole scene into the save file of the data folder.
bool ScenarioActions::Save(std::string& reason) {
    auto* save = _scene.FindComponent<Save::GameSceneSave>();
    if (!save) {
        reason = "the scene has no save slot";
        return false;
    }
    return save->SaveGame(reason);
}

// The save file read, checked and put into this scene at once (the in-game menu reloads the
// scene first; a scripted run keeps its scene). A refused file changes nothing.
bool ScenarioActions::Load(std::string& reason) {
    auto* save = _scene.FindComponent<Save::GameSceneSave>();
    if (!save) {
        reason = "the scene has no save slot";
        return false;
    }
    if (!save->QueueLoad(reason)) return false;
    return save->ApplyPendingSave(reason);
}

// As the inspector's crop picker does on each tray of the rectangle (other cells are skipped).
bool ScenarioActions::SetCrop(const ScenarioAction& action, std::string& reason) {
    auto* build = _scene.FindComponent<Build::BuildController>();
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
bool ScenarioActions::CycleAirlock(const ScenarioAction& action, std::string& reason) {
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

// As the inspector's bed picker does: the bed there becomes that crew member's. A cell without a
// bed or a roster place nobody holds logs why and the run goes on.
bool ScenarioActions::AssignBed(const ScenarioAction& action, std::string& reason) {
    auto* build = _scene.FindComponent<Build::BuildController>();
    auto* crew = _scene.FindComponent<Agents::CrewManager>();
    if (!build || !build->Grid() || !crew) {
        reason = "the scene has no crew roster";
        return false;
    }
    if (action.member >= static_cast<int>(crew->Crew().size())) {
        reason = "nobody holds roster place " + std::to_string(action.member) + " yet";
        return false;
    }
    Agents::CrewMember& member = *crew->Crew()[static_cast<std::size_t>(action.member)];
    return Agents::AssignCrewToBed(*crew, *build->Grid(), action.from, member, reason);
}

}  // namespace Tolvaran::Headless
