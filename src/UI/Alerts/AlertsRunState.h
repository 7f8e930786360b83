#pragma once
#include "Run/RunStateParticipant.h"

namespace Tolvaran::Sim::Alerts {
class ShipConditionAlerts;
}

namespace Tolvaran::UI::Alerts {

class AlertStackUI;

// The alert stack's part of the run: how many alerts were accepted, the rows shown now with
// their expiry, the cool-down clock of every key, and what the crew-condition watch that feeds
// it remembers between its checks.
// The invariants: the stack never shows more rows than it allows, and every row it lists is
// one it holds.
class AlertsRunState : public Run::IRunStateParticipant {
public:
    explicit AlertsRunState(AlertStackUI& stack, Sim::Alerts::ShipConditionAlerts* conditions = nullptr)
        : _stack(stack), _conditions(conditions) {}

    std::string RunStateName() const override { return "alerts"; }
    Engine::Json CaptureState() const override;
    bool RestoreState(const Engine::Json& state, std::string& reason) override;
    void AddToStateHash(Run::StateHasher& hash) const override;
    void AddToRunReport(Engine::Json& report) const override;
    void CheckInvariants(std::vector<std::string>& broken) override;

private:
    AlertStackUI& _stack;
    Sim::Alerts::ShipConditionAlerts* _conditions;
};

}  // namespace Tolvaran::UI::Alerts
