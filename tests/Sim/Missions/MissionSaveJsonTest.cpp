/*
 * Runs a filled-in mission state through MissionSaveStateToJson and MissionSaveStateFromJson. One
 * test reads the JSON back and compares the result with the source; the other damages one field at
 * a time and expects a refusal whose reason holds that field's path. Sample builds a fresh state
 * for each use, so one case can't disturb the next.
 */
#include <gtest/gtest.h>

#include "Sim/Missions/MissionSaveJson.h"

using namespace Tolvaran;
using namespace Tolvaran::Sim::Missions;

namespace {

MissionSaveState Sample() {
    MissionSaveState s;
    s.collapsePressure = 6.5f;
    s.collapseEscalationModifier = 0.02f;
    s.completedMissions = 4;
    s.completedFuelRaids = 1;
    s.completedPersonnelExtractions = 2;
    s.currentDay = 120;
    s.nextPlanId = 9;
    s.active.push_back({7, 30, Sim::MissionFocus::FuelRaid, "Fuel Raid", {0, 2}});
    s.pending.push_back({8, 3, Sim::MissionFocus::Bio, "Bio Supply Run", 10, {4, 5, 0}, {1, 3}, {3}, 119});
    s.undelivered.push_back({2, 75});
    return s;
}

TEST(MissionSaveJson, RoundTripsEveryField) {
    MissionSaveState back;
    std::string reason;
    ASSERT_TRUE(MissionSaveStateFromJson(MissionSaveStateToJson(Sample()), back, reason)) << reason;
    EXPECT_EQ(MissionSaveStateToJson(back), MissionSaveStateToJson(Sample()));
    // The JSON comparison can't reveal a field that the writer leaves out, as it would be absent
    // on both sides, so a few values are also read directly from the struct.
    ASSERT_EQ(back.pending.size(), 1u);
    EXPECT_EQ(back.pending[0].launchCell, Engine::CellCoord(4, 5, 0));
    EXPECT_EQ(back.active[0].crew, (std::vector<int>{0, 2}));
}

// A bad field refuses the whole record and names the field; nothing is half taken.
TEST(MissionSaveJson, RefusesBadFieldsByName) {
    struct Case {
        const char* pointer;
        Engine::Json value;
        const char* named;
    };
    const Case cases[] = {
        {"/completedMissions", -1, "completedMissions"},
        {"/collapsePressure", "lots", "collapsePressure"},
        {"/active/0/focus", 9, "active[0].focus"},
        {"/pending/0/readyCrew", Engine::Json::array({"x"}), "pending[0].readyCrew"},
        {"/undelivered/0/resourceType", 12, "undelivered[0].resourceType"},
        {"/nextPlanId", 0, "nextPlanId"},
    };
    for (const Case& c : cases) {
        Engine::Json json = MissionSaveStateToJson(Sample());
        json[Engine::Json::json_pointer(c.pointer)] = c.value;
        MissionSaveState out;
        // Differs from the 120 in the record, so an out overwritten before the bad field was met
        // would show up.
        out.currentDay = 55;
        std::string reason;
        EXPECT_FALSE(MissionSaveStateFromJson(json, out, reason)) << c.pointer;
        EXPECT_NE(reason.find(c.named), std::string::npos) << reason;
        EXPECT_EQ(out.currentDay, 55) << "a refused record changes nothing";
    }
    MissionSaveState out;
    std::string reason;
    EXPECT_FALSE(MissionSaveStateFromJson(Engine::Json::array(), out, reason));
}

}  // namespace
