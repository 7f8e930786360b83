#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "App/CommandLine.h"
#include "App/StartChecks.h"
#include "Engine/Backend.h"
#include "Engine/Host.h"
#include "Headless/HeadlessRunner.h"
#include "Run/GameRunContext.h"
#include "Engine/Scene.h"
#include "Scenes/Scenes.h"
#include "Sim/Launch/CrewLostController.h"
#include "Sim/Launch/LaunchController.h"
#include "UI/DockTabsUI.h"
#include "UI/OverlayController.h"

#ifdef SKYVANE_HAS_DESKTOP
#include "Engine/Desktop/DesktopBackend.h"
#endif

using namespace Tolvaran;

namespace {

std::uint64_t SeedFromOs() {
    std::random_device device;
    // One device value fills the upper 32 bits and another the lower 32; the clock count is then
    // mixed into the result.
    std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return seed ^ static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Headless is tested first, so it works in builds with and without the desktop backend. A null
// result means a window was wanted but this build cannot open one, and the caller must test for
// it.
std::unique_ptr<Engine::Backend> MakeBackend(const App::Options& options) {
    if (options.headless) return std::make_unique<Engine::HeadlessBackend>();
#ifdef SKYVANE_HAS_DESKTOP
    Engine::DesktopSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    settings.uiScale = options.uiScale;
    settings.keepLastFrame = !options.screenshot.empty();  // reading frames back stalls a GPU renderer
    return std::make_unique<Engine::DesktopBackend>(settings);
#else
    return nullptr;
#endif
}

Engine::HostSettings HostSettingsFor(const App::Options& options) {
    Engine::HostSettings s;
    // The flag decides, not the value, so a given seed of 0 is used as it is and does not fall
    // back to a random one.
    s.seed = options.seedGiven ? options.seed : SeedFromOs();
    s.dataDir = options.dataDir;
    s.assetDir = options.assetDir;
    s.verboseLog = options.verbose;
    return s;
}

int RunScenarioProgram(const App::Options& options) {
    Engine::Host host(HostSettingsFor(options));
    std::string dataError;
    if (!App::CheckGameData(host.assets, dataError)) {
        std::fprintf(stderr, "skyvane: %s\n", dataError.c_str());
        return 1;
    }
    App::RemoveInterruptedSaveFiles(options);
    Scenes::RegisterAllScenes(host.scenes);
    Engine::HeadlessBackend backend;
    std::string error;
    backend.Init(host, error);
    Headless::HeadlessRunOptions run;
    run.scenarioPath = options.scenario;
    run.daysOverride = options.days;
    run.seedGiven = options.seedGiven;
    run.seed = options.seed;
    run.reportPath = options.report;
    run.recordPath = options.record;
    run.monkey = options.monkey;
    run.terminal = isatty(fileno(stdout)) != 0;
    if (!options.load.empty()) {
        run.loadPath = options.load;
        return Headless::RunSavedGame(host, run);
    }
    return Headless::RunScenario(host, run);
}

// With no window to open, a first run still shows the game working: the starter ship, headless.
int RunStarterInstead(const App::Options& options) {
    // Works on a copy, so the caller's options stay as they were and the other settings carry over
    // to the starter run.
    App::Options starter = options;
    starter.scenario = Engine::DefaultAssetDir() + "/Scenarios/starter.json";
    starter.headless = true;
    return RunScenarioProgram(starter);
}

// The difficulty and map size asked for on the command line go into the run context, where
// the game scene reads them as it would after the new-run screens. The game scene opened
// straight away (--scene Main) gets a run context too, with a new run's defaults: the day clock
// reads its difficulty there, and a save or recording of the run carries that context, so the
// run goes on from either as it went (without one the clock fell back to the mildest preset).
void ApplyRunChoices(Engine::Host& host, const App::Options& options) {
    if (options.difficulty < 0 && options.mapWidth <= 0 && options.scene != "Main") return;
    GameRunContext& context = GameRunContext::Ensure(host.scenes.PersistentScene());
    if (options.difficulty >= 0) context.Config().difficulty = static_cast<DifficultyPreset>(options.difficulty);
    if (options.mapWidth > 0) context.Config().mapSize = {options.mapWidth, options.mapHeight};
}

// The scenario's first days, played in the game scene at full speed before the window shows
// its first frame; the player takes over from there (the scenario's later actions are dropped).
int PlayScenarioBeforeTheWindow(Engine::Host& host, const App::Options& options) {
    const int days = options.days >= 0 ? options.days : 0;
    std::printf("Playing the first %d day%s of %s before the window opens...\n", days, days == 1 ? "" : "s",
                options.scenario.c_str());
    std::fflush(stdout);
    Headless::HeadlessRunOptions run;
    run.scenarioPath = options.scenario;
    run.daysOverride = days;
    run.seedGiven = options.seedGiven;
    run.seed = options.seed;
    run.out = nullptr;  // no progress lines or summary: the window shows the ship
    const int status = Headless::RunScenario(host, run);
    return status;
}

bool RunHasEnded(Engine::Host& host) {
    Engine::Scene* scene = host.scenes.ActiveScene();
    const auto* launch = scene ? scene->FindComponent<Sim::Launch::LaunchController>() : nullptr;
    const auto* crewLost = scene ? scene->FindComponent<Sim::Launch::CrewLostController>() : nullptr;
    return (launch && launch->Launched()) || (crewLost && crewLost->CrewLost());
}

// Does nothing when no overlay was chosen, no scene is active or the scene has no overlay
// controller. The index is cast directly, so the order of kOverlayNames must match OverlayMode.
void ShowChosenOverlay(Engine::Host& host, const App::Options& options) {
    if (options.overlay < 0 || !host.scenes.ActiveScene()) return;
    if (auto* overlays = host.scenes.ActiveScene()->FindComponent<UI::OverlayController>())
        overlays->SetMode(static_cast<UI::OverlayMode>(options.overlay));
}

void OpenChosenPanel(Engine::Host& host, const App::Options& options) {
    if (options.panel < 0 || !host.scenes.ActiveScene()) return;
    if (auto* tabs = host.scenes.ActiveScene()->FindComponent<UI::DockTabsUI>())
        if (tabs->Current() != options.panel) tabs->SetTab(options.panel);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    App::Options options;
    std::string error;
    if (!App::ParseCommandLine(args, options, error)) {
        std::fprintf(stderr, "skyvane: %s (see skyvane --help)\n", error.c_str());
        return 2;
    }
    if (options.showHelp) {
        std::fputs(App::HelpText().c_str(), stdout);
        return 0;
    }
    if (options.showVersion) {
        std::printf("skyvane %s\n", SKYVANE_VERSION);
        return 0;
    }
    if (!App::CheckOutputPaths(options, error)) {
        std::fprintf(stderr, "skyvane: %s\n", error.c_str());
        return 2;
    }
    if (!options.load.empty() || (!options.scenario.empty() && !options.scenarioInWindow))
        return RunScenarioProgram(options);

    Engine::Host host(HostSettingsFor(options));
    if (!App::CheckGameData(host.assets, error)) {
        std::fprintf(stderr, "skyvane: %s\n", error.c_str());
        return 1;
    }
    App::RemoveInterruptedSaveFiles(options);
    Scenes::RegisterAllScenes(host.scenes);

    std::string startScene = options.scene.empty() ? Scenes::kBootScene : options.scene;
    if (!host.scenes.IsRegistered(startScene)) {
        std::fprintf(stderr, "skyvane: unknown scene '%s' (scenes: Boot, MainMenu, NewGameSetup, CrewSelection, Loading, Main)\n", startScene.c_str());
        return 2;
    }

    auto backend = MakeBackend(options);
    if (!backend) {
        std::fprintf(stderr, "skyvane: this build has no desktop back end; run with --headless.\n");
        return 1;
    }
    if (!backend->Init(host, error)) {
        if (args.empty()) {
            std::printf("No display found (%s): running the starter ship headless instead.\n",
                        error == "no display found" ? "nothing to open a window on" : error.c_str());
            std::fflush(stdout);
            return RunStarterInstead(options);
        }
        std::fprintf(stderr, "skyvane: cannot open the game window: %s\n"
                             "Is a display available? To run without a window, use 'skyvane --headless'.\n",
                     error.c_str());
        return 1;
    }

    ApplyRunChoices(host, options);
    if (options.scenarioInWindow) {
        const int status = PlayScenarioBeforeTheWindow(host, options);
        if (status != 0) {
            backend->Shutdown();
            return status;
        }
    }
    // A person plays from here: new runs wait for them to start (a scenario already set its own
    // pace). A run timed in game seconds would wait forever, so it goes straight on.
    host.playerAtControls = !options.headless && options.seconds < 0.0;
    if (!options.scenarioInWindow) host.scenes.LoadScene(startScene);
    ShowChosenOverlay(host, options);
    OpenChosenPanel(host, options);
    Engine::FrameLoopOptions loop;
    loop.frameTime = options.dt;
    loop.maxFrames = options.frames;
    loop.maxGameSeconds = options.seconds;
    // Without a window nobody closes the end summary: the run is over once the ship has
    // launched or its crew is lost, whatever game time was asked for (the end stops the clock).
    if (options.headless) loop.stopWhen = RunHasEnded;
    Engine::RunFrameLoop(host, *backend, loop);

    int status = 0;
    if (!options.screenshot.empty()) {
        if (!backend->SaveScreenshot(options.screenshot, error)) {
            std::fprintf(stderr, "skyvane: screenshot not saved: %s\n", error.c_str());
            status = 1;
        }
    }
    backend->Shutdown();
    return status;
}
