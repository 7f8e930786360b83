/*
 * Carries a run from the launch request through to its summary. The checked request and the forced
 * event both end in LaunchNow, which stops game time, scores the ship and starts a fade that
 * Update steps until ShowSummary runs. The score is taken once and kept in _summary, so the
 * screen, the log and callers of Summary() read the same figures. LaunchNow does not test
 * _launched itself; TryLaunch and ForceLaunch do so before calling it.
 */
#include "Sim/Launch/LaunchController.h"

#include <algorithm>
#include <cctype>

#include "Agents/CrewManager.h"
#include "Construction/BuildController.h"
#include "Core/ResourceBank.h"
#include "Core/Resources/ResourceStack.h"
#include "Core/Resources/ResourceWorld.h"
#include "Engine/Host.h"
#include "Grid/GridData.h"
#include "Run/RunDifficulty.h"
#include "Sim/GameTimeController.h"
#include "Sim/Launch/LaunchChecklist.h"
#include "Sim/Missions/MissionManager.h"
#include "Sim/Phase1Manager.h"

namespace Tolvaran::Sim::Launch {

namespace {

bool IsReinforced(const std::string& itemId) {
    std::string lower = itemId;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("reinforced") != std::string::npos;
}

// An empty std::function throws when called, so a reading that was not supplied goes to the
// fallback instead.
template <typename T, typename Fn>
T Read(const std::function<T()>& reading, Fn fallback) {
    return reading ? reading() : fallback();
}

}  // namespace

void LaunchController::Start() {
    // The callback captures this, so the handle is kept for OnDestroy to unsubscribe with. phase1
    // has to be set before Start runs, or no forced launch is heard.
    if (phase1) _forcedLaunchHandle = phase1->OnForcedLaunch.Subscribe([this] { ForceLaunch(); });
}

void LaunchController::OnDestroy() {
    if (phase1 && _forcedLaunchHandle) phase1->OnForcedLaunch.Unsubscribe(_forcedLaunchHandle);
    _forcedLaunchHandle = 0;
}

// An empty result means that nothing was checked, because the ship has already launched or there
// is no grid. A failed check returns its message and leaves the run going.
std::string LaunchController::TryLaunch() {
    if (_launched) return {};
    if (!build || !build->Grid()) return {};
    std::string message;
    bool ok = LaunchChecklist::CanLaunch(*build->Grid(), message);
    GetHost().log.Info(message);
    if (ok) LaunchNow(false);
    return message;
}

void LaunchController::ForceLaunch() {
    if (_launched) return;
    GetHost().log.Info("FORCED LAUNCH! Earth collapse has reached critical.");
    LaunchNow(true);
}

void LaunchController::LaunchNow(bool forced) {
    // Set before anything else is called, so a launch request arriving from one of the calls below
    // returns at once.
    _launched = true;
    if (auto* time = GameTimeController::Instance(GetHost())) time->EndRun();
    else GetHost().time.timeScale = 0.0f;
    _summary = CalculateSummary(forced);
    if (finishedMark) finishedMark->MarkRunFinished("launched");
    _routineRunning = true;
    _fadeElapsed = 0.0f;
    if (fadeOverlay) {
        fadeOverlay->SetActive(true);
        // The fade begins at the overlay's present alpha, so one that is already partly visible
        // does not jump.
        _fadeStart = fadeOverlay->Alpha();
    }
}

// The fade runs on real frame time, as the game is paused by now.
void LaunchController::Update() {
    if (_routineRunning) StepSummaryRoutine();
}

void LaunchController::StepSummaryRoutine() {
    if (fadeOverlay) {
        // The floor of 0.01 keeps the division valid for a zero or negative fadeSeconds. With 0.6
        // seconds, 0.3 elapsed and a start alpha of 0.2, t is 0.5 and the alpha becomes 0.6.
        float duration = std::max(0.01f, fadeSeconds);
        _fadeElapsed += GetHost().time.unscaledDeltaTime;
        float t = std::min(1.0f, _fadeElapsed / duration);
        fadeOverlay->SetAlpha(_fadeStart + (1.0f - _fadeStart) * t);
        if (t < 1.0f) return;
        fadeOverlay->SetAlpha(1.0f);
    }
    // Cleared first so that the summary is shown once. Without an overlay this is reached on the
    // first Update after the launch.
    _routineRunning = false;
    ShowSummary();
}

void LaunchController::ShowSummary() {
    _summaryShown = true;
    if (summaryRoot) summaryRoot->Show(_summary);
    else GetHost().log.Info(BuildSummaryDebugText(_summary));
}

float LaunchController::GetTotalResource(Core::ResourceType type) const {
    if (!resourceWorld) return 0.0f;
    float total = 0.0f;
    // Stacks without a definition are skipped, and a negative amount counts as 0 rather than
    // lowering the total.
    for (auto* stack : resourceWorld->AllStacks())
        if (stack->Def() && stack->Def()->resourceType == type) total += static_cast<float>(std::max(0, stack->Amount()));
    return total;
}

LaunchScoreInputs LaunchController::GatherScoreInputs(bool forced) const {
    LaunchScoreInputs in;
    in.forced = forced;
    in.totalDays = phase1 ? phase1->Day() : 0;
    const Grid::GridData* grid = build ? build->Grid() : nullptr;
    // Everything below keeps its default without a grid, including the crew, mission and
    // difficulty figures.
    if (!grid) return in;
    in.hasGrid = true;

    for (auto cell : grid->AllCellsInBounds()) {
        const Grid::CellData& d = grid->PeekCell(cell);
        if (d.Type == Grid::CellType::Floor) {
            ++in.floorCells;
            if (d.RoomId >= 0) ++in.roomFloorCells;
        }
        if (d.Type == Grid::CellType::Wall) {
            ++in.wallCells;
            // A reinforced wall has already been counted in wallCells, so this count cannot exceed
            // that one.
            if (!d.ObjectItemId.empty() && IsReinforced(d.ObjectItemId)) ++in.reinforcedWalls;
        }
        if (d.Object == Grid::ObjectType::Hydroponics) ++in.hydroCells;
    }
    auto zero = [] { return 0.0f; };
    in.leakingRooms = Read<int>(readings.leakingRoomCount, [] { return 0; });
    in.averageOxygenPerTile = Read<float>(readings.averageOxygenPerTile, zero);
    in.maxAverageOxygenPerTile = Read<float>(readings.maxAverageOxygenPerTile, zero);
    in.storedWater = Read<float>(readings.storedWater, zero);
    in.powerAvailable = Read<bool>(readings.powerAvailable, [] { return false; });

    if (crewManager) {
        float now = static_cast<float>(GetHost().time.time);
        float morale = 0.0f;
        for (const auto& m : crewManager->Crew()) {
            // The dead are skipped before any count, so injured and breaking crew are parts of
            // aliveCrew and the mean covers the living alone. Two living members with morale 0.5
            // and 0.7 give 60.
            if (!m->IsAlive) continue;
            ++in.aliveCrew;
            if (m->InjuryDaysRemaining > 0) ++in.injuredCrew;
            if (m->BreakUntil > now || m->BreakCooldownUntil > now) ++in.breakingCrew;
            morale += m->Morale * 100.0f;
        }
        in.meanMorale100 = in.aliveCrew > 0 ? morale / static_cast<float>(in.aliveCrew) : 0.0f;
        in.totalDeaths = crewManager->TotalDeaths();
    }

    auto total = [this](Core::ResourceType t) {
        return GetTotalResource(t) + (resourceBank ? static_cast<float>(resourceBank->Get(t)) : 0.0f);
    };
    // Raw food is read from the stacks alone, while the three resources below also add what the
    // bank holds.
    in.rawFoodOnGrid = GetTotalResource(Core::ResourceType::RawFood);
    in.alloys = total(Core::ResourceType::Alloys);
    in.electronics = total(Core::ResourceType::Electronics);
    in.fuel = total(Core::ResourceType::Fuel);
    in.launchFuelCostBaseline = launchFuelCostBaseline;

    if (missionManager) {
        in.missionsCompleted = missionManager->CompletedMissionCount();
        in.fuelRaids = missionManager->CompletedFuelRaidCount();
        in.personnelExtractions = missionManager->CompletedPersonnelExtractionCount();
    }
    in.launchScoreMultiplier = RunDifficulty::Current(GetHost()).LaunchScoreMultiplier;
    return in;
}

LaunchSummary LaunchController::CalculateSummary(bool forced) const { return ScoreLaunch(GatherScoreInputs(forced)); }

void LaunchController::OnMainMenu() {
    // The launch may have left the time scale at 0, so it returns to 1 before the menu scene is
    // requested.
    GetHost().time.timeScale = 1.0f;
    GetHost().scenes.LoadScene(mainMenuSceneName);
}

void LaunchController::OnQuit() { GetHost().Quit(); }

}  // namespace Tolvaran::Sim::Launch
