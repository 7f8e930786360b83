#include <gtest/gtest.h>

#include "Engine/Sprite.h"
#include "ResourceWorldFixture.h"

using namespace ResourceTesting;

TEST(ResourceWorld, DeliveryBeyondTheLimitMakesOneFullStack) {
    WorldScene w;
    int accepted = 0;
    ASSERT_TRUE(w.world->TrySpawn(w.alloys, 70, {3, 4, 0}, accepted));
    EXPECT_EQ(accepted, 50);
    ASSERT_EQ(w.world->AllStacks().size(), 1u);
    ResourceStack* stack = w.world->AllStacks()[0];
    EXPECT_EQ(stack->Amount(), 50);
    EXPECT_EQ(stack->Cell(), (CellCoord{3, 4, 0}));
    EXPECT_EQ(stack->Object().Name(), "Stack_Alloys_50");
    ASSERT_NE(stack->sr, nullptr);
    EXPECT_EQ(stack->sr->picture, "resource/Alloys");
    EXPECT_EQ(stack->sr->tint, w.alloys->tint);
    ASSERT_NE(stack->amountText, nullptr);
    EXPECT_EQ(stack->amountText->text, "50");
    // The stack sits on the floor layer's cell centre, its label just above it.
    EXPECT_EQ(stack->Object().position, (Engine::Vec2{3.5f, 4.5f}));
    EXPECT_EQ(stack->amountText->Object().position, (Engine::Vec2{3.5f, 4.85f}));
    EXPECT_EQ(stack->Object().Parent(), &w.world->Object());

    EXPECT_EQ(stack->Take(20), 20);
    EXPECT_EQ(stack->Object().Name(), "Stack_Alloys_30");
    EXPECT_EQ(stack->amountText->text, "30");
    EXPECT_EQ(w.world->GetTotal(ResourceType::Alloys), 30);
}

TEST(ResourceWorld, MergeAndPlacementRefusals) {
    WorldScene w;
    w.grid->SetCell({1, 1, 0}, Grid::CellType::Wall);
    w.grid->SetCell({2, 1, 0}, Grid::CellType::Void);
    w.grid->SetCell({3, 1, 0}, Grid::CellType::Scaffold);
    w.Spawn(w.electronics, 10, {5, 5, 0});
    w.Spawn(w.alloys, 45, {6, 5, 0});
    w.Spawn(w.alloys, 50, {7, 5, 0});
    w.Spawn(w.crate, 9, {8, 5, 0});

    struct Case {
        const char* what;
        std::shared_ptr<const ResourceDefSO> def;
        int amount;
        CellCoord cell;
        bool ok;
        int accepted;
    };
    const Case cases[] = {
        {"onto another kind", w.alloys, 5, {5, 5, 0}, false, 0},
        {"tops up a stack of 45", w.alloys, 20, {6, 5, 0}, true, 5},
        {"onto a full stack", w.alloys, 1, {7, 5, 0}, false, 0},
        {"onto a non-stackable stack", w.crate, 1, {8, 5, 0}, false, 0},
        {"onto a wall", w.alloys, 5, {1, 1, 0}, false, 0},
        {"onto void", w.alloys, 5, {2, 1, 0}, false, 0},
        {"outside the grid", w.alloys, 5, {-1, 0, 0}, false, 0},
        {"onto scaffold", w.alloys, 5, {3, 1, 0}, true, 5},
        {"nothing to place", w.alloys, 0, {4, 1, 0}, false, 0},
        {"without a definition", nullptr, 5, {4, 1, 0}, false, 0},
    };
    for (const auto& c : cases) {
        int accepted = -1;
        EXPECT_EQ(w.world->TrySpawn(c.def, c.amount, c.cell, accepted), c.ok) << c.what;
        EXPECT_EQ(accepted, c.accepted) << c.what;
    }
    EXPECT_EQ(w.world->GetTotal(ResourceType::Alloys), 50 + 50 + 5);

    // A non-stackable kind always makes stacks of one and refuses a cell that has one.
    int accepted = 0;
    ASSERT_TRUE(w.world->TrySpawn(w.crate, 9, {9, 9, 0}, accepted));
    EXPECT_EQ(accepted, 1);
    EXPECT_FALSE(w.world->CanAccept(w.crate, 1, {9, 9, 0}));
    EXPECT_FALSE(w.world->CanAccept(w.alloys, 1, {9, 9, 0}));
    EXPECT_TRUE(w.world->CanAccept(w.crate, 1, {9, 8, 0}));
    EXPECT_FALSE(ResourceWorld::CanMerge(w.crate.get(), w.crate.get()));
    EXPECT_TRUE(ResourceWorld::CanMerge(w.alloys.get(), MakeDef("Scrap", ResourceType::Alloys).get()));
    EXPECT_FALSE(ResourceWorld::CanMerge(nullptr, w.alloys.get()));

    // Without a template or a grid nothing is made.
    w.world->stackTemplate = nullptr;
    EXPECT_FALSE(w.world->TrySpawn(w.alloys, 5, {0, 9, 0}, accepted));
    EXPECT_EQ(accepted, 0);
    EXPECT_TRUE(w.world->TrySpawn(w.alloys, 5, {3, 1, 0}, accepted));  // merging needs no template
    w.world->grid = nullptr;
    EXPECT_FALSE(w.world->CanAccept(w.alloys, 1, {0, 9, 0}));
    EXPECT_FALSE(w.world->TrySpawn(w.alloys, 1, {3, 1, 0}, accepted));
}

TEST(ResourceWorld, RegistryReusesTheMostRecentlyFreedSlot) {
    WorldScene w;
    const CellCoord a{0, 0, 0}, b{1, 0, 0}, c{2, 0, 0}, d{3, 0, 0}, e{5, 0, 0};
    w.Spawn(w.alloys, 5, a);
    ResourceStack* sb = w.Spawn(w.alloys, 5, b);
    ResourceStack* sc = w.Spawn(w.alloys, 5, c);
    sb->Take(5);
    sc->Take(5);
    w.EndFrame();  // the emptied stacks leave the registry: b's slot, then c's, are free
    w.Spawn(w.alloys, 5, d);
    EXPECT_EQ(w.StackCells(), (std::vector<CellCoord>{a, d}));  // d took c's slot, the last freed
    w.Spawn(w.alloys, 5, e);
    EXPECT_EQ(w.StackCells(), (std::vector<CellCoord>{a, e, d}));

    // The order decides ties: from (4, 0) d and e both lie one cell away; e, made later, holds
    // the earlier slot and wins.
    ResourceStack* nearest = nullptr;
    ASSERT_TRUE(w.world->TryFindNearestStack({4, 0, 0}, ResourceType::Alloys, 1, nearest));
    EXPECT_EQ(nearest->Cell(), e);
    // ... and so does removal order.
    EXPECT_EQ(w.world->TakeFromWorld(ResourceType::Alloys, 7), 7);
    ResourceStack* at = nullptr;
    ASSERT_TRUE(w.world->TryGetStack(a, at));
    EXPECT_TRUE(at->IsDestroyed());
    ASSERT_TRUE(w.world->TryGetStack(e, at));
    EXPECT_EQ(at->Amount(), 3);
    ASSERT_TRUE(w.world->TryGetStack(d, at));
    EXPECT_EQ(at->Amount(), 5);
}

TEST(ResourceWorld, EmptiedStackStaysRegisteredUntilTheEndOfTheFrame) {
    WorldScene w;
    const CellCoord cell{4, 4, 0};
    ResourceStack* stack = w.Spawn(w.alloys, 6, cell);
    stack->ReserveUpTo(4);
    stack->ReserveUpTo(10);  // only the 2 still available
    EXPECT_EQ(stack->ReservedUnits(), 6);
    stack->TakeReserved(0);
    EXPECT_EQ(stack->TakeReserved(10), 6);
    EXPECT_EQ(stack->Amount(), 0);
    EXPECT_EQ(stack->ReservedUnits(), 0);

    ResourceStack* other = w.Spawn(w.alloys, 6, {5, 4, 0});
    other->ReserveUpTo(6);
    other->Unreserve(0);
    EXPECT_EQ(other->TakeReserved(10), 6);

    // The entries remain, holding emptied stacks that count as absent.
    EXPECT_TRUE(w.world->HasStack(cell));
    ResourceStack* held = nullptr;
    ASSERT_TRUE(w.world->TryGetStack(cell, held));
    EXPECT_EQ(held, stack);
    EXPECT_EQ(held->Amount(), 0);
    EXPECT_TRUE(held->IsDestroyed());
    EXPECT_TRUE(w.world->AllStacks().empty());
    EXPECT_EQ(w.world->GetTotal(ResourceType::Alloys), 0);

    // A delivery to that cell in the same frame starts a new stack instead of feeding the doomed one.
    int accepted = 0;
    ASSERT_TRUE(w.world->TrySpawn(w.alloys, 3, cell, accepted));
    ResourceStack* fresh = nullptr;
    ASSERT_TRUE(w.world->TryGetStack(cell, fresh));
    EXPECT_NE(fresh, stack);
    w.EndFrame();
    ASSERT_TRUE(w.world->TryGetStack(cell, held));
    EXPECT_EQ(held, fresh);
    EXPECT_EQ(held->Amount(), 3);
    EXPECT_FALSE(w.world->HasStack({5, 4, 0}));
}

TEST(ResourceWorld, ReservationsHideUnitsFromSearchButNotFromTotals) {
    WorldScene w;
    ResourceStack* near = w.Spawn(w.alloys, 10, {2, 2, 0});
    ResourceStack* far = w.Spawn(w.alloys, 10, {9, 9, 0});
    w.Spawn(w.electronics, 10, {1, 1, 0});
    EXPECT_EQ(near->ReserveUpTo(8), 8);
    EXPECT_EQ(near->AvailableUnits(), 2);
    EXPECT_EQ(w.world->GetTotal(ResourceType::Alloys), 20);

    ResourceStack* found = nullptr;
    ASSERT_TRUE(w.world->TryFindNearestStack({0, 0, 0}, ResourceType::Alloys, 2, found));
    EXPECT_EQ(found, near);
    ASSERT_TRUE(w.world->TryFindNearestStack({0, 0, 0}, ResourceType::Alloys, 3, found));
    EXPECT_EQ(found, far);
    EXPECT_FALSE(w.world->TryFindNearestStack({0, 0, 0}, ResourceType::Alloys, 11, found));
    EXPECT_EQ(found, nullptr);
    EXPECT_FALSE(w.world->TryFindNearestStack({0, 0, 0}, ResourceType::Fuel, 1, found));

    // Taking ignores reservations and leaves them as they were; unreserving never goes below 0.
    EXPECT_EQ(near->Take(5), 5);
    EXPECT_EQ(near->ReservedUnits(), 8);
    EXPECT_EQ(near->AvailableUnits(), 0);
    near->Unreserve(20);
    EXPECT_EQ(near->ReservedUnits(), 0);
    EXPECT_EQ(near->Take(-3), 0);
    EXPECT_EQ(near->ReserveUpTo(-4), 0);

    // Removal through the world ignores reservations too.
    far->ReserveUpTo(10);
    EXPECT_EQ(w.world->TakeFromWorld(ResourceType::Alloys, 100), 15);
    EXPECT_EQ(w.world->TakeFromWorld(ResourceType::Electronics, 4), 4);
    EXPECT_EQ(w.world->GetTotal(ResourceType::Electronics), 6);
}

TEST(ResourceWorld, SpawnNearWalksTheRingsInOrder) {
    WorldScene w;
    const CellCoord centre{5, 5, 0};
    w.Spawn(w.electronics, 5, centre);
    // Ring 1 goes x ascending, then y ascending: (-1,-1), (-1,0), (-1,+1), (0,-1), ...
    w.grid->SetCell({4, 4, 0}, Grid::CellType::Wall);
    int accepted = 0;
    ASSERT_TRUE(w.world->TrySpawnNear(w.alloys, 70, centre, 2, accepted));
    EXPECT_EQ(accepted, 50);  // one stack only
    EXPECT_TRUE(w.world->HasStack({4, 5, 0}));

    // With the centre and all of ring 1 closed, the first border cell of ring 2 that accepts wins.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) w.grid->SetCell({5 + dx, 5 + dy, 0}, Grid::CellType::Wall);
    w.grid->SetCell({3, 3, 0}, Grid::CellType::Wall);
    ASSERT_TRUE(w.world->TrySpawnNear(w.alloys, 5, centre, 2, accepted));
    EXPECT_EQ(accepted, 5);
    EXPECT_TRUE(w.world->HasStack({3, 4, 0}));

    // A radius that reaches no open cell looks a few rings further, onto the stack of the kind.
    ASSERT_TRUE(w.world->TrySpawnNear(w.alloys, 5, centre, 1, accepted));
    EXPECT_EQ(accepted, 5);
    ResourceStack* further = nullptr;
    ASSERT_TRUE(w.world->TryGetStack({3, 4, 0}, further));
    EXPECT_EQ(further->Amount(), 10);
    EXPECT_FALSE(w.world->TrySpawnNear(w.alloys, 0, {0, 0, 0}, 3, accepted));
    EXPECT_FALSE(w.world->TrySpawnNear(nullptr, 5, {0, 0, 0}, 3, accepted));
}

TEST(ResourceWorld, DefinitionMapAndSaveRoundTrip) {
    WorldScene w;
    auto replacement = MakeDef("Alloys2", ResourceType::Alloys, 20);
    w.world->defs = {w.alloys, nullptr, replacement, w.electronics};
    w.world->RebuildDefinitionMap();
    EXPECT_EQ(w.world->GetDef(ResourceType::Alloys), replacement);  // a later entry of a kind wins
    EXPECT_EQ(w.world->GetDef(ResourceType::Fuel), nullptr);

    w.Spawn(w.alloys, 30, {1, 1, 0});
    ResourceStack* drained = w.Spawn(w.electronics, 4, {2, 1, 0});
    w.Spawn(w.electronics, 12, {3, 1, 0})->ReserveUpTo(5);
    drained->Take(4);
    std::vector<Tolvaran::Core::Resources::SavedResourceStack> saved;
    saved.push_back({ResourceType::Fuel, 1, {0, 0, 0}});  // cleared first
    w.world->CaptureSaveState(saved);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].type, ResourceType::Alloys);
    EXPECT_EQ(saved[0].amount, 30);
    EXPECT_EQ(saved[1].cell, (CellCoord{3, 1, 0}));
    EXPECT_EQ(saved[1].amount, 12);

    saved.push_back({ResourceType::Fuel, 5, {4, 1, 0}});     // no definition: skipped
    saved.push_back({ResourceType::Alloys, 0, {5, 1, 0}});   // nothing in it: skipped
    saved.push_back({ResourceType::Alloys, 9, {-2, 1, 0}});  // the cell no longer accepts it: lost
    w.world->ApplySaveState(saved);
    w.EndFrame();
    auto stacks = w.world->AllStacks();
    ASSERT_EQ(stacks.size(), 2u);
    EXPECT_EQ(stacks[0]->Def(), replacement);
    EXPECT_EQ(stacks[0]->Amount(), 20);  // respawned under the current definition's limit
    EXPECT_EQ(stacks[1]->Amount(), 12);
    EXPECT_EQ(stacks[1]->ReservedUnits(), 0);
    int stackObjects = 0;
    for (const auto& o : w.Scene().Objects())
        if (o->GetComponent<ResourceStack>()) ++stackObjects;
    EXPECT_EQ(stackObjects, 2);
}
