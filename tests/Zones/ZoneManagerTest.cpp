/*
 * Exercises the zone manager's rules on small painted maps. A cell's zones are bits in one mask,
 * mirrored by a tile on the layer of each zone, and a restricted cell also carries a list of
 * admitted crew ids. Tests paint through SetZone and compare what the mask, layers, cell lists and
 * saved entries then report. The last two follow the permissions further, into a pawn's path
 * search and into the per-crew lists of barred cells with their version number.
 */
#include <gtest/gtest.h>

#include "Agents/PawnAgent.h"
#include "Zones/ZoneFixture.h"

using namespace Tolvaran;
using namespace Tolvaran::Zones;
using Engine::CellCoord;
using Zones::Testing::ZoneScene;

namespace {

// Row y = 1 from the top: floor, scaffold, wall, void; the rest floor.
const std::vector<std::string> kMap{
    "......",
    ".,# ..",
    "......",
};
// These name x = 0 to 3 of the middle row of kMap, so a change to that row must be matched here.
constexpr CellCoord kFloor{0, 1, 0};
constexpr CellCoord kScaffold{1, 1, 0};
constexpr CellCoord kWall{2, 1, 0};
constexpr CellCoord kVoid{3, 1, 0};

}  // namespace

TEST(ZoneManager, OverlappingZonesShareOneMaskAndTheirLayers) {
    ZoneScene scene(kMap);
    ZoneManager& z = *scene.zones;
    z.SetZone(kFloor, ZoneType::Cargo, true);
    z.SetZone(kFloor, ZoneType::Dormitory, true);
    // Each zone sets the bit 1 << its type value: Cargo is 1 and gives 2, Dormitory is 4 and gives
    // 16, together 18.
    EXPECT_EQ(z.GetMask(kFloor), 18u);
    EXPECT_TRUE(z.HasZone(kFloor, ZoneType::Cargo));
    EXPECT_TRUE(scene.Layer(ZoneType::Cargo).HasTile(kFloor));
    EXPECT_TRUE(scene.Layer(ZoneType::Dormitory).HasTile(kFloor));
    EXPECT_EQ(scene.Layer(ZoneType::Cargo).GetTile(kFloor)->picture, z.zoneTile);

    z.SetZone(kFloor, ZoneType::Cargo, false);
    // Only the Cargo bit goes: 18 - 2 = 16.
    EXPECT_EQ(z.GetMask(kFloor), 16u);
    EXPECT_FALSE(scene.Layer(ZoneType::Cargo).HasTile(kFloor));
    EXPECT_TRUE(z.GetCellsWithZone(ZoneType::Cargo).empty());

    z.SetZone(kFloor, ZoneType::Dormitory, false);
    EXPECT_EQ(z.GetMask(kFloor), 0u);
    std::vector<SavedZoneCell> saved;
    z.CaptureSaveState(saved);
    EXPECT_TRUE(saved.empty()) << "a cell without zones keeps no entry";
}

TEST(ZoneManager, LayersGetTheirTintsOnCreation) {
    ZoneScene scene(kMap);
    // The fixture sets no colour on its layers, so these tints are put there while the scene is
    // built and woken. The three differ in hue and share an alpha of 0.1.
    EXPECT_EQ(scene.Layer(ZoneType::Cargo).color, (Engine::Color{0.2f, 0.7f, 1.0f, 0.1f}));
    EXPECT_EQ(scene.Layer(ZoneType::RestrictedAccess).color, (Engine::Color{1.0f, 0.2f, 0.2f, 0.1f}));
    EXPECT_EQ(scene.Layer(ZoneType::Muster).color, (Engine::Color{0.2f, 1.0f, 1.0f, 0.1f}));
}

TEST(ZoneManager, OnlyFloorAndScaffoldInsideTheGridTakeZones) {
    ZoneScene scene(kMap);
    struct Case {
        CellCoord cell;
        bool painted;
    };
    // The map is 6 by 3, so {9, 9} lies beyond it and {-1, 0} before it. Both must be refused
    // quietly, like the wall and the void.
    const Case cases[] = {{kFloor, true}, {kScaffold, true}, {kWall, false}, {kVoid, false}, {{9, 9, 0}, false}, {{-1, 0, 0}, false}};
    for (const Case& c : cases) {
        scene.zones->SetZone(c.cell, ZoneType::Cargo, true);
        EXPECT_EQ(scene.zones->HasZone(c.cell, ZoneType::Cargo), c.painted) << c.cell.x << "," << c.cell.y;
        // The layer is checked as well as the mask, so that a refused cell leaves no stray tile
        // behind.
        EXPECT_EQ(scene.Layer(ZoneType::Cargo).HasTile(c.cell), c.painted) << c.cell.x << "," << c.cell.y;
    }
    // No construction, no grid: nothing is painted.
    scene.zones->build = nullptr;
    // This cell is floor and was not painted above, so only the missing construction can keep its
    // mask at 0.
    scene.zones->SetZone({0, 0, 0}, ZoneType::Cargo, true);
    EXPECT_EQ(scene.zones->GetMask({0, 0, 0}), 0u);
}

TEST(ZoneManager, RestrictedCellsAdmitOnlyTheAllowedCrew) {
    ZoneScene scene(kMap);
    ZoneManager& z = *scene.zones;
    EXPECT_TRUE(z.IsCellAllowedForCrew(kFloor, 7)) << "an unrestricted cell is open to all";

    z.SetZone(kFloor, ZoneType::RestrictedAccess, true);
    // A new restriction starts with an empty allowed list and so refuses everyone until
    // SetRestrictedAllowed names a crew id.
    EXPECT_FALSE(z.IsCellAllowedForCrew(kFloor, 7));
    EXPECT_FALSE(z.IsCellAllowedForCrew(kFloor, 8));

    z.SetRestrictedAllowed(kFloor, 7, true);
    EXPECT_TRUE(z.IsCellAllowedForCrew(kFloor, 7));
    EXPECT_FALSE(z.IsCellAllowedForCrew(kFloor, 8));

    z.SetRestrictedAllowed(kFloor, 7, false);
    EXPECT_FALSE(z.IsCellAllowedForCrew(kFloor, 7));

    // Erasing the restriction drops its allowed list; painted again, nobody is allowed.
    z.SetRestrictedAllowed(kFloor, 7, true);
    z.SetZone(kFloor, ZoneType::RestrictedAccess, false);
    z.SetZone(kFloor, ZoneType::RestrictedAccess, true);
    EXPECT_FALSE(z.IsCellAllowedForCrew(kFloor, 7));
}

TEST(ZoneManager, ClearAllZonesRemovesZonesThatPaintingCanNoLongerErase) {
    ZoneScene scene(kMap);
    ZoneManager& z = *scene.zones;
    z.SetZone(kFloor, ZoneType::Cargo, true);
    z.SetZone(kFloor, ZoneType::RestrictedAccess, true);
    z.SetRestrictedAllowed(kFloor, 7, true);
    // The floor is taken down: the zones stay and SetZone refuses the cell now.
    scene.build->Grid()->SetCell(kFloor, Grid::CellType::Void);
    z.SetZone(kFloor, ZoneType::Cargo, false);
    // The refused erase left Cargo (2) in place beside RestrictedAccess (4). SetZone turns away
    // erasing as well as painting once the cell is void.
    EXPECT_EQ(z.GetMask(kFloor), 2u | 4u);

    // Unlike SetZone, this works on a cell that can no longer take zones, and it clears mask,
    // tiles and saved entry together.
    z.ClearAllZonesAt(kFloor);
    EXPECT_EQ(z.GetMask(kFloor), 0u);
    EXPECT_FALSE(scene.Layer(ZoneType::Cargo).HasTile(kFloor));
    EXPECT_FALSE(scene.Layer(ZoneType::RestrictedAccess).HasTile(kFloor));
    std::vector<SavedZoneCell> saved;
    z.CaptureSaveState(saved);
    EXPECT_TRUE(saved.empty());
}

TEST(ZoneManager, CellsOfAZoneFollowTheMapOrderAndASaveRestoresThem) {
    ZoneScene scene(kMap);
    ZoneManager& z = *scene.zones;
    EXPECT_TRUE(z.GetCellsWithZone(ZoneType::Cargo).empty());
    const CellCoord a{5, 0, 0}, b{0, 2, 0}, c{3, 0, 0};
    z.SetZone(a, ZoneType::Cargo, true);
    z.SetZone(b, ZoneType::Dormitory, true);
    z.SetZone(c, ZoneType::Cargo, true);
    // Cell a comes before c although c has the smaller x, so the list is not sorted by position;
    // here it matches the order of painting.
    EXPECT_EQ(z.GetCellsWithZone(ZoneType::Cargo), (std::vector<CellCoord>{a, c}));
    EXPECT_EQ(z.CargoCells(), (std::vector<CellCoord>{a, c}));
    EXPECT_EQ(z.DormitoryCells(), (std::vector<CellCoord>{b}));
    z.SetZone(c, ZoneType::RestrictedAccess, true);
    z.SetRestrictedAllowed(c, 11, true);
    z.SetRestrictedAllowed(c, 4, true);

    std::vector<SavedZoneCell> saved;
    z.CaptureSaveState(saved);
    // Four SetZone calls give three entries, because Cargo and RestrictedAccess on c share one.
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[2].cell, c);
    EXPECT_EQ(saved[2].mask, 2 | 4);
    // Only the count is compared, so the order of the ids is left open; the ids themselves are
    // checked after the restore.
    EXPECT_EQ(saved[2].restrictedAllowedCrewIds.size(), 2u);

    ZoneScene other(kMap);
    other.zones->SetZone({1, 0, 0}, ZoneType::Muster, true);  // replaced by the save
    saved.push_back({{4, 2, 0}, 0, {}});                      // a zero mask is not stored
    other.zones->ApplySaveState(saved);
    EXPECT_EQ(other.zones->GetMask({1, 0, 0}), 0u);
    // Applying a save must also take away the tiles of zones it does not contain, not just their
    // masks.
    EXPECT_FALSE(other.Layer(ZoneType::Muster).HasTile({1, 0, 0}));
    EXPECT_EQ(other.zones->GetCellsWithZone(ZoneType::Cargo), (std::vector<CellCoord>{a, c}));
    EXPECT_TRUE(other.Layer(ZoneType::RestrictedAccess).HasTile(c));
    EXPECT_TRUE(other.zones->IsCellAllowedForCrew(c, 11));
    EXPECT_TRUE(other.zones->IsCellAllowedForCrew(c, 4));
    EXPECT_FALSE(other.zones->IsCellAllowedForCrew(c, 5));
    std::vector<SavedZoneCell> again;
    other.zones->CaptureSaveState(again);
    // Still three: the Muster cell was replaced and the entry with a zero mask was dropped.
    EXPECT_EQ(again.size(), 3u);
}

TEST(ZoneManager, PawnsDoNotPathThroughCellsTheyAreNotAllowedInto) {
    // A corridor with a single-cell gap: restricting the gap cuts the way for everyone else.
    const std::vector<std::string> map{
        "#####",
        "#...#",
        "#####",
    };
    Agents::PawnAgent* pawn = nullptr;
    // The pawn is added through extra so that it wakes with the rest of the scene.
    ZoneScene scene(map, [&pawn](Engine::Scene& s, ZoneScene&) {
        pawn = &s.CreateObject("Pawn").AddComponent<Agents::PawnAgent>();
        pawn->AllowWander = false;
    });
    // The pawn starts at the left end of the corridor. Its goal is {3, 1}, and walls above and
    // below leave {2, 1} as the only way there.
    pawn->Initialise(scene.layout, nullptr, scene.build->Grid(), {1, 1, 0});
    pawn->SetZones(scene.zones);
    pawn->SetCrewId(7);
    scene.zones->SetZone({2, 1, 0}, ZoneType::RestrictedAccess, true);
    EXPECT_FALSE(pawn->SetPathTo({3, 1, 0}));
    scene.zones->SetRestrictedAllowed({2, 1, 0}, 7, true);
    // Nothing but the permission changed since the refusal, so the search must not reuse its
    // earlier result.
    EXPECT_TRUE(pawn->SetPathTo({3, 1, 0}));
}

TEST(ZoneManager, BarredCellListsFollowEveryPermissionChange) {
    // After each change the list must hold exactly the cells the crew member is refused, in
    // row order, and the version must have moved so searches drop what they kept.
    ZoneScene scene(kMap);
    ZoneManager& z = *scene.zones;
    // Cell a is in the top row, b and c are in row 2 with b further left, so row order is a, b, c.
    const CellCoord a{4, 0, 0}, b{0, 2, 0}, c{5, 2, 0};
    // The changes build on each other in one scene, so their order matters. After the fourth, crew
    // 7 is barred from a and c, while crew 8 is still barred from all three.
    const std::vector<std::function<void()>> changes{
        [&] { z.SetZone(a, ZoneType::RestrictedAccess, true); },
        [&] { z.SetZone(b, ZoneType::RestrictedAccess, true); },
        [&] { z.SetZone(c, ZoneType::RestrictedAccess, true); },
        [&] { z.SetRestrictedAllowed(b, 7, true); },
        [&] { z.SetRestrictedAllowed(b, 7, false); },
        [&] { z.SetRestrictedAllowed(c, 7, true); },
        [&] { z.ClearRestrictedAt(c); },
        [&] { z.ClearAllZonesAt(a); },
        [&] { z.SetZone(b, ZoneType::RestrictedAccess, false); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const std::uint64_t before = z.PermissionVersion();
        changes[i]();
        // Only a difference is required, so one change may move the version by more than one.
        EXPECT_NE(z.PermissionVersion(), before) << "change " << i;
        // Crew 7 gains and loses permission along the way and crew 8 never gets any, so the test
        // notices a list that ignores the crew id.
        for (int crew : {7, 8}) {
            std::vector<CellCoord> expected, listed;
            // The expected list is built the slow way, asking cell by cell in the grid's own
            // order, so the comparison covers order as well as content.
            for (CellCoord cell : scene.build->Grid()->AllCellsInBounds())
                if (!z.IsCellAllowedForCrew(cell, crew)) expected.push_back(cell);
            ASSERT_TRUE(z.TryListBarredCells(crew, listed));
            EXPECT_EQ(listed, expected) << "change " << i << " crew " << crew;
        }
    }
}
