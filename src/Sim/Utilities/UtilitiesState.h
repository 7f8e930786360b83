#pragma once
#include <string>
#include <vector>

#include "Engine/Json.h"
#include "Grid/GridData.h"
#include "Sim/Utilities/PowerSystem.h"
#include "Sim/Utilities/WasteSystem.h"
#include "Sim/Utilities/WaterSystem.h"

namespace Tolvaran::Sim::Utilities {

// The three utility systems' state as JSON (for captures and saves), their run-report
// sections and the rules their state must keep.

// Captured: {"power": {...}, "water": {...}, "waste": {...}}, each list as [[x, y, value], ...].
Engine::Json CaptureUtilities(const PowerSystem& power, const WaterSystem& water, const WasteSystem& waste);
// Reads the whole capture first; on a fault nothing is changed and `reason` names the field.
bool RestoreUtilities(const Engine::Json& state, PowerSystem& power, WaterSystem& water, WasteSystem& waste,
                      std::string& reason);

// Report sections "power", "water" and "waste" with today's figures.
void AddUtilitiesToReport(Engine::Json& report, const PowerSystem& power, const WaterSystem& water,
                          const WasteSystem& waste);

// The ship's powered doors (doors whose item uses power): how many there are, how many are
// open and how many could draw an opening's power now.
Engine::Json PoweredDoorCounts(const Grid::GridData& grid, const Construction::IBuildItemLookup& catalogue,
                               const PowerSystem& power);

// One line per broken rule: no stored amount, budget or fuel is negative or not a number; no
// charge, water, waste or fuel above what its device holds; no water delivered past the day's
// budget.
void CheckUtilityInvariants(const PowerSystem& power, const WaterSystem& water, const WasteSystem& waste,
                            const Construction::IBuildItemLookup* catalogue, const Grid::UtilityGridData* layer,
                            std::vector<std::string>& broken);

}  // namespace Tolvaran::Sim::Utilities
