/*
 * Builds a small scene for zone tests: a grid painted from a text map, a camera and layout to turn
 * cells into screen points, and a zone manager with its tile layers. Load registers the scene's
 * builder and loads it at once, so the component pointers are set when it returns. A derived
 * fixture default-constructs this one and calls Load itself, once its own members exist.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Construction/BuildController.h"
#include "Engine/Camera2D.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "Grid/GridFixture.h"
#include "Zones/ZoneManager.h"

namespace Tolvaran::Zones::Testing {

// A scene with construction's grid painted from a map, a camera, a grid layout and a zone
// manager with a layer for every zone type.
struct ZoneScene {
    Engine::Host host{Settings()};
    std::shared_ptr<Engine::CapturingSink> log = std::make_shared<Engine::CapturingSink>();
    Construction::BuildController* build = nullptr;
    ZoneManager* zones = nullptr;
    Engine::Camera2D* camera = nullptr;
    Engine::GridLayout* layout = nullptr;
    std::vector<Engine::TileLayer*> layers;  // index = zone type value - 1

    static Engine::HostSettings Settings() {
        Engine::HostSettings s;
        s.seed = 1;
        s.consoleLog = false;
        return s;
    }

    // `extra` adds objects to the scene before it wakes.
    ZoneScene() = default;
    explicit ZoneScene(const std::vector<std::string>& map,
                       const std::function<void(Engine::Scene&, ZoneScene&)>& extra = {}) {
        Load(map, extra);
    }

    // Builds and wakes the scene; derived fixtures call it from their constructor body.
    void Load(const std::vector<std::string>& map, const std::function<void(Engine::Scene&, ZoneScene&)>& extra = {}) {
        host.log.AddSink(log);
        // The builder captures this and fills the fixture's pointers, so the fixture must stay at
        // the same address from here on.
        host.scenes.Register("T", [this, map, extra](Engine::Scene& s) {
            camera = &s.CreateObject("Camera").AddComponent<Engine::Camera2D>();
            layout = &s.CreateObject("Grid").AddComponent<Engine::GridLayout>();
            build = &s.CreateObject("Build").AddComponent<Construction::BuildController>();
            build->autoLoadBuildItems = false;
            // The width comes from the first row, so the map needs at least one row and the others
            // should match its length. The size must be set before InitialiseGrids, and the grid
            // must exist before it is painted.
            build->gridSize = {static_cast<int>(map.front().size()), static_cast<int>(map.size())};
            build->InitialiseGrids();
            Grid::Testing::PaintGrid(*build->Grid(), map, {0, 0, 0});
            zones = &s.CreateObject("Zones").AddComponent<ZoneManager>();
            zones->build = build;
            // Addresses of the manager's own layer pointers, so one loop can create and assign
            // them. Their order must follow the zone type values, because Layer() looks a layer up
            // by value minus one.
            Engine::TileLayer** fields[] = {&zones->tmCargo, &zones->tmRestricted, &zones->tmFood, &zones->tmDorm,
                                            &zones->tmDining, &zones->tmWork,      &zones->tmClean, &zones->tmMuster};
            for (Engine::TileLayer** field : fields) {
                *field = &s.CreateObject("ZoneLayer").AddComponent<Engine::TileLayer>();
                (*field)->layout = layout;
                layers.push_back(*field);
            }
            // Runs last, so the added objects can be wired to the camera, layout and zones created
            // above.
            if (extra) extra(s, *this);
        });
        host.scenes.LoadScene("T");
    }

    // Only for zone types that have a layer: a value of 0 would wrap round to a huge index.
    Engine::TileLayer& Layer(ZoneType z) { return *layers[static_cast<std::size_t>(z) - 1]; }
    Engine::Vec2 ScreenOf(Engine::CellCoord cell) const { return camera->WorldToScreen(layout->CellCenterWorld(cell)); }
    void Step() { host.Step(1.0f / 60.0f); }
};

}  // namespace Tolvaran::Zones::Testing
