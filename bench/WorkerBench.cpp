#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Agents/WorkerFixture.h"

using namespace Tolvaran;
using Agents::WorkerTesting::WorkerScene;
using Engine::CellCoord;

namespace {

// A 40 x 40 open deck with `workers` idle crew members spread over it and a board of `tasks`
// public tasks, a third of them with four work cells, at four priorities.
std::unique_ptr<WorkerScene> MakeDeck(int workers, int tasks) {
    auto scene = std::make_unique<WorkerScene>(std::vector<std::string>(40, std::string(40, '.')), false, 42);
    for (int i = 0; i < workers; ++i)
        scene->AddWorker({(i * 7) % 40, (i * 13) % 40, 0}, "Crew " + std::to_string(i + 1));
    for (int i = 0; i < tasks; ++i) {
        CellCoord cell{1 + i % 38, 1 + (i / 38) * 3 % 38, 0};  // 500 distinct cells
        std::vector<CellCoord> cells{cell};
        if (i % 3 == 0)
            cells = {cell + CellCoord{1, 0}, cell + CellCoord{-1, 0}, cell + CellCoord{0, 1}, cell + CellCoord{0, -1}};
        scene->Post(Jobs::TaskType::ClearDeadPlant, cell, cells, 1 + i % 4, 5.0f);
    }
    return scene;
}

// One frame in which every idle worker claims a task (path search included).
void BM_FiftyIdleWorkersClaimFrom500(benchmark::State& state) {
    int claimed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto deck = MakeDeck(50, 500);
        state.ResumeTiming();
        deck->Step();
        state.PauseTiming();
        claimed = 0;
        for (const auto& t : deck->jobs->Tasks()) claimed += t->ReservedByPawnId != 0;
        deck.reset();
        state.ResumeTiming();
    }
    state.counters["claimed"] = claimed;
}
BENCHMARK(BM_FiftyIdleWorkersClaimFrom500)->Unit(benchmark::kMillisecond);

}  // namespace
