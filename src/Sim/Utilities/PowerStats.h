#pragma once

namespace Tolvaran::Sim::Utilities {

// One power network's figures for today.
struct PowerStats {
    int componentCells = 0;
    float producedRemaining = 0.0f;
    float producedInitial = 0.0f;
    float dischargeRemaining = 0.0f;
    float dischargeInitial = 0.0f;
    float stored = 0.0f;
    float storedCapacity = 0.0f;
};

// The whole ship's power figures for today.
struct GlobalPowerSummary {
    float producedRemaining = 0.0f;
    float producedInitial = 0.0f;
    float dischargeRemaining = 0.0f;
    float dischargeInitial = 0.0f;
    float stored = 0.0f;
    float storedCapacity = 0.0f;
};

}  // namespace Tolvaran::Sim::Utilities
