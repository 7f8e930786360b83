/*
 * Builds the pawns that stand for crew members on the ship and ties each one to its crew record.
 * SpawnPawns does this for the whole roster and CreateAndSpawnRandomCrew for one new recruit; both
 * go through CreatePawn, which builds the object but leaves adding the _runtime entry to its
 * caller. A grid and a layout are needed first, which CanBuildPawns checks. _runtime points at
 * records owned by _crew, so its entries must go when the records do.
 */
#include <cctype>
#include <vector>

#include "Agents/CrewManager.h"
#include "Agents/CrewLooks.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnFloatLabel.h"
#include "Agents/PawnInventory.h"
#include "Agents/PawnWorker.h"
#include "Construction/BuildController.h"
#include "Engine/Format.h"
#include "Engine/Host.h"
#include "Engine/PictureNames.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Grid/GridData.h"

namespace Tolvaran::Agents {

namespace {

// The look number of a visual variant id such as "v07"; 0 when it has no digits.
int VariantNumber(const std::string& variantId) {
    // Digits anywhere in the id are strung together and the result wraps to 0 to 15: "v07" gives
    // 7, "v17" gives 1.
    int number = 0;
    for (char c : variantId)
        if (std::isdigit(static_cast<unsigned char>(c))) number = number * 10 + (c - '0');
    return number % 16;
}

bool IsStandable(const Grid::CellData& cell) {
    return (cell.Type == Grid::CellType::Floor || cell.Type == Grid::CellType::Scaffold) && !cell.ObjectBlocksWalk;
}

}  // namespace

const Grid::GridData* CrewManager::ShipGrid() const {
    // A grid set directly on the manager wins over the build controller's; with neither, callers
    // get null.
    if (grid) return grid;
    return build ? build->Grid() : nullptr;
}

bool CrewManager::CanBuildPawns() const {
    return ShipGrid() && gridLayout;
}

void CrewManager::SpawnPawns() {
    if (!CanBuildPawns()) return;
    const Grid::GridData& ship = *ShipGrid();
    std::vector<Engine::CellCoord> floors;
    for (Engine::CellCoord cell : ship.AllCellsInBounds())
        if (ship.PeekCell(cell).Type == Grid::CellType::Floor) floors.push_back(cell);
    if (floors.empty()) {
        GetHost().log.Warning("No floor tiles to spawn crew on.");
        return;
    }
    Engine::Random& random = GetHost().random;
    for (auto& member : _crew) {
        // One draw per member, so two can share a tile. Range must leave out its upper bound, or
        // the index could run one past the end.
        Engine::CellCoord cell = floors[random.Range(0, static_cast<int>(floors.size()))];
        _runtime.push_back({member.get(), CreatePawn(*member, cell)});
    }
}

PawnAgent* CrewManager::CreatePawn(CrewMember& member, Engine::CellCoord cell) {
    Engine::SceneObject* parent = pawnParent ? pawnParent : &Object();
    Engine::SceneObject& pawnObject = GetScene().CreateObject("Pawn " + member.Name, parent);
    int variant = VariantNumber(member.VisualVariantId);

    auto& sprite = pawnObject.AddComponent<Engine::SpriteRenderer>();
    sprite.picture = Engine::Pictures::Pawn(variant, false);
    sprite.sortingOrder = pawnTemplate.spriteSortingOrder;
    auto& hitBox = pawnObject.AddComponent<Engine::HitBox2D>();
    hitBox.size = {pawnTemplate.hitBoxSize, pawnTemplate.hitBoxSize};
    hitBox.layer = pawnTemplate.hitLayer;

    auto& pawn = pawnObject.AddComponent<PawnAgent>();
    pawn.spriteRenderer = &sprite;
    pawn.normalSprite = sprite.picture;
    pawn.suitSprite = Engine::Pictures::Pawn(variant, true);
    pawn.moveSpeed = pawnTemplate.moveSpeed;
    pawnObject.AddComponent<PawnInventory>();
    pawnObject.AddComponent<PawnFloatLabel>();
    auto& worker = pawnObject.AddComponent<PawnWorker>();
    worker.cropDb = pawnTemplate.cropDb;
    worker.harvestLog = pawnTemplate.harvestLog;

    // The pawn is set up before the worker, whose context carries a pointer to it.
    pawn.Initialise(gridLayout, floorTileLayer, ShipGrid(), cell);
    WorkerContext context;
    context.pawn = &pawn;
    context.crew = &member;
    context.jobs = jobManager;
    context.build = build;
    context.zones = zoneManager;
    context.fireSim = fireSim;
    context.mission = missionManager;
    context.resourceWorld = resourceWorld;
    context.oxygenSim = oxygenSim;
    context.airMap = &AirMap();
    // Worked out once here, so a later change to the day length or the drain does not reach this
    // context.
    context.suitDrainPerSecond = SuitDrainPerSecond();
    worker.Initialise(context);
    return &pawn;
}

CrewMember* CrewManager::CreateAndSpawnRandomCrew(Engine::CellCoord spawnCell) {
    Engine::Random& random = GetHost().random;
    auto recruit = std::make_unique<CrewMember>();
    // The prefix takes five characters, which leaves seven of the hex id.
    recruit->Id = ("crew_" + Engine::NewGuidHex(random)).substr(0, 12);
    // The recruit is not in the roster yet, hence the + 1: with five members it becomes "Crew 6".
    recruit->Name = Engine::Format("Crew {0}", {static_cast<int>(_crew.size()) + 1});
    recruit->VisualVariantId = DefaultLook(static_cast<int>(_crew.size()) + 1);
    recruit->Age = random.Range(20, 56);
    recruit->BackgroundId = "recently_evacuated";
    recruit->PositiveTraitId = "team_oriented";
    recruit->NegativeTraitId = "stressed";
    recruit->Construction = random.Range(1, 6);
    recruit->Engineering = random.Range(1, 6);
    recruit->Agriculture = random.Range(1, 6);
    recruit->Medical = random.Range(0, 5);
    recruit->Social = random.Range(0, 6);
    recruit->MoodBias = random.Range(-2, 3);

    // Taken before the move below, which leaves `recruit` empty.
    CrewMember* member = recruit.get();
    _crew.push_back(std::move(recruit));
    // Without a grid and layout the recruit still joins the roster, but gets no _runtime entry.
    if (CanBuildPawns()) _runtime.push_back({member, CreatePawn(*member, spawnCell)});
    return member;
}

// A standable `desired` comes back unchanged, otherwise the first standable cell in grid order.
// {0, 0, 0} is the answer when there is none, and is not itself checked.
Engine::CellCoord CrewManager::ResolveSpawnCell(Engine::CellCoord desired) const {
    const Grid::GridData* ship = ShipGrid();
    if (!ship) return {0, 0, 0};
    if (ship->IsInsideBounds(desired) && IsStandable(ship->PeekCell(desired))) return desired;
    for (Engine::CellCoord cell : ship->AllCellsInBounds())
        if (IsStandable(ship->PeekCell(cell))) return cell;
    return {0, 0, 0};
}

}  // namespace Tolvaran::Agents
