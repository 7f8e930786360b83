/*
 * Builds a small running scene with a floored grid and a ResourceWorld, so tests can place stacks
 * without the whole game. The constructor makes the host and grid first, then loads a scene whose
 * builder creates the components and wires them to that grid. Tests change the grid or the world
 * directly, add stacks through Spawn, and call EndFrame when emptied stacks have to leave the
 * registry.
 */
#pragma once
#include <memory>
#include <vector>

#include "Core/Resources/ResourceDefSO.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/GridLayout.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Engine/TileLayer.h"
#include "Grid/GridData.h"

namespace ResourceTesting {

using namespace Tolvaran;
using Core::ResourceType;
using Core::Resources::ResourceDefSO;
using Core::Resources::ResourceStack;
using Core::Resources::ResourceWorld;
using Engine::CellCoord;

// The id also serves as display name and icon suffix: "Alloys" gives the icon "resource/Alloys".
inline std::shared_ptr<const ResourceDefSO> MakeDef(const char* id, ResourceType type, int limit = 50,
                                                    bool stackable = true) {
    auto def = std::make_shared<ResourceDefSO>();
    def->id = id;
    def->displayName = id;
    def->icon = std::string("resource/") + id;
    def->resourceType = type;
    def->stackLimit = limit;
    def->stackable = stackable;
    def->tint = {0.5f, 0.6f, 0.7f, 1.0f};
    return def;
}

// A scene with a floored grid (width x height at the origin) and a resource world over it.
class WorldScene {
public:
    explicit WorldScene(int width = 12, int height = 12, std::uint64_t seed = 1) {
        Engine::HostSettings s;
        s.seed = seed;
        s.consoleLog = false;
        host = std::make_unique<Engine::Host>(s);
        grid = std::make_unique<Grid::GridData>(Grid::GridSize{width, height}, CellCoord{0, 0, 0});
        // Stacks are refused on void cells, so the grid is floored throughout; tests then close
        // single cells as needed.
        for (CellCoord c : grid->AllCellsInBounds()) grid->SetCell(c, Grid::CellType::Floor);
        // The builder captures this and sets layout, floorLayer and world, which stay null until
        // LoadScene runs it. The grid must exist by then, as its raw pointer is handed to the
        // world.
        host->scenes.Register("World", [this](Engine::Scene& scene) {
            auto& layoutObject = scene.CreateObject("Grid");
            layout = &layoutObject.AddComponent<Engine::GridLayout>();
            floorLayer = &scene.CreateObject("Floor", &layoutObject).AddComponent<Engine::TileLayer>();
            floorLayer->layout = layout;
            world = &scene.CreateObject("Resources").AddComponent<ResourceWorld>();
            world->gridLayout = layout;
            world->refTileLayer = floorLayer;
            world->grid = grid.get();
            // Without a template the world can merge into existing stacks but makes no new ones.
            world->stackTemplate = std::make_shared<Core::Resources::ResourceStackTemplate>();
            world->defs = {alloys, electronics, crate};
        });
        host->scenes.LoadScene("World");
    }

    Engine::Scene& Scene() { return *host->scenes.ActiveScene(); }
    // Advances one frame of a sixtieth of a second; stacks emptied before it are gone from the
    // registry afterwards.
    void EndFrame() { host->Step(1.0f / 60.0f); }

    // Returns the stack now on the cell, which may be an older one that was topped up, or null if
    // nothing was placed. The accepted amount is dropped, so check Amount() when it matters:
    // asking for 9 crates places 1.
    ResourceStack* Spawn(const std::shared_ptr<const ResourceDefSO>& def, int amount, CellCoord cell) {
        int accepted = 0;
        if (!world->TrySpawn(def, amount, cell, accepted)) return nullptr;
        ResourceStack* stack = nullptr;
        world->TryGetStack(cell, stack);
        return stack;
    }

    // Keeps the registry's slot order, not the order of spawning, so tests can check how freed
    // slots are reused.
    std::vector<CellCoord> StackCells() const {
        std::vector<CellCoord> cells;
        for (ResourceStack* s : world->AllStacks()) cells.push_back(s->Cell());
        return cells;
    }

    std::shared_ptr<const ResourceDefSO> alloys = MakeDef("Alloys", ResourceType::Alloys);
    std::shared_ptr<const ResourceDefSO> electronics = MakeDef("Electronics", ResourceType::Electronics);
    // Not stackable, so a stack holds one unit despite the limit of 50.
    std::shared_ptr<const ResourceDefSO> crate = MakeDef("Crate", ResourceType::MealLuxury, 50, false);

    std::unique_ptr<Engine::Host> host;
    std::unique_ptr<Grid::GridData> grid;
    // These three point at components owned by the scene, so they must not be deleted here or used
    // once that scene is gone.
    Engine::GridLayout* layout = nullptr;
    Engine::TileLayer* floorLayer = nullptr;
    ResourceWorld* world = nullptr;
};

}  // namespace ResourceTesting
