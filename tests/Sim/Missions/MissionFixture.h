/*
 * Builds a small ship in which the crew, the resource world and the MissionManager are wired to
 * each other, so that a test can run missions day by day without waiting for anyone to walk. A
 * test first changes map or crewSize if it needs to, then calls SetUpScene; missions and world
 * stay null until the configure callback set there has run. Launches go through LaunchFromTask,
 * with a hand-made task or with those of a requested plan, and NewDays counts the missions down.
 * Results are read back from world and from the recorded alerts.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Agents/CrewManagerFixture.h"
#include "Core/Resources/ResourceDefSO.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceStackTemplate.h"
#include "Core/Resources/ResourceWorld.h"
#include "Sim/Alerts/AlertSink.h"
#include "Sim/Missions/MissionManager.h"

namespace Tolvaran::Sim::Missions::Testing {

using Agents::CrewMember;
using Engine::CellCoord;

// Alerts are copied in order and not cleared, so Has also finds those from earlier days.
class RecordingAlerts : public Alerts::IAlertSink {
public:
    std::vector<Alerts::AlertData> pushed;
    void Push(const Alerts::AlertData& alert) override { pushed.push_back(alert); }
    bool Has(const std::string& text) const {
        for (const auto& a : pushed)
            if (a.Message.find(text) != std::string::npos) return true;
        return false;
    }
};

// The id doubles as the display name. With 50 units to a stack a larger reward has to spread out:
// 180 units need four stacks.
inline std::shared_ptr<const Core::Resources::ResourceDefSO> Def(const char* id, Core::ResourceType type) {
    auto def = std::make_shared<Core::Resources::ResourceDefSO>();
    def->id = id;
    def->displayName = id;
    def->resourceType = type;
    def->stackLimit = 50;
    def->stackable = true;
    return def;
}

// A walled ship with a 2x2 Command Core ('C' cells), a crew roster whose workers launch through
// the mission manager, a resource world for rewards and an alert sink. 'C' cells are floor
// carrying the walk-blocking core.
struct MissionFixture : Agents::Testing::CrewManagerFixture {
    RecordingAlerts alerts;
    MissionManager* missions = nullptr;
    Core::Resources::ResourceWorld* world = nullptr;
    // Read when the configure callback runs, so a change after SetUpScene has no effect.
    int crewSize = 3;

    // Tests build extra ships of their own from this fixture.
    void TestBody() override {}

    // Set in the constructor so that a test can replace the map before SetUpScene. The core here
    // is ringed by 12 floor cells, so crew can stand on any side of it.
    MissionFixture() {
        map = {
            "##########",
            "#........#",
            "#..CC....#",
            "#..CC....#",
            "#........#",
            "##########",
        };
    }

    void SetUpScene() {
        // The scene is handed over only inside this callback, so whatever lives in it is created
        // here. It captures this fixture, which must therefore stay at its address.
        configure = [this](Agents::CrewManager& c) {
            c.startingCrew = crewSize;
            PlaceCommandCells();
            Engine::Scene& scene = c.GetScene();
            world = &scene.CreateObject("Resources").AddComponent<Core::Resources::ResourceWorld>();
            world->gridLayout = c.gridLayout;
            world->refTileLayer = c.floorTileLayer;
            world->grid = build->Grid();
            world->stackTemplate = std::make_shared<Core::Resources::ResourceStackTemplate>();
            world->defs = {Def("Alloys", Core::ResourceType::Alloys), Def("Electronics", Core::ResourceType::Electronics),
                           Def("Substrate", Core::ResourceType::Substrate), Def("Fuel", Core::ResourceType::Fuel),
                           Def("RawFood", Core::ResourceType::RawFood)};
            build->resourceWorld = world;
            missions = &scene.CreateObject("Missions").AddComponent<MissionManager>();
            missions->crewManager = &c;
            missions->build = build;
            missions->jobs = jobs;
            missions->resourceWorld = world;
            missions->alerts = &alerts;
            c.missionManager = missions;
            c.resourceWorld = world;
        };
        LoadAndSpawn();
    }

    void PlaceCommandCells() {
        const int height = static_cast<int>(map.size());
        for (int row = 0; row < height; ++row)
            for (int col = 0; col < static_cast<int>(map[row].size()); ++col) {
                if (map[row][col] != 'C') continue;
                // The cell is overwritten as a whole, so each field that should differ from the
                // default has to be set here.
                Grid::CellData d;
                d.Type = Grid::CellType::Floor;
                d.Object = Grid::ObjectType::Command;
                d.ObjectBlocksWalk = true;
                d.ObjectItemId = "command_core";
                d.RoomId = 0;
                Grid().OverwriteCellData(Grid::Testing::MapCell(col, row, height), d);
            }
    }

    int Total(Core::ResourceType type) const { return world->GetTotal(type); }

    // Keeps the order and any repeats of the indices, which lets a test hand in duplicates on
    // purpose.
    std::vector<CrewMember*> Crew(std::initializer_list<int> indices) {
        std::vector<CrewMember*> out;
        for (int i : indices) out.push_back(&Member(i));
        return out;
    }

    // Puts crew straight on an active mission of the given focus and length.
    void StartDirectly(std::vector<CrewMember*> crew, MissionFocus focus, int days) {
        // The tasks carry no plan id, so each member leaves on a mission of their own: two members
        // give two missions, not one shared by two.
        for (CrewMember* m : crew) {
            Jobs::JobTask task(Jobs::TaskType::LaunchMission, {}, nullptr, 8, 2.0f);
            task.MissionDurationDays = days;
            task.MissionFocus = focus;
            missions->LaunchFromTask(task, *m);
        }
    }

    // Requests a mission from a site and lets every member reach the launch point at once.
    void LaunchPlanNow(int siteId, int days, std::vector<CrewMember*> crew) {
        std::string reason;
        ASSERT_TRUE(missions->RequestMissionFromSite(siteId, days, crew, &reason)) << reason;
        // A copy, because the plan leaves the pending list once its crew have launched, and a
        // reference into that list would then dangle.
        PendingLaunch plan = missions->PendingLaunches().back();
        for (std::size_t i = 0; i < plan.AssignedCrew.size(); ++i)
            missions->LaunchFromTask(*plan.LaunchTasks[i], *plan.AssignedCrew[i]);
    }

    // Steps only the mission manager's day. No frame runs, so pawns do not walk and the scene does
    // not update in between.
    void NewDays(int n) {
        for (int i = 0; i < n; ++i) missions->OnNewDay(missions->CurrentDay() + 1);
    }
};

}  // namespace Tolvaran::Sim::Missions::Testing
