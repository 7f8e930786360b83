/*
 * Builds the text about a pawn from the worker component on its scene object. That worker leads to
 * the crew data and to the task in hand; each step may be null, and the functions then fall back
 * to fixed or empty text.
 */
#include "UI/PawnText.h"

#include "Agents/CrewMember.h"
#include "Agents/PawnAgent.h"
#include "Agents/PawnWorker.h"
#include "Engine/Format.h"
#include "Engine/SceneObject.h"
#include "UI/Percent.h"
#include "UI/TaskText.h"

namespace Tolvaran::UI {

using Engine::Format;

namespace {

const Agents::CrewMember* CrewOf(const Agents::PawnAgent& pawn) {
    const auto* worker = pawn.Object().GetComponent<Agents::PawnWorker>();
    return worker ? worker->CrewData() : nullptr;
}

}  // namespace

std::string PawnName(const Agents::PawnAgent& pawn) {
    const Agents::CrewMember* crew = CrewOf(pawn);
    return crew ? crew->Name : "";
}

std::string PawnDoing(const Agents::PawnAgent& pawn) {
    const auto* worker = pawn.Object().GetComponent<Agents::PawnWorker>();
    const Jobs::JobTaskPtr* task = worker ? &worker->CurrentTask() : nullptr;
    // Two cases end here: the pawn has no worker, or its worker holds an empty task pointer.
    if (!task || !*task) return "nothing (looking for work)";
    return TaskRowText(**task, TaskTextInput{});
}

std::string PawnSummary(const Agents::PawnAgent& pawn) {
    const auto* worker = pawn.Object().GetComponent<Agents::PawnWorker>();
    const Agents::CrewMember* crew = worker ? worker->CrewData() : nullptr;
    if (!crew) return "A crew member";
    std::string text = crew->Name;
    text += "\nDoing: " + PawnDoing(pawn);
    // Halves round to even, so a need of 0.625 shows as 62%.
    text += Format("\nFood {0}%  Sleep {1}%  Air {2}%  Morale {3}%",
                   {RoundedPercent(crew->Hunger), RoundedPercent(crew->Sleep), RoundedPercent(crew->Breath),
                    RoundedPercent(crew->Morale)});
    if (crew->HasSuit) text += Format("\nSuit oxygen {0}%", {RoundedPercent(crew->SuitOxygen)});
    return text;
}

}  // namespace Tolvaran::UI
