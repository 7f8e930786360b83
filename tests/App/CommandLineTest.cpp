#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

struct Result {
    int status;
    std::string output;
};

// Runs the real program so exit codes and messages are checked as a player sees them.
Result RunProgram(const std::string& args) {
    std::string command = std::string(SKYVANE_PROGRAM_PATH) + " " + args + " 2>&1";
    Result r{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) r.output += buffer;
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
    EXPECT_EQ(version.output.rfind("skyvane ", 0), 0u);
    Result run = RunProgram("--headless --frames 30 --seed 5 --data-dir /tmp/skyvane-cli-test");
    EXPECT_EQ(run.status, 0) << run.output;
    Result chosen = RunProgram("--headless --scene Main --difficulty hard --map-size 120x120 --frames 30 "
                               "--data-dir /tmp/skyvane-cli-test");
    EXPECT_EQ(chosen.status, 0) << chosen.output;
}
