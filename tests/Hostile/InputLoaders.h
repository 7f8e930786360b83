#pragma once
#include <string>
#include <vector>

namespace Hostile {

// The kinds of file a player or modder hands the game.
enum class InputKind { Scenario, BuildItem, ResourceDef };

// Which reader a file goes to, by the folder it sits in: Build, Resources, anything else is a
// scenario.
InputKind KindOfPath(const std::string& path);

struct LoadOutcome {
    bool accepted = false;
    std::vector<std::string> lines;  // every error line the reader gave
};

// Reads `text` as a file of the given kind with the game's own readers, in memory: scenarios
// against the shipped catalogue and the 80x80 grid, items against the shipped visual sets.
LoadOutcome LoadInput(InputKind kind, const std::string& path, const std::string& text);

// What is wrong with how a refused or accepted input was handled, or empty when it was handled
// soundly: a refusal is one line naming the file (scenarios), or lines that each name the file
// with the refusing line last (catalogue files).
std::string CheckOutcome(InputKind kind, const std::string& path, const LoadOutcome& outcome);

}  // namespace Hostile
