#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Agents/CrewManager.h"
#include "Agents/PawnAgent.h"
#include "Construction/BuildController.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "Grid/GridData.h"
#include "Grid/GridFixture.h"
#include "Jobs/JobManager.h"
#include "Run/GameRunContext.h"

namespace Tolvaran::Agents::Testing {

// Room air the test sets by hand.
class FixedRoomOxygen : public IRoomOxygen {
public:
    float perTile = 1.0f;
    void Initialise(Grid::GridData*, Grid::RoomMap*) override {}
    float OxygenPerTileForRoom(int) const override { return perTile; }
    float AverageOxygenPerTile() const override { return perTile; }
};

class FixedPendingSave : public IPendingSaveLoader {
public:
    bool pending = false;
    bool HasPendingSave() const override { return pending; }
    bool ApplyPendingSave(std::string&) override { return true; }
};

// A scene with a small ship (every floor cell in room 0), a grid layout, a floor tile layer, a
// job board and a crew roster; optionally a run context with a chosen crew. Frames are 0.04 s.
struct CrewManagerFixture : ::testing::Test {
    static constexpr float kDt = 0.04f;

    Engine::Host host{Settings()};
    std::shared_ptr<Engine::CapturingSink> log = std::make_shared<Engine::CapturingSink>();
    // The ship, top row first (see GridFromMap); set before Load.
    std::vector<std::string> map{
        "#####",
        "#...#",
        "#...#",
        "#####",
    };
    FixedRoomOxygen oxygen;
    FixedPendingSave save;
    std::shared_ptr<GameRunContext::CrewList> chosenCrew;  // set: a run context hands it over
    DifficultyPreset difficulty = DifficultyPreset::UnstableEarth;
    std::function<void(CrewManager&)> configure;  // scene settings beyond the defaults

    CrewManager* crew = nullptr;
    Jobs::JobManager* jobs = nullptr;
    Construction::BuildController* build = nullptr;

    static Engine::HostSettings Settings() {
        Engine::HostSettings s;
        s.seed = 1;
        s.consoleLog = false;
        return s;
    }

    CrewManagerFixture() { host.log.AddSink(log); }

    Grid::GridData& Grid() { return *build->Grid(); }

    void SetRoomOfFloors(int roomId) {
        for (auto cell : Grid().AllCellsInBounds()) {
            Grid::CellData data = Grid().GetCell(cell);
            if (data.Type != Grid::CellType::Floor) continue;
            data.RoomId = roomId;
            Grid().OverwriteCellData(cell, data);
        }
    }

    // Builds the scene; the roster exists (and has drawn its random numbers) afterwards.
    void Load() {
        host.scenes.Register("T", [this](Engine::Scene& scene) {
            if (chosenCrew) {
                auto& context = GameRunContext::Ensure(scene);
                context.Config().difficulty = difficulty;
                context.SetStartingCrew(chosenCrew);
            }
            auto& layoutObject = scene.CreateObject("Grid");
            auto& layout = layoutObject.AddComponent<Engine::GridLayout>();
            auto& floor = scene.CreateObject("Floor", &layoutObject).AddComponent<Engine::TileLayer>();
            floor.layout = &layout;
            jobs = &scene.CreateObject("Jobs").AddComponent<Jobs::JobManager>();
            BuildShip(scene, floor);
            crew = &scene.CreateObject("Crew").AddComponent<CrewManager>();
            crew->jobManager = jobs;
            crew->gridLayout = &layout;
            crew->floorTileLayer = &floor;
            crew->build = build;
            crew->oxygenSim = &oxygen;
            crew->saveLoader = &save;
            if (configure) configure(*crew);
        });
        host.scenes.LoadScene("T");
    }

    void BuildShip(Engine::Scene& scene, Engine::TileLayer& floor) {
        build = &scene.CreateObject("Build").AddComponent<Construction::BuildController>();
        int width = 0;
        for (const auto& row : map) width = std::max(width, static_cast<int>(row.size()));
        build->gridSize = {width, static_cast<int>(map.size())};
        build->Tiles().floorLayer = &floor;
        build->jobManager = jobs;
        build->autoLoadBuildItems = false;
        build->InitialiseGrids();
        Grid::Testing::PaintGrid(Grid(), map, {0, 0, 0});
        SetRoomOfFloors(0);
    }

    void RunSeconds(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kDt) host.Step(kDt);
    }

    // Loads the scene and waits past the pawn placement delay.
    void LoadAndSpawn() {
        Load();
        RunSeconds(0.2f);
    }

    CrewMember& Member(int index) { return *crew->Crew().at(index); }
    PawnAgent& PawnOf(int index) { return *crew->GetPawnFor(&Member(index)); }

    // Whole days: a day of suit drain or refill, then the day's settlement.
    void Days(int n) {
        for (int i = 0; i < n; ++i) {
            crew->TickSuits(crew->secondsPerDay);
            crew->TickDay();
        }
    }
};

// A chosen crew of five as run setup hands it over.
inline std::shared_ptr<GameRunContext::CrewList> FiveChosen() {
    auto list = std::make_shared<GameRunContext::CrewList>();
    for (int i = 0; i < 5; ++i) {
        CrewMemberData d;
        d.id = "crew_000000" + std::to_string(i);
        d.name = "Chosen " + std::to_string(i);
        d.age = 30 + i;
        d.skills = {i, i + 1, i + 2, i + 3, i + 4};
        d.positiveTraitId = "industrious";
        d.negativeTraitId = "glutton";
        d.backgroundId = "dockworker";
        d.moodBias = i - 2;
        d.visualVariantId = "v0" + std::to_string(i + 5);
        list->push_back(d);
    }
    return list;
}

}  // namespace Tolvaran::Agents::Testing
