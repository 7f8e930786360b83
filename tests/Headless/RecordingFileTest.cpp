/*
 * Builds one list of commands, writes them one at a time through a RecordingFile and loads the
 * file again with the scenario reader after each write. The loop checks only that the action count
 * grows with every append; the field by field comparison waits until the recorder has gone out of
 * scope. The header's seed and the last reached state are checked on that final read too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "Commands/RecordingFile.h"
#include "Engine/Files.h"
#include "Engine/Json.h"
#include "Headless/Scenario.h"

using namespace Tolvaran;
namespace fs = std::filesystem;

namespace {

// A failed load is reported but doesn't stop the test: the scenario comes back as far as the
// reader filled it, and the caller's check on the number of actions shows the gap.
Headless::Scenario ReadBack(const std::string& path) {
    Headless::Scenario scenario;
    Headless::ScenarioLimits limits;
    limits.gridOrigin = {-37, -37, 0};
    std::string error;
    EXPECT_TRUE(Headless::LoadScenarioFile(path, limits, scenario, error)) << error;
    return scenario;
}

// Fields the caller doesn't set keep the defaults of Command, and the final comparison covers
// those as well.
Commands::Command Make(Commands::CommandKind kind) {
    Commands::Command c;
    c.kind = kind;
    return c;
}

}  // namespace

// The file is a scenario the reader takes after every write, so a run cut short at any point
// leaves a recording of what it did; each command reads back as the one written.
TEST(RecordingFile, IsAScenarioAfterEveryWriteAndReadsBackEachCommand) {
    const fs::path path = fs::temp_directory_path() / ("skyvane_recording_" + std::to_string(::getpid()) + ".json");
    std::vector<Commands::Command> commands;
    {
        Commands::Command place = Make(Commands::CommandKind::Place);
        place.item = "wall";
        place.rotation = 90;
        place.from = {-1, 2, 0};
        place.to = {3, 2, 0};
        commands.push_back(place);
        Commands::Command zone = Make(Commands::CommandKind::EraseZone);
        zone.zone = "Cargo";
        zone.from = zone.to = {1, 1, 0};
        commands.push_back(zone);
        Commands::Command speed = Make(Commands::CommandKind::Speed);
        // One half is exact in binary, so the trip through text can be compared with plain
        // equality.
        speed.speed = 0.5f;
        commands.push_back(speed);
        Commands::Command mission = Make(Commands::CommandKind::Mission);
        mission.site = 3;
        mission.days = 4;
        mission.crew = {0, 2};
        commands.push_back(mission);
        Commands::Command crop = Make(Commands::CommandKind::SetCrop);
        crop.crop = "";
        crop.from = {1, 6, 0};
        crop.to = {2, 6, 0};
        commands.push_back(crop);
        Commands::Command airlock = Make(Commands::CommandKind::CycleAirlock);
        airlock.toEVA = true;
        airlock.from = airlock.to = {3, 7, 0};
        commands.push_back(airlock);
        Commands::Command bed = Make(Commands::CommandKind::AssignBed);
        bed.member = 4;
        bed.from = bed.to = {5, 5, 0};
        commands.push_back(bed);
        commands.push_back(Make(Commands::CommandKind::Load));
        Commands::Command line = Make(Commands::CommandKind::Place);
        line.item = "power_wire";
        // The path has a corner, which two end points alone could not describe. Both ends hold the
        // first cell, and the list carries the whole path.
        line.cells = {{2, 2, 0}, {2, 3, 0}, {3, 3, 0}};
        line.from = line.to = line.cells.front();
        commands.push_back(line);
        Commands::Command priority = Make(Commands::CommandKind::SetPriority);
        priority.priority = 9;
        priority.from = {0, 0, 0};
        priority.to = {6, 1, 0};
        commands.push_back(priority);
        Commands::Command quick = Make(Commands::CommandKind::QuickMission);
        quick.days = 3;
        quick.focus = 2;
        commands.push_back(quick);
    }

    Engine::Json header = {{"name", "test"}, {"seed", 42}, {"frameTime", 0.05}};
    {
        // The recorder lives in this block so that it is destroyed before the final read, while
        // the reads inside the loop happen with it still open.
        Commands::RecordingFile file;
        std::string reason;
        ASSERT_TRUE(file.Open(path.string(), header, reason)) << reason;
        // Already a loadable scenario before the first command, with the header and no actions.
        EXPECT_TRUE(ReadBack(path.string()).actions.empty());
        for (std::size_t i = 0; i < commands.size(); ++i) {
            file.Append(commands[i], static_cast<std::int64_t>(10 * i), 0.5 * static_cast<double>(i));
            EXPECT_EQ(ReadBack(path.string()).actions.size(), i + 1);
            // An ending set midway, at frame 35 between the commands of frames 30 and 40. The next
            // pass then appends after it and must still read back five actions.
            if (i == 3) file.SetReached(2, 35, "00112233aabbccdd");
        }
        file.SetReached(123, 1000000, "ffeeddccbbaa9988");  // a longer ending than the one before
    }
    Headless::Scenario scenario = ReadBack(path.string());
    fs::remove(path);
    EXPECT_EQ(scenario.seed, 42u);
    EXPECT_EQ(scenario.days, 123);
    EXPECT_EQ(scenario.untilFrame, 1000000);
    EXPECT_EQ(scenario.stateHash, "ffeeddccbbaa9988");
    // Stops here on a mismatch, since the loop below indexes both lists by the same position.
    ASSERT_EQ(scenario.actions.size(), commands.size());
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const Headless::ScenarioAction& a = scenario.actions[i];
        const Commands::Command& c = commands[i];
        SCOPED_TRACE(Commands::CommandKindName(c.kind));
        EXPECT_EQ(a.kind, c.kind);
        // The fourth command, for example, was appended with index 3, so it must return with frame
        // 30 and time 1.5.
        EXPECT_EQ(a.frame, static_cast<std::int64_t>(10 * i));
        EXPECT_DOUBLE_EQ(a.at, 0.5 * static_cast<double>(i));
        EXPECT_EQ(a.item, c.item);
        EXPECT_EQ(a.rotation, c.rotation);
        EXPECT_EQ(a.zone, c.zone);
        EXPECT_EQ(a.from, c.from);
        EXPECT_EQ(a.to, c.to);
        EXPECT_EQ(a.speed, c.speed);
        EXPECT_EQ(a.site, c.site);
        EXPECT_EQ(a.days, c.days);
        EXPECT_EQ(a.crew, c.crew);
        EXPECT_EQ(a.crop, c.crop);
        EXPECT_EQ(a.toEVA, c.toEVA);
        EXPECT_EQ(a.member, c.member);
        EXPECT_EQ(a.cells, c.cells);
        EXPECT_EQ(a.priority, c.priority);
        EXPECT_EQ(a.focus, c.focus);
    }
}
