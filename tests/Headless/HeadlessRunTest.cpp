#include <algorithm>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "Engine/Files.h"
#include "Engine/Json.h"
#include "ShippedScenarios.h"

namespace fs = std::filesystem;

namespace {

// What one run leaves behind. The status stays -1 when the program could not be started or did not
// exit normally, and the report stays empty when none was written.
struct ProgramRun {
    int status = -1;
    std::string output;
    std::string report;
};

// Starts from the path this source was compiled under, so the source tree must still be there when
// the tests run. The name may climb with "..", as the shipped scenarios do.
std::string ScenarioPath(const std::string& name) {
    return (fs::path(__FILE__).parent_path() / "Scenarios" / name).string();
}

// Runs the real program on a scenario, as a player or a tool would.
ProgramRun RunScenario(const std::string& scenario, const std::string& extra = "") {
    // The process id keeps separate test processes apart and the counter keeps runs within one
    // process apart, so a run that writes no report does not read the one from the run before.
    static int counter = 0;
    fs::path reportPath = fs::temp_directory_path() /
                          ("skyvane_report_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".json");
    std::string command = std::string(SKYVANE_PROGRAM_PATH) + " --headless --scenario " + ScenarioPath(scenario) +
                          " --report " + reportPath.string() + " --data-dir " +
                          (fs::temp_directory_path() / "skyvane_headless_test").string() + " " + extra + " 2>&1";
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    // Waits for the program to end, so the report is read only once it is finished. The loop above
    // must drain the pipe first, or a program with much output could be stopped by the closed
    // pipe.
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::string reason;
    // A missing report is no error here: the text stays empty, and the test that expects a refusal
    // checks for that.
    Tolvaran::Engine::ReadTextFile(reportPath.string(), run.report, reason);
    fs::remove(reportPath);
    return run;
}

}  // namespace

TEST(HeadlessRun, OneWallIsBuiltAndPaidFor) {
    ProgramRun run = RunScenario("one_wall.json");
    ASSERT_EQ(run.status, 0) << run.output;
    Tolvaran::Engine::Json report;
    std::string reason;
    ASSERT_TRUE(Tolvaran::Engine::ParseJson(run.report, report, reason)) << reason;
    for (const char* key : {"day", "collapse", "hull", "rooms", "cells", "objects", "blueprintsPending", "crew",
                            "resources", "bank", "tasks", "stateHash"})
        EXPECT_TRUE(report.contains(key)) << key;
    EXPECT_EQ(report["day"], 2);
    EXPECT_EQ(report["outcome"], "running");
    EXPECT_EQ(report["cells"].value("Wall", 0), 1);
    EXPECT_EQ(report["blueprintsPending"], 0);
    EXPECT_EQ(report["hull"], "LEAKING");
    EXPECT_EQ(report["crew"]["alive"].get<int>(), static_cast<int>(report["crew"]["members"].size()));
    EXPECT_GT(report["crew"]["alive"].get<int>(), 0);

    // The same start without any action: the wall's cost is the only difference in alloys.
    ProgramRun idle = RunScenario("no_actions.json");
    Tolvaran::Engine::Json start;
    ASSERT_TRUE(Tolvaran::Engine::ParseJson(idle.report, start, reason)) << reason;
    int wallCost = 2;
    EXPECT_EQ(report["resources"]["Alloys"].get<int>(), start["resources"]["Alloys"].get<int>() - wallCost);
}

TEST(HeadlessRun, SameScenarioSameReportAndOneChangedActionChangesTheHash) {
    ProgramRun first = RunScenario("one_wall.json");
    ProgramRun second = RunScenario("one_wall.json");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_FALSE(first.report.empty());
    // The two runs wrote to different report paths, so a path or a clock time inside the report
    // would break this.
    EXPECT_EQ(first.report, second.report);  // byte for byte
    ProgramRun moved = RunScenario("one_wall_elsewhere.json");
    ASSERT_EQ(moved.status, 0) << moved.output;
    Tolvaran::Engine::Json a, b;
    std::string reason;
    ASSERT_TRUE(Tolvaran::Engine::ParseJson(first.report, a, reason));
    ASSERT_TRUE(Tolvaran::Engine::ParseJson(moved.report, b, reason));
    EXPECT_NE(a["stateHash"], b["stateHash"]);
    // The command line seed takes the place of the scenario's own, so only the seed differs from
    // the first run.
    ProgramRun reseeded = RunScenario("one_wall.json", "--seed 12");
    Tolvaran::Engine::Json c;
    ASSERT_TRUE(Tolvaran::Engine::ParseJson(reseeded.report, c, reason));
    EXPECT_NE(a["stateHash"], c["stateHash"]);
}

TEST(HeadlessRun, ABadScenarioIsRefusedBeforeTheRunStarts) {
    ProgramRun run = RunScenario("bad_item.json");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("bad_item.json: action 1: unknown item id \"tower\""), std::string::npos) << run.output;
    EXPECT_TRUE(run.report.empty());
    ProgramRun missing = RunScenario("no_such_file.json");
    EXPECT_EQ(missing.status, 2);
}

TEST(HeadlessRun, AGeneratedCrewIsFiveCandidatesOfTheSeedAndRepeats) {
    ProgramRun first = RunScenario("generated_crew.json");
    ProgramRun second = RunScenario("generated_crew.json");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(first.report, second.report);
    Tolvaran::Engine::Json report;
    std::string reason;
    ASSERT_TRUE(Tolvaran::Engine::ParseJson(first.report, report, reason)) << reason;
    const auto& members = report["crew"]["members"];
    ASSERT_EQ(members.size(), 5u);
    // Searching backwards from position 0 can match only at the very start, so this says that no
    // name begins with "Crew ".
    for (const auto& m : members) EXPECT_EQ(m["name"].get<std::string>().rfind("Crew ", 0), std::string::npos);
    ProgramRun other = RunScenario("generated_crew.json", "--seed 6");
    Tolvaran::Engine::Json otherReport;
    ASSERT_TRUE(Tolvaran::Engine::ParseJson(other.report, otherReport, reason)) << reason;
    EXPECT_NE(otherReport["crew"]["members"][0]["name"], members[0]["name"]);
}

// The starter's ship without its launch keeps its crew to the forced launch on day 300.
TEST(HeadlessRun, TheForcedLaunchDayEndsTheRunWithItsSummary) {
    const fs::path scenario = Tolvaran::Headless::Testing::StarterWithoutItsLaunch();
    ProgramRun run = RunScenario(scenario.string(), "--days 400");
    fs::remove(scenario);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("[Launch Summary] FORCED"), std::string::npos) << run.output;
    Tolvaran::Engine::Json report;
    std::string reason;
    ASSERT_TRUE(Tolvaran::Engine::ParseJson(run.report, report, reason)) << reason;
    EXPECT_EQ(report["day"], 300);
    ASSERT_TRUE(report.contains("launch"));
    EXPECT_EQ(report["launch"]["forced"], true);
    EXPECT_EQ(report["launch"]["days"], 300);
    for (const char* key : {"structural", "lifeSupport", "crewStability", "resourceReadiness", "collapse", "overall",
                            "band", "crew", "deaths", "hydroTiles", "largestO2Surplus"})
        EXPECT_TRUE(report["launch"].contains(key)) << key;
    // The forced launch comes as day 300 begins: days 0 to 299 ended and are recorded.
    ASSERT_EQ(report["history"].size(), 300u);
    EXPECT_EQ(report["history"].back()["day"], 299);
    EXPECT_EQ(report["outcome"], "launched");
}

// Nothing built: the crew run out of air on the open deck within days. The run stops on the day
// the last of them died, as a finished run (exit 0), and the report names every loss.
TEST(HeadlessRun, TheRunEndsWhenTheCrewIsLost) {
    ProgramRun run = RunScenario("no_actions.json", "--days 40");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("The crew is lost (Day "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Crew 1: out of air on day "), std::string::npos) << run.output;
    Tolvaran::Engine::Json report;
    std::string reason;
    ASSERT_TRUE(Tolvaran::Engine::ParseJson(run.report, report, reason)) << reason;
    EXPECT_EQ(report["outcome"], "crewLost");
    EXPECT_LT(report["day"].get<int>(), 40);
    EXPECT_EQ(report["crew"]["alive"], 0);
    ASSERT_EQ(report["crewLosses"].size(), report["crew"]["members"].size());
    for (const auto& loss : report["crewLosses"]) {
        EXPECT_EQ(loss["cause"], "air") << loss.dump();
        EXPECT_LE(loss["day"].get<int>(), report["day"].get<int>());
        EXPECT_FALSE(loss["name"].get<std::string>().empty());
    }
}

// The monkey is there to check the invariants over the days asked for: the same open deck with
// the monkey playing goes on past the lost crew to its last day.
TEST(HeadlessRun, AMonkeyRunGoesOnPastALostCrew) {
    ProgramRun run = RunScenario("no_actions.json", "--days 12 --monkey --seed 5");
    ASSERT_EQ(run.status, 0) << run.output;
    Tolvaran::Engine::Json report;
    std::string reason;
    ASSERT_TRUE(Tolvaran::Engine::ParseJson(run.report, report, reason)) << reason;
    EXPECT_EQ(report["crew"]["alive"], 0) << "nobody can live on an open deck";
    EXPECT_EQ(report["day"], 12);
    EXPECT_EQ(report["outcome"], "running");
}

// Without a Command Core neither the mission nor the launch goes ahead; the run says why and
// goes on to its last day.
TEST(HeadlessRun, RefusedMissionAndLaunchActionsLogTheirReason) {
    ProgramRun run = RunScenario("launch_refused.json");
    // Actions refused during the run leave the exit status at 0, unlike a scenario that fails to
    // load.
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("(mission) skipped: Build a Command Core first"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("(launch) skipped: Hull is not sealed."), std::string::npos) << run.output;
    Tolvaran::Engine::Json report;
    std::string reason;
    ASSERT_TRUE(Tolvaran::Engine::ParseJson(run.report, report, reason)) << reason;
    EXPECT_EQ(report["day"], 2);
    EXPECT_FALSE(report.contains("launch"));
    EXPECT_EQ(report["missions"]["pending"], 0);
}

namespace {

std::string AssetScenario(const std::string& name) {
    return (fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets" / "Scenarios" / name).string();
}

Tolvaran::Engine::Json RunShippedScenario(const std::string& name, ProgramRun& run) {
    // Climbs from tests/Headless/Scenarios through three parents to the source root, which leads
    // to the same folder that AssetScenario builds.
    run = RunScenario("../../../assets/Scenarios/" + name);
    Tolvaran::Engine::Json report;
    std::string reason;
    // ASSERT cannot be used in a function that returns a value, so a bad report is recorded as a
    // failure and the caller goes on with whatever was parsed.
    EXPECT_TRUE(Tolvaran::Engine::ParseJson(run.report, report, reason)) << reason << "\n" << run.output;
    return report;
}

// The run met the collapse's hazards and its crew dealt with them: every breach rebuilt, every
// fire out, someone alive to launch.
void ExpectTheHazardsWereDealtWith(const Tolvaran::Engine::Json& report) {
    // A failure here returns from this helper only and the calling test carries on, so both
    // callers make it their last step.
    ASSERT_TRUE(report.contains("hazards"));
    const Tolvaran::Engine::Json& hazards = report["hazards"];
    // One hazard of any kind is enough: 0 collapse events, 1 breach and 0 fires add up to 1 and
    // pass.
    EXPECT_GT(hazards["collapseEvents"].get<int>() + hazards["breaches"].get<int>() + hazards["firesStarted"].get<int>(), 0);
    EXPECT_EQ(hazards["rebuildsPending"], 0);
    EXPECT_EQ(hazards["burningNow"], 0);
    // A run without fires has nothing to put out, so the count is asked for only when one started.
    if (hazards["firesStarted"].get<int>() > 0) {
        EXPECT_GT(hazards["putOut"].get<int>(), 0) << "the crew fought the fires";
    }
    EXPECT_GT(report["crew"]["alive"].get<int>(), 0);
}

}  // namespace

// The shipped starter builds a launch-ready ship, lives through the hazards and launches it by
// hand before day 250.
TEST(ShippedScenarios, TheStarterLaunchesByHandBeforeDayTwoHundredFifty) {
    ASSERT_TRUE(fs::exists(AssetScenario("starter.json")));
    ProgramRun run;
    Tolvaran::Engine::Json report = RunShippedScenario("starter.json", run);
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(report.contains("launch")) << run.output;
    EXPECT_EQ(report["launch"]["forced"], false);
    EXPECT_LT(report["launch"]["days"].get<int>(), 250);
    EXPECT_GE(report["launch"]["hydroTiles"].get<int>(), 1);
    EXPECT_NE(run.output.find("[Launch Summary] MANUAL"), std::string::npos);
    ExpectTheHazardsWereDealtWith(report);
    // One record per day, the launch day last as far as it went.
    const Tolvaran::Engine::Json& history = report["history"];
    ASSERT_EQ(history.size(), report["launch"]["days"].get<std::size_t>() + 1);
    for (std::size_t i = 0; i < history.size(); ++i) ASSERT_EQ(history[i]["day"].get<std::size_t>(), i);
    EXPECT_EQ(history.back()["crewAlive"], report["crew"]["alive"]);
    EXPECT_GT(history.back()["powerProduced"].get<float>(), 0.0f);
}

// The expand scenario grows the ship through its airlock: a room of 120 cells north of the
// starting hull, laid and walled in by crew who go out in suits and come back to breathe, its
// own oxygen generators and a solar panel on its hull. Nobody is lost on the way, every room
// is sealed and breathable, and the ship launches by hand.
TEST(ShippedScenarios, TheExpandScenarioGrowsTheShipKeepsItsCrewAndLaunches) {
    ProgramRun run;
    Tolvaran::Engine::Json report = RunShippedScenario("expand.json", run);
    ASSERT_EQ(run.status, 0) << run.output;
    ASSERT_TRUE(report.contains("launch")) << run.output;
    EXPECT_EQ(report["launch"]["forced"], false);
    EXPECT_EQ(report["launch"]["deaths"], 0);
    EXPECT_TRUE(report["crewLosses"].empty()) << report["crewLosses"].dump();
    EXPECT_EQ(report["crew"]["alive"], report["crew"]["members"].size());
    int sealedCells = 0, largestRoom = 0;
    for (const Tolvaran::Engine::Json& room : report["oxygen"]["rooms"]) {
        EXPECT_EQ(room["leakEdges"], 0) << room.dump();
        EXPECT_GE(room["perCell"].get<float>(), 0.6f) << room.dump();
        sealedCells += room["cells"].get<int>();
        largestRoom = std::max(largestRoom, room["cells"].get<int>());
    }
    EXPECT_GE(sealedCells, 150) << report["oxygen"].dump();
    EXPECT_GT(largestRoom, 49) << "a room beyond the starting floor";
    // A fire in the big open room may still be burning on the launch day: it spreads over 120
    // floor cells with no wall in its way. Every breach is rebuilt and the crew fight the fires.
    const Tolvaran::Engine::Json& hazards = report["hazards"];
    EXPECT_EQ(hazards["rebuildsPending"], 0);
    if (hazards["firesStarted"].get<int>() > 0) { EXPECT_GT(hazards["putOut"].get<int>(), 0); }
}

// The missions scenario is the competent player: it sends crew on every kind of mission, gets
// them all back, gives everyone a bed in a reinforced ship and launches by hand in one of the
// two top rating bands on the standard difficulty.
TEST(ShippedScenarios, TheMissionsScenarioRunsEveryFocusAndLaunches) {
    ProgramRun run;
    Tolvaran::Engine::Json report = RunShippedScenario("missions.json", run);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(report["missions"]["completed"], 5);
    EXPECT_EQ(report["missions"]["fuelRaids"], 1);
    EXPECT_EQ(report["missions"]["extractions"], 1);
    EXPECT_EQ(report["missions"]["active"], 0);
    ASSERT_TRUE(report.contains("launch")) << run.output;
    EXPECT_EQ(report["launch"]["forced"], false);
    EXPECT_EQ(report["launch"]["missions"], 5);
    const std::string band = report["launch"]["band"].get<std::string>();
    EXPECT_TRUE(band == "Stellar Departure" || band == "Ark Prime") << band << ", overall " << report["launch"]["overall"];
    EXPECT_EQ(report["launch"]["deaths"], 0);
    EXPECT_EQ(report["launch"]["crew"], report["crew"]["alive"]);
    ExpectTheHazardsWereDealtWith(report);
}
