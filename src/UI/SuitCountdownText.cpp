/*
 * Words a crew member's suit state from the manager's air check and seconds left, with the ending
 * chosen by what the member's pawn is doing.
 */
#include "UI/SuitCountdownText.h"

#include "Agents/CrewManager.h"
#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnWorker.h"
#include "Engine/SceneObject.h"
#include "Sim/Alerts/ShipDeadlines.h"

namespace Tolvaran::UI {

std::string SuitCountdownText(const Agents::CrewManager& crew, const Agents::CrewMember& member) {
    if (!crew.IsOutsideBreathableAir(member)) return "";
    const float left = crew.SuitSecondsLeft(member);
    const std::string empty =
        left > 0.0f ? "empty in " + Sim::Alerts::DaysAndHours(left, crew.secondsPerDay) : "empty";
    const Agents::PawnAgent* pawn = crew.GetPawnFor(&member);
    // Without a pawn or worker both checks below fail and the general suit line is used. Being cut
    // off is tested first, so it wins over heading back.
    const auto* worker = pawn ? pawn->Object().GetComponent<Agents::PawnWorker>() : nullptr;
    if (worker && worker->IsCutOffFromAir()) return "Cut off from air: waiting nearest to it, suit " + empty;
    if (worker && worker->IsHeadingBackToAir()) return "Heading back to air: suit " + empty;
    return "Suit " + empty + " (outside breathable air)";
}

}  // namespace Tolvaran::UI
