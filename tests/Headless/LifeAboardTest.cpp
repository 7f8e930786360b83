#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Engine/Files.h"
#include "Engine/Json.h"
#include "ShippedScenarios.h"

// The shipped starter and idle scenarios run by the real program over a whole run: a crew
// that is looked after lives, one left alone dies of air or food, and the report says so.

namespace fs = std::filesystem;
using Tolvaran::Engine::Json;
using Tolvaran::Headless::Testing::ShippedScenario;
using Tolvaran::Headless::Testing::StarterWithoutItsLaunch;

namespace {

Json RunScenarioFile(const fs::path& scenario, const std::string& tag) {
    fs::path reportPath = fs::temp_directory_path() / ("skyvane_life_" + tag + "_" + std::to_string(::getpid()) + ".json");
    std::string command = std::string(SKYVANE_PROGRAM_PATH) + " --headless --scenario " + scenario.string() +
                          " --days 300 --report " + reportPath.string() + " --data-dir " +
                          (fs::temp_directory_path() / "skyvane_life_test").string() + " > /dev/null 2>&1";
    int raw = std::system(command.c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0) << command;
    std::string text, reason;
    Tolvaran::Engine::ReadTextFile(reportPath.string(), text, reason);
    fs::remove(reportPath);
    return Json::parse(text, nullptr, false);
}

Json RunShipped(const std::string& scenario) { return RunScenarioFile(ShippedScenario(scenario), scenario); }

TEST(LifeAboard, TheStarterCrewLivesToTheLaunchOnTheirOwnAirAndFood) {
    Json r = RunShipped("starter.json");
    ASSERT_TRUE(r.is_object());
    EXPECT_GE(r["day"].get<int>(), 200) << "the run goes on to the launch";
    EXPECT_EQ(r["crew"]["alive"].get<int>(), 5);
    EXPECT_TRUE(r["crewLosses"].empty());
    for (const Json& m : r["crew"]["members"]) {
        EXPECT_GT(m["breath"].get<float>(), 0.5f) << m["name"];
        EXPECT_TRUE(m.contains("suitOxygen"));
    }
    const Json& air = r["oxygen"];
    // A hull breach vents one compartment for a while (the suits carry the crew through); by the
    // end the rebuilt compartment holds breathable air again.
    EXPECT_GE(air["averagePerCell"].get<float>(), 0.6f) << air.dump();
    EXPECT_LE(air["maxAveragePerCell"].get<float>(), 1.2f + 1e-4f);
    ASSERT_FALSE(air["rooms"].empty());
    EXPECT_EQ(air["rooms"][0]["leakEdges"].get<int>(), 0);

    const Json& food = r["food"];
    EXPECT_EQ(food["daysWithoutFood"].get<int>(), 0) << food.dump();
    EXPECT_GT(food["lowestRawFood"].get<int>(), 0);
    EXPECT_GT(food["harvests"].get<int>(), 20) << "the trays were planted through the crop picker and harvested";
    EXPECT_GT(food["traysPlanted"].get<int>(), 0);

    // The air was made from real power: the generator still runs on hauled and raided fuel,
    // the airlock door is powered, and the trays' water loop still holds water.
    const Json& power = r["power"];
    EXPECT_GT(power["produced"].get<float>(), 0.0f) << power.dump();
    EXPECT_GT(power["fuel"]["fuel"].get<float>(), 0.0f);
    EXPECT_EQ(power["poweredDoors"]["powered"].get<int>(), power["poweredDoors"]["total"].get<int>());
    EXPECT_GT(r["water"]["stored"].get<float>(), 0.0f) << r["water"].dump();
    EXPECT_GT(r["waste"]["networks"].get<int>(), 0);
    EXPECT_FALSE(r["launch"]["forced"].get<bool>()) << "launched by hand";
    EXPECT_EQ(r["outcome"], "launched");
}

// Three hundred days aboard the starter's ship: nobody dies, food never runs out, the air stays
// breathable ship-wide, and the powered airlock doors keep their power every day once their
// network is up, through the fires, the breaches, the collapse losses and the raids.
TEST(LifeAboard, TheStarterShipKeepsItsCrewForThreeHundredDays) {
    const fs::path scenario = StarterWithoutItsLaunch();
    Json r = RunScenarioFile(scenario, "no_launch");
    fs::remove(scenario);
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["day"].get<int>(), 300);
    EXPECT_EQ(r["crew"]["alive"].get<int>(), 5);
    EXPECT_TRUE(r["crewLosses"].empty()) << r["crewLosses"].dump();
    EXPECT_TRUE(r["launch"]["forced"].get<bool>());

    const Json& food = r["food"];
    EXPECT_EQ(food["daysWithoutFood"].get<int>(), 0) << food.dump();
    EXPECT_GT(food["lowestRawFood"].get<int>(), 0);

    const Json& doors = r["power"]["poweredDoors"];
    EXPECT_GE(doors["total"].get<int>(), 1) << doors.dump();
    EXPECT_GE(doors["daysWatched"].get<int>(), 290) << "watched from the first days of the run";
    EXPECT_EQ(doors["daysUnpowered"].get<int>(), 0) << doors.dump();
    EXPECT_GT(r["power"]["fuel"]["fuel"].get<float>(), 0.0f) << "the generator still burns on day 300";

    // The hazards were live and the ship came through them.
    const Json& hazards = r["hazards"];
    EXPECT_GT(hazards["breaches"].get<int>(), 0) << hazards.dump();
    EXPECT_GT(hazards["firesStarted"].get<int>(), 0);
    EXPECT_GT(hazards["collapseEvents"].get<int>(), 0);

    // The hull holds three compartments behind air-tight doors: a breach vents one of them and
    // the other two keep their air. A mission's system damage may take walls of two rooms at
    // once, which leaves about 0.4 ship-wide until both stand again, never nothing.
    const Json& air = r["oxygen"];
    EXPECT_GE(air["lowestAveragePerCellFromDay5"].get<float>(), 0.35f) << air.dump();
    EXPECT_GE(air["lowestAverageDay"].get<int>(), 5);
    ASSERT_EQ(air["rooms"].size(), 3u) << air.dump();
    // A breach in the run's last two days is still being rebuilt when it ends; any earlier one
    // has been sealed again.
    int lastBreachDay = 0;
    for (const Json& day : r["history"])
        for (const Json& alert : day["alerts"])
            if (alert["type"] == "HullBreach") lastBreachDay = day["day"].get<int>();
    if (lastBreachDay >= 298) {
        EXPECT_GT(hazards["rebuildsPending"].get<int>(), 0) << "the last breach is being rebuilt";
        return;
    }
    for (const Json& room : air["rooms"]) EXPECT_EQ(room["leakEdges"].get<int>(), 0) << "the hull is whole again at the end";
}

// Nobody builds a room on the idle ship: the crew run out of air within days and the run ends
// there, on the day the last of them died.
TEST(LifeAboard, LeftAloneTheCrewRunsOutOfAirAndTheRunEndsThere) {
    Json r = RunShipped("idle.json");
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["outcome"], "crewLost");
    EXPECT_FALSE(r.contains("launch"));
    EXPECT_EQ(r["crew"]["alive"].get<int>(), 0);
    ASSERT_EQ(r["crewLosses"].size(), 5u);
    int lastDay = 0;
    for (const Json& loss : r["crewLosses"]) {
        EXPECT_LT(loss["day"].get<int>(), 20) << loss.dump();
        EXPECT_EQ(loss["cause"], "air") << loss.dump();
        lastDay = std::max(lastDay, loss["day"].get<int>());
    }
    EXPECT_EQ(r["day"].get<int>(), lastDay);
    EXPECT_EQ(r["food"]["harvests"].get<int>(), 0);
}

}  // namespace
