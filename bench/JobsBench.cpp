#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/Host.h"
#include "Engine/Scene.h"
#include "Jobs/JobManager.h"

using namespace Tolvaran;

namespace {

// A board of `count` tasks, one per cell of a 25-wide area, every third with four work cells,
// a few personal ones and a few held by other workers, as an idle worker meets it mid-game.
struct BenchBoard {
    explicit BenchBoard(int count) : host(Settings()) {
        host.scenes.Register("Bench", [this](Engine::Scene& s) { jobs = &s.CreateObject("Jobs").AddComponent<Jobs::JobManager>(); });
        host.scenes.LoadScene("Bench");
        for (int id = 1; id <= 5; ++id) jobs->RegisterPawn(id);
        for (int i = 0; i < count; ++i) {
            Engine::CellCoord cell{i % 25, i / 25};
            Jobs::WorkCellListPtr cells;
            if (i % 3 == 0)
                cells = std::make_shared<Jobs::WorkCellList>(
                    Jobs::WorkCellList{cell + Engine::CellCoord{1, 0}, cell + Engine::CellCoord{-1, 0},
                                       cell + Engine::CellCoord{0, 1}, cell + Engine::CellCoord{0, -1}});
            auto task = std::make_shared<Jobs::JobTask>(static_cast<Jobs::TaskType>(i % 20), cell, cells, 1 + i % 4, 1.0f);
            if (i % 50 == 0) task->OwnerPawnId = 1 + (i / 50) % 5;
            if (i % 17 == 0) task->ReservedByPawnId = 2;
            jobs->AddTask(task);
        }
    }

    static Engine::HostSettings Settings() {
        Engine::HostSettings s;
        s.seed = 42;
        s.consoleLog = false;
        return s;
    }

    Engine::Host host;
    Jobs::JobManager* jobs = nullptr;
};

void BM_ClaimBestOf500(benchmark::State& state) {
    BenchBoard board(500);
    Jobs::JobTaskPtr claimed;
    for (auto _ : state) {
        board.jobs->TryClaimBestTask({20, 20}, 1, claimed);
        board.jobs->Release(claimed, 1);  // keeps the board the same for the next round
        benchmark::DoNotOptimize(claimed.get());
    }
    state.counters["tasks"] = static_cast<double>(board.jobs->Tasks().size());
}
BENCHMARK(BM_ClaimBestOf500);

}  // namespace
