#pragma once
#include <string>

namespace Tolvaran::Agents {
class CrewManager;
struct CrewMember;
}  // namespace Tolvaran::Agents

namespace Tolvaran::UI {

// A crew member's suit countdown in plain words while they are outside breathable air, in game
// days and hours: "Suit empty in 1d 4h (outside breathable air)", "Heading back to air: suit
// empty in 5h", "Cut off from air: waiting nearest to it, suit empty in 5h". Empty in
// breathable air, away on a mission or dead.
std::string SuitCountdownText(const Agents::CrewManager& crew, const Agents::CrewMember& member);

}  // namespace Tolvaran::UI
