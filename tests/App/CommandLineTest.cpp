#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Engine/Json.h"

namespace {

// The status is -1 when the pipe could not be opened or the child did not end by exiting, so it
// can never be mistaken for a real exit code.
struct Result {
    int status;
    std::string output;
};

// Runs the real program so exit codes and messages are checked as a player sees them.
Result RunProgram(const std::string& args, const std::string& environment = "") {
    // The line goes through the shell, so '' in a test case reaches the program as an empty
    // argument. The environment text is joined directly to the program path and must therefore end
    // with a space. popen reads standard output only; 2>&1 brings the error messages in as well.
    std::string command = environment + std::string(SKYVANE_PROGRAM_PATH) + " " + args + " 2>&1";
    Result r{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    // A line longer than 511 characters arrives in several pieces that are joined again, so the
    // buffer size sets no limit on the output.
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) r.output += buffer;
    // pclose waits for the child and returns a wait status, not the exit code: on Linux an exit
    // with 2 comes back as 512. WEXITSTATUS means something only after WIFEXITED has said yes.
    int raw = pclose(pipe);
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return r;
}

}  // namespace

TEST(Program, CommandLineErrorsExitWithStatus2) {
    struct Case {
        const char* args;
        const char* mentions;
    };
    const Case cases[] = {
        {"--bogus", "unknown option '--bogus'"}, {"--frames", "needs a value"},
        {"--frames -3", "--frames"},             {"--dt 0", "--dt"},
        {"--seed abc", "--seed"},                {"--headless --scene Nowhere", "unknown scene"},
        {"--size 10x10", "--size"},
        {"--scene Main --difficulty brutal", "--difficulty needs easy, normal or hard"},
        {"--scene Main --map-size 90x90", "--map-size needs 80x80, 100x100 or 120x120"},
        {"--difficulty easy", "go with --scene Main"},
        {"--scene Main --overlay heat", "--overlay needs none, rooms, oxygen, waste, water or power, not 'heat'"},
        {"--overlay power", "--overlay goes with --scene Main"},
        {"--scene Main --panel charts", "--panel needs build, history, zones, missions, overlays or manage (crew)"},
        {"--panel history", "--panel goes with --scene Main"},
    };
    for (const auto& c : cases) {
        Result r = RunProgram(c.args);
        EXPECT_EQ(r.status, 2) << c.args;
        EXPECT_NE(r.output.find(c.mentions), std::string::npos) << c.args << ": " << r.output;
    }
}

TEST(Program, HelpVersionAndAHeadlessRun) {
    Result help = RunProgram("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
    Result version = RunProgram("--version");
    EXPECT_EQ(version.status, 0);
    // A search backwards from position 0 can match only at the very start, so this is a
    // starts-with check.
    EXPECT_EQ(version.output.rfind("skyvane ", 0), 0u);
    Result run = RunProgram("--headless --frames 30 --seed 5 --data-dir /tmp/skyvane-cli-test");
    EXPECT_EQ(run.status, 0) << run.output;
    Result chosen = RunProgram("--headless --scene Main --difficulty hard --map-size 120x120 --frames 30 "
                               "--data-dir /tmp/skyvane-cli-test");
    EXPECT_EQ(chosen.status, 0) << chosen.output;
}

// Nothing is built on a new ship left alone: its crew is lost within days, the clock stops, and
// a windowless game ends there instead of waiting for game time that never comes.
TEST(Program, AWindowlessGameEndsWhenItsCrewIsLost) {
    Result r = RunProgram("--headless --scene Main --seconds 100000 --dt 0.05 --seed 5 --verbose "
                          "--data-dir /tmp/skyvane-cli-test",
                          "timeout 120 ");
    EXPECT_EQ(r.status, 0) << r.output.substr(r.output.size() > 2000 ? r.output.size() - 2000 : 0);
    EXPECT_NE(r.output.find("The crew is lost (Day "), std::string::npos);
}

namespace {

// Declared early for use above its definition; the unnamed namespace blocks of one source file are
// all the same namespace.
std::string TempPath(const std::string& name);

}  // namespace

// A scenario saves on day 1; the saved run goes on headless for two more days to day 3.
TEST(Program, ASavedRunContinuesHeadless) {
    const std::string dir = "/tmp/skyvane-cli-save-" + std::to_string(::getpid());
    // Process ids get reused. An old savegame.json left here would let the load succeed even if
    // this run saved nothing.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string scenario = dir + "/save.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program reads it.
    std::ofstream(scenario) << R"({"days": 2, "seed": 4, "actions": [{"at": 20, "do": "save"}]})";
    Result saved = RunProgram("--scenario " + scenario + " --data-dir " + dir);
    ASSERT_EQ(saved.status, 0) << saved.output;
    Result resumed = RunProgram("--load " + dir + "/savegame.json --days 2 --report " + dir + "/r.json --data-dir " + dir);
    ASSERT_EQ(resumed.status, 0) << resumed.output;
    std::ifstream report(dir + "/r.json");
    // The extra parentheses keep this from being read as a function declaration; the empty braces
    // make the end-of-stream iterator.
    std::string text((std::istreambuf_iterator<char>(report)), {});
    // The report is searched as plain text, so the check depends on the single space written after
    // the colon.
    EXPECT_NE(text.find("\"day\": 3"), std::string::npos) << text.substr(0, 400);
    std::filesystem::remove_all(dir);
}

namespace {

// A missing file reads as empty text and is reported as a parse failure. ASSERT_TRUE needs a void
// function, so a failure is recorded here and the caller still gets j back.
Tolvaran::Engine::Json ReadJsonFile(const std::string& path) {
    std::ifstream in(path);
    Tolvaran::Engine::Json j;
    std::string reason;
    EXPECT_TRUE(Tolvaran::Engine::ParseJson(std::string(std::istreambuf_iterator<char>(in), {}), j, reason))
        << path << ": " << reason;
    return j;
}

// A scenario's actions up to a moment, run straight on to a later day, and the same run saved at
// that moment and continued headless from the file for the same days: the two reports are the
// same, state hash and every section (ship, crew, stores, air, power, missions, alerts) alike.
void ExpectSavedRunGoesOn(const std::string& scenarioName, int days, double saveAt) {
    using Tolvaran::Engine::Json;
    SCOPED_TRACE(scenarioName + " saved at " + std::to_string(saveAt) + " s");
    const std::string dir = "/tmp/skyvane-cli-continue-" + scenarioName + "-" + std::to_string(::getpid()) + "-" +
                            std::to_string(static_cast<int>(saveAt));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    Json scenario = ReadJsonFile(std::string(SKYVANE_DEFAULT_ASSET_DIR) + "/Scenarios/" + scenarioName + ".json");
    Json before = Json::array();
    // The continued run has no script: the straight one plays only what came before the save.
    for (const Json& action : scenario["actions"])
        if (action["at"].get<double>() < saveAt) before.push_back(action);
    scenario["actions"] = before;
    scenario["days"] = days;
    std::ofstream(dir + "/straight.json") << scenario.dump();
    before.push_back({{"at", saveAt}, {"do", "save"}});
    scenario["actions"] = before;
    scenario["days"] = static_cast<int>(saveAt / 18.0) + 1;  // stops soon after the save
    std::ofstream(dir + "/saving.json") << scenario.dump();

    Result straight = RunProgram("--scenario " + dir + "/straight.json --report " + dir + "/straight-report.json " +
                                 "--data-dir " + dir + "/straight");
    ASSERT_EQ(straight.status, 0) << straight.output;
    Result saving = RunProgram("--scenario " + dir + "/saving.json --data-dir " + dir);
    ASSERT_EQ(saving.status, 0) << saving.output;
    const int savedDay = ReadJsonFile(dir + "/savegame.json")["day"].get<int>();
    ASSERT_LT(savedDay, days);
    Result resumed = RunProgram("--load " + dir + "/savegame.json --days " + std::to_string(days - savedDay) +
                                " --report " + dir + "/resumed-report.json --data-dir " + dir + "/resumed");
    ASSERT_EQ(resumed.status, 0) << resumed.output;

    const Json a = ReadJsonFile(dir + "/straight-report.json"), b = ReadJsonFile(dir + "/resumed-report.json");
    EXPECT_EQ(a["day"], days);
    EXPECT_EQ(a["stateHash"], b["stateHash"]);
    EXPECT_TRUE(a == b) << Json::diff(a, b).dump().substr(0, 2000);
    std::filesystem::remove_all(dir);
}

}  // namespace

// Several moments of each shipped run, each continued for about twenty days: the starter while
// its first rooms are built, on day 44 with building and farming under way and on day 72 with
// crew away on a mission (their switched-off pawns are rebuilt elsewhere by the load); the
// missions scenario on day 16 and day 20 with crew away, and on day 38, before a personnel
// extraction brings a recruit whose pawn must get the id it gets in the run that never stopped; the
// expand scenario on day 58 with four of its crew out in suits laying the new room, and on day
// 82 with one away on a mission who left with hauls failed (kept for the return by the load).
TEST(Program, ASavedRunGoesOnAsTheRunThatNeverStopped) {
    ExpectSavedRunGoesOn("starter", 28, 150.0);
    ExpectSavedRunGoesOn("starter", 64, 800.0);
    ExpectSavedRunGoesOn("starter", 92, 1300.0);
    ExpectSavedRunGoesOn("missions", 36, 300.0);
    ExpectSavedRunGoesOn("missions", 43, 370.0);
    ExpectSavedRunGoesOn("missions", 58, 700.0);
    ExpectSavedRunGoesOn("expand", 61, 1061.0);
    ExpectSavedRunGoesOn("expand", 103, 1500.0);
}

namespace {

std::string TempPath(const std::string& name) {
    return "/tmp/skyvane_cli_" + std::to_string(::getpid()) + "_" + name;
}

// Counts newline characters, so a message without a final newline counts as 0 lines.
int LineCount(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

}  // namespace

TEST(Program, WhatCannotBeHonouredIsRefusedInOneLineBeforeTheRun) {
    const std::string starter = std::string(SKYVANE_DEFAULT_ASSET_DIR) + "/Scenarios/starter.json";
    const std::string notAFolder = TempPath("plain_file");
    const std::string scenarioCopy = TempPath("copy.json");
    const std::string fifo = TempPath("fifo.json");
    const std::string dataDir = TempPath("data");
    const std::string nulSave = TempPath("nul-save.json");
    std::filesystem::create_directories(dataDir);
    std::ofstream(nulSave, std::ios::binary) << std::string("{\"version\": 1}") + std::string(1, '\0');
    {
        FILE* f = std::fopen(notAFolder.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
        f = std::fopen(scenarioCopy.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("{\"days\": 0}", f);
        std::fclose(f);
        ::unlink(fifo.c_str());
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    }
    struct Case {
        std::string args;
        std::string mentions;
    };
    const Case cases[] = {
        {"--scenario " + starter + " --days 100001", "--days needs a whole number from 0 to 100000, not '100001'"},
        {"--headless --dt 1e-40", "--dt needs a frame time in seconds from 0.001 to 1, not '1e-40'"},
        {"--headless --dt 1e-320", "--dt needs a frame time"},
        {"--scenario ''", "--scenario needs a file name"},
        {"--scenario " + starter + " --report ''", "--report needs a file name"},
        {"--screenshot ''", "--screenshot needs a file name"},
        {"--screenshot shot.jpg", "must end in .png or .bmp, not 'shot.jpg'"},
        {"--scenario " + starter + " --screenshot shot.png", "--screenshot cannot be used with --scenario"},
        {"--headless --frames 2 --screenshot shot.png", "--screenshot needs the window"},
        {"--scene Main --scenario " + starter + " --monkey", "--report and --monkey need a headless run"},
        {"--scene Main --scenario " + starter + " --report r.json", "--report and --monkey need a headless run"},
        {"--headless --frames 2 --assets ''", "--assets needs a folder"},
        {"--scenario " + starter + " --report /no/such/folder/r.json",
         "--report: cannot write /no/such/folder/r.json: the folder /no/such/folder does not exist"},
        {"--scenario " + starter + " --report /tmp", "--report: /tmp is a folder"},
        {"--scenario " + scenarioCopy + " --report " + scenarioCopy, "would overwrite the scenario file"},
        {"--headless --frames 2 --data-dir " + notAFolder, "--data-dir: " + notAFolder + " is not a folder"},
        {"--headless --frames 2 --data-dir " + notAFolder + "/saves", "is not a folder"},
        {"--scenario /dev/zero", "scenario refused: Cannot read /dev/zero: not a regular file"},
        {"--scenario " + fifo, "not a regular file"},
        {"--scenario /tmp", "it is a folder"},
        {"--load ''", "--load needs a save file"},
        {"--load " + scenarioCopy + " --scenario " + starter, "cannot be used together"},
        {"--load " + scenarioCopy + " --report " + scenarioCopy, "would overwrite the save file"},
        {"--scenario " + starter + " --data-dir " + dataDir + " --report " + dataDir + "/savegame.json",
         "would overwrite the game's save file"},
        {"--scenario " + starter + " --data-dir " + dataDir + " --report " + dataDir + "/savegame.json.2",
         "would overwrite the game's save file"},
        {"--load " + nulSave, "save refused: Load failed: not valid JSON: a NUL byte at line 1, column 15"},
        {"--load /tmp", "save refused: Load failed: "},
        {"--headless --frames 2 --record r.json", "--record and --monkey go with --scenario FILE"},
        {"--scene Main --scenario " + starter + " --record r.json", "--record goes with a headless run"},
        {"--scenario " + scenarioCopy + " --record " + scenarioCopy, "would overwrite " + scenarioCopy},
        {"--scenario " + starter + " --record /tmp", "--record: /tmp is a folder"},
        {"--load " + scenarioCopy.substr(0, scenarioCopy.size() - 5) + "-missing.json", "save refused: Load failed: "},
    };
    for (const auto& c : cases) {
        Result r = RunProgram(c.args);
        EXPECT_EQ(r.status, 2) << c.args << ": " << r.output;
        EXPECT_NE(r.output.find(c.mentions), std::string::npos) << c.args << ": " << r.output;
        EXPECT_EQ(LineCount(r.output), 1) << c.args << ": " << r.output;
    }
    ::unlink(notAFolder.c_str());
    ::unlink(nulSave.c_str());
    std::filesystem::remove_all(dataDir);
    ::unlink(scenarioCopy.c_str());
    ::unlink(fifo.c_str());
}

// Both ends of the stated frame-time range are taken, and a run without a window asked for
// more game time than the run has ends when the run does (its clock stops then, so the time
// asked for would never come).
TEST(Program, AHeadlessRunTakesTheStatedRangesAndEndsWithTheRun) {
    for (const char* dt : {"0.001", "1"}) {
        Result r = RunProgram(std::string("--headless --frames 2 --dt ") + dt);
        EXPECT_EQ(r.status, 0) << dt << ": " << r.output;
    }
    Result longRun = RunProgram("--headless --scene Main --dt 0.5 --seconds 1000000");
    EXPECT_EQ(longRun.status, 0) << longRun.output.substr(0, 400);
}

// The monkey's seeds that once broke a rule (a haul walled in while its worker held it, given
// back to the board unreachable) play their days with every rule kept.
TEST(Program, TheMonkeyKeepsEveryRuleAtTheSeedsThatBrokeOne) {
    const std::string starter = std::string(SKYVANE_DEFAULT_ASSET_DIR) + "/Scenarios/starter.json";
    for (const char* seed : {"38", "94"}) {
        Result r = RunProgram("--scenario " + starter + " --monkey --seed " + seed + " --days 25 --data-dir " +
                              TempPath(std::string("monkey-") + seed));
        EXPECT_EQ(r.status, 0) << "seed " << seed << ": " << r.output.substr(r.output.size() > 600 ? r.output.size() - 600 : 0);
        std::filesystem::remove_all(TempPath(std::string("monkey-") + seed));
    }
}

// What a save killed half way left beside the save file is gone once the game has started;
// the save and what a planted link points to stay.
TEST(Program, WhatAnInterruptedSaveLeftIsRemovedAtStart) {
    const std::string dir = TempPath("interrupted");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/savegame.json") << "{}";
    std::ofstream(dir + "/savegame.json.tmp") << "{\"version\": 1, \"cel";
    std::ofstream(dir + "/elsewhere.txt") << "kept";
    std::filesystem::create_symlink(dir + "/elsewhere.txt", dir + "/savegame.json.1.tmp");
    Result r = RunProgram("--headless --frames 1 --data-dir " + dir);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir + "/savegame.json.tmp")));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(dir + "/savegame.json.1.tmp")));
    EXPECT_TRUE(std::filesystem::exists(dir + "/savegame.json"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/elsewhere.txt"));
    std::filesystem::remove_all(dir);
}

#ifdef SKYVANE_HAS_DESKTOP
// The window opens on a scenario's ship after its first days, with the chosen overlay on; a
// refused scenario stops before the first frame with the headless run's message and status.
TEST(Program, TheWindowOpensOnAScenariosShipAfterItsFirstDays) {
    const std::string starter = std::string(SKYVANE_DEFAULT_ASSET_DIR) + "/Scenarios/starter.json";
    const std::string shot = TempPath("scenario-window.png");
    ::unlink(shot.c_str());
    const std::string window = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ";
    Result r = RunProgram("--scene Main --scenario " + starter + " --days 2 --overlay power --panel history --frames 2 --screenshot " +
                          shot + " --data-dir /tmp/skyvane-cli-test", window);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("Playing the first 2 days of"), std::string::npos) << r.output;
    struct stat info {};
    EXPECT_EQ(::stat(shot.c_str(), &info), 0) << "no screenshot";
    EXPECT_GT(info.st_size, 1000) << "an empty screenshot";
    ::unlink(shot.c_str());

    Result refused = RunProgram("--scene Main --scenario /tmp --frames 2 --data-dir /tmp/skyvane-cli-test", window);
    EXPECT_EQ(refused.status, 2) << refused.output;
    EXPECT_NE(refused.output.find("scenario refused"), std::string::npos) << refused.output;
}
#endif

TEST(Program, AGameWithoutItsCatalogueRefusesToStart) {
    // The folder gets Resources but no Build, so the missing catalogue is the only thing left to
    // complain about.
    const std::string empty = TempPath("no_assets");
    std::string make = "mkdir -p " + empty + "/Resources && cp " + std::string(SKYVANE_DEFAULT_ASSET_DIR) +
                       "/Resources/*.json " + empty + "/Resources/";
    ASSERT_EQ(std::system(make.c_str()), 0);
    const std::string starter = std::string(SKYVANE_DEFAULT_ASSET_DIR) + "/Scenarios/starter.json";
    for (const std::string& args : {"--headless --frames 5 --assets " + empty,
                                    "--scenario " + starter + " --days 1 --assets " + empty}) {
        Result r = RunProgram(args);
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_EQ(LineCount(r.output), 1) << r.output;
        EXPECT_NE(r.output.find("no build catalogue: " + empty + "/Build is missing"), std::string::npos) << r.output;
    }
    // Now the other way round: Build holds one item and Resources is gone, so the refusal has to
    // name the resource definitions.
    ASSERT_EQ(std::system(("rm -rf " + empty + "/Resources && mkdir -p " + empty + "/Build && cp " +
                           std::string(SKYVANE_DEFAULT_ASSET_DIR) + "/Build/floor.json " + empty + "/Build/")
                              .c_str()),
              0);
    Result r = RunProgram("--headless --frames 5 --assets " + empty);
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("no resource definitions"), std::string::npos) << r.output;
    std::system(("rm -rf " + empty).c_str());
}
