#pragma once
#include <vector>

#include "Run/CrewGen/CrewMemberData.h"

namespace Tolvaran::Engine {
class Host;
class Log;
}  // namespace Tolvaran::Engine

namespace Tolvaran::Agents::StartingCrew {

// The crew chosen at run setup, handed over only when the run context holds exactly five.
constexpr int kChosenCrewSize = 5;
bool TryGet(const Engine::Host& host, const std::vector<CrewMemberData>*& crew);

// One info line per chosen crew member, as the game scene starts.
void Log(Engine::Log& log, const std::vector<CrewMemberData>& crew);

}  // namespace Tolvaran::Agents::StartingCrew
