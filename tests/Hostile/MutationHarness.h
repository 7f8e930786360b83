#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Hostile {

// One corrupted copy of a file: where it came from, what was done to it, and the text.
struct Mutation {
    std::string file;
    std::string how;
    std::string text;
};

// `count` corrupted copies of the given files (path, text), the same for the same seed: byte
// flips, truncation, inserted garbage, values swapped for other types, huge and tiny numbers,
// deep nesting, duplicate and removed keys.
std::vector<Mutation> MutateFiles(const std::vector<std::pair<std::string, std::string>>& files, std::uint64_t seed,
                                  int count);

// Checks one input; returns what went wrong, or empty when it was handled soundly.
using InputCheck = std::function<std::string(const Mutation&)>;

struct HarnessFailure {
    std::size_t index = 0;  // into the mutation list
    std::string problem;
};

// Runs every mutation through `check` in a child process, so a crash, a sanitizer abort or a
// hang past `secondsEach` is caught and reported with the mutation that caused it; the run then
// goes on with the next mutation in a new child.
std::vector<HarnessFailure> RunIsolated(const std::vector<Mutation>& mutations, const InputCheck& check,
                                        int secondsEach = 20);

}  // namespace Hostile
