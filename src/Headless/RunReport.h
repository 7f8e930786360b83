#pragma once
#include <string>

#include "Engine/Json.h"

namespace Tolvaran::Engine {
class Host;
class Scene;
}  // namespace Tolvaran::Engine

namespace Tolvaran::Headless {

// The figures of a run at one moment, read from the game scene's systems: day, collapse, hull
// and rooms, structure and objects, blueprints, crew, resources, bank, tasks, and a hash of the
// whole simulation state. Systems that the scene lacks are left out of the report.
Engine::Json BuildRunReport(Engine::Host& host, Engine::Scene& scene);

// A 64-bit hash (16 hex digits) of everything the simulation decides: grid and utility cells,
// stacks, crew records, pawn cells and positions, tasks, bank, clock and the random source.
std::string ComputeStateHash(Engine::Host& host, Engine::Scene& scene);

// One line for a player watching a run: day, collapse, crew alive, hull, blueprints, structures.
std::string DaySummaryLine(const Engine::Json& report);

}  // namespace Tolvaran::Headless
