/*
 * Each test builds a WorldScene, attaches a spawner wired to that scene's grid and resource world,
 * and calls Spawn once the amounts and cell types are set. The outcome is then read back from the
 * resource world as stack amounts, cells or totals, since Spawn's own result is not used.
 * Everything Spawn depends on, including the difficulty in the run context, therefore has to be in
 * place before the call.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Core/Resources/StartingResourcesSpawner.h"
#include "Engine/Log.h"
#include "ResourceWorldFixture.h"
#include "Run/GameRunContext.h"

using namespace ResourceTesting;
using Tolvaran::Core::Resources::StartingResourcesSpawner;

namespace {

StartingResourcesSpawner& AddSpawner(WorldScene& w) {
    auto& spawner = w.Scene().CreateObject("StartingResources").AddComponent<StartingResourcesSpawner>();
    spawner.grid = w.grid.get();
    spawner.resourceWorld = w.world;
    return spawner;
}

// Whatever definition is passed goes into the alloys slot, so a test may hand in electronics here.
// The other four totals become zero, which leaves this one kind as the source of every stack.
void OnlyOneKind(StartingResourcesSpawner& s, const std::shared_ptr<const ResourceDefSO>& def, int total) {
    s.alloys = def;
    s.startAlloys = total;
    s.startElectronics = s.startSubstrate = s.startFuel = s.startFood = 0;
}

// The amounts keep the order of AllStacks, and callers compare whole sequences, so a change in
// that order fails them even when the totals agree.
std::vector<int> Amounts(const WorldScene& w) {
    std::vector<int> amounts;
    for (ResourceStack* s : w.world->AllStacks()) amounts.push_back(s->Amount());
    return amounts;
}

}  // namespace

TEST(StartingResources, PilesSplitTheRemainderEvenly) {
    WorldScene w;
    auto& spawner = AddSpawner(w);
    OnlyOneKind(spawner, w.electronics, 250);
    spawner.Spawn();
    // 250/6 = 41, 209/5 = 41, 168/4 = 42, 126/3 = 42, 84/2 = 42, the last pile the rest.
    EXPECT_EQ(Amounts(w), (std::vector<int>{41, 41, 42, 42, 42, 42}));
}

TEST(StartingResources, PilesAreCappedAtTheStackLimitAndExtraTriesPlaceTheRest) {
    WorldScene w;
    auto& spawner = AddSpawner(w);
    // Six piles would need 100 each. At 50 a stack they place only 300, and six further stacks
    // hold the other 300.
    OnlyOneKind(spawner, w.alloys, 600);
    spawner.Spawn();
    EXPECT_EQ(Amounts(w), std::vector<int>(12, 50));
    // The set drops repeated cells, so twelve entries mean that no two stacks share one.
    std::set<std::pair<int, int>> cells;
    for (ResourceStack* s : w.world->AllStacks()) cells.insert({s->Cell().x, s->Cell().y});
    EXPECT_EQ(cells.size(), 12u);

    // A single pile takes everything it can, the rest follows in stacks of up to the limit.
    WorldScene one;
    auto& single = AddSpawner(one);
    OnlyOneKind(single, one.alloys, 120);
    single.pilesPerResource = 0;  // treated as one pile
    single.Spawn();
    EXPECT_EQ(Amounts(one), (std::vector<int>{50, 50, 20}));
}

TEST(StartingResources, TotalsFollowTheDifficultyAndStayOnFloorOrScaffold) {
    WorldScene w(16, 16);
    // A ragged floor: void everywhere but a few rows, one of them scaffold, with walls between.
    for (CellCoord c : w.grid->AllCellsInBounds()) {
        Grid::CellType type = Grid::CellType::Void;
        if (c.y % 4 == 0) type = Grid::CellType::Floor;
        // Row 8 also passes the floor test above, so the scaffold check has to come after it to
        // win.
        if (c.y == 8) type = Grid::CellType::Scaffold;
        if (c.y % 4 == 1) type = Grid::CellType::Wall;
        w.grid->SetCell(c, type);
    }
    GameRunContext::Ensure(w.Scene()).Config().difficulty = DifficultyPreset::CollapseImminent;
    auto& spawner = AddSpawner(w);
    auto substrate = MakeDef("Substrate", ResourceType::Substrate);
    auto fuel = MakeDef("Fuel", ResourceType::Fuel);
    auto food = MakeDef("RawFood", ResourceType::RawFood, 25);
    spawner.alloys = w.alloys;
    spawner.electronics = w.electronics;
    spawner.substrate = substrate;
    spawner.fuel = fuel;
    spawner.food = food;
    spawner.Spawn();
    EXPECT_EQ(w.world->GetTotal(ResourceType::Alloys), 450);
    EXPECT_EQ(w.world->GetTotal(ResourceType::Electronics), 188);  // 187.5 rounds to the even 188
    EXPECT_EQ(w.world->GetTotal(ResourceType::Substrate), 150);
    // Halves go to the even number: rounding 112.5 up to 113 would leave 93 here.
    EXPECT_EQ(w.world->GetTotal(ResourceType::Fuel), 92);         // 112.5 -> 112, then -20
    EXPECT_EQ(w.world->GetTotal(ResourceType::RawFood), 50);      // food is not scaled
    for (ResourceStack* s : w.world->AllStacks()) {
        Grid::CellType type = w.grid->PeekCell(s->Cell()).Type;
        EXPECT_TRUE(type == Grid::CellType::Floor || type == Grid::CellType::Scaffold);
        EXPECT_LE(s->Amount(), s->Def()->StackLimit());
    }
}

TEST(StartingResources, SameSeedSameScatterAndScarceFloorDropsTheRest) {
    // Each call builds a fresh world from the seed, so equal scatters cannot come from shared
    // state.
    auto scatter = [](std::uint64_t seed) {
        WorldScene w(12, 12, seed);
        auto& spawner = AddSpawner(w);
        OnlyOneKind(spawner, w.alloys, 300);
        spawner.Spawn();
        return w.StackCells();
    };
    EXPECT_EQ(scatter(7), scatter(7));

    WorldScene w;
    for (CellCoord c : w.grid->AllCellsInBounds())
        if (!(c.y == 0 && c.x < 3)) w.grid->SetCell(c, Grid::CellType::Void);
    auto& spawner = AddSpawner(w);
    OnlyOneKind(spawner, w.alloys, 600);
    spawner.electronics = w.electronics;
    // Must follow OnlyOneKind, which sets this total to zero.
    spawner.startElectronics = 100;
    spawner.Spawn();
    EXPECT_EQ(w.world->GetTotal(ResourceType::Alloys), 150);  // three cells of 50; the rest is not placed
    // Alloys have filled the three usable cells by the time electronics gets its turn.
    EXPECT_EQ(w.world->GetTotal(ResourceType::Electronics), 0);
}

TEST(StartingResources, MissingWiringIsOneErrorLine) {
    WorldScene w;
    auto sink = std::make_shared<Tolvaran::Engine::CapturingSink>();
    w.host->log.AddSink(sink);
    auto& spawner = AddSpawner(w);
    OnlyOneKind(spawner, w.alloys, 100);
    spawner.grid = nullptr;
    spawner.Spawn();
    EXPECT_EQ(sink->CountText("StartingResourcesSpawner: grid is not assigned."), 1);
    EXPECT_TRUE(w.world->AllStacks().empty());

    // An empty grid spawns nothing and says nothing more.
    spawner.grid = w.grid.get();
    for (CellCoord c : w.grid->AllCellsInBounds()) w.grid->SetCell(c, Grid::CellType::Void);
    spawner.Spawn();
    EXPECT_TRUE(w.world->AllStacks().empty());
    // The sink still holds the line from the first Spawn, so a count of one shows that the second
    // added no error.
    EXPECT_EQ(sink->Count(Tolvaran::Engine::LogLevel::Error), 1);
}
