/*
 * Turns a job task into the words and picture of its list row. The row text and the tooltip both
 * read the task together with the caller's item name, holder and time, and share the helpers for
 * resource words and the remaining cooldown. Nothing is stored between calls, so the caller has to
 * pass a fresh time for the cooldown wording to change.
 */
#include "UI/TaskText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Core/ResourceType.h"
#include "Engine/Format.h"
#include "Engine/PictureNames.h"

namespace Tolvaran::UI {

using Engine::Format;
using Jobs::TaskType;

namespace {

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold in UTF-8 text.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string ResourceWords(Core::ResourceType type) {
    switch (type) {
        case Core::ResourceType::RawFood: return "raw food";
        case Core::ResourceType::MealSimple: case Core::ResourceType::MealNice: case Core::ResourceType::MealLuxury:
            return "meals";
        default: break;
    }
    return Lower(Core::ResourceTypeName(type));
}

// Relies on the enum's order: any type numbered up to BuildItem counts as a build, so a new kind
// that builds nothing must come after it.
bool IsBuild(TaskType type) { return static_cast<int>(type) <= static_cast<int>(TaskType::BuildItem); }

// "the water pump"; without a known item, what the task kind builds ("BuildWall": "a wall").
std::string Thing(const Jobs::JobTask& task, const std::string& item) {
    if (!item.empty()) return "the " + Lower(item);
    if (IsBuild(task.Type)) {
        std::string kind = Jobs::TaskTypeName(task.Type);
        // Searching from position 0 only makes this a prefix test. "BuildHydro" becomes "Hydro",
        // which gets its own wording below; kinds not listed there are just lowercased.
        if (kind.rfind("Build", 0) == 0) kind = kind.substr(5);
        if (kind == "UtilityConduit") return "a conduit";
        if (kind == "UtilityDevice") return "a machine";
        if (kind == "Item") return "an item";
        if (kind == "Hydro") return "a hydroponics tray";
        return "a " + Lower(kind);
    }
    return "a blueprint";
}

const char* SleepPlace(int spotKind) {
    switch (spotKind) {
        case 0: return "Sleep in a bed";
        case 1: return "Sleep in the dormitory";
        default: return "Sleep on the floor";
    }
}

// A type with no case here falls out of the switch and shows its raw type name.
std::string What(const Jobs::JobTask& task, const std::string& item) {
    switch (task.Type) {
        case TaskType::BuildScaffold: case TaskType::BuildFloor: case TaskType::BuildWall: case TaskType::BuildDoor:
        case TaskType::BuildHydro: case TaskType::BuildEngine: case TaskType::BuildCommand:
        case TaskType::BuildUtilityConduit: case TaskType::BuildUtilityDevice: case TaskType::BuildItem:
            return "Build " + Thing(task, item);
        // Does not go through Thing, whose fallback without an item is "a blueprint", while this
        // order concerns something already standing.
        case TaskType::Deconstruct: return "Take down " + (item.empty() ? std::string("what stands") : "the " + Lower(item));
        case TaskType::HaulResource:
            return Format("Carry {0} {1} to {2}", {task.HaulRemaining, ResourceWords(task.HaulType), Thing(task, item)});
        case TaskType::HaulToCargoZone:
            return Format("Carry {0} {1} to the cargo zone", {task.HaulRemaining, ResourceWords(task.HaulType)});
        case TaskType::PlantCrop: return "Plant a crop in the tray";
        case TaskType::MaintainHydro: return "Tend the tray";
        case TaskType::HarvestCrop: return "Harvest the tray";
        case TaskType::ClearDeadPlant: return "Clear the dead plant from the tray";
        case TaskType::RepairHull: return "Repair the hull";
        case TaskType::ExtinguishFire: return "Put out the fire";
        case TaskType::LaunchMission:
            return task.MissionDurationDays > 0 ? Format("Leave on a {0}-day mission", {task.MissionDurationDays})
                                                : std::string("Leave on a mission");
        case TaskType::Eat: return "Eat";
        case TaskType::Sleep: return SleepPlace(task.SleepSpotKind);
        case TaskType::Recreate: return "Take a break";
        case TaskType::GoToBreathable: return "Get to breathable air";
    }
    return Jobs::TaskTypeName(task.Type);
}

// Zero once the time has passed: blocked until 130, a task has 2.5 left at 127.5 and 0 at 140.
float CooldownLeft(const Jobs::JobTask& task, float now) { return std::max(0.0f, task.UnreachableUntilTime - now); }

}  // namespace

std::string TaskRowText(const Jobs::JobTask& task, const TaskTextInput& in) {
    std::string text = What(task, in.itemName) + Format(" at {0}, {1}", {task.Cell.x, task.Cell.y});
    // At most one ending is added: a known holder's name first, then a reservation whose holder
    // has no name here, then the cooldown. The escaped bytes are a UTF-8 dash.
    if (!in.holder.empty()) text += " \xE2\x80\x94 " + in.holder;
    else if (task.ReservedByPawnId != 0) text += " \xE2\x80\x94 taken";
    else if (CooldownLeft(task, in.now) > 0.0f) text += " \xE2\x80\x94 nobody could get there";
    return text;
}

std::string TaskRowPicture(const Jobs::JobTask& task) {
    // The empty name tells the task list to hide the icon.
    if (task.Type != TaskType::HaulResource && task.Type != TaskType::HaulToCargoZone) return "";
    return Engine::Pictures::Resource(Core::ResourceTypeName(task.HaulType));
}

std::string TaskRowTooltip(const Jobs::JobTask& task, const TaskTextInput& in) {
    std::string text = Format("Priority {0}: ", {task.Priority});
    const float cooldown = CooldownLeft(task, in.now);
    // Same order of cases as the row's ending, so the two agree. The wait is rounded up, 2.5
    // showing as 3, so a running cooldown never reads as 0.
    if (!in.holder.empty()) text += in.holder + " is on it.";
    else if (task.ReservedByPawnId != 0) text += "taken by a crew member.";
    else if (cooldown > 0.0f) text += Format("nobody could get there; the crew try again in {0:0} s.", {std::ceil(cooldown)});
    else text += "waiting for a free crew member.";
    if (task.HaulCarrying > 0) text += Format("\n{0} {1} in hand.", {task.HaulCarrying, ResourceWords(task.HaulType)});
    text += "\n\nBoard record: " + task.DebugString(in.now);
    return text;
}

}  // namespace Tolvaran::UI
