/*
 * Checks the corpus folder against expected.txt in both directions. The table read from that file
 * drives the first test, which loads each listed file and looks for the listed text in the last
 * error line. The second test walks the folder and looks up each .json file in the same table, so
 * a line without a file fails one test and a .json file without a line fails the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Engine/Files.h"
#include "Hostile/InputLoaders.h"

namespace fs = std::filesystem;

namespace {

fs::path CorpusDir() { return fs::path(__FILE__).parent_path() / "corpus"; }

// expected.txt: one line per corpus file, "<file>\t<text its refusal contains>".
std::map<std::string, std::string> ExpectedRefusals() {
    std::map<std::string, std::string> table;
    std::ifstream in(CorpusDir() / "expected.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        // The first tab splits the line, so the expected text may hold further tabs. A line
        // without a tab is dropped, and a repeated file name keeps its last text.
        auto tab = line.find('\t');
        if (tab != std::string::npos) table[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return table;
}

}  // namespace

TEST(HostileCorpus, EveryInputIsRefusedWithItsOwnOneLineReason) {
    const auto table = ExpectedRefusals();
    // An empty table would let the loop below pass without loading anything.
    ASSERT_FALSE(table.empty()) << "expected.txt not found or empty";
    for (const auto& [file, expected] : table) {
        const std::string path = (CorpusDir() / file).string();
        std::string text, reason;
        ASSERT_TRUE(Tolvaran::Engine::ReadTextFile(path, text, reason)) << reason;
        Hostile::InputKind kind = Hostile::KindOfPath(file);
        Hostile::LoadOutcome outcome = Hostile::LoadInput(kind, path, text);
        EXPECT_FALSE(outcome.accepted) << file;
        EXPECT_EQ(Hostile::CheckOutcome(kind, path, outcome), "") << file;
        ASSERT_FALSE(outcome.lines.empty()) << file;
        // The last line is the refusal (earlier ones can only be unknown fields left out).
        EXPECT_NE(outcome.lines.back().find(expected), std::string::npos)
            << file << "\n  expected: " << expected << "\n  got:      " << outcome.lines.back();
    }
}

TEST(HostileCorpus, EveryCorpusFileHasAnExpectedRefusal) {
    const auto table = ExpectedRefusals();
    for (const auto& entry : fs::recursive_directory_iterator(CorpusDir())) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // This must match the table's key as spelled, folder included.
        std::string relative = fs::relative(entry.path(), CorpusDir()).string();
        EXPECT_TRUE(table.count(relative)) << relative << " has no line in expected.txt";
    }
}
