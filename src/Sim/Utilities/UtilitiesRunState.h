#pragma once
#include "Run/RunStateParticipant.h"

namespace Tolvaran::Construction {
class BuildController;
}

namespace Tolvaran::Sim::Utilities {

class PowerSystem;
class WaterSystem;
class WasteSystem;
class PoweredDoorRecord;

// The utility networks' part of the run: battery charge, generator fuel, tank water and waste,
// and today's budgets. The report gets the sections "power", "water" and "waste"; the
// invariants keep every stored amount and budget finite, non-negative and within its device.
// With a door record, "power.poweredDoors" also tells on how many days a powered door had no
// power; its days are saved with the networks.
class UtilitiesRunState : public Run::IRunStateParticipant {
public:
    UtilitiesRunState(PowerSystem& power, WaterSystem& water, WasteSystem& waste, const Construction::BuildController& build,
                      PoweredDoorRecord* doorRecord = nullptr)
        : _power(power), _water(water), _waste(waste), _build(build), _doorRecord(doorRecord) {}

    std::string RunStateName() const override { return "utilities"; }
    Engine::Json CaptureState() const override;
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    // The file's own lists of the networks (charges, fuel, budgets, tanks); the state entry
    // holds the rest.
    void CaptureFileRecords(Run::SaveFileRecords& file) const override;
    void RestoreFileRecords(const Run::SaveFileRecords& file) override;
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>& broken) override;

private:
    PowerSystem& _power;
    WaterSystem& _water;
    WasteSystem& _waste;
    const Construction::BuildController& _build;
    PoweredDoorRecord* _doorRecord;
};

}  // namespace Tolvaran::Sim::Utilities
