#pragma once
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "Construction/BuildController.h"
#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Grid/GridFixture.h"
#include "Jobs/JobManager.h"

namespace Tolvaran::UI::Testing {

inline Engine::HostSettings QuietHost() {
    Engine::HostSettings s;
    s.seed = 1;
    s.consoleLog = false;
    return s;
}

// A game-screen scene in miniature: camera, grid layout, job board and construction with a grid
// painted from a map (no catalogue). `extra` adds the components under test before it wakes.
struct ScreenScene {
    Engine::Host host{QuietHost()};
    std::shared_ptr<Engine::CapturingSink> log = std::make_shared<Engine::CapturingSink>();
    Engine::Camera2D* camera = nullptr;
    Engine::GridLayout* layout = nullptr;
    Jobs::JobManager* jobs = nullptr;
    Construction::BuildController* build = nullptr;

    ScreenScene() = default;
    ScreenScene(const std::vector<std::string>& map, const std::function<void(Engine::Scene&, ScreenScene&)>& extra) {
        Load(map, extra);
    }

    // Builds and wakes the scene. Scenes made by derived fixtures call it from their constructor
    // body, after their own members are initialised.
    void Load(const std::vector<std::string>& map, const std::function<void(Engine::Scene&, ScreenScene&)>& extra) {
        host.log.AddSink(log);
        host.scenes.Register("T", [this, map, extra](Engine::Scene& s) {
            camera = &s.CreateObject("Camera").AddComponent<Engine::Camera2D>();
            layout = &s.CreateObject("Grid").AddComponent<Engine::GridLayout>();
            jobs = &s.CreateObject("Jobs").AddComponent<Jobs::JobManager>();
            build = &s.CreateObject("Build").AddComponent<Construction::BuildController>();
            build->autoLoadBuildItems = false;
            build->jobManager = jobs;
            int width = 0;
            for (const auto& row : map) width = std::max(width, static_cast<int>(row.size()));
            build->gridSize = {width, static_cast<int>(map.size())};
            build->InitialiseGrids();
            Grid::Testing::PaintGrid(*build->Grid(), map, {0, 0, 0});
            if (extra) extra(s, *this);
        });
        host.scenes.LoadScene("T");
    }

    Grid::GridData& Grid() { return *build->Grid(); }
    Engine::Vec2 ScreenOf(Engine::CellCoord cell) const { return camera->WorldToScreen(layout->CellCenterWorld(cell)); }
    void Step(float dt = 1.0f / 60.0f) { host.Step(dt); }
};

}  // namespace Tolvaran::UI::Testing
