#pragma once
#include <vector>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Run/DailySystem.h"
#include "Run/RunDifficulty.h"
#include "Run/RunStateParticipant.h"
#include "Sim/DailySystems.h"

namespace Tolvaran::Sim {

// The day the run ends with the forced launch; no run goes past it.
inline constexpr int kForcedLaunchDay = 300;

// The day clock: turns game time into days, raises the collapse level every day and calls the
// daily systems in one fixed order; from the forced-launch day on it announces the launch daily.
class Phase1Manager : public Engine::Component, public Run::IRunStateParticipant {
public:
    bool applyDifficultyFromRunContext = true;
    int forcedLaunchDay = kForcedLaunchDay;
    int escalationDay = 200;  // first day that gains the escalated rate
    float secondsPerDay = 18.0f;
    float baseCollapsePerDay = 0.002f;
    float escalatedCollapsePerDay = 0.01f;

    // The day's systems, called once a day in this order; the scene fills the list.
    std::vector<Run::IDailySystem*> dailySystems;
    // Absent: no day is recorded.
    IDayRecorder* dayRecorder = nullptr;

    // Raised at the end of every day from the forced-launch day on.
    Engine::Event<> OnForcedLaunch;

    int Day() const { return _day; }
    int ForcedLaunchDay() const { return forcedLaunchDay; }
    float CollapseLevel() const { return _collapse; }
    // Game seconds the current day has run; a saved value past a day's length is cut to it.
    float SecondsIntoDay() const { return _timer; }
    void SetSecondsIntoDay(float seconds);
    DifficultyPreset ActiveDifficulty() const { return _activeDifficulty; }

    void AdvanceDay();
    // Rescales the collapse rates from their base values by the run's difficulty.
    void ApplyRunContextDifficulty();
    void ApplySaveState(int day, float collapse);

    void Awake() override;
    void Start() override;
    void Update() override;

    // Run state: day, collapse level and the time into the current day.
    std::string RunStateName() const override { return "dayClock"; }
    Engine::Json CaptureState() const override;
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    // The file's day, collapse and time into the day are the clock's whole state.
    void CaptureFileRecords(Run::SaveFileRecords& file) const override;
    void RestoreFileRecords(const Run::SaveFileRecords& file) override;
    bool FileRecordsHoldWholeState() const override { return true; }
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>&) override {}

private:
    void CallDailySystems();

    float _timer = 0.0f;
    int _day = 0;
    float _collapse = 0.0f;
    int _baseForcedLaunchDay = kForcedLaunchDay;
    int _baseEscalationDay = 200;
    float _baseCollapsePerDay = 0.002f;
    float _baseEscalatedCollapsePerDay = 0.01f;
    DifficultyPreset _activeDifficulty = DifficultyPreset::StableOrbit;
};

}  // namespace Tolvaran::Sim
