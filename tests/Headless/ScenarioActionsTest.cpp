/*
 * Applies scripted zone and bed actions to a freshly opened game scene, then reads the result back
 * from the zone manager, the crew list and the build grid. Each test opens its own host and steps
 * it five times before acting, because the actions need the starting floor. A refused action
 * returns false and leaves its explanation in the reason string, which the tests search for the
 * offending name, cell or number.
 */
#include <gtest/gtest.h>

#include "Agents/CrewManager.h"
#include "Agents/CrewMember.h"
#include "Construction/BuildController.h"
#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Headless/ScenarioActions.h"
#include "Scenes/GameSceneFixtures.h"
#include "Zones/ZoneManager.h"

using namespace Tolvaran;

namespace {

Headless::ScenarioAction ZoneAction(Headless::ActionKind kind, const char* zone, Engine::CellCoord from,
                                    Engine::CellCoord to) {
    Headless::ScenarioAction a;
    a.kind = kind;
    a.zone = zone;
    a.from = from;
    a.to = to;
    return a;
}

}  // namespace

// Zone actions paint and erase through the zone manager, as the zone tool does: floor cells
// take the zone, empty space does not.
TEST(ScenarioActions, ZoneActionsPaintAndEraseTheRectangle) {
    Engine::HostSettings settings;
    settings.consoleLog = false;
    Engine::Host host(settings);
    Engine::Scene& scene = *Scenes::Testing::OpenNewRunGameScene(host);
    for (int i = 0; i < 5; ++i) host.Step(0.05f);  // the starting floor is laid
    auto* zones = scene.FindComponent<Zones::ZoneManager>();
    ASSERT_NE(zones, nullptr);

    // The limits come from the live scene. Dormitory is among the names and Garden is not, which
    // matches the refusal of Garden at the end of this test.
    Headless::ScenarioLimits limits = Headless::LimitsForGameScene(scene);
    EXPECT_NE(std::find(limits.zoneNames.begin(), limits.zoneNames.end(), "Dormitory"), limits.zoneNames.end());
    EXPECT_EQ(std::find(limits.zoneNames.begin(), limits.zoneNames.end(), "Garden"), limits.zoneNames.end());

    Headless::ScenarioActions actions(scene);
    std::string reason;
    // The corners are given with x running backwards, from 3 to 1, so the action has to order them
    // itself. The result is the six cells with x 1 to 3 and y 1 to 2.
    ASSERT_TRUE(actions.Apply(ZoneAction(Headless::ActionKind::PaintZone, "Cargo", {3, 1, 0}, {1, 2, 0}), reason))
        << reason;
    // Painting where there is no floor still counts as a successful action; the cell just stays
    // without the zone, as the check on (40,40) below shows.
    ASSERT_TRUE(actions.Apply(ZoneAction(Headless::ActionKind::PaintZone, "Cargo", {40, 40, 0}, {40, 40, 0}), reason));
    for (int x = 1; x <= 3; ++x)
        for (int y = 1; y <= 2; ++y) EXPECT_TRUE(zones->HasZone({x, y, 0}, Zones::ZoneType::Cargo)) << x << "," << y;
    EXPECT_FALSE(zones->HasZone({4, 1, 0}, Zones::ZoneType::Cargo));
    EXPECT_FALSE(zones->HasZone({40, 40, 0}, Zones::ZoneType::Cargo)) << "no floor there";
    EXPECT_FALSE(zones->HasZone({2, 2, 0}, Zones::ZoneType::Dormitory));

    // Erasing covers only the row y = 1, so (2,1) loses Cargo while (2,2) in the next row must
    // keep it.
    ASSERT_TRUE(actions.Apply(ZoneAction(Headless::ActionKind::EraseZone, "Cargo", {1, 1, 0}, {3, 1, 0}), reason));
    EXPECT_FALSE(zones->HasZone({2, 1, 0}, Zones::ZoneType::Cargo));
    EXPECT_TRUE(zones->HasZone({2, 2, 0}, Zones::ZoneType::Cargo));

    EXPECT_FALSE(actions.Apply(ZoneAction(Headless::ActionKind::PaintZone, "Garden", {1, 1, 0}, {1, 1, 0}), reason));
    EXPECT_NE(reason.find("Garden"), std::string::npos);
}

// A bed given in the inspector is the crew member's for good: its previous owner loses it, the
// member's old bed becomes free, and a cell without a bed is refused with the reason.
TEST(ScenarioActions, AssignBedGivesTheBedForGood) {
    Engine::HostSettings settings;
    settings.consoleLog = false;
    Engine::Host host(settings);
    Engine::Scene& scene = *Scenes::Testing::OpenNewRunGameScene(host);
    for (int i = 0; i < 5; ++i) host.Step(0.05f);  // the starting floor is laid
    auto* build = scene.FindComponent<Construction::BuildController>();
    auto* crew = scene.FindComponent<Agents::CrewManager>();
    ASSERT_TRUE(build && crew && crew->Crew().size() >= 2);
    // Both beds are finished on the spot, so the test does not depend on crew work. With R0 the
    // bed at (1,1) also covers (1,2), which the first assignment uses.
    for (Engine::CellCoord bed : {Engine::CellCoord{1, 1, 0}, Engine::CellCoord{3, 1, 0}}) {
        build->PlaceItemAt(*build->Catalogue().FindBuildItemById("bed"), bed, Construction::Rot4::R0);
        ASSERT_TRUE(build->TryBuildNowFromBlueprint(bed));
    }
    Agents::CrewMember& first = *crew->Crew()[0];
    Agents::CrewMember& second = *crew->Crew()[1];
    // A new ScenarioActions is made for each call, so nothing but the scene itself carries over
    // from one assignment to the next.
    auto assign = [&](Engine::CellCoord cell, int member, std::string& reason) {
        Headless::ScenarioAction a;
        a.kind = Headless::ActionKind::AssignBed;
        a.from = a.to = cell;
        a.member = member;
        return Headless::ScenarioActions(scene).Apply(a, reason);
    };
    std::string reason;
    ASSERT_TRUE(assign({1, 2, 0}, 0, reason)) << reason;  // the bed's upper cell names the whole bed
    EXPECT_EQ(first.AssignedBedCell, Engine::CellCoord(1, 1, 0));
    EXPECT_EQ(build->Grid()->GetCell({1, 1, 0}).BedAssignedCrewId, first.NameHash());

    ASSERT_TRUE(assign({3, 1, 0}, 0, reason)) << reason;
    EXPECT_EQ(build->Grid()->GetCell({1, 1, 0}).BedAssignedCrewId, -1) << "the old bed is free again";
    // Ownership is held twice, as the member's bed cell and as the name hash on the grid cell. A
    // change of owner must update both, and clear the previous member's side.
    ASSERT_TRUE(assign({3, 1, 0}, 1, reason)) << reason;
    EXPECT_FALSE(first.HasBed()) << "the bed changed hands";
    EXPECT_EQ(second.AssignedBedCell, Engine::CellCoord(3, 1, 0));
    EXPECT_EQ(build->Grid()->GetCell({3, 1, 0}).BedAssignedCrewId, second.NameHash());

    EXPECT_FALSE(assign({5, 5, 0}, 0, reason));
    EXPECT_NE(reason.find("No bed at (5,5)"), std::string::npos) << reason;
    // The bed at (3,1) is real, so this refusal can only come from the roster place.
    EXPECT_FALSE(assign({3, 1, 0}, 60, reason));
    EXPECT_NE(reason.find("roster place 60"), std::string::npos) << reason;
}
