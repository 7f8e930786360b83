// Saving and loading a big run: a 120 x 120 ship of floor with 50 crew and 1,000 wall
// blueprints. Goals: each under 50 ms, the file under 5 MB.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "Construction/BuildController.h"
#include "Engine/Files.h"
#include "Engine/Host.h"
#include "Engine/JsonDocument.h"
#include "Engine/Scene.h"
#include "Grid/GridData.h"
#include "Run/GameRunContext.h"
#include "Save/GameSceneSave.h"
#include "Save/SaveGameJson.h"
#include "Save/SaveGameService.h"
#include "Scenes/GameScene.h"

using namespace Tolvaran;

namespace {

struct BigRun {
    Engine::Host host;
    Scenes::GameScene game;
    int blueprints = 0;

    static Engine::HostSettings Settings() {
        Engine::HostSettings s;
        s.seed = 7;
        s.consoleLog = false;
        s.dataDir = "/tmp/skyvane-bench-save";
        return s;
    }

    BigRun() : host(Settings()) {
        host.scenes.Register("Big", [this](Engine::Scene& scene) {
            Scenes::GameSceneSettings settings;
            settings.gridWidth = 120;
            settings.gridHeight = 120;
            settings.defaultCrewSize = 50;
            game = Scenes::BuildGameScene(scene, settings);
        });
        auto& context = GameRunContext::Ensure(host.scenes.PersistentScene());
        context.Config().mapSize = {120, 120};
        host.scenes.LoadScene("Big");
        for (Engine::CellCoord c : game.grid->AllCellsInBounds()) game.grid->SetCell(c, Grid::CellType::Floor);
        for (int i = 0; i < 30; ++i) host.Step(1.0f / 60.0f);
        const Construction::BuildItemSO& wall = *game.build->Catalogue().FindBuildItemById("wall");
        // The grid is laid around the starting floor, so its corner is not (0, 0).
        const Engine::CellCoord origin = game.grid->OriginCell();
        for (int y = 2; y < 118 && blueprints < 1000; y += 3)
            for (int x = 2; x < 118 && blueprints < 1000; x += 3)
                if (game.build->Designate(wall, {origin.x + x, origin.y + y, 0}, Construction::Rot4::R0)) ++blueprints;
        for (int i = 0; i < 60; ++i) host.Step(1.0f / 60.0f);
    }
};

void BM_SaveBigRun(benchmark::State& state) {
    BigRun run;
    std::string reason;
    for (auto _ : state)
        if (!run.game.save->SaveGame(reason)) state.SkipWithError(reason.c_str());
    std::error_code ec;
    state.counters["fileMB"] =
        static_cast<double>(std::filesystem::file_size(Save::SaveGameService::Ensure(run.host).SavePath(), ec)) / 1e6;
    state.counters["blueprints"] = run.blueprints;
}
BENCHMARK(BM_SaveBigRun)->Unit(benchmark::kMillisecond)->Iterations(10);

// Milliseconds since `start`.
double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Reading and checking the file and putting it into the running scene. `firstMs` is the first
// load alone: a player loads once, into memory the process has not used yet, and mapping
// fresh memory costs more than reusing what earlier loads freed.
void BM_LoadBigRun(benchmark::State& state) {
    BigRun run;
    std::string reason;
    if (!run.game.save->SaveGame(reason)) state.SkipWithError(reason.c_str());
    bool first = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!run.game.save->QueueLoad(reason) || !run.game.save->ApplyPendingSave(reason)) {
            state.SkipWithError(reason.c_str());
            break;
        }
        run.host.Step(1.0f / 60.0f);  // the replaced pawns and stacks go at the end of the frame
        if (first) state.counters["firstMs"] = MillisecondsSince(start);
        first = false;
    }
}
BENCHMARK(BM_LoadBigRun)->Unit(benchmark::kMillisecond)->Iterations(10);

// The parts of a load: reading and checking the file alone, and putting a read record into
// the scene with the frame after it.
void BM_LoadBigRunReadOnly(benchmark::State& state) {
    BigRun run;
    std::string reason;
    if (!run.game.save->SaveGame(reason)) state.SkipWithError(reason.c_str());
    auto& service = Save::SaveGameService::Ensure(run.host);
    bool first = true;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!run.game.save->QueueLoad(reason)) {
            state.SkipWithError(reason.c_str());
            break;
        }
        if (first) state.counters["firstMs"] = MillisecondsSince(start);
        first = false;
        service.ClearPendingLoad();
    }
}
BENCHMARK(BM_LoadBigRunReadOnly)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_LoadBigRunApplyOnly(benchmark::State& state) {
    BigRun run;
    std::string reason;
    if (!run.game.save->SaveGame(reason)) state.SkipWithError(reason.c_str());
    for (auto _ : state) {
        state.PauseTiming();
        const bool queued = run.game.save->QueueLoad(reason);
        state.ResumeTiming();
        if (!queued || !run.game.save->ApplyPendingSave(reason)) {
            state.SkipWithError(reason.c_str());
            break;
        }
        run.host.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_LoadBigRunApplyOnly)->Unit(benchmark::kMillisecond)->Iterations(10);

// The two ways a save's text is read, on the same file: the quick read the game tries first
// (the cells list straight from the text, the rest as a document) and the general read it falls
// back on (the whole file as a document, then the checked reader). What the quick reader saves
// is the difference.
std::string BigRunSaveText() {
    BigRun run;
    std::string reason, text;
    if (!run.game.save->SaveGame(reason) ||
        !Engine::ReadTextFile(Save::SaveGameService::Ensure(run.host).SavePath(), text, reason,
                              Save::SaveGameService::kMaxSaveFileBytes))
        return {};
    return text;
}

void BM_ReadBigRunTextQuick(benchmark::State& state) {
    const std::string text = BigRunSaveText();
    for (auto _ : state) {
        Save::SaveGameData data;
        if (!Save::SaveGameFromWrittenText(text, Save::SaveLimits{}, Save::SaveGameService::kMaxSaveValues, data))
            state.SkipWithError("the quick read refused the file");
    }
}
BENCHMARK(BM_ReadBigRunTextQuick)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ReadBigRunTextGeneral(benchmark::State& state) {
    const std::string text = BigRunSaveText();
    for (auto _ : state) {
        Engine::JsonDocument document;
        Save::SaveGameData data;
        std::string reason;
        if (document.Parse(text, Save::SaveGameService::kMaxSaveValues) != Engine::JsonDocument::ParseResult::Read ||
            !Save::SaveGameFromJson(document.Root(), Save::SaveLimits{}, data, reason))
            state.SkipWithError("the general read refused the file");
    }
}
BENCHMARK(BM_ReadBigRunTextGeneral)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
