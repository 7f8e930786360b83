#include "Headless/HeadlessRunner.h"

#include <algorithm>
#include <memory>

#include "Commands/CommandQueue.h"
#include "Engine/Files.h"
#include "Engine/Host.h"
#include "Engine/JsonRead.h"
#include "Engine/Scene.h"
#include "Headless/Monkey.h"
#include "Headless/Progress.h"
#include "Headless/RunReport.h"
#include "Headless/Scenario.h"
#include "Headless/ScenarioActions.h"
#include "Run/CrewGen/CrewGenerator.h"
#include "Run/GameRunContext.h"
#include "Run/RunStateList.h"
#include "Save/SaveGameService.h"
#include "Construction/BuildController.h"
#include "Sim/GameTimeController.h"
#include "Sim/Launch/CrewLostController.h"
#include "Sim/Launch/CrewLostSummary.h"
#include "Sim/Launch/LaunchController.h"
#include "Sim/Launch/LaunchScore.h"
#include "Sim/Phase1Manager.h"

namespace Tolvaran::Headless {

namespace {

constexpr std::size_t kChosenCrew = 5;

// The run context a scenario starts from: its difficulty and a seed text naming the scenario.
void PrepareRunContext(Engine::Host& host, const Scenario& scenario) {
    auto& holder = host.scenes.PersistentScene();
    GameRunContext* ctx = GameRunContext::Instance(host);
    if (!ctx) ctx = &holder.CreateObject("RunContext").AddComponent<GameRunContext>();
    auto config = std::make_shared<GameStartConfig>();
    config->SetSeedFromString("scenario:" + std::to_string(scenario.seed));
    config->difficulty = scenario.difficulty;
    ctx->SetConfig(config);
    auto crew = std::make_shared<GameRunContext::CrewList>();
    if (scenario.crew == CrewChoice::Generated) {
        // As the crew screen does with no choice made: the first five of the seed's candidates.
        auto pool = CrewGenerator::GenerateStartPool(config->seed, config->crewRerollIndex, host.random);
        for (std::size_t i = 0; i < pool.size() && i < kChosenCrew; ++i) crew->push_back(pool[i]);
    }
    ctx->SetStartingCrew(crew);  // empty: the roster's default crew
}

void ApplyStartSpeed(Engine::Scene& scene, float speed, bool paused) {
    auto* time = Sim::GameTimeController::Instance(scene.GetHost());
    if (!time) return;
    ScenarioAction a;
    a.kind = ActionKind::Speed;
    a.speed = speed;
    std::string reason;
    ScenarioActions(scene).Apply(a, reason);
    if (paused) time->Pause();
}

const char* DifficultyName(DifficultyPreset preset) {
    switch (preset) {
        case DifficultyPreset::StableOrbit: return "StableOrbit";
        case DifficultyPreset::UnstableEarth: return "UnstableEarth";
        case DifficultyPreset::CollapseImminent: return "CollapseImminent";
    }
    return "UnstableEarth";
}

// A scenario's run is recorded with its own start (the seed as run, after --seed); a run that
// starts from a save is recorded from a save of itself once that save is in (the scene's third
// frame: the bootstrap puts a pending save in on its second).
std::unique_ptr<Commands::RunRecorder> MakeRecorder(const Scenario& scenario, bool fromSave, const std::string& path,
                                                    bool goesOnPastALostCrew) {
    constexpr int kFramesUntilTheSaveIsIn = 2;
    if (fromSave) return Commands::RunRecorder::FromSave(path, kFramesUntilTheSaveIsIn);
    Engine::Json header = Engine::Json::object();
    header["name"] = "recording of " + (scenario.name.empty() ? scenario.path : scenario.name);
    header["seed"] = scenario.seed;
    header["difficulty"] = DifficultyName(scenario.difficulty);
    header["crew"] = scenario.crew == CrewChoice::Generated ? "generated" : "default";
    header["frameTime"] = scenario.frameTime;
    header["speed"] = scenario.speed;
    if (scenario.paused) header["paused"] = true;
    if (goesOnPastALostCrew) header["goesOnPastALostCrew"] = true;
    return Commands::RunRecorder::ForScenario(path, std::move(header));
}

bool ActionDue(const ScenarioAction& action, const Engine::Time& time, bool paused) {
    if (action.frame >= 0) return time.frameCount >= action.frame;
    return action.at <= time.time || paused;
}

// A recording played again should reach the state hash it recorded at its last frame; 4 when it
// does not (the replay went another way), 0 otherwise.
int CheckReplayEnd(const Scenario& scenario, const Engine::Host& host, const Engine::Json& report, FILE* out) {
    if (!scenario.IsRecording() || scenario.stateHash.empty()) return 0;
    const std::string hash = report["stateHash"].get<std::string>();
    if (host.time.frameCount != scenario.untilFrame) {
        std::fprintf(out ? out : stderr, "replay: ended at frame %lld, the recording at frame %lld\n",
                     static_cast<long long>(host.time.frameCount), static_cast<long long>(scenario.untilFrame));
        return host.time.frameCount < scenario.untilFrame ? 4 : 0;
    }
    if (hash == scenario.stateHash) {
        if (out) std::fprintf(out, "replay: frame %lld reached with the recorded state %s\n",
                              static_cast<long long>(scenario.untilFrame), hash.c_str());
        return 0;
    }
    std::fprintf(stderr, "skyvane: replay: the state at frame %lld is %s, the recording's was %s\n",
                 static_cast<long long>(scenario.untilFrame), hash.c_str(), scenario.stateHash.c_str());
    return 4;
}

// A saved run goes on at the frame time and game speed it was saved with, when the file has
// them, so the continuation is the run that never stopped; otherwise at the defaults.
void TakeSavedPace(const Save::SaveGameService& service, Scenario& scenario) {
    const Engine::Json* clock = service.PendingRunState("hostClock");
    if (!clock) return;
    float frameTime = 0.0f, timeScale = 0.0f;
    std::string ignored;
    if (Engine::ReadMember(*clock, "frameTime", frameTime, ignored) && frameTime >= kMinFrameTime &&
        frameTime <= kMaxFrameTime)
        scenario.frameTime = frameTime;
    // A run saved while paused goes on at normal speed: a headless run has nobody to resume it.
    if (Engine::ReadMember(*clock, "timeScale", timeScale, ignored) && timeScale > 0.0f) scenario.speed = timeScale;
}

// A save whose entry a system refused while it was put into the scene: the run is not the one
// that was saved, so it does not go on.
bool LoadFailed(Engine::Host& host) {
    auto* service = Save::SaveGameService::Instance(host);
    std::string reason;
    if (!service || !service->TakeApplyFailure(reason)) return false;
    std::fprintf(stderr, "skyvane: save refused: %s\n", reason.c_str());
    return true;
}

// Writes the report where the options ask, if they do; false (said on stderr) when it cannot be.
bool WriteReport(const HeadlessRunOptions& options, const Engine::Json& report) {
    if (options.reportPath.empty()) return true;
    std::string reason;
    if (Engine::WriteTextFile(options.reportPath, Engine::ToIndentedJson(report) + "\n", reason)) return true;
    std::fprintf(stderr, "skyvane: report not written: %s\n", reason.c_str());
    return false;
}

std::vector<std::string> CatalogueIds(Engine::Scene& scene) {
    std::vector<std::string> ids;
    if (auto* build = scene.FindComponent<Construction::BuildController>())
        for (auto& item : build->Catalogue().Items()) ids.push_back(item->id);
    return ids;
}

}  // namespace

namespace {

// Runs the game scene that was just loaded until the scenario's last day, the launch, the loss
// of the crew, or a pause with nothing left to do; then prints the summary and writes the report.
int RunGameLoop(Engine::Host& host, const Scenario& scenario, const ScenarioLimits& limits,
                const HeadlessRunOptions& options, bool fromSave) {
    Engine::Scene& scene = *host.scenes.ActiveScene();
    ApplyStartSpeed(scene, scenario.speed, scenario.paused);

    Run::RunStateList* runState = Run::RunStateList::Of(scene);
    if (!runState) {
        std::fprintf(stderr, "skyvane: the game scene has no run-state list\n");
        return 1;
    }
    auto* phase1 = scene.FindComponent<Sim::Phase1Manager>();
    auto* launch = scene.FindComponent<Sim::Launch::LaunchController>();
    auto* crewLost = scene.FindComponent<Sim::Launch::CrewLostController>();
    auto* commands = scene.FindComponent<Commands::CommandQueue>();
    if (!commands) {
        std::fprintf(stderr, "skyvane: the game scene has no command queue\n");
        return 1;
    }
    if (!options.recordPath.empty()) {
        commands->RecordInto(
            MakeRecorder(scenario, fromSave, options.recordPath, options.monkey || scenario.goesOnPastALostCrew));
        if (!commands->Recorder()->Failure().empty()) {
            std::fprintf(stderr, "skyvane: --record: %s\n", commands->Recorder()->Failure().c_str());
            return 1;
        }
    }
    // How far the run got goes into its recording wherever the run ends.
    auto markRecording = [&] {
        if (commands->Recorder()) commands->Recorder()->MarkReached(scene);
    };
    RunProgress progress(options.out, options.terminal, scenario.days);
    std::unique_ptr<MonkeyPlayer> monkey;
    if (options.monkey) monkey = std::make_unique<MonkeyPlayer>(scenario.seed, limits, CatalogueIds(scene));
    // The monkey's random orders vent the ship and lose the crew within days; its run is there to
    // check the invariants over every day asked for, so a lost crew does not end it (nor the
    // replay of its recording).
    if ((monkey || scenario.goesOnPastALostCrew) && crewLost) crewLost->SetEnabled(false);
    std::size_t next = 0;
    int lastDay = 0;
    // Safety net: a scene without a day clock still ends.
    const double maxGameSeconds =
        (static_cast<double>(scenario.days) + 1.0) * (phase1 ? phase1->secondsPerDay : 18.0) * 4.0 + 60.0;
    while ((phase1 ? phase1->Day() : 0) < scenario.days) {
        // A recording ends at the frame it reached, once its last command is carried out.
        if (scenario.IsRecording() && next >= scenario.actions.size() && host.time.frameCount >= scenario.untilFrame)
            break;
        // Game time stands still while paused, so the player's next action then comes at once
        // (a recording's actions wait for their frame).
        bool paused = host.time.timeScale <= 0.0f;
        while (next < scenario.actions.size() && ActionDue(scenario.actions[next], host.time, paused)) {
            commands->Queue(scenario.actions[next], [&host, next, kind = scenario.actions[next].kind](
                                                        bool carriedOut, const std::string& reason) {
                if (!carriedOut)
                    host.log.Warning("Scenario: action " + std::to_string(next) + " (" + ActionKindName(kind) +
                                     ") skipped: " + reason);
            });
            ++next;
            paused = false;
        }
        ScenarioAction random;
        if (monkey && monkey->NextAction(host.time.unscaledTime, random)) commands->Queue(random);
        host.Step(scenario.frameTime);  // carries out the queued commands first
        if (&scene != host.scenes.ActiveScene()) break;  // something loaded another scene
        if (LoadFailed(host)) return 2;
        if (monkey) {
            auto broken = runState->CheckInvariants();
            if (!broken.empty()) {
                progress.Finish();
                std::fprintf(options.out ? options.out : stderr, "monkey: invariant broken (seed %llu, frame %lld): %s\n",
                             static_cast<unsigned long long>(scenario.seed),
                             static_cast<long long>(host.time.frameCount), broken.front().c_str());
                // The report of the moment it broke, with what broke, to look into afterwards.
                markRecording();
                Engine::Json report = BuildRunReport(*runState);
                report["brokenInvariants"] = broken;
                report["brokenAtFrame"] = host.time.frameCount;
                WriteReport(options, report);
                return 3;
            }
        }
        int day = phase1 ? phase1->Day() : 0;
        // The day's summary line is built only when a new day begins (it reads the whole ship).
        bool newDay = day != lastDay;
        lastDay = day;
        if (newDay && options.onNewDay) options.onNewDay(day);
        bool wantLine = newDay && !options.terminal && options.out;
        progress.Update(day, wantLine ? DaySummaryLine(BuildRunFigures(*runState)) : std::string());
        if (launch && launch->Launched()) break;       // the run ends with the launch
        if (crewLost && crewLost->CrewLost()) break;   // or with its crew
        if (host.time.time > maxGameSeconds && host.time.timeScale > 0.0f) break;
        // (A recording, paused or not, ends at its frame above.)
        if (host.time.timeScale <= 0.0f && next >= scenario.actions.size() && !monkey && !scenario.IsRecording()) {
            host.log.Warning("Scenario: the game is paused with no actions left; the run stops here.");
            break;
        }
    }
    progress.Finish();
    markRecording();

    Engine::Json report = BuildRunReport(*runState);
    if (options.out) {
        std::fprintf(options.out, "%s\nstate %s\n", DaySummaryLine(report).c_str(),
                     report["stateHash"].get<std::string>().c_str());
        if (launch && launch->Launched())
            std::fprintf(options.out, "%s\n", Sim::Launch::BuildSummaryDebugText(launch->Summary()).c_str());
        if (crewLost && crewLost->CrewLost())
            std::fprintf(options.out, "%s\n", Sim::Launch::CrewLostDebugText(crewLost->Summary()).c_str());
    }
    if (!WriteReport(options, report)) return 1;
    return CheckReplayEnd(scenario, host, report, options.out);
}

// A recording that starts from a save: the save goes in as a continued run's does, then the
// recording's commands follow at their frames.
int RunScenarioFromSave(Engine::Host& host, const Scenario& scenario, const HeadlessRunOptions& options) {
    host.random.Seed(scenario.seed);  // the save brings its own random state
    GameRunContext::Ensure(host.scenes.PersistentScene());
    std::string error;
    int savedDay = 0;
    if (!Save::SaveGameService::Ensure(host).QueueLoadFromFile(scenario.save, error, savedDay)) {
        std::fprintf(stderr, "skyvane: scenario refused: %s: save %s\n", scenario.path.c_str(), error.c_str());
        return 2;
    }
    host.scenes.LoadScene("Main");
    ScenarioLimits limits = LimitsForGameScene(*host.scenes.ActiveScene());
    return RunGameLoop(host, scenario, limits, options, true);
}

}  // namespace

int RunScenario(Engine::Host& host, const HeadlessRunOptions& options) {
    if (!host.scenes.IsRegistered("Main")) {
        std::fprintf(stderr, "skyvane: the game scene is not registered\n");
        return 1;
    }
    // The limits come from the game scene itself (its grid and catalogue), so a scene is built
    // once to read them; the run itself starts from a fresh one.
    host.scenes.LoadScene("Main");
    ScenarioLimits limits = LimitsForGameScene(*host.scenes.ActiveScene());
    Scenario scenario;
    std::string error;
    if (!LoadScenarioFile(options.scenarioPath, limits, scenario, error)) {
        std::fprintf(stderr, "skyvane: scenario refused: %s\n", error.c_str());
        return 2;
    }
    if (options.daysOverride >= 0) scenario.days = options.daysOverride;
    if (options.seedGiven) scenario.seed = options.seed;
    if (!scenario.save.empty()) return RunScenarioFromSave(host, scenario, options);

    host.random.Seed(scenario.seed);
    PrepareRunContext(host, scenario);
    host.scenes.LoadScene("Main");
    return RunGameLoop(host, scenario, limits, options, false);
}

int RunSavedGame(Engine::Host& host, const HeadlessRunOptions& options) {
    if (!host.scenes.IsRegistered("Main")) {
        std::fprintf(stderr, "skyvane: the game scene is not registered\n");
        return 1;
    }
    host.random.Seed(options.seedGiven ? options.seed : 1);
    GameRunContext::Ensure(host.scenes.PersistentScene());
    Save::SaveGameService& service = Save::SaveGameService::Ensure(host);
    std::string error;
    int savedDay = 0;
    if (!service.QueueLoadFromFile(options.loadPath, error, savedDay)) {
        std::fprintf(stderr, "skyvane: save refused: %s\n", error.c_str());
        return 2;
    }
    // The saved run goes on for the days asked, with no scripted actions.
    Scenario scenario;
    scenario.days = savedDay + (options.daysOverride >= 0 ? options.daysOverride : 10);
    scenario.seed = options.seedGiven ? options.seed : 1;
    TakeSavedPace(service, scenario);
    host.scenes.LoadScene("Main");
    ScenarioLimits limits = LimitsForGameScene(*host.scenes.ActiveScene());
    return RunGameLoop(host, scenario, limits, options, true);
}

}  // namespace Tolvaran::Headless
