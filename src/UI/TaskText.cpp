/*
 * Composes the tooltip in two lines: What picks a phrase by task type and fills in the item or
 * resource, then the public function adds the cell, the priority and one of three endings for who
 * holds the task. The result depends on the arguments alone, and empty names fall back to general
 * wording.
 */
#include "UI/TaskText.h"

#include <cctype>

#include "Core/ResourceType.h"
#include "Engine/Format.h"

namespace Tolvaran::UI {

using Engine::Format;
using Jobs::TaskType;

namespace {

// The three meal types share one word, so the text does not tell them apart; a type without its
// own case gets its name in lower case.
std::string ResourceWords(Core::ResourceType type) {
    switch (type) {
        case Core::ResourceType::RawFood: return "raw food";
        case Core::ResourceType::MealSimple: case Core::ResourceType::MealNice: case Core::ResourceType::MealLuxury:
            return "meals";
        default: break;
    }
    std::string s = Core::ResourceTypeName(type);
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string What(const Jobs::JobTask& task, const std::string& item) {
    const std::string thing = item.empty() ? "a blueprint" : item;
    switch (task.Type) {
        case TaskType::BuildScaffold: case TaskType::BuildFloor: case TaskType::BuildWall: case TaskType::BuildDoor:
        case TaskType::BuildHydro: case TaskType::BuildEngine: case TaskType::BuildCommand:
        case TaskType::BuildUtilityConduit: case TaskType::BuildUtilityDevice: case TaskType::BuildItem:
            return "Build " + thing;
        // `thing` does not fit here: its fallback, "a blueprint", would misname something that is
        // being removed.
        case TaskType::Deconstruct: return "Take down " + (item.empty() ? std::string("what stands") : item);
        case TaskType::HaulResource:
            return Format("Carry {0} {1} to {2}", {task.HaulRemaining, ResourceWords(task.HaulType), thing});
        case TaskType::HaulToCargoZone:
            return Format("Carry {0} to a cargo zone", {ResourceWords(task.HaulType)});
        case TaskType::PlantCrop: return "Plant a crop";
        case TaskType::MaintainHydro: return "Tend a hydroponics tray";
        case TaskType::HarvestCrop: return "Harvest a crop";
        case TaskType::ClearDeadPlant: return "Clear a dead plant";
        case TaskType::RepairHull: return "Repair the hull";
        case TaskType::ExtinguishFire: return "Put out a fire";
        case TaskType::LaunchMission: return "Go on a mission";
        case TaskType::Eat: return "Eat";
        case TaskType::Sleep: return "Sleep";
        case TaskType::Recreate: return "Take a break";
        case TaskType::GoToBreathable: return "Get to breathable air";
    }
    // Types without a case above leave the switch and get the job system's own name.
    return Jobs::TaskTypeName(task.Type);
}

}  // namespace

std::string TaskInPlainWords(const Jobs::JobTask& task, const std::string& itemName, const std::string& holder) {
    std::string text = What(task, itemName) + Format(" at cell {0},{1}.", {task.Cell.x, task.Cell.y});
    text += Format("\nPriority {0}; ", {task.Priority});
    // The name is tested first, so the second ending is left for a reserved task whose holder is
    // unknown: pawn id 7 with an empty holder gives "taken by a crew member."
    if (!holder.empty()) text += holder + " is on it.";
    else if (task.ReservedByPawnId != 0) text += "taken by a crew member.";
    else text += "waiting for a free crew member.";
    return text;
}

}  // namespace Tolvaran::UI
