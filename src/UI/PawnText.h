#pragma once
#include <string>

namespace Tolvaran::Agents {
class PawnAgent;
}

namespace Tolvaran::UI {

// A crew member under the pointer in a few lines: name, what they are doing, their needs.
std::string PawnSummary(const Agents::PawnAgent& pawn);
// What the crew member is doing, in one line: the task in hand, or "nothing (looking for work)".
std::string PawnDoing(const Agents::PawnAgent& pawn);
// The crew member's name, or empty for a pawn without one.
std::string PawnName(const Agents::PawnAgent& pawn);

}  // namespace Tolvaran::UI
