/*
 * Converts one job task to a JSON record and back, key by key. TaskRecord writes the fields, with
 * enums as plain integers and the work cells through their own helper. ReadTaskRecord fills a
 * fresh task through a chain of readers that stops at the first failure, then checks the haul
 * amounts, and hands the task over only when everything passed. A new field has to be added to
 * both functions under the same key, or it is lost on loading.
 */
#include "Jobs/JobTaskRecord.h"

#include "Engine/JsonRead.h"

namespace Tolvaran::Jobs {

using Engine::CellRecord;
using Engine::Json;
using Engine::ReadMember;

namespace {

// Exclusive upper bound for a saved mission focus: 0 to 4 are accepted. It must grow together with
// the enum, or records with a new value are refused.
constexpr int kMissionFocusCount = 5;
// The refusal text in ReadWorkCells spells this number out, so change both together.
constexpr std::size_t kMaxWorkCells = 4096;

Json WorkCellsRecord(const WorkCellListPtr& cells) {
    if (!cells) return nullptr;  // no list at all is not the same as an empty one
    Json out = Json::array();
    for (CellCoord c : *cells) out.push_back(CellRecord(c));
    return out;
}

// Keeps three cases apart: a missing key is an error, null means the task has no list, and []
// gives a list with no cells. `out` is set only on success.
bool ReadWorkCells(const Json& record, WorkCellListPtr& out, std::string& reason) {
    if (!record.contains("workCells")) {
        reason = "field \"workCells\" is missing";
        return false;
    }
    const Json& list = record.at("workCells");
    if (list.is_null()) {
        out.reset();
        return true;
    }
    if (!list.is_array() || list.size() > kMaxWorkCells) {
        reason = "field \"workCells\" must be a list of at most 4096 cells";
        return false;
    }
    // Each read builds a new list object, so tasks that shared one list when saved hold equal but
    // separate lists after loading.
    auto cells = std::make_shared<WorkCellList>();
    for (const Json& item : list) {
        CellCoord c;
        if (!Engine::ReadCell(item, c, reason)) {
            reason = "in \"workCells\": " + reason;
            return false;
        }
        cells->push_back(c);
    }
    out = std::move(cells);
    return true;
}

// Reads the three enum fields as integers and casts them only after the range check, so the task
// never holds a value outside the accepted ranges.
bool ReadKinds(const Json& r, JobTask& t, std::string& reason) {
    int type = 0, focus = 0, haulType = 0;
    if (!ReadMember(r, "type", type, reason) || !ReadMember(r, "missionFocus", focus, reason) ||
        !ReadMember(r, "haulType", haulType, reason))
        return false;
    // The counts are exclusive bounds: with 24 task types, 23 (GoToBreathable) passes while 24 and
    // -1 are refused.
    if (type < 0 || type >= kTaskTypeCount || focus < 0 || focus >= kMissionFocusCount || haulType < 0 ||
        haulType >= Core::kResourceTypeCount) {
        reason = "unknown task, mission or resource kind";
        return false;
    }
    t.Type = static_cast<TaskType>(type);
    t.MissionFocus = static_cast<Sim::MissionFocus>(focus);
    t.HaulType = static_cast<Core::ResourceType>(haulType);
    return true;
}

}  // namespace

Json TaskRecord(const JobTask& t) {
    // Built member by member: the initializer-list form copies every value once more, and a
    // big ship saves thousands of tasks.
    Json record = Json::object();
    // Refers to the object's own storage inside `record`, so the entries added through `r` are
    // what gets returned. An emplace on a key already present leaves the first value in place, so
    // each key must be used once.
    auto& r = record.get_ref<Json::object_t&>();
    // Stored as the enumerator's number: renumbering TaskType would change what existing records
    // mean.
    r.emplace("type", static_cast<int>(t.Type));
    r.emplace("cell", CellRecord(t.Cell));
    r.emplace("priority", t.Priority);
    r.emplace("workLeft", t.WorkLeft);
    // The file keeps a "workCell" key that no task uses any more: written as the origin and
    // checked on reading, so files move both ways between versions.
    r.emplace("workCell", CellRecord(CellCoord{}));
    r.emplace("reservedBy", t.ReservedByPawnId);
    r.emplace("complete", t.IsComplete);
    r.emplace("unreachableUntil", t.UnreachableUntilTime);
    r.emplace("reservedUntil", t.ReservedUntilTime);
    r.emplace("workCells", WorkCellsRecord(t.WorkCells));
    r.emplace("assignedWorkCell", CellRecord(t.AssignedWorkCell));
    r.emplace("missionDays", t.MissionDurationDays);
    r.emplace("missionFocus", static_cast<int>(t.MissionFocus));
    r.emplace("missionPlanId", t.MissionPlanId);
    r.emplace("owner", t.OwnerPawnId);
    r.emplace("personal", t.IsPersonal);
    r.emplace("haulType", static_cast<int>(t.HaulType));
    r.emplace("haulRemaining", t.HaulRemaining);
    r.emplace("haulCarrying", t.HaulCarrying);
    r.emplace("pickupCell", CellRecord(t.PickupCell));
    r.emplace("dropCell", CellRecord(t.DropCell));
    r.emplace("cancelled", t.Cancelled);
    r.emplace("sleepSpotKind", t.SleepSpotKind);
    return record;
}

// On failure `out` is left alone and the half-filled task is discarded; `reason` says what was
// refused.
bool ReadTaskRecord(const Json& r, JobTaskPtr& out, std::string& reason) {
    if (!r.is_object()) {
        reason = "a task is not a record";
        return false;
    }
    // JobTask has no default constructor, so these arguments are placeholders; the chain below
    // overwrites each of them.
    auto t = std::make_shared<JobTask>(TaskType::BuildFloor, CellCoord{}, nullptr, 0, 0.0f);
    CellCoord unusedWorkCell;
    // The || chain stops at the first reader that returns false, so `reason` comes from that
    // reader and later fields are not looked at.
    if (!ReadKinds(r, *t, reason) || !ReadMember(r, "cell", t->Cell, reason) ||
        !ReadMember(r, "priority", t->Priority, reason) || !ReadMember(r, "workLeft", t->WorkLeft, reason) ||
        !ReadMember(r, "workCell", unusedWorkCell, reason) || !ReadMember(r, "reservedBy", t->ReservedByPawnId, reason) ||
        !ReadMember(r, "complete", t->IsComplete, reason) ||
        !ReadMember(r, "unreachableUntil", t->UnreachableUntilTime, reason) ||
        !ReadMember(r, "reservedUntil", t->ReservedUntilTime, reason) || !ReadWorkCells(r, t->WorkCells, reason) ||
        !ReadMember(r, "assignedWorkCell", t->AssignedWorkCell, reason) ||
        !ReadMember(r, "missionDays", t->MissionDurationDays, reason) ||
        !ReadMember(r, "missionPlanId", t->MissionPlanId, reason) || !ReadMember(r, "owner", t->OwnerPawnId, reason) ||
        !ReadMember(r, "personal", t->IsPersonal, reason) ||
        !ReadMember(r, "haulRemaining", t->HaulRemaining, reason) ||
        !ReadMember(r, "haulCarrying", t->HaulCarrying, reason) || !ReadMember(r, "pickupCell", t->PickupCell, reason) ||
        !ReadMember(r, "dropCell", t->DropCell, reason) || !ReadMember(r, "cancelled", t->Cancelled, reason) ||
        !ReadMember(r, "sleepSpotKind", t->SleepSpotKind, reason))
        return false;
    // Zero is valid, as for a task that hauls nothing; a negative value in either field refuses
    // the whole record, so 5 remaining with -1 carried fails.
    if (t->HaulRemaining < 0 || t->HaulCarrying < 0) {
        reason = "a haul of a negative amount";
        return false;
    }
    out = std::move(t);
    return true;
}

}  // namespace Tolvaran::Jobs
