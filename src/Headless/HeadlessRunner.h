#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace Tolvaran::Engine {
class Host;
}

namespace Tolvaran::Headless {

struct HeadlessRunOptions {
    std::string scenarioPath;
    std::string loadPath;           // --load FILE: a saved run instead of a scenario
    int daysOverride = -1;          // --days
    bool seedGiven = false;         // --seed overrides the scenario's seed
    std::uint64_t seed = 0;
    std::string reportPath;         // --report FILE
    std::string recordPath;         // --record FILE: every command carried out, as a scenario
    bool monkey = false;            // random legal actions plus invariant checks every frame
    FILE* out = stdout;             // progress and the final summary; nullptr for none
    bool terminal = false;          // draw a progress bar instead of one line per day
    std::function<void(int day)> onNewDay;  // called as each game day begins (benchmarks sample there)
};

// Runs a scenario in the game scene with the host's (headless) back end as fast as the machine
// allows. Returns the process exit status: 0 done, 2 a refused scenario, 3 an invariant broken
// (monkey mode), 4 a recording played again that did not reach the state it recorded, 1 any
// other failure (a report or recording that could not be written).
int RunScenario(Engine::Host& host, const HeadlessRunOptions& options);

// Continues the saved run in loadPath for daysOverride more days (10 when not given), with the
// same summary, report and exit statuses; 2 is a refused save file.
int RunSavedGame(Engine::Host& host, const HeadlessRunOptions& options);

}  // namespace Tolvaran::Headless
