// Writes the save of the scaled ship for the save fuzzer's seeds: a 120 x 120 ship of floor with
// 50 crew, a corner of utility, life-support and farming devices and a lattice of wall
// blueprints, saved a second into its run, so the fuzzer starts from a big ship's lists (cells,
// utility cells, stacks, crew, work in flight) as well as the starter's.
//
// Usage: skyvane_fuzz_scaled_seed DATA_DIR   (writes DATA_DIR/savegame.json)
#include <cstdio>
#include <string>

#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Grid/GridData.h"
#include "Run/GameRunContext.h"
#include "Save/GameSceneSave.h"
#include "Scenes/GameScene.h"

using namespace Tolvaran;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    Engine::HostSettings hostSettings;
    hostSettings.seed = 7;
    hostSettings.consoleLog = false;
    hostSettings.dataDir = argv[1];
    Engine::Host host(hostSettings);
    Scenes::GameScene game;
    host.scenes.Register("Scaled", [&game](Engine::Scene& scene) {
        Scenes::GameSceneSettings settings;
        settings.gridWidth = 120;
        settings.gridHeight = 120;
        settings.defaultCrewSize = 50;
        game = Scenes::BuildGameScene(scene, settings);
    });
    GameRunContext::Ensure(host.scenes.PersistentScene()).Config().mapSize = {120, 120};
    host.scenes.LoadScene("Scaled");
    for (Engine::CellCoord c : game.grid->AllCellsInBounds()) game.grid->SetCell(c, Grid::CellType::Floor);
    for (int i = 0; i < 30; ++i) host.Step(1.0f / 60.0f);  // starting floor, stacks and pawns

    const Engine::CellCoord corner = game.grid->OriginCell();
    auto place = [&](const char* item, int x, int y) {
        game.build->Designate(*game.build->Catalogue().FindBuildItemById(item), {corner.x + x, corner.y + y, 0},
                              Construction::Rot4::R0);
    };
    const char* devices[] = {"fuel_generator", "battery",        "solar_panel",      "water_pump",       "water_tank",
                             "waste_tank",     "waste_purifier", "oxygen_generator", "hydroponics_tray", "bed"};
    for (int i = 0; i < 10; ++i)
        for (int k = 0; k < 3; ++k) place(devices[i], 1 + 3 * k, 1 + 3 * i);
    for (int y = 1; y < 32; ++y) {
        place("power_wire", 10, y);
        place("supply_pipe", 11, y);
        place("waste_pipe", 12, y);
    }
    for (int y = 40; y < 118; y += 3)
        for (int x = 16; x < 118; x += 3) place("wall", x, y);
    game.build->NotifyGridChanged();
    for (int i = 0; i < 60; ++i) host.Step(1.0f / 60.0f);  // the first claims and hauls

    std::string reason;
    if (!game.save->SaveGame(reason)) {
        std::fprintf(stderr, "scaled ship not saved: %s\n", reason.c_str());
        return 1;
    }
    return 0;
}
