#pragma once
#include <cstdint>
#include <string>

#include "Grid/CellType.h"

namespace Tolvaran::Grid {
class GridData;
}

namespace Tolvaran::Sim::Launch {

// The four launch checks, each passed or not, and the message of the first that fails
// ("Ready to launch." when all pass).
struct LaunchChecks {
    bool hullSealed = false;
    bool hasCommandCore = false;
    bool hasEngine = false;
    bool hasHydroponics = false;
    bool ok = false;
    std::string message;
};

// Grid queries that decide whether the ship may launch by hand.
class LaunchChecklist {
public:
    static bool HasObject(const Grid::GridData& grid, Grid::ObjectType obj);
    // Cells carrying the object (a multi-cell object counts each of its cells).
    static int CountObject(const Grid::GridData& grid, Grid::ObjectType obj);
    // True with "Ready to launch.", or false with the first failing check's message.
    static bool CanLaunch(const Grid::GridData& grid, std::string& message);
    static LaunchChecks Evaluate(const Grid::GridData& grid);

    static constexpr const char* kHullNotSealed = "Hull is not sealed.";
    static constexpr const char* kMissingCommand = "Missing Command Core.";
    static constexpr const char* kMissingEngine = "Missing Engine.";
    static constexpr const char* kNeedHydroponics = "Need at least 1 Hydroponics for life support.";
    static constexpr const char* kReady = "Ready to launch.";
};

// The checks of the last grid asked about, worked out again only once that grid has changed:
// the interface shows them all the time, and each evaluation reads the whole ship.
class LaunchChecksCache {
public:
    const LaunchChecks& Evaluate(const Grid::GridData& grid);

private:
    LaunchChecks _checks;
    std::uint64_t _gridInstance = 0;  // no grid has instance 0
    std::uint64_t _gridVersion = 0;
};

}  // namespace Tolvaran::Sim::Launch
