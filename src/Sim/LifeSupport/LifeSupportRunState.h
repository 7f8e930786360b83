#pragma once
#include <string>
#include <vector>

#include "Engine/Json.h"
#include "Run/RunStateParticipant.h"

namespace Tolvaran::Sim::LifeSupport {

class Airlocks;
class FoodSim;
class LifeSupportRecord;
class OxygenSim;

// The ship's air in the run's state: the oxygen clock and averages (the rooms' own oxygen
// travels with the room map), the record of the lowest air and of the crew lost, and the
// airlocks' cycles in progress.
class OxygenRunState : public Run::IRunStateParticipant {
public:
    OxygenRunState(OxygenSim& oxygen, Airlocks& airlocks, LifeSupportRecord& record)
        : _oxygen(oxygen), _airlocks(airlocks), _record(record) {}

    std::string RunStateName() const override { return "oxygen"; }
    Engine::Json CaptureState() const override;
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>& broken) override;

private:
    OxygenSim& _oxygen;
    Airlocks& _airlocks;
    LifeSupportRecord& _record;
};

// The ship's food in the run's state: the harvest record and how low the stores ran.
class FoodRunState : public Run::IRunStateParticipant {
public:
    explicit FoodRunState(FoodSim& food) : _food(food) {}

    std::string RunStateName() const override { return "food"; }
    Engine::Json CaptureState() const override;
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>& broken) override;

private:
    FoodSim& _food;
};

}  // namespace Tolvaran::Sim::LifeSupport
