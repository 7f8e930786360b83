/*
 * Feeds seeded corruptions of the shipped JSON files to the game's readers, and tests the harness
 * that does so. ShippedInputs supplies the files, MutateFiles corrupts them and RunIsolated
 * applies a check to the results. A failure's index points back into the same mutation list, which
 * is how Describe finds the file and the change. The first test uses the real readers as its
 * check; the second plants faults at known places and compares the reported indexes with them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine/Files.h"
#include "Engine/Host.h"
#include "Engine/Json.h"
#include "Hostile/InputLoaders.h"
#include "Hostile/MutationHarness.h"

namespace fs = std::filesystem;

namespace {

// The shipped build items, resource definitions and scenarios, and the test scenarios.
std::vector<std::pair<std::string, std::string>> ShippedInputs() {
    std::vector<std::pair<std::string, std::string>> files;
    const fs::path assets = Tolvaran::Engine::DefaultAssetDir();
    const fs::path folders[] = {assets / "Build", assets / "Resources", assets / "Scenarios",
                                fs::path(__FILE__).parent_path().parent_path() / "Headless" / "Scenarios"};
    for (const auto& folder : folders)
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".json") continue;
            std::string text, reason;
            if (Tolvaran::Engine::ReadTextFile(entry.path().string(), text, reason))
                files.emplace_back(entry.path().string(), text);
        }
    // Directory order is unspecified and MutateFiles picks files by index, so without the sort one
    // seed could give different mutations on different machines.
    std::sort(files.begin(), files.end());
    return files;
}

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    // An unset or empty variable gives the fallback, while text that does not start with a number
    // reads as 0.
    return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

std::string CheckWithTheGamesReaders(const Hostile::Mutation& m) {
    Hostile::InputKind kind = Hostile::KindOfPath(m.file);
    // m.file is the path of the uncorrupted original. It picks the reader and is the name that
    // error lines must carry; the content comes from m.text.
    return Hostile::CheckOutcome(kind, m.file, Hostile::LoadInput(kind, m.file, m.text));
}

std::string Describe(const std::vector<Hostile::Mutation>& mutations, const Hostile::HarnessFailure& f) {
    const Hostile::Mutation& m = mutations[f.index];
    return m.file + " (" + m.how + "): " + f.problem;
}

}  // namespace

// SKYVANE_MUTATION_SEED and SKYVANE_MUTATIONS choose other corruptions (scripts/fuzz-inputs
// runs this test for a long time with many seeds).
TEST(HostileMutation, CorruptedShippedFilesAreRefusedOrReadNeverCrash) {
    const auto files = ShippedInputs();
    ASSERT_FALSE(files.empty());
    const std::uint64_t seed = EnvNumber("SKYVANE_MUTATION_SEED", 20261223);
    const int count = static_cast<int>(EnvNumber("SKYVANE_MUTATIONS", 400));
    const auto mutations = Hostile::MutateFiles(files, seed, count);
    const auto failures = Hostile::RunIsolated(mutations, CheckWithTheGamesReaders);
    // With the same input files, the seed and index are enough to recreate a corruption, under any
    // count above that index.
    for (const auto& f : failures) ADD_FAILURE() << "seed " << seed << ", mutation " << f.index << ": " << Describe(mutations, f);

    // The corruptions reach the readers' refusals, not only the parser's.
    int refusedAfterParsing = 0;
    // This pass runs in the test process, not in a child, and stops after 100 inputs. The loader
    // is called only for text that still parses, so a refusal counted here came from a reader's
    // own rules.
    for (std::size_t i = 0; i < mutations.size() && i < 100; ++i) {
        Tolvaran::Engine::Json ignored;
        std::string reason;
        if (Tolvaran::Engine::ParseJson(mutations[i].text, ignored, reason) &&
            !Hostile::LoadInput(Hostile::KindOfPath(mutations[i].file), mutations[i].file, mutations[i].text).accepted)
            ++refusedAfterParsing;
    }
    EXPECT_GT(refusedAfterParsing, 0);
}

TEST(HostileMutation, TheHarnessCatchesAPlantedCrashAndGoesOn) {
    auto files = ShippedInputs();
    const auto mutations = Hostile::MutateFiles(files, 7, 60);
    // A reader with planted faults: it crashes on text that does not parse, dies by a bad
    // pointer on the 10th input, and gives a two-line refusal on the 20th.
    auto planted = [&mutations](const Hostile::Mutation& m) -> std::string {
        // The position is worked out from the address: the check gets a reference into this same
        // vector, which a forked child sees at the same addresses. Handing it a copy would break
        // this.
        std::size_t index = static_cast<std::size_t>(&m - mutations.data());
        Tolvaran::Engine::Json ignored;
        std::string reason;
        // Indexes 10 and 20 are handled before parsing, so they fail whether or not their text
        // parses.
        if (index == 10) std::raise(SIGSEGV);
        if (index == 20) return "a refusal of two lines";
        if (!Tolvaran::Engine::ParseJson(m.text, ignored, reason)) std::abort();
        return {};
    };
    const auto failures = Hostile::RunIsolated(mutations, planted);
    std::vector<std::size_t> expectedCrashes;
    // Each failing index is listed once, because the harness goes on after a failed input and does
    // not retry it.
    for (std::size_t i = 0; i < mutations.size(); ++i) {
        Tolvaran::Engine::Json ignored;
        std::string reason;
        if (i == 10 || i == 20 || !Tolvaran::Engine::ParseJson(mutations[i].text, ignored, reason))
            expectedCrashes.push_back(i);
    }
    // Indexes 10 and 20 already make two entries, so a third proves that parsing failed somewhere
    // else.
    ASSERT_GT(expectedCrashes.size(), 2u) << "the seed should give some unparsable inputs";
    std::vector<std::size_t> caught;
    for (const auto& f : failures) caught.push_back(f.index);
    std::sort(caught.begin(), caught.end());
    EXPECT_EQ(caught, expectedCrashes);
    for (const auto& f : failures) {
        // A plain build ends by the signal; under the sanitizers their handler reports and exits.
        if (f.index == 10) {
            EXPECT_TRUE(f.problem.find("signal 11") != std::string::npos ||
                        f.problem.find("exited with status") != std::string::npos)
                << f.problem;
        }
        // A returned problem does not end the child, so this text arrives through an "F" line.
        if (f.index == 20) {
            EXPECT_EQ(f.problem, "a refusal of two lines");
        }
    }
}
